/*
 * Checks every row of an attached upgrade file before anything is merged, and empties selected
 * columns of merged rows afterwards. RowChecker walks the file's tables one after another and
 * stops at the first bad row. It returns one message naming the table, the row's position, its
 * first column and the reason; an empty message means every row passed. Names, keys and rich text
 * are checked column by column, and answer rows are cross-checked against chapters, stems, exam
 * points and question types found in either the file or the bank.
 */
#include "core/settings/UpgradeRows.h"

#include "core/Subject.h"
#include "core/authoring/QuestionDraft.h"
#include "core/practice/PracticeSession.h"
#include "core/richtext/RichTextShape.h"
#include "core/store/Database.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace vorlane::settings {

namespace {

struct UpgradeRowsText
{
    Q_DECLARE_TR_FUNCTIONS(UpgradeRows)
};

// Names (chapters, laws, article titles) are plain text: a tag in one would be read as rich text
// by a label.
constexpr int MaxNameLength = 200;

// The pattern allows 1 to 20 characters and no hyphen first; the first hyphen must sit at index 16
// or later, so "ABCDEFGHIJKLMNOP-2" passes and "AB-2" fails.
bool isQuestionId(const QString &id)
{
    // Up to 20 letters and digits; a sub-question's id ("-" and its number) starts with the
    // 16 characters of its stem's.
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_][0-9A-Za-z_-]{0,19}$"));
    return form.match(id).hasMatch()
        && (!id.contains(QLatin1Char('-')) || id.indexOf(QLatin1Char('-')) >= 16);
}

// Non-empty, at most maxLength characters, and only letters, digits and underscores; unlike
// question ids, keys refuse hyphens.
bool isKey(const QString &key, int maxLength)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_]+$"));
    return !key.isEmpty() && key.size() <= maxLength && form.match(key).hasMatch();
}

QString nameProblem(const QString &name, const QString &what)
{
    // A tag is a '<' followed, after optional whitespace, by a letter, '!', '/' or '?', so "3<5"
    // passes while "<b>" and "< /p>" fail; the length is checked first.
    static const QRegularExpression tag(QStringLiteral("<\\s*[A-Za-z!/?]"));
    if (name.size() > MaxNameLength)
        return UpgradeRowsText::tr("%1过长（最多%2个字符）").arg(what).arg(MaxNameLength);
    if (tag.match(name).hasMatch())
        return UpgradeRowsText::tr("%1中有标记").arg(what);
    return {};
}

QString richTextProblem(const QString &html, const QString &what)
{
    const Status s = richtext::checkRichText(html, what);
    return s ? QString() : s.reason();
}

class RowChecker
{
public:
    RowChecker(Database &db, const QString &alias, bool hasStems)
        : m_db(db)
        , m_file(alias + QLatin1Char('.'))
        , m_hasStems(hasStems)
    {
    }

    // Answer rows are checked last, after the catalogue, law, article, stem and body rows they
    // refer to have passed their own checks; tab_title is read only when the file has it.
    QString problem()
    {
        QString found
            = each(QStringLiteral("SELECT C1, C1_1, C2, jx FROM ") + m_file + QStringLiteral("tab_kmmc"),
                QStringLiteral("tab_kmmc"), [this](Statement &row) { return catalogueRow(row); });
        if (found.isEmpty())
            found = each(QStringLiteral("SELECT id, n FROM ") + m_file + QStringLiteral("tab_fgmc"),
                QStringLiteral("tab_fgmc"), [](Statement &row) { return lawRow(row); });
        if (found.isEmpty())
            found = each(QStringLiteral("SELECT ftid, id, sn, n FROM ") + m_file + QStringLiteral("tab_rule"),
                QStringLiteral("tab_rule"), [](Statement &row) { return articleRow(row); });
        if (found.isEmpty() && m_hasStems)
            found = each(QStringLiteral("SELECT A1, A15 FROM ") + m_file + QStringLiteral("tab_title"),
                QStringLiteral("tab_title"), [](Statement &row) { return stemRow(row); });
        if (found.isEmpty())
            found = each(QStringLiteral("SELECT A1, A15, jx FROM ") + m_file + QStringLiteral("tab_exer"),
                QStringLiteral("tab_exer"), [](Statement &row) { return bodyRow(row); });
        if (found.isEmpty())
            found = each(
                QStringLiteral("SELECT A1, A2, A2_1, A10, A13, K3, K4, K5, K6, K7, K8, K9, K10, K11, K12, "
                               "typeof(A2_1), typeof(A13) FROM ")
                    + m_file + QStringLiteral("tab_answ"),
                QStringLiteral("tab_answ"), [this](Statement &row) { return questionRow(row); });
        return found;
    }

private:
    // Rows are numbered from 1 in the order the query returns them; the key shown is the first
    // selected column cut to 40 characters, or a placeholder when it is NULL.
    template <typename Check> QString each(const QString &sql, const QString &table, Check check)
    {
        Statement rows = m_db.prepare(sql);
        int number = 0;
        while (rows.next()) {
            ++number;
            if (const QString why = check(rows); !why.isEmpty()) {
                const QString key = rows.isNull(0) ? UpgradeRowsText::tr("空") : rows.text(0).left(40);
                return UpgradeRowsText::tr("升级文件数据表 %1 第%2行（%3）：%4")
                    .arg(table)
                    .arg(number)
                    .arg(key, why);
            }
        }
        return {};
    }

