/*
 * Tests the demo bank generator. MadeBank runs makeDemoBank in a temporary folder and opens the
 * result with the bank key. bankOf builds each size once and shares it among the tests that only
 * read. The parameterised suite checks, for the normal bank (size 0) and for a 3000-question bank,
 * that the catalogue and exam-point counters agree with the questions, that every draw group has
 * spare questions, and that answer keys, ids, bodies and explanations are well formed. Separate
 * tests check full scores, the plan and product rows, that generation is deterministic for a given
 * seed, and that existing files are refused or replaced only once the new bank is complete.
 */
#include "demobank/DemoBank.h"

#include "core/store/Database.h"
#include "core/store/Schema.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vorlane::demo {
namespace {

// A bank made by the demo tool in its own temporary folder, opened for reading.
struct MadeBank
{
    explicit MadeBank(const DemoBankOptions &options)
    {
        // Qt's test mode points the standard paths at test locations, so the tool leaves the
        // user's own folders alone.
        QStandardPaths::setTestModeEnabled(true);
        path = dir.filePath(QString::fromLatin1(bank::FileName));
        const Status made = makeDemoBank(path, options);
        // A failed build is recorded and db is left null. SetUp and the other tests check db
        // before using it.
        if (!made) {
            ADD_FAILURE() << made.reason().toStdString();
            return;
        }
        auto opened = Database::open(path, bank::password());
        if (!opened)
            ADD_FAILURE() << opened.reason().toStdString();
        else
            db = *opened;
    }

    // Runs the SQL with the given values bound and returns every row as a list of all its columns.
    QList<QVariantList> rows(const QString &sql, const QVariantList &values = {}) const
    {
        QList<QVariantList> result;
        Statement statement = db->prepare(sql);
        statement.bindAll(values);
        while (statement.next()) {
            QVariantList row;
            for (int column = 0; column < statement.columnCount(); ++column)
                row << statement.value(column);
            result << row;
        }
        return result;
    }
    qint64 count(const QString &sql, const QVariantList &values = {}) const
    {
        return db->scalar(sql, values).toLongLong();
    }
    // Everything the bank holds, in a stable order, as one digest.
    QByteArray digest() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &table : db->userTables()) {
            if (table.startsWith(QLatin1String("tab_ss"))) // the search index, made from the rows below
                continue;
            // Rows sorted as text: a table may have a single column, or no key of its own.
            QList<QByteArray> lines;
            // The table name has to be spliced into the SQL because names cannot be bound. The
            // names come from the bank's own table list.
            for (const QVariantList &row : rows(QStringLiteral("SELECT * FROM %1").arg(table))) {
                QByteArray line;
                for (const QVariant &value : row)
                    line += value.toString().toUtf8() + '\x1f';
                lines << line;
            }
            // Sorting makes the digest independent of the order in which SQLite returns rows.
            std::sort(lines.begin(), lines.end());
            for (const QByteArray &line : std::as_const(lines))
                hash.addData(line);
        }
        return hash.result();
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> db;
};

// Banks are made once per size and shared by the tests that only read them.
const MadeBank &bankOf(int questions)
{
    // Keyed by question count. Each size is built once per test run and kept until the program
    // exits.
    static std::map<int, std::unique_ptr<MadeBank>> banks;
    auto &made = banks[questions];
    if (!made)
        made = std::make_unique<MadeBank>(DemoBankOptions { questions, DemoBankOptions {}.seed });
    return *made;
}

// The ten exam-point columns of tab_answ, spliced into SQL as a column list.
const QString Points = QStringLiteral("K3,K4,K5,K6,K7,K8,K9,K10,K11,K12");

class DemoBankContent : public ::testing::TestWithParam<int>
{
protected:
    const MadeBank &bank() const { return bankOf(GetParam()); }
    void SetUp() override { ASSERT_TRUE(bank().db) << "the bank was not made"; }
};

// The normal demo bank and one scaled to a requested size must both hold together.
INSTANTIATE_TEST_SUITE_P(Sizes, DemoBankContent, ::testing::Values(0, 3000), [](const auto &info) {
    // Names the instances "Demo" and "Questions3000".
    return info.param == 0 ? std::string("Demo") : "Questions" + std::to_string(info.param);
});

