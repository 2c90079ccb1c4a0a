/*
 * Walks a chapter's non-voided questions for reading without answering. open loads the ids, types
 * and keys and restores the last shown position from RecitePositions; move steps through them and
 * stores each new place; currentBody reads the shown question's text through a PracticeSession
 * that writes nothing. current() and currentBody need a prior open that returned true.
 */
#include "core/practice/Recitation.h"

#include "core/practice/Catalogue.h"
#include "core/practice/PracticeMarks.h"
#include "core/practice/PracticeSession.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

namespace vorlane {

Recitation::Recitation(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{
}

Result<bool> Recitation::open(const QString &chapterCode)
{
    m_chapter = chapterCode;
    m_questions.clear();
    m_position = 0;
    try {
        // The substr test keeps codes that begin with the chapter code; the two range bounds on
        // A10 give the same set as a range on A10. Voided rows (F1 = 1) are left out, and a NULL
        // F1 counts as not voided.
        Statement rows = m_db.prepare(
            QStringLiteral("SELECT A1, A13, A2 FROM tab_answ WHERE substr(A10, 1, ?2) = ?1 AND A10 >= ?1 "
                           "AND A10 < ?3 AND (F1 IS NULL OR F1 <> 1) ORDER BY A13, A10, xx, A1"));
        rows.bindAll({ chapterCode, int(chapterCode.size()), prefixUpperBound(chapterCode) });
        while (rows.next())
            m_questions.append({ rows.text(0), int(rows.integer(1)), rows.text(2) });
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    if (m_questions.isEmpty())
        return false;
    const Result<QString> last = RecitePositions(m_db).lastShown(chapterCode);
    if (!last)
        return last.status();
    m_position = 1;
    // If the remembered question is no longer in the list, recitation starts at the first
    // question.
    for (int i = 0; i < m_questions.size(); ++i)
        if (m_questions.at(i).id == *last)
            m_position = i + 1;
    return true;
}

Result<bool> Recitation::move(int step)
{
    const int target = m_position + step;
    if (m_position == 0 || target < 1 || target > count())
        return false;
    m_position = target;
    // The position changes before it is remembered, so a failed write returns its status with the
    // new place already current.
    if (const Status kept = RecitePositions(m_db).remember(m_chapter, current().id); !kept)
        return kept;
    return true;
}

Result<QuestionBody> Recitation::currentBody()
{
    // The session only reads here: the body, the explanation and a composite question's stem.
    return PracticeSession(m_db, m_clock).loadBody(current().id);
}

} // namespace vorlane