    QString catalogueRow(Statement &row)
    {
        const QString c1 = row.text(0);
        const qsizetype length = c1.size();
        // Only codes of length 1, 2, 4 or 6 pass: "A1B2" passes, while "A1B" fails even though
        // isKey accepts it.
        if (!isKey(c1, 6) || (length != 1 && length != 2 && length != 4 && length != 6))
            return UpgradeRowsText::tr("章节代码应为1、2、4或6位字母或数字");
        if (QString why = nameProblem(row.text(1), UpgradeRowsText::tr("章节标签")); !why.isEmpty())
            return why;
        if (QString why = nameProblem(row.text(2), UpgradeRowsText::tr("章节名称")); !why.isEmpty())
            return why;
        return richTextProblem(row.text(3), UpgradeRowsText::tr("章节辅导"));
    }

    static QString lawRow(Statement &row)
    {
        const QString id = row.text(0);
        if (!isKey(id, 6) || (id.size() != 1 && id.size() != 2 && id.size() != 6))
            return UpgradeRowsText::tr("法规代码应为1、2或6位字母或数字");
        return nameProblem(row.text(1), UpgradeRowsText::tr("法规名称"));
    }

    static QString articleRow(Statement &row)
    {
        const QString ftid = row.text(0);
        // The law is the code's first six characters, compared without regard to case: ftid
        // "ab1234x9" must belong to law "AB1234".
        if (!isKey(ftid, 12) || ftid.size() < 6)
            return UpgradeRowsText::tr("考点代码应为6～12位字母或数字");
        if (row.text(1).compare(ftid.left(6), Qt::CaseInsensitive) != 0)
            return UpgradeRowsText::tr("考点所属法规应为考点代码的前6位");
        if (QString why = nameProblem(row.text(2), UpgradeRowsText::tr("条文标题")); !why.isEmpty())
            return why;
        return richTextProblem(row.text(3), UpgradeRowsText::tr("法规条文"));
    }

    static QString stemRow(Statement &row)
    {
        // Stem ids are exactly 16 characters, the length of the prefix a sub-question id is
        // matched against.
        if (!isKey(row.text(0), 16) || row.text(0).size() != 16)
            return UpgradeRowsText::tr("题目代码应为16位字母或数字");
        return richTextProblem(row.text(1), UpgradeRowsText::tr("题目"));
    }

    static QString bodyRow(Statement &row)
    {
        if (!isQuestionId(row.text(0)))
            return UpgradeRowsText::tr("试题代码不对");
        if (QString why = richTextProblem(row.text(1), UpgradeRowsText::tr("试题内容")); !why.isEmpty())
            return why;
        if (QString why = richTextProblem(row.text(2), UpgradeRowsText::tr("试题解析")); !why.isEmpty())
            return why;
        // Body and explanation must both be valid rich text, and isBlankHtml must also report the
        // body as not blank.
        return isBlankHtml(row.text(1)) ? UpgradeRowsText::tr("没有试题内容") : QString();
    }

    QString questionRow(Statement &row)
    {
        const QString id = row.text(0);
        if (!isQuestionId(id))
            return UpgradeRowsText::tr("试题代码不对");
        // typeof reports the SQLite storage class, so an option count or type stored as text, such
        // as '4', is refused before integer() reads it.
        if (row.text(15) != QLatin1String("integer") || row.text(16) != QLatin1String("integer"))
            return UpgradeRowsText::tr("待选答案个数和题型应为整数");
        const QString chapter = row.text(3);
        // A10 must be a six-character chapter code present in the file's catalogue or the bank's.
        if (chapter.size() != 6 || !existsIn(QStringLiteral("tab_kmmc"), QStringLiteral("C1"), chapter))
            return UpgradeRowsText::tr("章节“%1”不存在").arg(chapter);
        const QList<QuestionType> &types = allTypes();

        QuestionDraft draft;
        draft.key = row.text(1);
        draft.optionCount = int(row.integer(2));
        draft.typeId = int(row.integer(4));
        // Columns 5 to 14 are K3..K12; each non-blank one is an exam point, and each is later
        // required to exist in tab_rule.
        for (int column = 5; column < 15; ++column) {
            if (!row.text(column).trimmed().isEmpty())
                draft.examPoints << row.text(column);
        }
        // The body is read from the file only, so a question whose body exists only in the bank is
        // refused.
        Statement body = m_db.prepare(
            QStringLiteral("SELECT A15, jx FROM ") + m_file + QStringLiteral("tab_exer WHERE A1 = ?1"));
        body.bind(1, id);
        if (!body.next())
            return UpgradeRowsText::tr("升级文件中没有这道题的内容");
        draft.bodyHtml = body.text(0);
        draft.explanationHtml = body.text(1);
        // A sub-question's stem is the first 16 characters of its id, and it must exist as a
        // tab_title row.
        if (id.contains(QLatin1Char('-'))
            && !existsIn(QStringLiteral("tab_title"), QStringLiteral("A1"), id.left(16)))
            return UpgradeRowsText::tr("题目“%1”不存在").arg(id.left(16));
        // The type id must appear among the types of some subject; validateDraft then checks the
        // draft against that whole list.
        if (std::none_of(
                types.cbegin(), types.cend(), [&](const QuestionType &t) { return t.id == draft.typeId; }))
            return UpgradeRowsText::tr("题型“%1”不存在").arg(draft.typeId);
        if (const Status valid = validateDraft(draft, types); !valid)
            return valid.reason();
        for (const QString &point : std::as_const(draft.examPoints)) {
            if (!existsIn(QStringLiteral("tab_rule"), QStringLiteral("ftid"), point))
                return UpgradeRowsText::tr("考点“%1”不存在").arg(point);
        }
        return {};
    }

