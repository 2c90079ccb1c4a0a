#include "ExamFixture.h"

#include "core/exam/ExamPaper.h"
#include "core/exam/PaperGenerator.h"
#include "core/forecast/ExamForecast.h"
#include "core/forecast/MasteryMap.h"
#include "core/forecast/PaperCalibration.h"
#include "core/forecast/PaperDiagnosis.h"
#include "core/forecast/ScoreDistribution.h"
#include "core/study/MemoryModel.h"
#include "core/study/TodayReview.h"

#include <QRandomGenerator>

#include <cmath>
#include <numeric>

using namespace vorlane;
using namespace vorlane::forecast;

namespace {

struct Cell
{
    std::vector<double> chances;
    int drawn;
    int points;
};

// Every paper the cells can give, each equally likely, and every way its answers can go.
std::vector<double> enumerateEveryPaper(const std::vector<Cell> &cells)
{
    int full = 0;
    for (const Cell &cell : cells)
        full += cell.points * std::min<int>(cell.drawn, int(cell.chances.size()));
    std::vector<double> result(std::size_t(full) + 1, 0.0);
    // One subset per cell: walk them as an odometer over bit masks.
    std::vector<std::vector<unsigned>> subsets;
    for (const Cell &cell : cells) {
        const int m = int(cell.chances.size());
        const int n = std::min(cell.drawn, m);
        std::vector<unsigned> masks;
        for (unsigned mask = 0; mask < (1u << m); ++mask)
            if (std::popcount(mask) == n)
                masks.push_back(mask);
        subsets.push_back(masks);
    }
    double papers = 1;
    for (const auto &masks : subsets)
        papers *= double(masks.size());
    std::vector<std::size_t> at(cells.size(), 0);
    for (;;) {
        // The paper's questions with their points, then every outcome of them.
        std::vector<std::pair<double, int>> questions;
        for (std::size_t c = 0; c < cells.size(); ++c)
            for (int i = 0; i < int(cells[c].chances.size()); ++i)
                if (subsets[c][at[c]] & (1u << i))
                    questions.push_back({ cells[c].chances[std::size_t(i)], cells[c].points });
        for (unsigned outcome = 0; outcome < (1u << questions.size()); ++outcome) {
            double chance = 1.0 / papers;
            int score = 0;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const bool right = outcome & (1u << q);
                chance *= right ? questions[q].first : 1.0 - questions[q].first;
                score += right ? questions[q].second : 0;
            }
            result[std::size_t(score)] += chance;
        }
        std::size_t c = 0;
        while (c < cells.size() && ++at[c] == subsets[c].size())
            at[c++] = 0;
        if (c == cells.size())
            break;
    }
    return result;
}

} // namespace