TEST_P(DemoBankContent, CatalogueCountersMatchTheQuestionsBelowEachRow)
{
    // For each catalogue row, C3 is compared with the number of questions whose A10 starts with
    // the row's code C1.
    const auto rows = bank().rows(QStringLiteral(
        "SELECT k.C1, k.C3, (SELECT count(*) FROM tab_answ a WHERE substr(a.A10, 1, length(k.C1)) = k.C1),"
        " k.C4, k.D1, k.D2, k.C6 FROM tab_kmmc k"));
    ASSERT_FALSE(rows.isEmpty());
    for (const QVariantList &row : rows) {
        const QString code = row.at(0).toString();
        EXPECT_EQ(row.at(1).toLongLong(), row.at(2).toLongLong()) << "C3 of " << code.toStdString();
        // C4, D1 and D2 must add up to zero in a fresh bank.
        EXPECT_EQ(row.at(3).toLongLong() + row.at(4).toLongLong() + row.at(5).toLongLong(), 0)
            << code.toStdString();
        EXPECT_EQ(row.at(6).toString(), QStringLiteral("0")) << code.toStdString();
        // Codes have 1, 2, 4 or 6 characters. A parent is found by dropping the last character
        // from a 2-character code and the last two from longer ones: 100101 hangs below 1001,
        // which hangs below 10, which hangs below 1.
        EXPECT_TRUE(QList<qsizetype>({ 1, 2, 4, 6 }).contains(code.size())) << code.toStdString();
        if (code.size() > 1) { // every row hangs below an existing parent
            EXPECT_EQ(bank().count(QStringLiteral("SELECT count(*) FROM tab_kmmc WHERE C1 = ?"),
                          { code.left(code.size() == 2 ? 1 : code.size() - 2) }),
                1)
                << code.toStdString();
        }
    }
    // Every question sits in a chapter, and the charted rows cover the whole bank once.
    EXPECT_EQ(bank().count(QStringLiteral("SELECT count(*) FROM tab_answ WHERE A10 NOT IN "
                                          "(SELECT C1 FROM tab_kmmc WHERE length(C1) = 6)")),
        0);
    // The rows whose C7 is '0' together count every question once, so their C3 values add up to
    // the whole bank.
    EXPECT_EQ(bank().count(QStringLiteral("SELECT sum(C3) FROM tab_kmmc WHERE C7 = '0'")),
        bank().count(QStringLiteral("SELECT count(*) FROM tab_answ")));
    // Every catalogue row has its own bh.
    EXPECT_EQ(bank().count(QStringLiteral("SELECT count(DISTINCT bh) FROM tab_kmmc")),
        bank().count(QStringLiteral("SELECT count(*) FROM tab_kmmc")));
    EXPECT_GT(
        bank().count(QStringLiteral("SELECT count(*) FROM tab_kmmc WHERE length(C1) = 6 AND jx <> ''")), 0);
    EXPECT_EQ(
        bank().count(QStringLiteral("SELECT count(*) FROM tab_kmmc WHERE C1_1 IS NULL OR C1_1 = ''")), 0);
}

TEST_P(DemoBankContent, ExamPointCountersMatchTheQuestionsNamingThem)
{
    // Counts the questions that name the article r.ftid in any of the ten point columns.
    const QString naming
        = QStringLiteral("(SELECT count(*) FROM tab_answ a WHERE r.ftid IN (%1))").arg(Points);
    for (const QVariantList &row : bank().rows(
             QStringLiteral("SELECT r.ftid, r.q, %1, r.q1 + r.q2 + r.q4 FROM tab_rule r").arg(naming))) {
        EXPECT_EQ(row.at(1).toLongLong(), row.at(2).toLongLong())
            << "q of article " << row.at(0).toString().toStdString();
        EXPECT_EQ(row.at(3).toLongLong(), 0);
    }
    // A law or category counts a question once, however many of its articles the question names.
    QString anyPoint;
    for (const QString &point : Points.split(u','))
        anyPoint += QStringLiteral(" OR substr(a.%1, 1, length(f.id)) = f.id").arg(point);
    const auto laws
        = bank().rows(QStringLiteral("SELECT f.id, f.q, (SELECT count(*) FROM tab_answ a WHERE 0%1), "
                                     "f.q1 + f.q2 + f.q4 FROM tab_fgmc f")
                          .arg(anyPoint));
    ASSERT_FALSE(laws.isEmpty());
    for (const QVariantList &row : laws) {
        EXPECT_EQ(row.at(1).toLongLong(), row.at(2).toLongLong())
            << "q of " << row.at(0).toString().toStdString();
        EXPECT_EQ(row.at(3).toLongLong(), 0);
    }
}

