/*
 * Loads one practice window's question list and serves it by 1-based position. openQuestionList
 * runs a composed statement into m_rows, and m_filtered maps each position of the current type
 * filter to an index in m_rows. Groups of GroupCapacity are windows over those filtered positions.
 * recordAnswer and the other writers update tab_answ first, then the cached row, so the cache only
 * changes once the store has taken the change. loadQuestionTypes and loadBody read the type table,
 * tab_exer and tab_title and keep no state.
 */
#include "core/practice/PracticeSession.h"

#include "core/BlankText.h"
#include "core/Clock.h"
#include "core/Subject.h"
#include "core/answer/AnswerEffect.h"
#include "core/answer/AnswerEncoding.h"
#include "core/answer/AnswerRecording.h"
#include "core/store/Database.h"
#include "core/store/ProgressCounters.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QHash>

namespace vorlane {

namespace {
// Gives this file's free functions tr() under the PracticeSession translation context.
struct PracticeSessionText
{
    Q_DECLARE_TR_FUNCTIONS(PracticeSession)
};

// at() returns this for positions out of range, so callers always get a valid reference to a
// question with empty texts and zero counts.
const PracticeQuestion &noQuestion()
{
    static const PracticeQuestion none;
    return none;
}

// Columns are found by name: lists made elsewhere (article practice) carry fewer of them.
class ColumnReader
{
public:
    // Names are lowercased so that "A1" and "a1" from different statements match the lowercase
    // names readQuestion asks for.
    explicit ColumnReader(Statement &statement)
        : m_statement(statement)
    {
        for (int i = 0; i < statement.columnCount(); ++i)
            m_index.insert(statement.columnName(i).toLower(), i);
    }
    QString text(const char *name) const
    {
        // A column the statement lacks reads as empty text here and as 0 in integer().
        const int column = m_index.value(QLatin1String(name), -1);
        return column < 0 ? QString() : m_statement.text(column);
    }
    int integer(const char *name) const
    {
        const int column = m_index.value(QLatin1String(name), -1);
        return column < 0 ? 0 : int(m_statement.integer(column));
    }

private:
    Statement &m_statement;
    QHash<QString, int> m_index;
};

// The ten point slots are always filled, with empty text where a column is absent, so points keeps
// ten entries and examPoints can stop at the first empty one.
PracticeQuestion readQuestion(const ColumnReader &columns)
{
    static const char *const pointColumns[]
        = { "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "k12" };
    PracticeQuestion q;
    q.id = columns.text("a1");
    q.key = columns.text("a2");
    q.optionCount = columns.integer("a2_1");
    for (const char *column : pointColumns)
        q.points << columns.text(column);
    q.chapterCode = columns.text("a10");
    q.typeId = columns.integer("a13");
    q.note = columns.text("a14");
    q.lastDate = columns.text("e1");
    q.lastAnswer = columns.text("e2");
    q.windowAnswer = columns.text("e2_1");
    q.attempts = columns.integer("e3");
    q.wrongScore = columns.integer("e4");
    q.voidFlag = columns.integer("f1");
    q.timeUp = columns.text("csbs");
    q.editCount = columns.integer("ecount");
    return q;
}

} // namespace

// Fails with a message, before any read, when the number names no valid subject.
Result<QList<QuestionType>> loadQuestionTypes(Database &db, int subject)
{
    const Subject of = Subject::fromNumber(subject);
    if (!of.isValid())
        return Result<QList<QuestionType>>::failure(PracticeSessionText::tr("科目编号错误：%1").arg(subject));
    try {
        QList<QuestionType> types;
        Statement query = db.prepare(
            QStringLiteral("SELECT A1, B1 FROM ") + of.typeTable() + QStringLiteral(" ORDER BY A1 ASC"));
        while (query.next())
            types.append(QuestionType { int(query.integer(0)), query.text(1) });
        return types;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

bool PracticeQuestion::rightInWindow() const
{
    return isRightAnswer(windowAnswer, key);
}

AnswerRow PracticeQuestion::answerRow() const
{
    return AnswerRow { key, lastDate, lastAnswer, windowAnswer, attempts, wrongScore };
}

void PracticeQuestion::setAnswerRow(const AnswerRow &row)
{
    lastDate = row.lastDate;
    lastAnswer = row.lastAnswer;
    windowAnswer = row.windowAnswer;
    attempts = row.attempts;
    wrongScore = row.wrongScore;
}

// Slots after the first empty one are ignored: points "a", "b", "", "c" give ["a", "b"].
QStringList PracticeQuestion::examPoints() const
{
    QStringList taken;
    for (const QString &point : points) {
        if (point.isEmpty())
            break;
        taken << point;
    }
    return taken;
}

PracticeSession::PracticeSession(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{
}

// The Article place is set after the call because the other overload always resets m_place to
// Practice.
Result<bool> PracticeSession::openQuestionList(const QuestionListQuery &query)
{
    if (query.isEmpty())
        return Status::failure(PracticeSessionText::tr("没有指定题目列表。"));
    auto opened = openQuestionList(composeQuestionList(query));
    if (query.kind == QuestionListQuery::Kind::Article)
        m_place = study::AnswerPlace::Article;
    return opened;
}

// State is reset before the read, so a failed load leaves an empty list; the filter stays -1 until
// a load succeeds and then becomes 0, which shows every type.
Result<bool> PracticeSession::openQuestionList(const PracticeListQuery &query)
{
    m_rows.clear();
    m_filtered.clear();
    m_place = study::AnswerPlace::Practice;
    m_typeFilter = -1;
    m_currentPos = 0;
    try {
        // Only rows still holding an answer are touched: the partial index holds exactly them.
        m_db.cached("UPDATE tab_answ SET E2_1='' WHERE E2_1 <> ''").exec();
        Statement list = m_db.prepare(query.sql);
        list.bindAll(query.values);
        const ColumnReader columns(list);
        while (list.next())
            m_rows.append(readQuestion(columns));
    } catch (const StoreError &error) {
        m_rows.clear();
        return storeFailure(error, StoreAction::Read);
    }
    // Without a filter each position maps to the row of the same order: position p is m_rows[p -
    // 1].
    m_filtered.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_filtered.append(i);
    m_typeFilter = 0;
    return !m_rows.isEmpty();
}

int PracticeSession::countOfType(int typeId) const
{
    return int(std::count_if(
        m_rows.cbegin(), m_rows.cend(), [typeId](const PracticeQuestion &q) { return q.typeId == typeId; }));
}

// The new filter is built aside, so a type with no question leaves the old filter and positions
// unchanged.
bool PracticeSession::applyTypeFilter(int typeId)
{
    QList<int> filtered;
    for (int i = 0; i < m_rows.size(); ++i)
        if (typeId == 0 || m_rows.at(i).typeId == typeId)
            filtered.append(i);
    if (filtered.isEmpty())
        return false;
    m_filtered = std::move(filtered);
    m_typeFilter = typeId;
    return true;
}

const PracticeQuestion &PracticeSession::at(int position) const
{
    if (position < 1 || position > count())
        return noQuestion();
    return m_rows.at(m_filtered.at(position - 1));
}

// No bounds check here: every caller first checks that the position lies between 1 and count().
PracticeQuestion &PracticeSession::row(int position)
{
    return m_rows[m_filtered.at(position - 1)];
}

// A question no longer in tab_answ, or a position out of range, returns success and leaves the
// cached row as it was. The window fields (E1, E2, E2_1, E3, E4) are not read again.
Status PracticeSession::reloadQuestion(int position)
{
    if (position < 1 || position > count())
        return {};
    PracticeQuestion &question = row(position);
    try {
        Statement read = m_db.cached("SELECT A2, A2_1, A13, K3, K4, K5, K6, K7, K8, K9, K10, K11, K12, "
                                     "ecount FROM tab_answ WHERE A1=?1");
        read.bind(1, question.id);
        if (!read.next())
            return {};
        question.key = read.text(0);
        question.optionCount = int(read.integer(1));
        question.typeId = int(read.integer(2));
        question.points.clear();
        // Statement columns 3 to 12 are K3 to K12, refilling all ten point slots.
        for (int column = 3; column < 13; ++column)
            question.points << read.text(column);
        question.editCount = int(read.integer(13));
        return {};
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

// Counts over m_rows, so questions hidden by the type filter are counted too.
PracticeSession::WindowTally PracticeSession::windowTally() const
{
    WindowTally tally;
    for (const PracticeQuestion &q : m_rows) {
        tally.answered += q.answeredInWindow();
        tally.right += q.answeredInWindow() && q.rightInWindow();
    }
    return tally;
}

IndicatorState PracticeSession::indicatorState(int position) const
{
    const PracticeQuestion &q = at(position);
    if (!q.answeredInWindow())
        return IndicatorState::NotAnswered;
    return q.rightInWindow() ? IndicatorState::Right : IndicatorState::Wrong;
}

// With 45 filtered questions, First gives group 1 at 1 with 20; Next gives group 2 at 21 with 20;
// Next gives group 3 at 41 with 45 - 40 = 5; Previous then gives group 2 at (3 - 2) * 20 + 1 = 21
// with 20. Previous at group 1 and Next at the last group do nothing.
void PracticeSession::showGroup(GroupMove move)
{
    const int total = count();
    switch (move) {
    case GroupMove::First:
        m_group = 1;
        m_groupFirst = 1;
        // An empty list gives a group of size 0, so inGroup holds for no position.
        m_groupSize = qMin(total, GroupCapacity);
        break;
    case GroupMove::Previous:
        if (m_group <= 1)
            return;
        m_groupFirst = (m_group - 2) * GroupCapacity + 1;
        --m_group;
        m_groupSize = GroupCapacity;
        break;
    case GroupMove::Next:
        if (m_group >= groupCount())
            return;
        m_groupFirst = m_group * GroupCapacity + 1;
        m_groupSize = total < (m_group + 1) * GroupCapacity ? total - m_group * GroupCapacity : GroupCapacity;
        ++m_group;
        break;
    }
}

// Works on a copy. The cached row takes effect.row only after the store write returns without a
// StoreError, so a failed write leaves both as they were. A position out of range returns the
// default outcome (Emptied, not right) and writes nothing.
Result<RecordOutcome> PracticeSession::recordAnswer(int position, const QString &answer, int seconds)
{
    if (position < 1 || position > count())
        return RecordOutcome {};
    PracticeQuestion updated = at(position);
    const AnswerEffect effect = answerEffect(updated.answerRow(), answer, m_clock.today());
    RecordOutcome outcome;
    outcome.right = effect.right;
    try {
        switch (effect.kind) {
        case AnswerEffect::Kind::Emptied:
            // The store is touched only when there is an in-window answer to clear.
            if (!updated.windowAnswer.isEmpty())
                m_db.cached("UPDATE tab_answ SET E2_1='' WHERE A1=?1").bind(1, updated.id).exec();
            break;
        case AnswerEffect::Kind::Repeated:
            // A repeated answer updates E2_1 and E2 only; no attempt or counter is written.
            outcome.kind = RecordOutcome::Repeated;
            m_db.cached("UPDATE tab_answ SET E2_1=?2, E2=?2 WHERE A1=?1")
                .bind(1, updated.id)
                .bind(2, answer)
                .exec();
            break;
        case AnswerEffect::Kind::Counted: {
            outcome.kind = RecordOutcome::Counted;
            // The counted write runs inside a transaction, and commit() is reached only if
            // writeCountedAnswer returns without throwing.
            Transaction transaction(m_db);
            writeCountedAnswer(m_db, m_clock,
                { updated.id, updated.typeId, updated.chapterCode, updated.examPoints(), answer, effect,
                    seconds, m_place, 0 });
            transaction.commit();
            break;
        }
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    updated.setAnswerRow(effect.row);
    row(position) = updated;
    return outcome;
}

// The question id is always bound to ?1; values fill ?2, ?3 and on, in order.
void PracticeSession::writeRow(const PracticeQuestion &question, const char *sql, const QVariantList &values)
{
    Statement statement = m_db.cached(sql);
    statement.bind(1, question.id);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 2, values.at(i));
    statement.exec();
}

Status PracticeSession::setVoided(int position, bool voided)
{
    if (position < 1 || position > count())
        return {};
    PracticeQuestion &q = row(position);
    try {
        if (voided) {
            // Voiding also writes "zero" into E2, which Readiness treats as no answer. Unvoiding
            // clears F1 only and leaves E2 as it is.
            writeRow(q, "UPDATE tab_answ SET F1=1, E2='zero' WHERE A1=?1", {});
            q.voidFlag = 1;
            q.lastAnswer = QStringLiteral("zero");
        } else {
            writeRow(q, "UPDATE tab_answ SET F1=0 WHERE A1=?1", {});
            q.voidFlag = 0;
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    return {};
}

Status PracticeSession::saveNote(int position, const QString &note)
{
    if (position < 1 || position > count())
        return {};
    try {
        // The note is written to the store first and copied into the cached row only after the
        // write succeeds.
        writeRow(at(position), "UPDATE tab_answ SET A14=?2 WHERE A1=?1", { note });
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    row(position).note = note;
    return {};
}

Status PracticeSession::markTimeUp(int position)
{
    if (position < 1 || position > count())
        return {};
    try {
        writeRow(at(position), "UPDATE tab_answ SET csbs='Y' WHERE A1=?1", {});
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    row(position).timeUp = QStringLiteral("Y");
    return {};
}

// The averages and the time are refreshed inside one transaction that commits only if the refresh
// does not throw.
Status PracticeSession::finish(const QString &elapsedTime)
{
    try {
        Transaction transaction(m_db);
        ProgressCounters(m_db, m_clock).refreshAveragesAndTime(elapsedTime);
        transaction.commit();
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    return {};
}

// A question missing from tab_exer is a failure. Only an id containing '-' looks up a stem in
// tab_title, by the first 16 characters of the id; with no title row the stem stays empty.
Result<QuestionBody> PracticeSession::loadBody(const QString &questionId)
{
    QuestionBody body;
    try {
        Statement exer = m_db.cached("SELECT A15, jx FROM tab_exer WHERE A1=?1");
        exer.bind(1, questionId);
        if (!exer.next())
            return Result<QuestionBody>::failure(
                QCoreApplication::translate("PracticeSession", "找不到试题内容：%1").arg(questionId));
        body.text = exer.text(0);
        body.explanation = exer.text(1);
        // An explanation that isBlankHtml judges blank counts as none, even when the column holds
        // markup.
        body.hasExplanation = !isBlankHtml(body.explanation);
        if (questionId.contains(QLatin1Char('-'))) {
            Statement title = m_db.cached("SELECT A15 FROM tab_title WHERE A1=?1");
            title.bind(1, questionId.left(16));
            if (title.next())
                body.stem = title.text(0);
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return body;
}

} // namespace vorlane