// The exact distribution over the draw agrees with enumerating every paper of a tiny table.
TEST(ScoreDistribution, MatchesEveryPaperOfATinyDrawTable)
{
    const struct Case
    {
        const char *name;
        std::vector<Cell> cells;
    } cases[] = {
        { "one cell, half drawn", { { { 0.9, 0.2, 0.5, 0.7, 0.35, 0.6 }, 3, 1 } } },
        { "two cells, two point values",
            { { { 0.9, 0.2, 0.5, 0.7, 0.35, 0.6 }, 3, 2 }, { { 0.1, 0.95, 0.4, 0.66 }, 2, 1 } } },
        { "certain and hopeless questions",
            { { { 1.0, 0.0, 0.5, 1.0, 0.0 }, 2, 3 }, { { 0.3, 0.8 }, 1, 1 } } },
        { "pool smaller than the draw",
            { { { 0.25, 0.75, 0.5 }, 5, 2 }, { { 0.6, 0.4, 0.9, 0.1, 0.5 }, 4, 1 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScoreDistribution scores;
        for (const Cell &cell : c.cells)
            scores.addRightCount(drawnRightCount(cell.chances, cell.drawn), cell.points);
        const std::vector<double> expected = enumerateEveryPaper(c.cells);
        ASSERT_EQ(scores.chance.size(), expected.size());
        for (std::size_t s = 0; s < expected.size(); ++s)
            EXPECT_NEAR(scores.chance[s], expected[s], 1e-12) << "score " << s;
        double mean = 0;
        for (const Cell &cell : c.cells) {
            const double m = double(cell.chances.size());
            const double sum = std::accumulate(cell.chances.begin(), cell.chances.end(), 0.0);
            mean += cell.points * sum * std::min(double(cell.drawn), m) / m;
        }
        EXPECT_NEAR(scores.mean(), mean, 1e-12);
    }
}

// A pool of the bank's size keeps only the band that matters, and loses nothing that shows.
TEST(ScoreDistribution, LargePoolKeepsItsMassInABand)
{
    std::vector<double> chances;
    for (int i = 0; i < 20000; ++i)
        chances.push_back(0.05 + 0.9 * double((i * 7919) % 1000) / 1000.0);
    const PoolRightCount pool = poolRightCount(chances);
    const double total = std::accumulate(pool.chance.begin(), pool.chance.end(), 0.0);
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_LT(pool.dropped, 1e-12);
    EXPECT_LT(pool.chance.size(), 2000u); // a band, not 20 001 counts
    const std::vector<double> drawn = drawnRightCount(chances, 60);
    ScoreDistribution scores;
    scores.addRightCount(drawn, 1);
    const double mean = 60.0 * std::accumulate(chances.begin(), chances.end(), 0.0) / 20000.0;
    EXPECT_NEAR(scores.mean(), mean, 1e-9);
    EXPECT_NEAR(std::accumulate(drawn.begin(), drawn.end(), 0.0), 1.0, 1e-12);
    // The pass chance and the spread come from the distribution: a paper of 60 questions
    // near one half right is far from certain either way.
    EXPECT_GT(scores.chanceAtLeast(30), 0.3);
    EXPECT_LT(scores.chanceAtLeast(30), 0.7);
    EXPECT_LE(scores.quantile(0.1), scores.quantile(0.9));
}

namespace {

const QDate Day(2026, 3, 8);

// Subject 1, single choice worth 1 point, multiple choice worth 2; two chapters; answered
// questions carry a memory state and their first answer in the history.
class ForecastBank : public test::ExamBank
{
public:
    ForecastBank()
    {
        addType(1, 61, QStringLiteral("单选题"), 60, 1);
        addType(1, 66, QStringLiteral("多选题"), 20, 2);
        exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2) VALUES (1,'1','科目一'),(2,'10','第一编'),"
                            "(3,'100101','第一章'),(4,'100102','第二章')"));
        exec(QStringLiteral(
            "INSERT INTO tab_fgmc (id, n, bh) VALUES ('110001','合同法',1),('110002','物权法',2)"));
        exec(QStringLiteral("INSERT INTO tab_rule (ftid, id, sn) VALUES ('1100010001','110001','第3条 '),"
                            "('1100010002','110001','第12条'),('1100020001','110002','第1条')"));
        setPlan(30, 3600);
    }

    // Answered daysAgo with the given stability; firstRight: the first answer in the history.
    void answer(const QString &id, double stability, int daysAgo, bool firstRight)
    {
        const QString last = Day.addDays(-daysAgo).toString(Qt::ISODate);
        exec(QStringLiteral("INSERT INTO tab_memory (A1, S, D, last, reviews, lapses, due) "
                            "VALUES (?1, ?2, 5, ?3, 2, 0, ?3)"),
            { id, stability, last });
        exec(QStringLiteral("INSERT INTO tab_history (A1, at, correct, place, rating) VALUES (?1, ?2, ?3, "
                            "'practice', 3)"),
            { id, QString(last + QStringLiteral("T09:00:00")), firstRight ? 1 : 0 });
        exec(QStringLiteral("UPDATE tab_answ SET E3=1, E2=A2 WHERE A1=?1"), { id });
    }

    void setExamDate(const QDate &day)
    {
        exec(QStringLiteral("UPDATE tab_plan SET ExamDate=?1"), { day.toString(Qt::ISODate) });
    }

    static QString id(const char *chapter, int type, int i)
    {
        return QStringLiteral("Q%1_%2_%3")
            .arg(QLatin1String(chapter))
            .arg(type)
            .arg(i, 3, 10, QLatin1Char('0'));
    }
};

double recall(double stability, int days)
{
    return study::MemoryModel().recall(days, stability);
}

} // namespace

