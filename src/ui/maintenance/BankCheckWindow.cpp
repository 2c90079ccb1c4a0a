/*
 * Runs the bank check on request and shows its outcome as a one-line summary above the full report
 * text. The constructor only builds the window and checks nothing; a check runs only when runCheck
 * is called, by the 再检查一次 button or directly. runCheck runs checkBank through the cancellable
 * background runner, keeps the result in m_report and maps its outcome to the summary.
 */
#include "ui/maintenance/BankCheckWindow.h"

#include "core/CancelToken.h"
#include "core/log/Logging.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Database.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/FailureText.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlane::ui {

BankCheckWindow::BankCheckWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("bankCheckWindow"));
    setWindowTitle(tr("检查数据"));
    resize(560, 360);

    auto *intro = new QLabel(tr("检查题库文件的每一页，并用做题记录核对章节、考点和法规的统计数字、"
                                "试卷列表和学习日志。发现不符的统计会先备份题库，再一次修复。"),
        this);
    intro->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("checkSummary"));
    m_summary->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("checkReport"));
    m_text->setReadOnly(true);

    m_again = new QPushButton(tr("再检查一次"), this);
    m_again->setObjectName(QStringLiteral("checkAgain"));
    m_again->setAutoDefault(false);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("checkClose"));
    // Close is the default button, so Enter closes the window and never starts another check.
    close->setDefault(true);
    connect(m_again, &QPushButton::clicked, this, &BankCheckWindow::runCheck);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_again);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(m_summary);
    column->addWidget(m_text, 1);
    column->addLayout(buttons);
}

void BankCheckWindow::runCheck()
{
    WaitCursor wait;
    // Path and clock are copied to locals so the worker lambda captures those by reference instead
    // of the context.
    const QString path = m_context.db.path();
    const Clock &clock = m_context.clock;
    BankCheckReport report;
    const Status opened = runCancellable(m_context.progress, path,
        [&report, &path, &clock](Database &db, const StageReport &stage, CancelToken &cancel) {
            // A snapshot store of its own for checkBank, which the intro says backs up the bank
            // before repairing.
            BankSnapshots snapshots(path, clock);
            report = checkBank(
                db, &snapshots, {},
                [&stage](int percent, const QString &step) {
                    // Progress text joins the step and its percentage, for example "检查页面" at 40
                    // gives "检查页面  40%".
                    stage(QStringLiteral("%1  %2%").arg(step).arg(percent));
                },
                &cancel);
        });
    // The runner failed: its reason becomes the summary, the report text is cleared, and m_report
    // keeps the previous check.
    if (!opened) {
        qCWarning(lcStore).noquote() << "bank check:" << opened.logText();
        m_summary->setText(opened.reason());
        m_text->clear();
        return;
    }
    m_report = report;
    // The log gets an entry only when the check found damage or detail.
    if (!m_report.damage.isEmpty() || !m_report.detail.isEmpty())
        qCWarning(lcStore).noquote() << "bank check:" << m_report.damage << m_report.detail;

    switch (m_report.outcome) {
    case BankCheckReport::Outcome::Clean:
        m_summary->setText(tr("题库完好。"));
        break;
    case BankCheckReport::Outcome::Repaired:
        m_summary->setText(tr("已修复。"));
        break;
    case BankCheckReport::Outcome::Found:
        m_summary->setText(tr("发现问题，没有修复。"));
        break;
    case BankCheckReport::Outcome::Damaged:
        m_summary->setText(tr("题库文件已损坏。"));
        break;
    case BankCheckReport::Outcome::Busy:
        m_summary->setText(tr("题库正被另一个程序使用。"));
        break;
    case BankCheckReport::Outcome::Cancelled:
        // A cancel uses the same wording as cancels elsewhere, built from an empty Cancelled
        // status.
        m_summary->setText(
            failureText(Status::failure(FailureKind::Cancelled, QString()), QString()).sentence);
        break;
    }
    // The report text is shown for every outcome, including a clean one.
    m_text->setPlainText(m_report.text());
}

} // namespace vorlane::ui
