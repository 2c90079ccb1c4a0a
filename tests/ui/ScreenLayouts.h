#pragma once

#include "core/AppState.h"

#include <QString>
#include <QTest>

namespace vorlane::test {

// The two screen layouts a window is checked in, as the rows of a "layout" column: the name
// that pictures carry, "800" or "1024".
inline void addScreenLayoutRows()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("800") << QStringLiteral("800");
    QTest::newRow("1024") << QStringLiteral("1024");
}

// The layout a row names.
inline ScreenLayout screenLayoutNamed(const QString &name)
{
    return name == QLatin1String("800") ? ScreenLayout::Compact800 : ScreenLayout::Wide1024;
}

} // namespace vorlane::test