TEST_P(DemoBankContent, ExamPointsAreFilledFromK3WithoutGapsAndExist)
{
    QSet<QString> articles;
    const QRegularExpression title(QStringLiteral("^第[一二三四五六七八九十]+条$"));
    // Each article id has 10 characters. Its first 6 equal its id column, and both its 6-character
    // and 2-character prefixes exist as rows of tab_fgmc, hence the count of 2.
    for (const QVariantList &row : bank().rows(QStringLiteral("SELECT ftid, id, sn, n FROM tab_rule"))) {
        const QString ftid = row.at(0).toString();
        articles.insert(ftid);
        EXPECT_EQ(ftid.size(), 10);
        EXPECT_EQ(ftid.left(6), row.at(1).toString());
        EXPECT_EQ(bank().count(QStringLiteral("SELECT count(*) FROM tab_fgmc WHERE id IN (?, ?)"),
                      { ftid.left(6), ftid.left(2) }),
            2)
            << ftid.toStdString();
        EXPECT_TRUE(title.match(row.at(2).toString()).hasMatch()) << row.at(2).toString().toStdString();
        EXPECT_TRUE(row.at(3).toString().startsWith(QStringLiteral("<p>") + row.at(2).toString()));
    }
    int mostPoints = 0;
    for (const QVariantList &row : bank().rows(QStringLiteral("SELECT A1, %1 FROM tab_answ").arg(Points))) {
        QSet<QString> named;
        bool ended = false;
        // Slots 1 to 10 are the columns K3 to K12, since column 0 is A1. Once a slot is empty, any
        // later filled slot is a gap: slot 3 is K5.
        for (int slot = 1; slot <= 10; ++slot) {
            const QString point = row.at(slot).toString();
            if (point.isEmpty()) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "gap before K" << slot + 2 << " in " << row.at(0).toString().toStdString();
            EXPECT_TRUE(articles.contains(point)) << point.toStdString();
            EXPECT_FALSE(named.contains(point)) << "named twice in " << row.at(0).toString().toStdString();
            named.insert(point);
        }
        mostPoints = qMax(mostPoints, int(named.size()));
    }
    // At least one question fills all ten point columns.
    EXPECT_EQ(mostPoints, 10);
}

// The draw table of mock papers: (subject, type, chapter prefix, questions drawn).
struct DrawGroup
{
    int subject;
    int type;
    const char *prefix;
    int count;
};

// Per subject and type, these counts add up to the declared B2 that
// FullScoresAreRoundAndDeclareWhatIsDrawn checks: subject 4, type 61 draws 20 + 18 + 17 + 15 = 70.
const DrawGroup DrawTable[] = {
    { 1, 61, "10", 60 },
    { 1, 66, "10", 20 },
    { 2, 61, "20", 70 },
    { 2, 66, "20", 30 },
    { 3, 61, "30", 70 },
    { 3, 66, "30", 30 },
    { 4, 61, "06", 20 },
    { 4, 61, "07", 18 },
    { 4, 61, "08", 17 },
    { 4, 61, "09", 15 },
    { 4, 65, "06", 5 },
    { 4, 65, "07", 5 },
    { 4, 65, "08", 5 },
    { 4, 65, "09", 5 },
    { 4, 66, "06", 4 },
    { 4, 66, "07", 2 },
    { 4, 66, "08", 2 },
    { 4, 66, "09", 2 },
    { 5, 64, "05", 6 },
};

TEST_P(DemoBankContent, EveryDrawGroupHasMoreQuestionsThanItDraws)
{
    for (const DrawGroup &group : DrawTable) {
        // Only questions with a body can be copied into a paper; a group of n draws from n + 1.
        const qint64 pool
            = bank().count(QStringLiteral("SELECT count(*) FROM tab_answ a JOIN tab_exer e ON e.A1 = a.A1 "
                                          "WHERE a.A13 = ? AND substr(a.A10, 1, 2) = ? AND a.F1 <> 1"),
                { group.type, QString::fromLatin1(group.prefix) });
        // With integer division, a group of 60 needs more than 75 questions and a group of 5 needs
        // more than 6.
        EXPECT_GT(pool, group.count + group.count / 4) << "type " << group.type << " from " << group.prefix;
        // The subject's type table must declare a non-zero B2 for each type that the draw table
        // uses.
        EXPECT_GT(bank().count(QStringLiteral("SELECT B2 FROM tab_tx%1 WHERE A1 = ?").arg(group.subject),
                      { group.type }),
            0)
            << "type " << group.type << " is switched off for subject " << group.subject;
    }
}

