/*
 * Shows the bank's snapshots in a four-column table and drives the two actions on them: taking a
 * snapshot now and restoring the selected one. The constructor builds the table and buttons, then
 * calls refresh, which lists the snapshots with their recorded-answer counts off the window thread
 * and keeps them in m_snapshots, the list that table rows index into. takeNow and restoreSelected
 * each run their work through a background runner on the bank's path, report a failure through the
 * prompt, and end with refresh so the table matches the store afterwards.
 */
#include "ui/maintenance/BackupWindow.h"

#include "core/AppState.h"
#include "core/CancelToken.h"
#include "core/log/Logging.h"
#include "core/store/Database.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/FailureText.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so pressing Enter in the dialog does not fire a backup or a restore from
    // whichever button last had focus.
    button->setAutoDefault(false);
    return button;
}

QString dateText(const QDateTime &taken)
{
    // Minute precision; the same text appears in the table and in the restore confirmation, so the
    // user can match the two.
    return taken.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

BackupWindow::BackupWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_store(context.db.path(), context.clock)
{
    setObjectName(QStringLiteral("backupWindow"));
    setWindowTitle(tr("数据备份"));
    const bool compact = context.state.compactLayout();
    resize(compact ? QSize(600, 400) : QSize(680, 460));

    auto *intro = new QLabel(tr("每天第一次运行、删除试卷、升级题库和修复数据之前，程序会自动备份题库。"
                                "保留最近 7 天每天一份和之前 4 周每周一份。"),
        this);
    intro->setWordWrap(true);
    m_list = new QTableWidget(0, 4, this);
    m_list->setObjectName(QStringLiteral("backupList"));
    m_list->setHorizontalHeaderLabels({ tr("备份时间"), tr("原因"), tr("大小"), tr("已做道次") });
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 150);
    m_list->setColumnWidth(1, 110);
    m_list->setColumnWidth(2, 90);
    // Restore is usable only while a row is selected; refresh also sets it directly, for the empty
    // list.
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
        [this] { m_restore->setEnabled(!m_list->selectedItems().isEmpty()); });

    auto *now = makeButton(tr("立即备份"), "backupNow", this);
    m_restore = makeButton(tr("恢复"), "backupRestore", this);
    auto *close = makeButton(tr("关闭"), "backupClose", this);
    connect(now, &QPushButton::clicked, this, &BackupWindow::takeNow);
    connect(m_restore, &QPushButton::clicked, this, &BackupWindow::restoreSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(now);
    buttons->addWidget(m_restore);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(m_list, 1);
    column->addWidget(new QLabel(tr("备份保存在：%1").arg(m_store.folder()), this));
    column->addLayout(buttons);
    refresh();
}

