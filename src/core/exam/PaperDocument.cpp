/*
 * Turns a stored paper into a flat list of document blocks for export. composePaperDocument checks
 * the table name, has a Composer read the paper's rows in type-then-id order, and drops the right
 * ones for a wrong-only export. It then adds the title, the questions part and, unless answers are
 * left out, the answers part. Composer gathers blocks in m_blocks as these steps run, and take()
 * hands them over at the end. Store errors raised anywhere in composing become one failure
 * message.
 */
#include "core/exam/PaperDocument.h"

#include "core/BlankText.h"
#include "core/Subject.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vorlane::exam {

namespace {
// Gives the file's free functions a tr() under the PaperDocument context.
struct PaperDocumentText
{
    Q_DECLARE_TR_FUNCTIONS(PaperDocument)
};

using Kind = DocumentBlock::Kind;

// One paper question as the export needs it; number is fixed before any filtering.
struct PaperRow
{
    int number = 0; // the question's number in the paper
    QString id;
    QString key;
    int type = 0;
    QString explanation;
    QStringList examPoints;
    bool right = false;
};

// Types whose key is a choice or a verdict the reader can check; the others are self-assessed
// and their answer lives in the explanation.
bool hasKeyLine(int type)
{
    // Any other type gets no key line in the answers part, only its explanation and exam points.
    return type == 61 || (type >= 63 && type <= 66);
}

// Builds blocks in reading order; every add goes to the end of m_blocks, so the order of calls is
// the order of the document.
class Composer
{
public:
    Composer(Database &db, int subject)
        : m_db(db)
        , m_subject(Subject::ofExam(subject))
    {
    }

    QList<PaperRow> readPaper(const QString &table)
    {
        QList<PaperRow> rows;
        // The last column compares the key with the answer given in this paper; a non-zero result
        // marks the row as right.
        Statement statement = m_db.prepare(
            QStringLiteral("SELECT A1,A2,A13,jx,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,(A2 = E2_1) FROM ") + table
            + QStringLiteral(" ORDER BY A13, A1"));
        while (statement.next()) {
            PaperRow row;
            // Numbered while reading, before wrong-only filtering, so a reduced export keeps the
            // review's numbers.
            row.number = int(rows.size()) + 1;
            row.id = statement.text(0);
            row.key = statement.text(1);
            row.type = int(statement.integer(2));
            row.explanation = statement.isNull(3) ? QString() : statement.text(3);
            // Columns 4 to 13 are K3 to K12; blank points are skipped rather than ending the list.
            for (int column = 4; column <= 13; ++column) {
                const QString point = statement.text(column).trimmed();
                if (!point.isEmpty())
                    row.examPoints << point;
            }
            row.right = statement.integer(14) != 0;
            rows << row;
        }
        return rows;
    }

    void questionsPart(const QList<PaperRow> &rows, ExportContent content)
    {
        // Rows come ordered by type, so each type opens exactly one section the first time it is
        // met.
        QSet<int> typesMet;
        int section = 0;
        for (const PaperRow &row : rows) {
            if (!typesMet.contains(row.type)) {
                typesMet.insert(row.type);
                ++section;
                add(Kind::Heading, sectionNumeral(section) + sectionHeading(row.type, rows, content));
            }
            // A sub-question shares the stem named by the first 16 characters of its id; the stem
            // goes before each of them, so every question reads whole on its own.
            if (row.id.contains(QLatin1Char('-')))
                addRich(QString(),
                    m_db.scalar(QStringLiteral("SELECT A15 FROM tab_title WHERE A1=?1"), { row.id.left(16) })
                        .toString());
            // The body is prefixed with the question's number, so a blank body still leaves a
            // numbered line.
            addRich(QString::number(row.number) + PaperDocumentText::tr("、"),
                m_db.scalar(QStringLiteral("SELECT A15 FROM tab_exer WHERE A1=?1"), { row.id }).toString());
        }
    }

    void answersPart(const QList<PaperRow> &rows)
    {
        // The answers always start on a new page, followed by a label and two blank lines.
        m_blocks << DocumentBlock { Kind::PageBreak, {}, {} };
        add(Kind::Text, PaperDocumentText::tr("答案："));
        add(Kind::Text, QString());
        add(Kind::Text, QString());
        for (const PaperRow &row : rows) {
            add(Kind::Subheading, PaperDocumentText::tr("第%1题").arg(row.number));
            if (hasKeyLine(row.type))
                add(Kind::Text, PaperDocumentText::tr("试题答案：%1").arg(row.key));
            if (!isBlankHtml(row.explanation)) {
                add(Kind::Text, PaperDocumentText::tr("试题解析："));
                addRich(QString(), row.explanation);
            }
            if (!row.examPoints.isEmpty()) {
                add(Kind::Text, PaperDocumentText::tr("考点："));
                for (const QString &point : row.examPoints)
                    examPoint(point);
            }
        }
    }

    // Moves the blocks out; the composer is empty afterwards.
    QList<DocumentBlock> take() { return std::move(m_blocks); }

    void add(Kind kind, const QString &text) { m_blocks << DocumentBlock { kind, text, {} }; }

private:
    void addRich(const QString &prefix, const QString &html)
    {
        // Blank HTML degrades to a plain paragraph holding only the prefix.
        if (isBlankHtml(html))
            add(Kind::Text, prefix);
        else
            m_blocks << DocumentBlock { Kind::RichText, prefix, html };
    }