TEST_P(DemoBankContent, AnswerKeysAreCanonicalForTheirKind)
{
    const QSet<int> single { 61, 63, 64, 65 }, multiple { 66 }, selfAssessed { 67, 72, 73, 74 };
    for (const QVariantList &row : bank().rows(QStringLiteral("SELECT A1, A13, A2, A2_1 FROM tab_answ"))) {
        const std::string id = row.at(0).toString().toStdString();
        const int type = row.at(1).toInt();
        const QString key = row.at(2).toString();
        const int options = row.at(3).toInt();
        // Self-assessed questions carry the key "1" and a single option.
        if (selfAssessed.contains(type)) {
            EXPECT_EQ(key, QStringLiteral("1")) << id;
            EXPECT_EQ(options, 1) << id;
            continue;
        }
        ASSERT_TRUE(single.contains(type) || multiple.contains(type))
            << "unknown type " << type << " of " << id;
        EXPECT_GE(options, 2) << id;
        EXPECT_LE(options, 6) << id;
        // Single-answer types have a one-letter key. Type 66 needs at least two letters.
        EXPECT_TRUE(multiple.contains(type) ? key.size() >= 2 : key.size() == 1)
            << id << " " << key.toStdString();
        for (qsizetype i = 0; i < key.size(); ++i) {
            EXPECT_GE(key.at(i), QChar(u'A')) << id;
            // Letters must lie below 'A' + options: with 4 options, only A to D are allowed.
            EXPECT_LT(key.at(i).unicode(), u'A' + options) << id << ": letter beyond the options shown";
            if (i > 0) {
                // Strictly ascending letters also rule out a letter given twice.
                EXPECT_LT(key.at(i - 1), key.at(i)) << id << ": letters out of A-to-F order";
            }
        }
    }
}

TEST_P(DemoBankContent, CompositeIdsMatchTheirStemsAndOrdinaryIdsHaveTwelveCharacters)
{
    // A sub-question id is a 16-character stem, a dash, and a number from 1 upward with no leading
    // zero.
    const QRegularExpression sub(QStringLiteral("^(.{16})-([1-9][0-9]*)$"));
    QHash<QString, QList<int>> parts;
    QHash<QString, QString> chapterAndType;
    int ordinary = 0;
    for (const QVariantList &row :
        bank().rows(QStringLiteral("SELECT A1, A10 || '/' || A13 FROM tab_answ ORDER BY A1"))) {
        const QString id = row.at(0).toString();
        if (!id.contains(u'-')) {
            EXPECT_EQ(id.size(), 12) << id.toStdString();
            EXPECT_FALSE(id.startsWith(u'U')) << "user question ids start with U";
            ++ordinary;
            continue;
        }
        const auto match = sub.match(id);
        ASSERT_TRUE(match.hasMatch()) << id.toStdString();
        parts[match.captured(1)] << match.captured(2).toInt();
        // The first sub-question seen for a stem sets its chapter and type. Later ones are
        // compared against that.
        const QString shared = chapterAndType.value(match.captured(1), row.at(1).toString());
        EXPECT_EQ(shared, row.at(1).toString())
            << "sub-questions of one stem differ in chapter or type: " << id.toStdString();
        chapterAndType.insert(match.captured(1), shared);
    }
    EXPECT_GT(ordinary, 0);
    const auto stems = bank().rows(QStringLiteral("SELECT A1, A15 FROM tab_title"));
    EXPECT_GT(stems.size(), 0);
    // There are as many stems in tab_title as distinct stems among the sub-question ids.
    EXPECT_EQ(stems.size(), parts.size()) << "every stem has sub-questions and every sub-question a stem";
    for (const QVariantList &stem : stems) {
        const QString id = stem.at(0).toString();
        ASSERT_TRUE(parts.contains(id)) << id.toStdString();
        EXPECT_FALSE(stem.at(1).toString().isEmpty());
        QList<int> numbers = parts.value(id);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_GE(numbers.size(), 2) << id.toStdString();
        // After sorting, the numbers must run exactly 1, 2, … n, with no gap and no repeat.
        for (int i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers.at(i), i + 1)
                << "sub-questions of " << id.toStdString() << " are numbered 1, 2, …";
    }
}

