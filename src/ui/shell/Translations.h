#pragma once

#include <QString>

class QCoreApplication;

namespace vorlane::ui {

// The program speaks Chinese whatever the desktop's language: Qt's own Chinese catalogues (the
// file dialogs, the print and colour dialogs, every text box's context menu) from Qt's
// translations folder, and the program's catalogue from resourceFolder/translations when one
// ships. The translators belong to the application. Returns whether Qt's catalogue was found.
bool installChineseTranslations(QCoreApplication &app, const QString &resourceFolder);

} // namespace vorlane::ui