    // Whether the file or the bank holds a row with that key.
    bool existsIn(const QString &table, const QString &column, const QString &key)
    {
        // Results are cached by table and case-folded key; each table here is looked up by one
        // column only, so the column stays out of the key.
        const QString cacheKey = table + QLatin1Char('|') + key.toCaseFolded();
        if (const auto known = m_known.constFind(cacheKey); known != m_known.constEnd())
            return *known;
        QStringList schemas { QStringLiteral("main.") };
        // The bank is always searched; the file is searched too except for tab_title when the file
        // has none, since BankUpgrade sets hasStems only when that table exists.
        if (table != QLatin1String("tab_title") || m_hasStems)
            schemas << m_file;
        bool found = false;
        for (const QString &schema : std::as_const(schemas)) {
            Statement lookup = m_db.prepare(QStringLiteral("SELECT 1 FROM ") + schema + table
                + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ?1 COLLATE NOCASE LIMIT 1"));
            lookup.bind(1, key);
            found = found || lookup.next();
        }
        m_known.insert(cacheKey, found);
        return found;
    }

    // The types of every subject: which subject a chapter belongs to is the bank's draw table's
    // business, and a type id means one kind of answer wherever it is used.
    const QList<QuestionType> &allTypes()
    {
        // Loaded once per checker; a subject whose types fail to load adds none, and when two
        // subjects share an id, the first subject's type is kept.
        if (!m_types) {
            m_types.emplace();
            for (int subject = 1; subject <= Subject::Count; ++subject) {
                const Result<QList<QuestionType>> loaded = loadQuestionTypes(m_db, subject);
                if (!loaded)
                    continue;
                for (const QuestionType &type : *loaded) {
                    if (std::none_of(m_types->cbegin(), m_types->cend(),
                            [&](const QuestionType &t) { return t.id == type.id; }))
                        m_types->append(type);
                }
            }
        }
        return *m_types;
    }

    Database &m_db;
    const QString m_file; // "alias."
    const bool m_hasStems;
    // Answers given by existsIn, keyed by table and case-folded key, kept for the checker's
    // lifetime.
    QHash<QString, bool> m_known;
    std::optional<QList<QuestionType>> m_types;
};

} // namespace

QString upgradeRowProblem(Database &db, const QString &alias, bool hasStems)
{
    // Each call makes a fresh checker, so its caches never outlive one check.
    return RowChecker(db, alias, hasStems).problem();
}

void clearIncomingProgress(Database &db, const QString &alias)
{
    // Touches only bank rows whose key appears in the file's matching table; BankUpgrade::apply
    // runs this after the copy and before QuestionCounts recounts, inside the same transaction, so
    // merged rows start with the listed columns emptied or zeroed whatever the file held.
    const QString file = alias + QLatin1Char('.');
    db.exec(QStringLiteral("UPDATE main.tab_answ SET A14 = NULL, E1 = NULL, E2 = NULL, E2_1 = NULL, E3 = 0, "
                           "E4 = 0, F1 = 0, csbs = NULL, ecount = 0 WHERE A1 IN (SELECT A1 FROM ")
        + file + QStringLiteral("tab_answ)"));
    db.exec(QStringLiteral(
                "UPDATE main.tab_kmmc SET C4 = 0, D1 = 0, D2 = 0, C6 = '0' WHERE C1 IN (SELECT C1 FROM ")
        + file + QStringLiteral("tab_kmmc)"));
    db.exec(QStringLiteral("UPDATE main.tab_rule SET q1 = 0, q2 = 0, q4 = 0 WHERE ftid IN (SELECT ftid FROM ")
        + file + QStringLiteral("tab_rule)"));
    db.exec(QStringLiteral("UPDATE main.tab_fgmc SET q1 = 0, q2 = 0, q4 = 0 WHERE id IN (SELECT id FROM ")
        + file + QStringLiteral("tab_fgmc)"));
}

} // namespace vorlane::settings
