/*
 * Turns a CSV question file into previewed rows and saves the good rows as user questions.
 * previewFile guards and reads the file; preview decodes it, checks the header and runs checkRow
 * on each data row. checkRow fills a draft from the cells and checks it with the same
 * QuestionAuthoring methods and validateDraft that the entry window uses, recording the first
 * problem as the row's reason. importRows then saves every row without a reason through
 * QuestionAuthoring::saveNew, with consecutive sequence numbers, in one transaction that is
 * committed only if every row is saved.
 */
#include "core/authoring/QuestionImport.h"

#include "core/CancelToken.h"
#include "core/Subject.h"
#include "core/authoring/CsvReader.h"
#include "core/authoring/QuestionAuthoring.h"
#include "core/authoring/UserQuestionId.h"
#include "core/store/BankFiles.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace vorlane {

namespace {

// The order must match header(): each enumerator is a cell index, and ColumnCount (7) is the
// required number of cells in a row.
enum Column { Chapter, Type, Body, Options, Key, Explanation, Points, ColumnCount };

} // namespace

int ImportPreview::goodCount() const
{
    int good = 0;
    for (const ImportRow &row : rows)
        good += row.ok() ? 1 : 0;
    return good;
}

QuestionImport::QuestionImport(QuestionAuthoring &authoring)
    : m_authoring(authoring)
{
}

QStringList QuestionImport::header()
{
    return { QCoreApplication::translate("QuestionImport", "章节代码"),
        QCoreApplication::translate("QuestionImport", "题型"),
        QCoreApplication::translate("QuestionImport", "试题内容"),
        QCoreApplication::translate("QuestionImport", "待选答案个数"),
        QCoreApplication::translate("QuestionImport", "试题答案"),
        QCoreApplication::translate("QuestionImport", "试题解析"),
        QCoreApplication::translate("QuestionImport", "对应考点") };
}