// Answered questions count at their recall, never-answered ones at the first-answer share of
// their chapter, or of the subject where the chapter has too few; the whole pool is drawn here.
TEST(ExamForecast, ExpectedScoreFromRecallAndThePrior)
{
    ForecastBank bank;
    bank.addQuestions(28, 61, QStringLiteral("100101")); // 25 answered, 3 never
    bank.addQuestions(10, 61, QStringLiteral("100102")); // 6 answered, 4 never
    bank.addQuestions(2, 66, QStringLiteral("100101")); // 1 answered, 1 never
    double expected = 0;
    for (int i = 1; i <= 25; ++i) {
        bank.answer(ForecastBank::id("100101", 61, i), 10.0 + i, i % 7, i <= 20);
        expected += recall(10.0 + i, i % 7);
    }
    for (int i = 1; i <= 6; ++i) {
        bank.answer(ForecastBank::id("100102", 61, i), 4.0, 3, i <= 3);
        expected += recall(4.0, 3);
    }
    bank.answer(ForecastBank::id("100101", 66, 1), 20.0, 5, true);
    expected += 2 * recall(20.0, 5);
    // Chapter 100101: 21 of 26 first answers right; 100102 has 6, so the subject's 24 of 32.
    const double ownShare = 21.0 / 26.0;
    const double subjectShare = 24.0 / 32.0;
    expected += 3 * ownShare + 4 * subjectShare + 2 * ownShare;

    const Result<SubjectForecast> forecast = forecastSubject(bank.db(), 1, Day);
    ASSERT_TRUE(forecast.ok()) << forecast.reason().toStdString();
    ASSERT_TRUE(forecast->enough);
    EXPECT_EQ(forecast->poolQuestions, 40);
    EXPECT_EQ(forecast->answered, 32);
    EXPECT_EQ(forecast->fullScore, 100);
    EXPECT_NEAR(forecast->now.expected, expected, 1e-9);
    EXPECT_EQ(forecast->prior.chaptersOwn, 1);
    EXPECT_EQ(forecast->prior.chaptersFromSubject, 1);
    EXPECT_NEAR(forecast->prior.subject, subjectShare, 1e-12);
    EXPECT_TRUE(forecast->prior.text().contains(QStringLiteral("1 章首答不足 20 题，用本科目的 75%")));
    // No exam date: the exam day's figures are today's.
    EXPECT_FALSE(forecast->examDate.isValid());
    EXPECT_DOUBLE_EQ(forecast->onExamDay.expected, forecast->now.expected);
    EXPECT_GT(forecast->now.spread, 0.5);
    EXPECT_GT(forecast->now.passChance, 0.99); // about 33 of a possible 42 against a mark of 30

    // On an exam day a month ahead every answered question has faded.
    bank.setExamDate(Day.addDays(30));
    const Result<SubjectForecast> later = forecastSubject(bank.db(), 1, Day);
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(later->examDate, Day.addDays(30));
    EXPECT_LT(later->onExamDay.expected, later->now.expected - 1.0);
    EXPECT_TRUE(later->text(QStringLiteral("科目一")).contains(QStringLiteral("考试日若不再复习")));
}

