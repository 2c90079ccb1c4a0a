/*
 * Wraps a QTextEdit from newRichTextEdit with a bar of six tool buttons. Bold, italic and
 * underline are checkable and apply their new state to the edit's current character format. The
 * edit's currentCharFormatChanged signal sets their checked state back from the text under the
 * cursor. Colour opens a non-native QColorDialog through the modal runner. The two list buttons
 * put the current paragraph into a list of their style, or take it out if it is already in one.
 * html, setHtml, plainText and clear pass straight through to the edit.
 */
#include "ui/authoring/RichTextEditor.h"

#include "ui/shell/ModalRunner.h"
#include "ui/widgets/RichTextViews.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlane::ui {

RichTextEditor::RichTextEditor(
    ModalRunner &modal, const QString &name, const QString &appDir, QWidget *parent)
    : QWidget(parent)
    , m_modal(modal)
{
    // The name is set before any button is added, because addButton and formatButton build each
    // button's name from it.
    setObjectName(name);
    m_bar = new QWidget(this);
    auto *bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    m_edit = newRichTextEdit(appDir, this);
    m_edit->setObjectName(name + QStringLiteral("Text"));
    m_edit->setAcceptRichText(true);
    // Tab moves focus on to the next control instead of typing a tab into the text.
    m_edit->setTabChangesFocus(true);

    QToolButton *bold = addButton(QStringLiteral("bold"), tr("B"), tr("粗体"));
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    connect(bold, &QToolButton::clicked, this,
        [this](bool on) { m_edit->setFontWeight(on ? QFont::Bold : QFont::Normal); });
    QToolButton *italic = addButton(QStringLiteral("italic"), tr("I"), tr("斜体"));
    connect(italic, &QToolButton::clicked, this, [this](bool on) { m_edit->setFontItalic(on); });
    QToolButton *underline = addButton(QStringLiteral("underline"), tr("U"), tr("下划线"));
    connect(underline, &QToolButton::clicked, this, [this](bool on) { m_edit->setFontUnderline(on); });
    QToolButton *colour = addButton(QStringLiteral("colour"), tr("颜色"), tr("文字颜色"));
    // addButton makes every button checkable; colour and the two list buttons are plain actions,
    // so that is turned off again.
    colour->setCheckable(false);
    connect(colour, &QToolButton::clicked, this, &RichTextEditor::chooseColour);
    QToolButton *bullets = addButton(QStringLiteral("bullets"), tr("• 列表"), tr("项目符号列表"));
    bullets->setCheckable(false);
    connect(bullets, &QToolButton::clicked, this, [this] { toggleList(QTextListFormat::ListDisc); });
    QToolButton *numbers = addButton(QStringLiteral("numbers"), tr("1. 列表"), tr("编号列表"));
    numbers->setCheckable(false);
    connect(numbers, &QToolButton::clicked, this, [this] { toggleList(QTextListFormat::ListDecimal); });
    // The stretch keeps the buttons packed to the left.
    bar->addStretch();

    // The buttons follow the text under the cursor.
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this,
        [bold, italic, underline](const QTextCharFormat &f) {
            // Any weight from Bold upward checks the bold button.
            bold->setChecked(f.fontWeight() >= QFont::Bold);
            italic->setChecked(f.fontItalic());
            underline->setChecked(f.fontUnderline());
        });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_bar);
    // Stretch factor 1 gives the text edit all the height the bar does not use.
    layout->addWidget(m_edit, 1);
}

QToolButton *RichTextEditor::addButton(const QString &format, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(m_bar);
    // Button names join the editor's name and the format, for example "stemEditor_bold", which is
    // the name formatButton searches for.
    button->setObjectName(objectName() + u'_' + format);
    button->setText(text);
    button->setToolTip(tip);
    button->setCheckable(true);
    // The buttons take no focus, so pressing one leaves the cursor and selection in the text edit.
    button->setFocusPolicy(Qt::NoFocus);
    m_bar->layout()->addWidget(button);
    return button;
}

QToolButton *RichTextEditor::formatButton(const QString &format) const
{
    return m_bar->findChild<QToolButton *>(objectName() + u'_' + format);
}

void RichTextEditor::toggleList(int style)
{
    QTextCursor cursor = m_edit->textCursor();
    // The paragraph leaves the list only when it is in a list of the same style. A paragraph in a
    // bullet list with the numbers button pressed gets a new decimal list instead.
    if (QTextList *list = cursor.currentList(); list && list->format().style() == style) {
        // Pressed again: the paragraph leaves the list.
        QTextBlockFormat block = cursor.blockFormat();
        list->remove(cursor.block());
        // The indent is reset to 0 so the paragraph returns to the left margin once it is out of
        // the list.
        block.setIndent(0);
        cursor.setBlockFormat(block);
        return;
    }
    cursor.createList(QTextListFormat::Style(style));
}

void RichTextEditor::chooseColour()
{
    // The chooser opens on the current text colour.
    QColorDialog chooser(m_edit->textColor(), this);
    chooser.setObjectName(QStringLiteral("colourDialog"));
    chooser.setWindowTitle(tr("文字颜色"));
    // The program's own dialog: the same in every desktop, and a window tests can drive.
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // A colour is applied only when the dialog is accepted and the chosen colour is valid.
    if (m_modal.run(chooser) == QDialog::Accepted && chooser.selectedColor().isValid())
        m_edit->setTextColor(chooser.selectedColor());
}

QString RichTextEditor::html() const
{
    return m_edit->toHtml();
}

void RichTextEditor::setHtml(const QString &html)
{
    m_edit->setHtml(html);
}

QString RichTextEditor::plainText() const
{
    return m_edit->toPlainText();
}

void RichTextEditor::clear()
{
    m_edit->clear();
}

} // namespace vorlane::ui
