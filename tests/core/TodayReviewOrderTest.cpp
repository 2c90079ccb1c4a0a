#include "PracticeFixture.h"

#include "core/study/StudyHistory.h"
#include "core/study/TodayReview.h"

#include <QDir>
#include <QFile>

#include <random>

using namespace vorlane;
using namespace vorlane::study;
using vorlane::test::PracticeBank;

namespace {

// 300 questions in three pools (one no paper draws), most with a few answers over the months
// before 2026-03-14, some never answered, a few voided: every kind of state the day's
// list weighs.
void fillHistory(PracticeBank &bank)
{
    bank.exec(QStringLiteral("UPDATE tab_tx1 SET B3=1 WHERE A1=61"));
    bank.exec(QStringLiteral("UPDATE tab_tx1 SET B3=2 WHERE A1=66"));
    bank.addQuestions(150, QStringLiteral("100101"), 61);
    bank.addQuestions(100, QStringLiteral("100102"), 66);
    for (int i = 1; i <= 50; ++i)
        bank.addQuestion(QStringLiteral("100102t%1").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("100102"), 67, QStringLiteral("A"));
    std::mt19937 random(20261213);
    const QDate first(2025, 11, 1);
    Statement ids = bank.db().prepare(QStringLiteral("SELECT A1 FROM tab_answ ORDER BY A1"));
    QStringList all;
    while (ids.next())
        all << ids.text(0);
    Transaction filling(bank.db());
    for (const QString &id : std::as_const(all)) {
        const int answers = int(random() % 9);
        QDate day = first.addDays(random() % 60);
        for (int i = 0; i < answers && day < QDate(2026, 3, 14); ++i) {
            const bool right = random() % 8 != 0;
            bank.exec(QStringLiteral("INSERT INTO tab_history (A1, at, answer, correct, place, rating) "
                                     "VALUES (?, ?, 'A', ?, 'practice', ?)"),
                { id, QString(day.toString(Qt::ISODate) + QStringLiteral("T09:00:00")), right ? 1 : 0,
                    right ? 3 : 1 });
            bank.exec(QStringLiteral("UPDATE tab_answ SET E3=coalesce(E3,0)+1, E2='A', E1=? WHERE A1=?"),
                { day.toString(Qt::ISODate), id });
            day = day.addDays(1 + random() % 25);
        }
    }
    // Rebuilt as 检查数据 rebuilds them: states alike in every figure tie on gain, so the kept
    // lists hold only if the rebuild writes them in the same order in every run.
    writeMemory(bank.db(), memoryFromHistory(bank.db()));
    bank.exec(QStringLiteral("UPDATE tab_answ SET F1=1, E2='zero' WHERE A1 IN "
                             "('100101q007', '100101q050', '100102q010', '100102q090', '100102q020')"));
    filling.commit();
}

QString listText(const TodayReview &review)
{
    QStringList items;
    for (const TodayReviewItem &item : review.items)
        items << item.questionId + QLatin1Char('/') + reviewReasonText(item.reason);
    return items.join(QLatin1Char(' '));
}

} // namespace

// The day's list on a bank with every kind of state, for exam dates near, far, past and none,
// several targets and budgets, against the lists kept in fixtures/today-review-order.txt:
// however the list is made faster, it must stay the same list in the same order.
TEST(TodayReview, KeepsTheListAndItsOrder)
{
    PracticeBank bank;
    fillHistory(bank);
    bank.exec(QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount) VALUES (0, 30)"));
    bank.exec(QStringLiteral("INSERT INTO tab_study (Retention) VALUES (0.9)"));
    struct Case
    {
        const char *exam; // empty: none
        double retention;
        int budget;
    };
    const Case cases[] = {
        { "", 0.9, 30 }, { "", 0.8, 200 }, { "2026-03-24", 0.9, 30 }, { "2026-03-24", 0.95, 200 },
        { "2026-05-01", 0.9, 30 }, { "2026-05-01", 0.8, 60 }, { "2026-04-10", 0.9, 300 },
        { "2026-05-01", 0.85, 300 }, { "2026-08-01", 0.97, 60 }, { "2026-03-01", 0.9, 30 }, // past
    };
    QStringList lines;
    for (const Case &c : cases) {
        bank.exec(QStringLiteral("UPDATE tab_plan SET ExamDate=?, PlanAmount=?"),
            { *c.exam ? QVariant(QString::fromLatin1(c.exam)) : QVariant(), c.budget });
        bank.exec(QStringLiteral("UPDATE tab_study SET Retention=?"), { c.retention });
        const Result<TodayReview> review = buildTodayReview(bank.db(), QDate(2026, 3, 14));
        ASSERT_TRUE(review.ok()) << review.reason().toStdString();
        lines << QStringLiteral("%1 %2 %3: %4")
                     .arg(QLatin1String(*c.exam ? c.exam : "none"))
                     .arg(c.retention)
                     .arg(c.budget)
                     .arg(listText(*review));
    }
    const QString actual = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile kept(QStringLiteral(VORLANE_SOURCE_DIR "/tests/core/fixtures/today-review-order.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString expected = QString::fromUtf8(kept.readAll());
    if (actual != expected) {
        QFile written(QDir::temp().filePath(QStringLiteral("today-review-order.actual.txt")));
        if (written.open(QIODevice::WriteOnly | QIODevice::Truncate))
            written.write(actual.toUtf8());
    }
    const QStringList expectedLines = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).toStdString(), expectedLines.value(i).toStdString()) << "case " << i;
}