TEST(ExamForecast, TooFewAnswersSaysSoInsteadOfANumber)
{
    ForecastBank bank;
    bank.addQuestions(40, 61, QStringLiteral("100101"));
    for (int i = 1; i <= 12; ++i)
        bank.answer(ForecastBank::id("100101", 61, i), 5.0, 1, true);
    const Result<SubjectForecast> forecast = forecastSubject(bank.db(), 1, Day);
    ASSERT_TRUE(forecast.ok());
    EXPECT_FALSE(forecast->enough);
    const QString text = forecast->text(QStringLiteral("科目一"));
    EXPECT_TRUE(text.contains(QStringLiteral("答题太少"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("预计")));
}

// The forecast of the paper as drawn is stored with it, and its score joins it at grading,
// even when the paper is then dropped below the pass mark.
TEST(PaperCalibration, WrittenAtGenerationCompletedAtGrading)
{
    ForecastBank bank;
    bank.addQuestions(40, 61, QStringLiteral("100101"));
    for (int i = 1; i <= 40; ++i)
        bank.answer(ForecastBank::id("100101", 61, i), 30.0, 2, i % 4 != 0);
    QRandomGenerator random(5);
    const Result<exam::PaperIdentity> made = exam::PaperGenerator(bank.db(), bank.clock, random).generate(1);
    ASSERT_TRUE(made.ok()) << made.reason().toStdString();
    const PaperForecast asDrawn = forecastPaper(bank.db(), 1, made->table, bank.clock.today());
    ASSERT_TRUE(asDrawn.enough);
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM tab_forecast WHERE A1=?1 AND score IS NULL"),
                      { made->table })
                  .toInt(),
        1);
    EXPECT_NEAR(bank.scalar(QStringLiteral("SELECT expected FROM tab_forecast")).toDouble(),
        asDrawn.figures.expected, 1e-9);
    EXPECT_NEAR(asDrawn.figures.expected, 40 * recall(30.0, 2), 1e-9);

    // Ten right answers: 10 points against a mark of 30, so the paper is dropped on closing.
    exam::ExamPaper paper(bank.db(), bank.clock);
    ASSERT_TRUE(paper.open(*made).ok());
    for (int row = 1; row <= 10; ++row)
        ASSERT_TRUE(paper.saveAnswer(row, QStringLiteral("A")).ok());
    const Result<exam::GradeResult> graded = paper.grade(1, QStringLiteral("0:10:00"));
    ASSERT_TRUE(graded.ok());
    ASSERT_TRUE(graded->belowPassMark);
    paper.drop();

    const Result<Calibration> calibration = readCalibration(bank.db());
    ASSERT_TRUE(calibration.ok());
    ASSERT_EQ(calibration->graded.size(), 1);
    EXPECT_DOUBLE_EQ(*calibration->graded.first().score, 10.0);
    EXPECT_NEAR(calibration->bias, 10.0 - asDrawn.figures.expected, 1e-9);
    EXPECT_NEAR(calibration->meanAbsoluteError, asDrawn.figures.expected - 10.0, 1e-9);
    const double pass = asDrawn.figures.passChance;
    EXPECT_NEAR(calibration->brier, pass * pass, 1e-12); // forecast pass, did not pass
    EXPECT_TRUE(calibration->text().contains(QStringLiteral("不及格被删除的也算在内")));
}

TEST(PaperCalibration, NoForecastWithTooFewAnswersButThePaperIsMade)
{
    ForecastBank bank;
    bank.addQuestions(40, 61, QStringLiteral("100101"));
    QRandomGenerator random(5);
    const Result<exam::PaperIdentity> made = exam::PaperGenerator(bank.db(), bank.clock, random).generate(1);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM tab_forecast")).toInt(), 0);
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM ") + made->table).toInt(), 40);
}

