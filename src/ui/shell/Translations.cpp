#include "ui/shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorlane::ui {

bool installChineseTranslations(QCoreApplication &app, const QString &resourceFolder)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Dates in the file dialog and the calendar follow the default locale, not only the words.
    QLocale::setDefault(chinese);
    auto *qt = new QTranslator(&app);
    // qt_zh_CN pulls in qtbase_zh_CN and the other modules' catalogues beside it.
    const bool qtFound = qt->load(chinese, QStringLiteral("qt"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtFound)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    if (own->load(chinese, QStringLiteral("vorlane"), QStringLiteral("_"),
            resourceFolder + QStringLiteral("translations")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    return qtFound;
}

} // namespace vorlane::ui
