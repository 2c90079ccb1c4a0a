/*
 * Shows an ImportPreview as a table with one row per checked file line, and marks bad lines red
 * with their reason. A summary line gives the total, good and bad counts. The import button is
 * enabled only when at least one row is good. Pressing it runs QuestionImport::importRows through
 * runCancellable on a separate database connection, under a progress stage and cancel token.
 * Success stores the count and accepts, while failure shows a prompt and leaves the window open.
 */
#include "ui/authoring/ImportPreviewWindow.h"

#include "core/AppState.h"
#include "core/CancelToken.h"
#include "core/authoring/QuestionAuthoring.h"
#include "core/authoring/QuestionImport.h"
#include "core/store/Database.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/FailureText.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"
#include "ui/widgets/RichTextViews.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// The order must match the texts list and the header labels in fillTable; PreviewColumns, the last
// entry, is the column count, 6.
enum PreviewColumn {
    LineColumn,
    ChapterColumn,
    TypeColumn,
    BodyColumn,
    KeyColumn,
    ReasonColumn,
    PreviewColumns
};

// simplified joins lines and runs of blanks into single spaces; past 60 characters the text is
// cut. For example, a body of 75 characters shows its first 60 followed by "…".
QString oneLine(const QString &text)
{
    QString line = text.simplified();
    return line.size() > 60 ? line.left(60) + QStringLiteral("…") : line;
}

} // namespace

ImportPreviewWindow::ImportPreviewWindow(
    UiContext &context, ImportPreview preview, const QString &fileName, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("importPreviewWindow"));
    setWindowTitle(tr("导入试题"));
    const bool compact = context.state.compactLayout();
    setFixedSize(compact ? 780 : 980, compact ? 540 : 680);

    auto *file = new QLabel(tr("文件：%1").arg(QFileInfo(fileName).fileName()), this);
    file->setObjectName(QStringLiteral("importFileName"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    m_summary->setText(tr("共%1行：可以导入%2道，有错误%3行（红色，不导入）。")
                           .arg(m_preview.rows.size())
                           .arg(m_preview.goodCount())
                           .arg(m_preview.badCount()));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("importTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    fillTable();

    m_importButton = new QPushButton(tr("导入"), this);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    // With no good rows the button stays disabled, so importGoodRows is reached only when there is
    // something to import.
    m_importButton->setEnabled(m_preview.goodCount() > 0);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // With neither button auto-default, Enter in the dialog does not press Import or Cancel by
    // chance.
    for (QPushButton *b : { m_importButton, m_cancel })
        b->setAutoDefault(false);
    connect(m_importButton, &QPushButton::clicked, this, &ImportPreviewWindow::importGoodRows);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
}

void ImportPreviewWindow::fillTable()
{
    m_table->setColumnCount(PreviewColumns);
    m_table->setHorizontalHeaderLabels(
        { tr("行号"), tr("章节代码"), tr("题型"), tr("试题内容"), tr("答案"), tr("检查结果") });
    m_table->setRowCount(int(m_preview.rows.size()));
    const QColor bad(0xb8452f);
    for (int row = 0; row < m_preview.rows.size(); ++row) {
        const ImportRow &source = m_preview.rows.at(row);
        // The cells are read as 0 chapter code, 1 type, 2 body and 4 answer. QStringList::value
        // returns an empty string for a missing index, so a short row shows blanks rather than
        // failing.
        const QStringList cells = source.cells;
        const QStringList texts { QString::number(source.line), cells.value(0).trimmed(),
            cells.value(1).trimmed(), oneLine(cells.value(2)), cells.value(4).trimmed(),
            source.ok() ? tr("可以导入") : source.reason };
        for (int column = 0; column < PreviewColumns; ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            // Every cell of a bad row is coloured, not just its reason.
            if (!source.ok())
                item->setForeground(bad);
            if (column == BodyColumn)
                item->setToolTip(plainToolTip(cells.value(2)));
            if (column == ReasonColumn)
                item->setToolTip(plainToolTip(texts.at(column)));
            m_table->setItem(row, column, item);
        }
    }
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(BodyColumn, QHeaderView::Stretch);
    // A long reason took the whole width and left the question four characters: it gets at
    // most a third, the rest of it in its tooltip.
    m_table->resizeColumnToContents(ReasonColumn);
    header->setSectionResizeMode(ReasonColumn, QHeaderView::Interactive);
    // fillTable runs in the constructor after setFixedSize, so width() is already the fixed width.
    // For example, 980 / 3 gives a cap of 326 pixels, and 780 / 3 gives 260.
    const int third = width() / 3;
    header->resizeSection(ReasonColumn, qMin(header->sectionSize(ReasonColumn), third));
}

bool ImportPreviewWindow::importGoodRows()
{
    // Thousands of rows take a while: saved on a connection of their own, in one transaction.
    Result<int> imported = Status::failure(QString());
    {
        WaitCursor wait;
        const int subject = m_context.state.examSubject;
        const ImportPreview &preview = m_preview;
        // The subject is copied into the lambda, while imported and preview are taken by reference
        // and read after the call.
        const Status opened = runCancellable(m_context.progress, m_context.db.path(),
            [&imported, &preview, subject](Database &db, const StageReport &stage, CancelToken &cancel) {
                stage(tr("正在导入试题..."));
                QuestionAuthoring authoring(db, subject);
                imported = QuestionImport(authoring).importRows(preview, &cancel);
            });
        // If the run itself could not start or failed, its status replaces any result, so the
        // failure text below describes that.
        if (!opened)
            imported = opened;
    }
    if (!imported) {
        // failureText turns the status into a sentence and an icon, and the given text is the
        // fallback. The window stays open and false is returned.
        const FailureText failed = failureText(imported.status(), tr("没有导入任何试题"));
        m_context.prompt.ask(tr("提示"), failed.sentence, PromptDialog::Single, failed.icon);
        return false;
    }
    // The count is stored before accept, so importedCount reports it after the modal run.
    m_imported = *imported;
    m_context.prompt.ask(
        tr("提示"), tr("已导入%1道试题。").arg(m_imported), PromptDialog::Single, PromptDialog::Information);
    accept();
    return true;
}

} // namespace vorlane::ui