Result<ImportPreview> QuestionImport::previewFile(const QString &path)
{
    // Read here, the bank would lose the locks that keep other programs from its log.
    if (isBankOrItsJournal(path, m_authoring.m_db.path()))
        return Result<ImportPreview>::failure(FailureKind::BadFile,
            QCoreApplication::translate("QuestionImport", "这是题库文件，不是试题文件！"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<ImportPreview>::failure(
            QCoreApplication::translate("QuestionImport", "无法打开文件：%1").arg(path));
    // A question file is small; anything near this size is not one.
    constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxFileSize)
        return Result<ImportPreview>::failure(
            QCoreApplication::translate("QuestionImport", "文件太大，不是试题文件！"));
    return preview(file.readAll());
}

Result<ImportPreview> QuestionImport::preview(const QByteArray &bytes)
{
    const auto text = decodeCsv(bytes);
    if (!text)
        return text.status();
    const auto records = parseCsv(*text);
    if (!records)
        return records.status();
    // The expected header is the translated one, so a file must use the column names of the
    // current language.
    const QString expected = header().join(u',');
    if (records->isEmpty())
        return Result<ImportPreview>::failure(
            QCoreApplication::translate("QuestionImport", "文件是空的！第一行应为：%1").arg(expected));
    QStringList found;
    for (const QString &cell : records->first().fields)
        found << cell.trimmed();
    // Cells are compared after trimming but otherwise exactly, in order and in number.
    if (found != header())
        return Result<ImportPreview>::failure(QCoreApplication::translate(
            "QuestionImport", "文件的标题行不对，不是试题文件。\n第一行应为：%1\n实为：%2")
                                                  .arg(expected, found.join(u',')));

    ImportPreview preview;
    // Record 0 is the header; each later record keeps its source line for messages.
    for (qsizetype i = 1; i < records->size(); ++i)
        preview.rows << checkRow(records->at(i).line, records->at(i).fields);
    return preview;
}

ImportRow QuestionImport::checkRow(int line, const QStringList &cells)
{
    ImportRow row;
    row.line = line;
    row.cells = cells;
    // The refused row keeps whatever fields were filled before the failure, so the preview can
    // still show them.
    const auto refuse = [&row](const QString &reason) {
        row.reason = reason;
        return row;
    };
    if (cells.size() != ColumnCount)
        return refuse(QCoreApplication::translate("QuestionImport", "列数不对：应为%1列，实为%2列")
                          .arg(int(ColumnCount))
                          .arg(cells.size()));

    row.chapterCode = cells.at(Chapter).trimmed();
    if (row.chapterCode.isEmpty())
        return refuse(QCoreApplication::translate("QuestionImport", "没有章节代码"));
    // Headings are told apart from unknown codes, so the message says why the code cannot be used.
    if (!isPractisableCode(row.chapterCode))
        return refuse(QCoreApplication::translate("QuestionImport", "“%1”是科目或篇的标题，不是具体章节")
                          .arg(row.chapterCode));
    if (const auto chapter = m_authoring.checkChapter(row.chapterCode); !chapter)
        return refuse(chapter.reason());

    const QString typeText = cells.at(Type).trimmed();
    // A name is tried first; only if no type has that name is the cell read as a type id, e.g. "3"
    // matches the type with id 3.
    auto type = m_authoring.typeNamed(typeText);
    if (!type) {
        bool isNumber = false;
        const int id = typeText.toInt(&isNumber);
        const auto all = m_authoring.types();
        if (isNumber && all) {
            for (const QuestionType &candidate : *all) {
                if (candidate.id == id)
                    type = candidate;
            }
        }
        if (!type)
            return refuse(QCoreApplication::translate("QuestionImport", "题型“%1”不存在").arg(typeText));
    }
    QuestionDraft &draft = row.draft;
    draft.typeId = type->id;
    const bool selfAssessed = isSelfAssessedType(*type);

    const QString options = cells.at(Options).trimmed();
    // For a self-assessed type a blank option count defaults to 1, as validateDraft requires.
    if (options.isEmpty() && selfAssessed) {
        draft.optionCount = 1;
    } else {
        bool isNumber = false;
        draft.optionCount = options.toInt(&isNumber);
        if (!isNumber || draft.optionCount < MinOptionCount || draft.optionCount > MaxOptionCount)
            return refuse(QCoreApplication::translate("QuestionImport", "待选答案个数“%1”应为%2到%3的整数")
                              .arg(options)
                              .arg(MinOptionCount)
                              .arg(MaxOptionCount));
    }
    draft.key = cells.at(Key).trimmed();
    // Likewise a blank key becomes "1" for a self-assessed type; any other key is kept and judged
    // by validateDraft.
    if (draft.key.isEmpty() && selfAssessed)
        draft.key = QStringLiteral("1");

    // A blank cell becomes an empty body, so validateDraft reports it as missing rather than
    // storing an empty paragraph.
    draft.bodyHtml = isBlankText(cells.at(Body)) ? QString() : plainTextToHtml(cells.at(Body));
    draft.explanationHtml
        = isBlankText(cells.at(Explanation)) ? QString() : plainTextToHtml(cells.at(Explanation));
    static const QRegularExpression separators(QStringLiteral("[;；,，、\\s]+"));
    // Points may be split by ASCII or full-width semicolons and commas, the enumeration comma or
    // whitespace; e.g. "a; b，c" gives "a", "b", "c".
    draft.examPoints = cells.at(Points).split(separators, Qt::SkipEmptyParts);

    if (const Status valid = validateDraft(draft, *m_authoring.types()); !valid)
        return refuse(valid.reason());
    // The bank lookup for points comes after the bank-free checks, so a row with a bad draft costs
    // no queries for its points.
    if (const Status points = m_authoring.checkExamPoints(draft.examPoints); !points)
        return refuse(points.reason());
    return row;
}

Result<int> QuestionImport::importRows(const ImportPreview &preview, CancelToken *cancel)
{
    const int good = preview.goodCount();
    if (good == 0)
        return Result<int>::failure(QCoreApplication::translate("QuestionImport", "没有可以导入的试题！"));
    try {
        Database &db = m_authoring.m_db;
        // Sequences are handed out here rather than per row: the rows saved so far are
        // uncommitted, and each row gets first, first+1 and so on.
        const int first = nextUserSequence(db);
        const int room = MaxUserSequence - first + 1;
        // E.g. with first at MaxUserSequence-1, room is 2, so a file with 3 good rows is refused
        // before anything is written; qMax keeps a negative room from showing.
        if (good > room)
            return Result<int>::failure(QCoreApplication::translate(
                "QuestionImport", "最多只能录入9999道题！现在还能录入%1道，文件中有%2道。")
                                            .arg(qMax(room, 0))
                                            .arg(good));
        Transaction transaction(db);
        int sequence = first;
        for (const ImportRow &row : preview.rows) {
            // Rows refused in the preview are skipped and use up no sequence number.
            if (!row.ok())
                continue;
            CancelToken::checkpoint(cancel);
            // saveNew checks the row again against the bank, so a change since the preview still
            // stops the import.
            const auto saved = m_authoring.saveNew(row.chapterCode, row.draft, sequence++);
            if (saved)
                continue;
            // A full disk, a bank held by another program: nothing to do with the row, and the
            // user must learn what it was, and that nothing was imported.
            if (isStoreKind(saved.kind()))
                return Result<int>::failure(
                    saved.kind(), storeFailureSentence(saved.kind(), StoreAction::Write), saved.detail());
            // Any other failure names the file line of the row and says that nothing was imported.
            return Result<int>::failure(saved.kind(),
                QCoreApplication::translate("QuestionImport", "第%1行：%2\n没有导入任何试题。")
                    .arg(row.line)
                    .arg(saved.reason()),
                saved.detail());
        }
        // Past this point the import goes on to the commit.
        CancelToken::beginCommit(cancel);
        transaction.commit();
        // Only good rows were saved, so the count of good rows is the count imported.
        return good;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
}

} // namespace vorlane
