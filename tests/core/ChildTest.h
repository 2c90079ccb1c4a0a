#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace vorlane::test {

// Starts this test executable again as a child that runs only `test` (a *Child suite, which
// skips unless the variables it reads are set), with `variables` added to its environment.
inline void startChildTest(
    QProcess &child, const char *test, std::initializer_list<std::pair<const char *, QString>> variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        environment.insert(QLatin1String(name), value);
    child.setProcessEnvironment(environment);
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
        { QStringLiteral("--gtest_filter=") + QLatin1String(test) });
    ASSERT_TRUE(child.waitForStarted(10000)) << "the child " << test << " did not start";
}

// Waits until the child writes a line that is `word`; fails after 20 s of silence.
inline void waitForLine(QProcess &child, const QByteArray &word)
{
    for (;;) {
        ASSERT_TRUE(child.canReadLine() || child.waitForReadyRead(20000))
            << "the child never said " << word.constData() << ": "
            << child.readAllStandardError().constData();
        while (child.canReadLine())
            if (child.readLine().trimmed() == word)
                return;
    }
}

} // namespace vorlane::test
