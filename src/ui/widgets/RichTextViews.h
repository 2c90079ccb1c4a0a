#pragma once

class QString;
class QTextBrowser;
class QTextEdit;
class QWidget;

namespace vorlane::ui {

// Every box that shows or edits the bank's rich text is made here, so that all of them read it
// by one rule (document::RichTextDocument): pictures from data: URIs and AppDir/pic only,
// nothing else from the file system or the network, and links never followed.
QTextBrowser *newRichTextView(const QString &appDir, QWidget *parent);
QTextEdit *newRichTextEdit(const QString &appDir, QWidget *parent);

// Text from the bank or a file for a tooltip. A tooltip takes anything that looks like markup for
// rich text and reads what it names, so the text goes in as text.
QString plainToolTip(const QString &text);

} // namespace vorlane::ui