// A question counts once in each exam point and law however often it names them; laws and
// points come weakest and heaviest first.
TEST(MasteryMap, AggregatesDistinctQuestionsWeakestFirst)
{
    ForecastBank bank;
    bank.setExamDate(Day.addDays(20));
    auto add = [&](const QString &id, const QStringList &points) {
        bank.addQuestion(id, 61, QStringLiteral("100101"));
        for (int k = 0; k < points.size(); ++k)
            bank.exec(
                QStringLiteral("UPDATE tab_answ SET K%1=?1 WHERE A1=?2").arg(k + 3), { points.at(k), id });
    };
    add(QStringLiteral("A"),
        { QStringLiteral("1100010001"), QStringLiteral("1100010001"), QStringLiteral("1100010002") });
    add(QStringLiteral("B"), { QStringLiteral("1100010001") });
    add(QStringLiteral("C"), { QStringLiteral("1100020001") });
    add(QStringLiteral("D"), { QStringLiteral("1100020001") });
    add(QStringLiteral("V"), { QStringLiteral("1100010001") });
    bank.exec(QStringLiteral("UPDATE tab_answ SET F1=1 WHERE A1='V'")); // voided: left out
    bank.answer(QStringLiteral("A"), 100.0, 1, true);
    bank.answer(QStringLiteral("B"), 2.0, 10, false);
    bank.answer(QStringLiteral("C"), 100.0, 1, true);

    const Result<MasteryMap> map = buildMasteryMap(bank.db(), Day);
    ASSERT_TRUE(map.ok()) << map.reason().toStdString();
    ASSERT_EQ(map->laws.size(), 2);
    const LawMastery &contract
        = map->laws.at(0).id == QStringLiteral("110001") ? map->laws.at(0) : map->laws.at(1);
    EXPECT_EQ(contract.figures.questions, 2); // A once, B
    EXPECT_EQ(contract.figures.answered, 2);
    ASSERT_EQ(contract.points.size(), 2);
    const ExamPointMastery &first = contract.points.at(0);
    EXPECT_EQ(first.key, QStringLiteral("1100010001")); // two questions, one nearly forgotten
    EXPECT_EQ(first.questionIds, (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_NEAR(first.figures.masteryNow(), (recall(100, 1) + recall(2, 10)) / 2, 1e-12);
    EXPECT_NEAR(first.figures.masteryOnExamDay(), (recall(100, 21) + recall(2, 30)) / 2, 1e-12);
    EXPECT_EQ(first.title, QStringLiteral("第3条"));
    // Every question weighs what one paper draws of its pool per question: 60 of 5 questions
    // (the voided one still in the pool's size), capped at the pool, times 1 point.
    EXPECT_NEAR(first.figures.weight, 2.0, 1e-9);
    const LawMastery &property
        = map->laws.at(0).id == QStringLiteral("110002") ? map->laws.at(0) : map->laws.at(1);
    EXPECT_DOUBLE_EQ(property.figures.answeredShare(), 0.5);
    // The contract law loses more on the exam day (B forgotten) than property (D never seen)?
    // Both lose about one question's worth; the order follows the loss.
    EXPECT_GE(map->laws.at(0).figures.lossOnExamDay, map->laws.at(1).figures.lossOnExamDay);

    const Result<QStringList> ids = questionsOfExamPoints(
        bank.db(), { QStringLiteral("1100020001"), QStringLiteral("1100010002") }, 500);
    ASSERT_TRUE(ids.ok());
    EXPECT_EQ(*ids, (QStringList { QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A") }));
}

// The map counts the pools' sizes itself as it reads the bank; its weights must be those the
// day's list reads from the type index, whatever the case of the chapter, its script, or a
// voided question in the pool. Ids outside ASCII find their memory state too.
TEST(MasteryMap, WeightsAndStatesMatchWhatTheDayListReads)
{
    ForecastBank bank;
    struct Question
    {
        const char *id;
        int type;
        const char *chapter;
        int flag;
    };
    const Question questions[] = {
        { "题一", 61, "100101", 0 }, { "q2", 61, "100102", 0 },
        { "q3", 61, "100102", 1 }, // voided: in the pool's size, not in the map
        { "q4", 66, "100101", 0 }, { "q5", 66, "10a101", 0 }, { "q6", 66, "10A101", 0 },
        { "q7", 61, "第一章", 0 }, // no paper draws it
    };
    for (const Question &q : questions) {
        const QString id = QString::fromUtf8(q.id);
        bank.addQuestion(id, q.type, QString::fromUtf8(q.chapter), QStringLiteral("A"), q.flag);
        bank.exec(QStringLiteral("UPDATE tab_answ SET K3='1100010001' WHERE A1=?1"), { id });
    }
    // More single-choice questions than a paper draws, so a pool's size moves its weight.
    bank.addQuestions(70, 61, QStringLiteral("100102"));
    bank.answer(QStringLiteral("题一"), 50.0, 3, true);
    bank.answer(QStringLiteral("q5"), 5.0, 3, true);

    const Result<MasteryMap> map = buildMasteryMap(bank.db(), Day);
    ASSERT_TRUE(map.ok()) << map.reason().toStdString();
    const Result<study::PoolWeights> weights = study::readPoolWeights(bank.db());
    ASSERT_TRUE(weights.ok());
    double expected = 0;
    for (const Question &q : questions)
        if (!q.flag)
            expected += weights->byPool.value(study::PoolWeights::key(q.type, QString::fromUtf8(q.chapter)));
    ASSERT_GT(expected, 0);
    const LawMastery &contract
        = map->laws.at(0).id == QStringLiteral("110001") ? map->laws.at(0) : map->laws.at(1);
    ASSERT_FALSE(contract.points.isEmpty());
    const ExamPointMastery &point = contract.points.at(0).key == QStringLiteral("1100010001")
        ? contract.points.at(0)
        : contract.points.at(1);
    EXPECT_EQ(point.figures.questions, 6);
    EXPECT_NEAR(point.figures.weight, expected, 1e-12);
    EXPECT_EQ(point.figures.answered, 2);
    EXPECT_NEAR(point.figures.recallNow, recall(50, 3) + recall(5, 3), 1e-12);
    EXPECT_TRUE(point.questionIds.contains(QStringLiteral("题一")));
}

// Points lost by section, chapter, law and exam point; a question counts once per law and point.
TEST(PaperDiagnosis, PointsLostWhereTheyWereLost)
{
    ForecastBank bank;
    bank.addQuestion(QStringLiteral("S1"), 61, QStringLiteral("100101"));
    bank.addQuestion(QStringLiteral("S2"), 61, QStringLiteral("100102"));
    bank.addQuestion(QStringLiteral("M1"), 66, QStringLiteral("100102"), QStringLiteral("AB"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET K3='1100010001', K4='1100010002' WHERE A1='S1'"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET K3='1100010001', K4='1100010001' WHERE A1='S2'"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET K3='1100020001' WHERE A1='M1'"));
    const QString table = QStringLiteral("tab_exam1");
    bank.db().execScript(exam::createPaperTableStatement(table));
    bank.exec(QStringLiteral("INSERT INTO tab_exam1 (A1,A2,A10,A13,K3,K4,E2_1) SELECT A1,A2,A10,A13,K3,K4,'' "
                             "FROM tab_answ"));
    bank.exec(QStringLiteral("UPDATE tab_exam1 SET E2_1='A' WHERE A1='S1'")); // right
    bank.exec(QStringLiteral("UPDATE tab_exam1 SET E2_1='A' WHERE A1='M1'")); // wrong, 2 points

    const Result<PaperDiagnosis> diagnosis = diagnosePaper(bank.db(), 1, table);
    ASSERT_TRUE(diagnosis.ok()) << diagnosis.reason().toStdString();
    EXPECT_DOUBLE_EQ(diagnosis->possible, 4);
    EXPECT_DOUBLE_EQ(diagnosis->lost, 3);
    ASSERT_EQ(diagnosis->bySection.size(), 2);
    EXPECT_EQ(diagnosis->bySection.at(0).name, QStringLiteral("多选题"));
    EXPECT_DOUBLE_EQ(diagnosis->bySection.at(0).lost, 2);
    EXPECT_DOUBLE_EQ(diagnosis->bySection.at(1).lost, 1);
    ASSERT_EQ(diagnosis->byChapter.size(), 2);
    EXPECT_EQ(diagnosis->byChapter.at(0).name, QStringLiteral("第二章"));
    EXPECT_DOUBLE_EQ(diagnosis->byChapter.at(0).lost, 3);
    ASSERT_EQ(diagnosis->byLaw.size(), 2);
    EXPECT_EQ(diagnosis->byLaw.at(0).name, QStringLiteral("物权法"));
    EXPECT_EQ(diagnosis->byLaw.at(1).questions, 2); // S1 and S2, each once
    EXPECT_DOUBLE_EQ(diagnosis->byLaw.at(1).lost, 1);
    ASSERT_EQ(diagnosis->byExamPoint.size(), 3);
    const LostPoints &article3
        = diagnosis->byExamPoint.at(diagnosis->byExamPoint.at(1).key == QStringLiteral("1100010001") ? 1 : 2);
    EXPECT_EQ(article3.questions, 2);
    EXPECT_EQ(article3.missed, 1);
    EXPECT_EQ(article3.name, QStringLiteral("合同法 第3条"));
    EXPECT_EQ(diagnosis->lostExamPoints(),
        (QStringList { QStringLiteral("1100020001"), QStringLiteral("1100010001") }));
}
