#pragma once

#include <QString>

namespace vorlane {

class Database;

namespace settings {

// The rows of an upgrade file are foreign input, each checked as the entry window checks what
// the user types: ids of the bank's forms, a question's chapter and type known, its key in the
// form of its type, its exam points known, every size within what the editor allows and every
// rich text within richtext::checkRichText, so that nothing merged leaves a question that cannot
// be opened or shown. The file is attached under `alias`; its tables were checked already.
// Returns why the file is refused, naming the table and the row, or an empty text.
QString upgradeRowProblem(Database &db, const QString &alias, bool hasStems);

// After the merge's copy: the incoming questions, chapters, articles and laws start with none
// of the user's own progress (answers, notes, voids, counters), whatever the file carried.
void clearIncomingProgress(Database &db, const QString &alias);

} // namespace settings
} // namespace vorlane
