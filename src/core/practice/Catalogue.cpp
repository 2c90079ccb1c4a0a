/*
 * Reads the catalogue table for the practice screens and builds the SQL for the three practice
 * lists. prefixUpperBound turns a catalogue code into the exclusive end of its prefix range, which
 * practiceListQuery binds as ?3 after the code (?1) and its length (?2). Each loader turns a
 * StoreError into a failed Result.
 */
#include "core/practice/Catalogue.h"

#include "core/RightAnswers.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

namespace vorlane {

namespace {

// The list columns every practice window reads; the same for the three modes.
const QLatin1String ListColumns(
    "select a1,a2,a2_1,k3,k4,k5,k6,k7,k8,k9,k10,k11,k12,a10,a13,a14,e1,e2,e2_1,e3,e4,"
    "f1,xx,csbs,ecount from tab_answ ");

} // namespace

// For example, "0101" gives "0102": every code starting with "0101" sorts at or above "0101" and
// below "0102". An empty code is returned as it is.
QString prefixUpperBound(const QString &code)
{
    if (code.isEmpty())
        return code;
    QString upper = code;
    upper[upper.size() - 1] = QChar(upper.at(upper.size() - 1).unicode() + 1);
    return upper;
}

Result<QList<CatalogueRow>> loadCatalogue(Database &db)
{
    try {
        QList<CatalogueRow> rows;
        // The "xx" row is left out, and rows are ordered by bh, then by code.
        Statement query = db.prepare(QStringLiteral(
            "SELECT C1, C1_1, C2, C3, C4, D1, D2, C6 FROM tab_kmmc WHERE C1 <> 'xx' ORDER BY bh, C1"));
        while (query.next()) {
            // C3 is read as questions, C4 as done, D1 as answers, D2 as wrong, and C6 as the score
            // text.
            rows.append(CatalogueRow { query.text(0), query.text(1), query.text(2), query.integer(3),
                query.integer(4), query.integer(5), query.integer(6), query.text(7) });
        }
        return rows;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Result<CatalogueTotals> loadCatalogueTotals(Database &db)
{
    try {
        // Only six-character codes are summed, the leaf chapters.
        Statement query = db.prepare(QStringLiteral("select sum(C3) as count_c3,sum(D1) as count_d1,sum(D2) "
                                                    "as count_d2 from tab_kmmc where length(c1)=6"));
        CatalogueTotals totals;
        if (query.next()) {
            // Totals above the display cap show as the cap: 12000 questions read as 10000.
            totals.questions = qMin(query.integer(0), CatalogueTotals::QuestionDisplayCap);
            totals.answers = query.integer(1);
            totals.wrong = query.integer(2);
        }
        // With no recorded answer, score stays empty rather than reading as zero.
        if (totals.answers > 0)
            totals.score = rightAnswersPercent(totals.answers, totals.wrong);
        return totals;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

PracticeListQuery practiceListQuery(PracticeMode mode, const QString &code, bool byDoubleClick)
{
    // ?1 the code, ?2 its length, ?3 the end of its range.
    const QLatin1String chapter("where (substr(A10,1,?2) = ?1) and A10 >= ?1 and A10 < ?3 ");
    // The substr test decides membership; the two bounds let the A10 comparison use an index
    // range.
    QString sql = ListColumns + chapter;
    switch (mode) {
    case PracticeMode::NewQuestions:
        // New: never answered (E2 empty or null) and f1 not 1.
        sql += QLatin1String("and (E2 = '' or E2 is null) and (f1<>1) ");
        sql += byDoubleClick ? QLatin1String("order by a13,a10,xx") : QLatin1String("order by a13,a10,xx,a1");
        break;
    case PracticeMode::WrongQuestions:
        // Wrong: E4 below zero, with f1 not 1.
        sql += QLatin1String("and (E4 < 0) and (f1<>1) order by a13,e3,e4,e1,xx,a1");
        break;
    case PracticeMode::ReviewQuestions:
        // Answered before: an empty E2 is a question never answered, like a null one.
        sql += QLatin1String("and (E2 <> '' and E2 is not null) order by a13,e3,e4,e1,xx,a1");
        break;
    }
    if (code.isEmpty())
        return { sql, { code, 0, code } };
    // For example, "0101" binds ("0101", 4, "0102").
    return { sql, { code, int(code.size()), prefixUpperBound(code) } };
}

} // namespace vorlane
