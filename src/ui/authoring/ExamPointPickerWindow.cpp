/*
 * Runs a dialog with two stacked pages, chosen when it is built. The selection page pairs a combo
 * box of laws with a checkable list of articles, and both are driven by m_picker. The usage page
 * shows the picker's fixed usage lines read-only. Only the selection page loads the bank and wires
 * its signals. Changing the law calls chooseLaw and rebuilds the list. Each tick passes to the
 * picker by row. OK asks the picker to confirm and keeps the result for the caller.
 */
#include "ui/authoring/ExamPointPickerWindow.h"

#include "ui/shell/Theme.h"

#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// Builds a centred, bold page heading, with the label's font enlarged by enlargedFont at step 5.
QLabel *pageTitle(const QString &text, const char *name, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setObjectName(QLatin1String(name));
    title->setAlignment(Qt::AlignCenter);
    QFont font = enlargedFont(title->font(), 5);
    font.setBold(true);
    title->setFont(font);
    return title;
}

} // namespace

ExamPointPickerWindow::ExamPointPickerWindow(
    UiContext &context, Page page, const QStringList &held, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_page(page)
    , m_picker(context.db, held)
{
    setObjectName(QStringLiteral("examPointPickerWindow"));
    setWindowTitle(tr("欢迎"));
    resize(560, 440);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pickerPages"));
    auto *selection = new QWidget(m_pages);
    auto *usage = new QWidget(m_pages);
    buildSelectionPage(selection);
    buildUsagePage(usage);
    m_pages->addWidget(selection);
    m_pages->addWidget(usage);
    // The page value is used directly as a stack index, so SelectionPage must be 0 and the usage
    // page 1, matching the order of addWidget above.
    m_pages->setCurrentIndex(page);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    // Only the selection page reads the bank.
    if (page == SelectionPage) {
        // A failed load is reported, but the window still opens, and the combo box lists whatever
        // laws() returns.
        if (const Status loaded = m_picker.load(); !loaded)
            m_context.prompt.ask(tr("错误"), loaded.reason(), PromptDialog::Single, PromptDialog::Error);
        // The combo box is filled before the connect below. Adding the first item moves the index
        // to 0, and doing that unconnected keeps it from calling chooseLaw during construction.
        for (const PickerLaw &law : m_picker.laws())
            m_laws->addItem(law.name, law.id);
        showArticles();
        connect(m_laws, &QComboBox::currentIndexChanged, this, [this](int index) {
            // The combo box reports -1 when it has no current item, and that index is not passed
            // to the picker.
            if (index < 0)
                return;
            // Even when chooseLaw fails, the list is rebuilt from whatever articles the picker now
            // holds.
            if (const Status chosen = m_picker.chooseLaw(index); !chosen)
                m_context.prompt.ask(tr("错误"), chosen.reason(), PromptDialog::Single, PromptDialog::Error);
            showArticles();
        });
    }
}

void ExamPointPickerWindow::buildSelectionPage(QWidget *page)
{
    m_laws = new QComboBox(page);
    m_laws->setObjectName(QStringLiteral("lawBox"));
    m_laws->setEditable(false);
    m_articles = new QListWidget(page);
    m_articles->setObjectName(QStringLiteral("articleList"));
    // The list row is used as the picker's article index, so the list must keep the order of
    // m_picker.articles(); showArticles builds it in exactly that order.
    connect(m_articles, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_picker.setTicked(m_articles->row(item), item->checkState() == Qt::Checked);
    });
    auto *ok = new QPushButton(tr("确定"), page);
    ok->setObjectName(QStringLiteral("pickerOkButton"));
    connect(ok, &QPushButton::clicked, this, &ExamPointPickerWindow::confirm);
    auto *close = new QPushButton(tr("关闭"), page);
    close->setObjectName(QStringLiteral("pickerCloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("考 点 选 择"), "pickerTitle", page));
    auto *lawRow = new QHBoxLayout;
    lawRow->addWidget(new QLabel(tr("考点："), page));
    lawRow->addWidget(m_laws, 1);
    layout->addLayout(lawRow);
    layout->addWidget(new QLabel(tr("条文："), page));
    layout->addWidget(m_articles, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void ExamPointPickerWindow::buildUsagePage(QWidget *page)
{
    m_usage = new QPlainTextEdit(page);
    m_usage->setObjectName(QStringLiteral("usageText"));
    m_usage->setReadOnly(true);
    m_usage->setPlainText(ExamPointPicker::usageLines().join(u'\n'));
    auto *close = new QPushButton(tr("关闭"), page);
    close->setObjectName(QStringLiteral("usageCloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(tr("使 用 说 明"), "pickerHelpTitle", page));
    layout->addWidget(m_usage, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void ExamPointPickerWindow::showArticles()
{
    // Setting the check state of each new item would otherwise emit itemChanged and call setTicked
    // while the list is half rebuilt.
    const QSignalBlocker blocker(m_articles);
    m_articles->clear();
    for (const PickerArticle &article : m_picker.articles()) {
        auto *item = new QListWidgetItem(article.title, m_articles);
        item->setData(Qt::UserRole, article.key);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(article.ticked ? Qt::Checked : Qt::Unchecked);
    }
    if (m_articles->count() > 0)
        m_articles->setCurrentRow(0);
}

void ExamPointPickerWindow::confirm()
{
    const auto picked = m_picker.confirm();
    // When confirm fails, its reason is shown and the dialog stays open for another choice.
    if (!picked) {
        m_context.prompt.ask(tr("提示"), picked.reason(), PromptDialog::Single, PromptDialog::Information);
        return;
    }
    // The result is stored before accept, so it can be read once the modal run returns.
    m_picked = *picked;
    accept();
}

} // namespace vorlane::ui