    // "二、多项选择题[共20题，每题2分，总计40分]" from the declared count and points of the type.
    QString sectionHeading(int type, const QList<PaperRow> &rows, ExportContent content)
    {
        // Count and points stay 0 when the subject is invalid or the type has no row.
        int count = 0;
        int points = 0;
        if (m_subject.isValid()) {
            Statement statement = m_db.prepare(QStringLiteral("SELECT B2, B3 FROM ") + m_subject.typeTable()
                + QStringLiteral(" WHERE A1=?1"));
            statement.bind(1, type);
            if (statement.next()) {
                count = int(statement.integer(0));
                points = int(statement.integer(1));
            }
        }
        const QString name = typeNameOf(m_db, m_subject.number(), type);
        if (content == ExportContent::WrongOnly) {
            // In a wrong-only export the rows are already reduced to wrong ones, so this counts
            // the wrong questions of the type.
            const auto wrong = std::count_if(
                rows.cbegin(), rows.cend(), [type](const PaperRow &row) { return row.type == type; });
            return PaperDocumentText::tr("%1[错%2题，每题%3分]")
                .arg(name, QString::number(wrong), QString::number(points));
        }
        // Count 20 at 2 points gives a total of 40.
        return PaperDocumentText::tr("%1[共%2题，每题%3分，总计%4分]")
            .arg(name, QString::number(count), QString::number(points), QString::number(count * points));
    }

    // "《某法》 第十二条；" followed by the article's text. The law is named by the first six
    // characters of the article's id, as everywhere the bank links articles to laws.
    void examPoint(const QString &point)
    {
        // The LEFT JOIN keeps the article even when the law's name row is missing.
        Statement article = m_db.prepare(QStringLiteral(
            "SELECT r.sn, r.n, f.n FROM tab_rule r LEFT JOIN tab_fgmc f ON f.id = ?2 WHERE r.ftid = ?1"));
        article.bind(1, point).bind(2, point.left(6));
        if (!article.next()) {
            // An exam point with no article row is written as its bare id.
            add(Kind::Text, PaperDocumentText::tr("%1；").arg(point));
            return;
        }
        const QString law = article.isNull(2) ? QString() : article.text(2);
        add(Kind::Text,
            (law.isEmpty() ? QString() : law + QLatin1Char(' ')) + article.text(0)
                + PaperDocumentText::tr("；"));
        addRich(QString(), article.text(1));
    }

    Database &m_db;
    Subject m_subject;
    QList<DocumentBlock> m_blocks;
};

} // namespace

// Fails with the general export message when the name is not a paper table, so no other table
// reaches the SQL text, and also when the paper holds no rows.
Result<QList<DocumentBlock>> composePaperDocument(
    Database &db, const PaperIdentity &paper, int subject, ExportContent content)
{
    const QString failed = PaperDocumentText::tr("导出试题发生错误，请退出后重试！");
    if (!isPaperTableName(paper.table))
        return Result<QList<DocumentBlock>>::failure(failed);
    try {
        Composer composer(db, subject);
        QList<PaperRow> rows = composer.readPaper(paper.table);
        if (rows.isEmpty())
            return Result<QList<DocumentBlock>>::failure(failed);
        if (content == ExportContent::WrongOnly) {
            rows.removeIf([](const PaperRow &row) { return row.right; });
            if (rows.isEmpty())
                return Result<QList<DocumentBlock>>::failure(FailureKind::Empty, noWrongQuestions());
        }

        const QString title = content == ExportContent::WrongOnly
            ? PaperDocumentText::tr("%1（错题）").arg(paper.title)
            : paper.title;
        composer.add(Kind::Title, title);
        // Two blank lines separate the title from the first section.
        composer.add(Kind::Text, QString());
        composer.add(Kind::Text, QString());
        composer.questionsPart(rows, content);
        // WithAnswers and WrongOnly both get the answers part.
        if (content != ExportContent::WithoutAnswers)
            composer.answersPart(rows);
        return composer.take();
    } catch (const StoreError &error) {
        return storeFailure(error, failed); // the statement and SQLite's text go to the log
    }
}

const QString &noWrongQuestions()
{
    // Built once and handed out by reference, so callers can compare against it.
    static const QString text = PaperDocumentText::tr("本卷没有做错的试题！");
    return text;
}

QString suggestedDocumentName(const QString &title, ExportContent content)
{
    // Matches the characters Windows forbids in file names and every control character.
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = title;
    name.replace(unfit, QStringLiteral("_"));
    name = name.trimmed();
    // A title that is empty after trimming, or that starts with a dot, gets a fixed prefix, so the
    // name is neither empty nor hidden.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(PaperDocumentText::tr("试卷"));
    switch (content) {
    case ExportContent::WithAnswers:
        break;
    case ExportContent::WithoutAnswers:
        name += PaperDocumentText::tr("（不含答案）");
        break;
    case ExportContent::WrongOnly:
        name += PaperDocumentText::tr("（错题）");
        break;
    }
    // A title "a/b" exported wrong-only becomes "a_b" plus the wrong-only note plus ".docx".
    return name + QStringLiteral(".docx");
}

} // namespace vorlane::exam