void BackupWindow::refresh()
{
    WaitCursor wait;
    // The answers each snapshot holds are read by opening it: seconds for a few copies of a large
    // bank, so off the window thread like the copies themselves.
    QList<SnapshotInfo> snapshots;
    QList<qint64> answerCounts;
    // The lambda fills these locals by reference, and they are read as soon as the call returns;
    // the Database it is handed is not used here.
    const Status opened = runOffWindowThread(m_context.progress, m_context.db.path(),
        [this, &snapshots, &answerCounts](Database &, const StageReport &) {
            snapshots = m_store.list();
            for (const SnapshotInfo &snapshot : std::as_const(snapshots))
                answerCounts << BankSnapshots::answersRecorded(snapshot.path);
        });
    if (!opened)
        snapshots = m_store.list(); // listed without their figures
    m_snapshots = snapshots;
    // Setting the row count drops rows left from an earlier refresh; each cell is then given a new
    // item.
    m_list->setRowCount(int(m_snapshots.size()));
    for (int row = 0; row < m_snapshots.size(); ++row) {
        const SnapshotInfo &snapshot = m_snapshots.at(row);
        // A missing entry reads as -1: with three snapshots and two counts, row 2 gets -1 and
        // shows 无法读取.
        const qint64 answers = answerCounts.value(row, -1);
        // Size in MiB to one decimal: 5,242,880 bytes gives "5.0 MB".
        const QStringList cells = { dateText(snapshot.taken), BankSnapshots::reasonText(snapshot.reason),
            QStringLiteral("%1 MB").arg(double(snapshot.size) / (1024 * 1024), 0, 'f', 1),
            answers < 0 ? tr("无法读取") : QString::number(answers) };
        for (int column = 0; column < cells.size(); ++column)
            m_list->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // Selecting row 0 fires itemSelectionChanged, which enables restore through the lambda above.
    if (!m_snapshots.isEmpty())
        m_list->selectRow(0);
    m_restore->setEnabled(!m_snapshots.isEmpty());
}

void BackupWindow::takeNow()
{
    // Starts as a failure, so if the work never assigns it, the user still sees 备份失败。
    Result<SnapshotInfo> taken = Status::failure(tr("备份失败。"));
    {
        WaitCursor wait;
        const Status opened = runOffWindowThread(
            m_context.progress, m_context.db.path(), [this, &taken](Database &db, const StageReport &stage) {
                stage(tr("正在备份题库..."));
                taken = m_store.take(db, SnapshotReason::Daily);
            });
        // A runner that could not start replaces the result, so its reason is what gets logged and
        // shown.
        if (!opened)
            taken = opened;
    }
    if (!taken) {
        // The log gets the detailed text; the user gets the sentence from failureText.
        qCWarning(lcStore).noquote() << "snapshot failed:" << taken.status().logText();
        const FailureText failed = failureText(taken.status(), tr("没有备份题库"));
        m_context.prompt.ask(tr("错误"), failed.sentence, PromptDialog::Single, failed.icon);
    }
    refresh();
}

void BackupWindow::restoreSelected()
{
    const int row = m_list->currentRow();
    // currentRow is -1 with no selection; the bounds check also covers a table out of step with
    // m_snapshots.
    if (row < 0 || row >= m_snapshots.size())
        return;
    // Copied, because refresh reassigns m_snapshots while this copy is still in use.
    const SnapshotInfo snapshot = m_snapshots.at(row);
    // Only the Left answer continues; any other answer leaves the bank untouched.
    if (m_context.prompt.ask(tr("提示"),
            tr("即将用 %1 的备份替换现在的题库（现在的题库会先另存为一个备份），要继续么？")
                .arg(dateText(snapshot.taken)),
            PromptDialog::OkCancel, PromptDialog::Information)
        != PromptDialog::Left)
        return;
    Status restored;
    {
        WaitCursor wait;
        // Cancellable, so the user can stop a long restore; a stop comes back as a Cancelled
        // status.
        const Status opened = runCancellable(m_context.progress, m_context.db.path(),
            [this, &restored, &snapshot](Database &db, const StageReport &stage, CancelToken &cancel) {
                stage(tr("正在恢复题库..."));
                restored = m_store.restore(db, snapshot, &cancel);
            });
        if (!opened)
            restored = opened;
    }
    if (restored) {
        m_context.prompt.ask(tr("提示"), tr("恢复成功！"), PromptDialog::Single, PromptDialog::Information);
    } else if (restored.kind() == FailureKind::Cancelled) {
        const FailureText cancelled = failureText(restored, QString());
        m_context.prompt.ask(tr("提示"), cancelled.sentence, PromptDialog::Single, cancelled.icon);
    } else {
        qCWarning(lcStore).noquote() << "restore failed:" << restored.logText();
        // Other failures show the status's own reason with the error icon.
        m_context.prompt.ask(tr("错误"), restored.reason(), PromptDialog::Single, PromptDialog::Error);
    }
    // Runs in every outcome, so the table shows whatever snapshots the restore left behind.
    refresh();
}

} // namespace vorlane::ui