TEST_P(DemoBankContent, QuestionsHaveBodiesAndMostHaveExplanations)
{
    const qint64 total = bank().count(QStringLiteral("SELECT count(*) FROM tab_answ"));
    // For size 0 the total is compared with itself, so only a requested size is checked.
    EXPECT_EQ(total, GetParam() > 0 ? GetParam() : total);
    EXPECT_EQ(bank().count(QStringLiteral("SELECT count(*) FROM tab_answ a JOIN tab_exer e ON e.A1 = a.A1 "
                                          "WHERE e.A15 LIKE '<p>%'")),
        total);
    EXPECT_EQ(bank().count(QStringLiteral("SELECT count(*) FROM tab_exer")), total);
    // For 3000 questions, more than 2400 must have a non-empty explanation, and fewer than 3000.
    const qint64 explained
        = bank().count(QStringLiteral("SELECT count(*) FROM tab_exer WHERE trim(jx) <> ''"));
    EXPECT_GT(explained, total * 8 / 10);
    EXPECT_LT(explained, total) << "some questions come without an explanation";
    // A fresh bank: nothing answered, nothing voided, no log, no papers.
    EXPECT_EQ(
        bank().count(QStringLiteral("SELECT count(*) FROM tab_answ WHERE E1 IS NOT NULL OR E2 IS NOT NULL "
                                    "OR E2_1 IS NOT NULL OR E3 <> 0 OR E4 <> 0 OR F1 <> 0 OR ecount <> 0")),
        0);
    EXPECT_EQ(
        bank().count(QStringLiteral("SELECT (SELECT count(*) FROM tab_rz) + (SELECT count(*) FROM tab_cj)")),
        0);
}

TEST(DemoBank, FullScoresAreRoundAndDeclareWhatIsDrawn)
{
    const MadeBank &bank = bankOf(0);
    ASSERT_TRUE(bank.db);
    // The expected full score of each of subjects 1 to 5, in order.
    const int fullScores[] = { 100, 100, 100, 100, 120 };
    QList<QVariantList> firstTypes;
    for (int subject = 1; subject <= 5; ++subject) {
        const auto types
            = bank.rows(QStringLiteral("SELECT A1, B1, B2, B3, time FROM tab_tx%1 ORDER BY A1").arg(subject));
        int full = 0, undrawn = 0;
        for (const QVariantList &type : types) {
            const int declared = type.at(2).toInt();
            // A subject's full score adds up each type's B2 multiplied by its B3.
            full += declared * type.at(3).toInt();
            // Types with B2 of zero are practised only. Each subject must have at least one.
            undrawn += declared == 0 ? 1 : 0;
            int drawn = 0;
            // The number drawn for this subject and type is summed from the draw table and must
            // equal B2: subject 1, type 61 gives 60.
            for (const DrawGroup &group : DrawTable)
                drawn += group.subject == subject && group.type == type.at(0).toInt() ? group.count : 0;
            EXPECT_EQ(declared, drawn) << "subject " << subject << " type " << type.at(0).toInt();
            EXPECT_GE(type.at(4).toDouble(), 0.1);
            EXPECT_LE(type.at(4).toDouble(), 30.0);
        }
        EXPECT_EQ(full, fullScores[subject - 1]) << "subject " << subject;
        EXPECT_GT(undrawn, 0) << "some types are practised only";
        // Every subject lists the same types under the same names, so any subject's table serves the windows.
        if (subject == 1)
            firstTypes = types;
        for (int i = 0; i < types.size() && i < firstTypes.size(); ++i)
            EXPECT_EQ(types.at(i).at(1), firstTypes.at(i).at(1));
        EXPECT_EQ(types.size(), firstTypes.size());
    }
    // The self-assessed types carry names that question entry recognises.
    for (int id : { 67, 72, 73, 74 }) {
        // The name is looked up in subject 1's table only, which the check above makes stand for
        // every subject.
        const QString name
            = bank.db->scalar(QStringLiteral("SELECT B1 FROM tab_tx1 WHERE A1 = ?"), { id }).toString();
        EXPECT_TRUE(
            QStringList({ QStringLiteral("简答"), QStringLiteral("主观"), QStringLiteral("论述"),
                            QStringLiteral("案例分析"), QStringLiteral("名词解释"),
                            QStringLiteral("查找错误"), QStringLiteral("综合"), QStringLiteral("计算") })
                .contains(name))
            << id;
    }
}

