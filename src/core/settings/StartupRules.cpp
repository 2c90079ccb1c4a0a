/*
 * Settles startup choices: the screen layout from the screen size, whether the logical resolution
 * is 96 dpi, the subject titles from the catalogue, and the state fixed when the menu shows,
 * including the answer-timer table of the exam subject.
 */
#include "core/settings/StartupRules.h"

#include <QCoreApplication>

#include "core/AppState.h"
#include "core/Subject.h"
#include "core/settings/AnswerTimes.h"
#include "core/store/BankFiles.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

#include <cmath>

namespace vorlane {

namespace {
struct StartupRulesText
{
    Q_DECLARE_TR_FUNCTIONS(StartupRules)
};
} // namespace

ScreenLayout screenLayoutFor(const QSize &screenSize)
{
    // Either dimension is enough, so an 800 by 768 or a 1024 by 600 screen is compact too.
    if (screenSize.width() == 800 || screenSize.height() == 600)
        return ScreenLayout::Compact800;
    return ScreenLayout::Wide1024;
}

// The gap must be strictly under one, so 96.5 passes and 97.0 fails.
bool isSmallFonts(double logicalDotsPerInch)
{
    // Fractional scale factors leave the logical resolution a little off 96.
    return std::abs(logicalDotsPerInch - 96.0) < 1.0;
}

Result<QMap<int, QString>> loadSubjectTitles(Database &db)
{
    QMap<int, QString> titles;
    QMap<int, QStringList> partNames;
    try {
        Statement query = db.prepare(
            QStringLiteral("SELECT C1, C2 FROM tab_kmmc WHERE length(C1) <= ?1 ORDER BY bh, C1"));
        query.bind(1, HeadingCodeMaxLength);
        // Rows come in bh then C1 order, and part titles are joined below in that same order.
        while (query.next()) {
            const QString code = query.text(0);
            const QString title = query.text(1).trimmed();
            if (title.isEmpty())
                continue;
            // A one-character code naming a valid subject titles that subject directly; any other
            // code counts as a part of every subject whose pool prefixes list it, so one row may
            // name several subjects.
            if (code.size() == 1 && Subject::fromNumber(code.toInt()).isValid()) {
                titles.insert(code.toInt(), title);
                continue;
            }
            for (int subject = 1; subject <= Subject::Count; ++subject)
                if (Subject::fromNumber(subject).poolPrefixes().contains(code))
                    partNames[subject].append(title);
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    // A subject without a row of its own (its chapters sit under a shared row) is named by its
    // parts: a single part by its whole title, several by the last word of each.
    for (auto it = partNames.cbegin(); it != partNames.cend(); ++it) {
        if (titles.contains(it.key()))
            continue;
        if (it->size() == 1) {
            titles.insert(it.key(), it->first());
            continue;
        }
        QStringList names;
        for (const QString &part : *it) {
            // Scans back from the end to the last whitespace, so "Part Two Contracts" gives
            // "Contracts"; a title without spaces is kept whole.
            qsizetype start = part.size();
            while (start > 0 && !part.at(start - 1).isSpace())
                --start;
            names.append(part.mid(start));
        }
        titles.insert(it.key(), names.join(StartupRulesText::tr("、")));
    }
    return titles;
}

void applyMenuShowRules(AppState &state, Database &db)
{
    state.musicOn = true;
    // The subject is normalised before the load, so the timer table is read for the subject that
    // is actually used.
    state.examSubject = Subject::ofExam(state.examSubject).number();
    const Result<QList<AnswerTime>> times = loadAnswerTimes(db, state.examSubject);
    if (times && !times->isEmpty())
        state.answerTimeTable = times.value();
}

} // namespace vorlane
