/*
 * Reads and writes the user's own questions for one exam subject: the type list, chapter and
 * exam-point lookups, checking a draft, saving a new question, loading one for editing and saving
 * the edit. check() gates both saves, first with validateDraft (no bank needed), then against the
 * bank for the chapter and each exam point. The type list is read once per object and then kept in
 * m_types. Each save writes tab_answ and tab_exer inside one Transaction and has QuestionCounts
 * update the counts before committing. Exam points live in ten columns K3 to K12.
 */
#include "core/authoring/QuestionAuthoring.h"

#include "core/Subject.h"
#include "core/authoring/UserQuestionId.h"
#include "core/store/Database.h"
#include "core/store/QuestionCounts.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>

namespace vorlane {

namespace {

// A blank body gives NULL rather than empty markup, so jx holds either real text or nothing.
QVariant richTextOrNull(const QString &html)
{
    return isBlankHtml(html) ? QVariant() : QVariant(html);
}

// The values of K3 to K12 for the points, NULL after the last.
QVariantList pointSlots(const QStringList &points)
{
    // Always exactly MaxExamPoints values, matching the ten bound parameters; e.g. the points "a",
    // " b" give "a", "b" and eight NULLs.
    QVariantList values;
    for (int slot = 0; slot < MaxExamPoints; ++slot)
        values << (slot < points.size() ? QVariant(points.at(slot).trimmed()) : QVariant());
    return values;
}

} // namespace

QuestionAuthoring::QuestionAuthoring(Database &db, int examSubject)
    : m_db(db)
    , m_subject(Subject::ofExam(examSubject).number())
{
}

QString QuestionAuthoring::saveFailedMessage()
{
    return QCoreApplication::translate("QuestionAuthoring", "保存试题出现错误！");
}

Result<QList<QuestionType>> QuestionAuthoring::types()
{
    // Only a successful load is kept, so a failed read is retried on the next call rather than
    // being remembered.
    if (!m_types) {
        auto loaded = loadQuestionTypes(m_db, m_subject);
        if (!loaded)
            return loaded;
        m_types = *loaded;
    }
    return *m_types;
}

Result<QuestionType> QuestionAuthoring::typeNamed(const QString &name)
{
    const auto all = types();
    if (!all)
        return all.status();
    for (const QuestionType &type : *all) {
        // The first type whose name equals the trimmed name exactly wins; names are not matched by
        // case or by prefix.
        if (type.name == name.trimmed())
            return type;
    }
    return Result<QuestionType>::failure(
        QCoreApplication::translate("QuestionAuthoring", "题型“%1”不存在，请从列表中选择题型！")
            .arg(name.trimmed()));
}

Result<QString> QuestionAuthoring::checkChapter(const QString &chapterCode)
{
    // Headings that cannot hold questions are refused before any query is run.
    if (!isPractisableCode(chapterCode))
        return Result<QString>::failure(
            QCoreApplication::translate("QuestionAuthoring", "请选择具体章节目录！"));
    try {
        Statement query = m_db.cached("SELECT C2 FROM tab_kmmc WHERE C1=?1");
        query.bind(1, chapterCode);
        if (!query.next())
            return Result<QString>::failure(
                QCoreApplication::translate("QuestionAuthoring", "章节“%1”不存在！").arg(chapterCode));
        // On success the result is column C2 of the chapter's row, not the code that was passed
        // in.
        return query.text(0);
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Status QuestionAuthoring::checkExamPoints(const QStringList &keys)
{
    try {
        for (const QString &key : keys) {
            // Each key is looked up on its own, trimmed; the first key not found stops the loop
            // and is named in the message.
            Statement query = m_db.cached("SELECT 1 FROM tab_rule WHERE ftid=?1");
            query.bind(1, key.trimmed());
            if (!query.next())
                return Status::failure(
                    QCoreApplication::translate("QuestionAuthoring", "考点“%1”不存在！").arg(key));
        }
        return {};
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Result<QList<ExamPointLine>> QuestionAuthoring::examPointLines(const QStringList &keys)
{
    try {
        QList<ExamPointLine> lines;
        for (const QString &key : keys) {
            Statement query = m_db.cached(
                "SELECT rtrim(r.sn), f.n FROM tab_rule r LEFT JOIN tab_fgmc f ON f.id=r.id WHERE r.ftid=?1");
            query.bind(1, key);
            // A point the bank no longer holds is still listed, by its key, so it can be removed.
            lines << ExamPointLine { key,
                query.next() ? query.text(1) + QLatin1Char('[') + query.text(0) + QLatin1Char(']') : key };
        }
        return lines;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Status QuestionAuthoring::check(const QString &chapterCode, const QuestionDraft &draft)
{
    const auto all = types();
    if (!all)
        return all.status();
    // The draft is checked before the bank, so a bad draft never causes a query.
    if (const Status valid = validateDraft(draft, *all); !valid)
        return valid;
    // A null code skips the chapter check; saveEdit passes one because an edit does not change
    // A10.
    if (!chapterCode.isNull()) {
        if (const auto chapter = checkChapter(chapterCode); !chapter)
            return chapter.status();
    }
    return checkExamPoints(draft.examPoints);
}

Result<QString> QuestionAuthoring::saveNew(const QString &chapterCode, const QuestionDraft &draft)
{
    // A sequence of 0 makes the next overload take the next free sequence from the bank.
    return saveNew(chapterCode, draft, 0);
}

Result<QString> QuestionAuthoring::saveNew(
    const QString &chapterCode, const QuestionDraft &draft, int sequence)
{
    if (const Status valid = check(chapterCode, draft); !valid)
        return valid;
    try {
        // Import passes its own running sequence; a single save asks the bank for max + 1.
        if (sequence <= 0)
            sequence = nextUserSequence(m_db);
        // The id joins "US", chapter code, type id, option count and the padded sequence; e.g.
        // chapter "0102", type 3, 5 options and sequence 42 give "US01023500042". It fails when
        // the sequence is outside 1 to MaxUserSequence.
        const auto id = userQuestionId(chapterCode, draft.typeId, draft.optionCount, sequence);
        if (!id)
            return id;
        Transaction transaction(m_db);
        Statement question
            = m_db.cached("INSERT INTO tab_answ (A1,A2,A2_1,A10,A13,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,F1) "
                          "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,2)");
        // The first five values fill ?1 to ?5; pointSlots fills ?6 to ?15, i.e. K3 to K12.
        question.bindAll(QVariantList { *id, draft.key, draft.optionCount, chapterCode, draft.typeId }
            + pointSlots(draft.examPoints));
        question.exec();
        Statement body = m_db.cached("INSERT INTO tab_exer (A1,A15,jx) VALUES (?1,?2,?3)");
        body.bindAll({ *id, draft.bodyHtml, richTextOrNull(draft.explanationHtml) });
        body.exec();
        // Counts are updated inside the same transaction, so they only change if both rows are
        // written.
        QuestionCounts(m_db).countNewQuestion(chapterCode, draft.examPoints);
        // Any StoreError thrown before this point skips the commit and becomes the save-failed
        // message.
        transaction.commit();
        return id;
    } catch (const StoreError &error) {
        return storeFailure(error, saveFailedMessage());
    }
}

Result<EditableQuestion> QuestionAuthoring::load(const QString &questionId)
{
    try {
        Statement row = m_db.cached("SELECT A1,A2,A2_1,A10,A13,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,ecount "
                                    "FROM tab_answ WHERE A1=?1");
        row.bind(1, questionId);
        if (!row.next())
            return Result<EditableQuestion>::failure(
                QCoreApplication::translate("QuestionAuthoring", "试题“%1”不存在！").arg(questionId));
        EditableQuestion question;
        question.id = row.text(0);
        question.draft.key = row.text(1);
        question.draft.optionCount = int(row.integer(2));
        question.chapterCode = row.text(3);
        question.draft.typeId = int(row.integer(4));
        // Columns 5 to 14 are K3 to K12; blank slots are skipped, so the list holds only filled
        // points, in column order.
        for (int column = 5; column < 15; ++column) {
            if (!row.text(column).trimmed().isEmpty())
                question.draft.examPoints << row.text(column).trimmed();
        }
        question.editCount = int(row.integer(15));

        Statement body = m_db.cached("SELECT A15, jx FROM tab_exer WHERE A1=?1");
        body.bind(1, questionId);
        // A question with no tab_exer row still loads, with empty body and explanation.
        if (body.next()) {
            question.draft.bodyHtml = body.text(0);
            question.draft.explanationHtml = body.text(1);
        }
        if (question.hasStem()) {
            Statement stem = m_db.cached("SELECT A15 FROM tab_title WHERE A1=?1");
            // A sub-question's stem is stored under the first 16 characters of its id.
            stem.bind(1, questionId.left(16));
            if (stem.next())
                question.draft.stemHtml = stem.text(0);
        }
        // Labels are built from the stored keys; a failure here fails the whole load.
        const auto lines = examPointLines(question.draft.examPoints);
        if (!lines)
            return lines.status();
        question.examPoints = *lines;
        return question;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Status QuestionAuthoring::saveEdit(const QString &questionId, const QuestionDraft &draft)
{
    // A null chapter code skips the chapter lookup: A10 is never rewritten by an edit.
    if (const Status valid = check(QString(), draft); !valid)
        return valid;
    try {
        Transaction transaction(m_db);
        QStringList touched;
        Statement old = m_db.cached("SELECT K3,K4,K5,K6,K7,K8,K9,K10,K11,K12 FROM tab_answ WHERE A1=?1");
        old.bind(1, questionId);
        if (!old.next())
            return Status::failure(
                QCoreApplication::translate("QuestionAuthoring", "试题“%1”不存在！").arg(questionId));
        // The old points are kept so that points dropped by the edit are also recounted, not only
        // the new ones.
        for (int column = 0; column < MaxExamPoints; ++column)
            touched << old.text(column);
        // The cached statement is reset before the writes that follow.
        old.reset();

        // A question whose body row went missing gets it back rather than losing the edit.
        Statement body = m_db.cached("UPDATE tab_exer SET A15=?2, jx=?3 WHERE A1=?1");
        body.bindAll({ questionId, draft.bodyHtml, richTextOrNull(draft.explanationHtml) });
        // An update that matched no row, i.e. returned 0, is turned into an insert with the same
        // values.
        if (body.exec() == 0)
            m_db.exec(QStringLiteral("INSERT INTO tab_exer (A1,A15,jx) VALUES (?1,?2,?3)"),
                { questionId, draft.bodyHtml, richTextOrNull(draft.explanationHtml) });
        Statement question = m_db.cached(
            "UPDATE tab_answ SET A2_1=?2, A2=?3, A13=?4, K3=?5, K4=?6, K5=?7, K6=?8, K7=?9, "
            "K8=?10, K9=?11, K10=?12, K11=?13, K12=?14, ecount=coalesce(ecount,0)+1 WHERE A1=?1");
        question.bindAll(QVariantList { questionId, draft.optionCount, draft.key, draft.typeId }
            + pointSlots(draft.examPoints));
        question.exec();
        // The day's review list weighs a question by the type its memory state carries.
        m_db.cached("UPDATE tab_memory SET type=?2 WHERE A1=?1").bindAll({ questionId, draft.typeId }).exec();
        // Ids containing '-' are sub-questions whose shared stem sits in tab_title; if that row is
        // missing it is inserted.
        if (questionId.contains(QLatin1Char('-'))) {
            Statement stem = m_db.cached("UPDATE tab_title SET A15=?2 WHERE A1=?1");
            stem.bindAll({ questionId.left(16), draft.stemHtml });
            if (stem.exec() == 0)
                m_db.exec(QStringLiteral("INSERT INTO tab_title (A1,A15) VALUES (?1,?2)"),
                    { questionId.left(16), draft.stemHtml });
        }
        // Old and new points together, so both the points that lost this question and the ones
        // that gained it are recounted.
        QuestionCounts(m_db).recountExamPoints(touched + draft.examPoints);
        transaction.commit();
        return {};
    } catch (const StoreError &error) {
        return storeFailure(error, saveFailedMessage());
    }
}

} // namespace vorlane
