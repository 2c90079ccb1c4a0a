/*
 * Breaks down the points a graded paper lost by question type, chapter, law and exam point.
 * diagnosePaper reads each type's worth, walks the paper's rows once and feeds four LossTally
 * objects. It then asks each tally for its parts sorted by loss and named through database
 * look-ups. Naming happens only after every row is tallied.
 */
#include "core/forecast/PaperDiagnosis.h"

#include "core/Subject.h"
#include "core/exam/PaperGenerator.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace vorlane::forecast {

namespace {
struct PaperDiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(PaperDiagnosis)
};

// Parts of one kind, in the order first met, summed as questions come.
class LossTally
{
public:
    // A key seen for the first time is appended at the end and its position stored in m_index;
    // later calls add to the same part. For example, two wrong answers worth 2 each under one key
    // give 2 questions, 2 missed, 4 possible and 4 lost.
    void add(const QString &key, double points, bool right)
    {
        auto where = m_index.constFind(key);
        if (where == m_index.cend()) {
            where = m_index.insert(key, int(m_parts.size()));
            m_parts.append({ key, {}, 0, 0, 0, 0 });
        }
        LostPoints &part = m_parts[*where];
        ++part.questions;
        part.possible += points;
        if (!right) {
            ++part.missed;
            part.lost += points;
        }
    }
    // Named by `name`, largest loss first.
    template <typename NameOf> QList<LostPoints> sorted(NameOf name)
    {
        // The name function is called once per part. The stable sort keeps first-met order among
        // equal losses. m_index is not reordered, so sorted belongs after the last add.
        for (LostPoints &part : m_parts)
            part.name = name(part.key);
        std::stable_sort(m_parts.begin(), m_parts.end(),
            [](const LostPoints &a, const LostPoints &b) { return a.lost > b.lost; });
        return m_parts;
    }

private:
    QHash<QString, int> m_index;
    QList<LostPoints> m_parts;
};

// The cached statement is reset after one row so the next bind can reuse it. A missing row gives
// an empty string, and every caller then falls back to the key.
QString lookUp(Database &db, const char *sql, const QString &key)
{
    Statement statement = db.cached(sql);
    statement.bind(1, key);
    QString text = statement.next() ? statement.text(0).trimmed() : QString();
    statement.reset();
    return text;
}

} // namespace

// This keeps the order of byExamPoint, so the largest loss comes first, and drops points that lost
// nothing.
QStringList PaperDiagnosis::lostExamPoints() const
{
    QStringList points;
    for (const LostPoints &point : byExamPoint)
        if (point.lost > 0)
            points << point.key;
    return points;
}

Result<PaperDiagnosis> diagnosePaper(Database &db, int subjectNumber, const QString &table)
{
    PaperDiagnosis diagnosis;
    const Subject subject = Subject::ofExam(subjectNumber);
    // The table name is concatenated into the SQL below, so only names that isPaperTableName
    // accepts reach it.
    if (!subject.isValid() || !isPaperTableName(table))
        return Result<PaperDiagnosis>::failure(PaperDiagnosisText::tr("无法打开试卷！"));
    try {
        // A type with no B3 is worth 0, and a type missing from this hash also reads as 0 through
        // value().
        QHash<int, double> points;
        {
            Statement types
                = db.prepare(QStringLiteral("SELECT A1, coalesce(B3,0) FROM ") + subject.typeTable());
            while (types.next())
                points.insert(int(types.integer(0)), types.real(1));
        }
        LossTally sections, chapters, laws, examPoints;
        // Column 2 is 1 only when an answer exists and equals E2_1, so an unanswered question
        // counts as wrong. K3 to K12 are up to ten exam-point keys.
        Statement rows = db.prepare(
            QStringLiteral(
                "SELECT A13, A10, A2 IS NOT NULL AND A2 = E2_1, K3, K4, K5, K6, K7, K8, K9, K10, K11, K12 "
                "FROM ")
            + table + QStringLiteral(" ORDER BY A13, A1"));
        QSet<QString> lawsSeen, pointsSeen;
        while (rows.next()) {
            const int type = int(rows.integer(0));
            const double worth = points.value(type);
            const bool right = rows.integer(2) != 0;
            diagnosis.possible += worth;
            diagnosis.lost += right ? 0 : worth;
            sections.add(QString::number(type), worth, right);
            chapters.add(rows.text(1), worth, right);
            // The sets are cleared for each question, so a question counts once per exam point and
            // once per law, yet still counts in several of them.
            lawsSeen.clear();
            pointsSeen.clear();
            for (int k = 3; k < 13; ++k) {
                const QString key = rows.text(k);
                if (key.isEmpty() || pointsSeen.contains(key))
                    continue;
                pointsSeen.insert(key);
                examPoints.add(key, worth, right);
                // A law's key is the first six characters of an exam-point key, so two points with
                // the same prefix add the question to that law only once.
                if (!lawsSeen.contains(key.left(6))) {
                    lawsSeen.insert(key.left(6));
                    laws.add(key.left(6), worth, right);
                }
            }
        }
        diagnosis.bySection = sections.sorted(
            [&](const QString &key) -> QString { return exam::typeNameOf(db, subjectNumber, key.toInt()); });
        diagnosis.byChapter = chapters.sorted([&](const QString &key) -> QString {
            const QString name = lookUp(db, "SELECT C2 FROM tab_kmmc WHERE C1=?1", key);
            return name.isEmpty() ? key : name;
        });
        diagnosis.byLaw = laws.sorted([&](const QString &key) -> QString {
            const QString name = lookUp(db, "SELECT n FROM tab_fgmc WHERE id=?1", key);
            return name.isEmpty() ? key : name;
        });
        diagnosis.byExamPoint = examPoints.sorted([&](const QString &key) -> QString {
            const QString law = lookUp(db, "SELECT n FROM tab_fgmc WHERE id=?1", key.left(6));
            const QString article = lookUp(db, "SELECT sn FROM tab_rule WHERE ftid=?1", key);
            // The label is the law's name, a space, then the article title; each part falls back
            // to its key when the look-up finds nothing.
            return (law.isEmpty() ? key.left(6) : law) + QLatin1Char(' ')
                + (article.isEmpty() ? key : article);
        });
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return diagnosis;
}

} // namespace vorlane::forecast