TEST(DemoBank, HoldsOnePlanRowAndTheProductRow)
{
    const MadeBank &bank = bankOf(0);
    ASSERT_TRUE(bank.db);
    const auto plan = bank.rows(
        QStringLiteral("SELECT PlanMark, PlanAmount, PlanTime, ExamDate, LeastMark, ExamTime FROM tab_plan"));
    // The plan table holds exactly one row, with the fixed values checked below.
    ASSERT_EQ(plan.size(), 1);
    EXPECT_EQ(plan.at(0).at(0).toInt(), 0);
    EXPECT_GT(plan.at(0).at(1).toInt(), 0);
    EXPECT_GT(plan.at(0).at(2).toInt(), 0);
    EXPECT_TRUE(QDate::fromString(plan.at(0).at(3).toString(), Qt::ISODate).isValid());
    EXPECT_EQ(plan.at(0).at(4).toInt(), 60);
    EXPECT_EQ(plan.at(0).at(5).toInt(), 7200);
    const auto products = bank.rows(QStringLiteral("SELECT sjbs, cpbs FROM tab_sj"));
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products.at(0).at(1).toString(), QStringLiteral("VORLANE-QB-2026"));
    EXPECT_FALSE(products.at(0).at(0).toString().isEmpty());
}

TEST(DemoBank, SameSeedMakesTheSameBankAndAnotherSeedOtherQuestions)
{
    // Two banks with the default seed must give the same digest. Seed 7 must give a different one.
    const MadeBank first(DemoBankOptions {});
    const MadeBank again(DemoBankOptions {});
    DemoBankOptions otherSeed;
    otherSeed.seed = 7;
    const MadeBank other(otherSeed);
    ASSERT_TRUE(first.db && again.db && other.db);
    EXPECT_EQ(first.digest(), again.digest());
    EXPECT_NE(first.digest(), other.digest());
    // The seed changes the questions, never the catalogue or the laws.
    const QString shape = QStringLiteral("SELECT group_concat(C1 || ':' || C2) FROM tab_kmmc");
    EXPECT_EQ(first.db->scalar(shape), other.db->scalar(shape));
    EXPECT_EQ(first.count(QStringLiteral("SELECT count(*) FROM tab_answ")),
        other.count(QStringLiteral("SELECT count(*) FROM tab_answ")));
}

TEST(DemoBank, LargeBankKeepsTheCatalogueAndLaws)
{
    const MadeBank &demo = bankOf(0);
    const MadeBank &large = bankOf(3000);
    ASSERT_TRUE(demo.db && large.db);
    for (const QString &sql :
        { QStringLiteral("SELECT group_concat(C1) FROM (SELECT C1 FROM tab_kmmc ORDER BY bh)"),
            QStringLiteral("SELECT group_concat(ftid) FROM (SELECT ftid FROM tab_rule ORDER BY ftid)"),
            QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM tab_fgmc ORDER BY bh)") })
        EXPECT_EQ(demo.db->scalar(sql), large.db->scalar(sql)) << sql.toStdString();
    // The demo bank holds fewer than 3000 questions, so the 3000-question bank really scales it
    // up.
    EXPECT_LT(demo.count(QStringLiteral("SELECT count(*) FROM tab_answ")), 3000);
}

TEST(DemoBank, RefusesToOverwriteAFileAndLeavesItAlone)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("existing.db"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a bank");
    }
    // An existing file is refused and its contents stay as they were.
    EXPECT_FALSE(makeDemoBank(path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a bank"));

    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    // A negative question count is refused before any file is created.
    EXPECT_FALSE(makeDemoBank(fresh, DemoBankOptions { -5, 1 }).ok());
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(DemoBank, ReplacingKeepsTheOldFileUntilTheNewBankIsMade)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.db"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old bank");
    }
    // Too many questions for the four-digit ids: refused, and the old file stays.
    EXPECT_FALSE(replaceWithDemoBank(path, DemoBankOptions { 100000000, 1 }).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the old bank"));
    file.close();

    ASSERT_TRUE(replaceWithDemoBank(path).ok());
    EXPECT_TRUE(Database::open(path, bank::password()).ok());
    // After a successful replacement, only bank.db is left in the folder: no temporary or side
    // file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("bank.db") });
}

} // namespace
} // namespace vorlane::demo
