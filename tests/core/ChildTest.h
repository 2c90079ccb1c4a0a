#pragma once

#include "core/Clock.h"
#include "core/practice/PracticeSession.h"
#include "core/store/Schema.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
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

// The child's side: the bank its parent names in the environment, opened, and a practice session
// over every question at a fixed time. Run `open()` under ASSERT_NO_FATAL_FAILURE.
struct ChildPractice
{
    QString path;
    std::shared_ptr<Database> db;
    const FixedClock clock { QDateTime(QDate(2026, 3, 14), QTime(9, 0)) };
    std::unique_ptr<PracticeSession> session;

    explicit ChildPractice(const QString &bankPath)
        : path(bankPath)
    {
    }

    void open()
    {
        auto opened = openBank(path);
        ASSERT_TRUE(opened) << opened.reason().toStdString();
        db = *opened;
        session = std::make_unique<PracticeSession>(*db, clock);
        ASSERT_TRUE(
            session->openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
    }
};

} // namespace vorlane::test
