/*
 * Exports an exam paper to a Word document in three steps. askContent shows a box of three buttons
 * whose dialog result encodes the chosen content, and askTarget then runs a save dialog that
 * suggests a file name for that content. exportPaper checks the path, then composes and writes the
 * document on a database connection of its own through runCancellable, and finally hands the file
 * to m_open. Failures are told apart by kind: empty content is shown as information, a cancel gets
 * its failure text, and anything else gets a generic warning with the writer's detail sent to the
 * log.
 */
#include "ui/exam/PaperExport.h"

#include "core/AppState.h"
#include "core/CancelToken.h"
#include "core/log/Logging.h"
#include "core/store/BankFiles.h"
#include "core/store/Database.h"
#include "document/DocxWriter.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/FailureText.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// Indexed by the button number in askContent, so its order must match contentCaptions and the
// object names there.
const exam::ExportContent Contents[] = { exam::ExportContent::WithAnswers,
    exam::ExportContent::WithoutAnswers, exam::ExportContent::WrongOnly };

// Falls back to the home folder when there is no documents location, when test mode finds no such
// folder, or when creating it fails outside test mode.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without the folder yet gets it, as the file dialog would otherwise start elsewhere;
    // tests never make folders in the user's home.
    if (documents.isEmpty()
        || (QStandardPaths::isTestModeEnabled() ? !QDir(documents).exists() : !QDir().mkpath(documents)))
        return QDir::homePath();
    return documents;
}

} // namespace

// The default opener's boolean result decides whether exportPaper tells the user that no program
// opened the file.
PaperExporter::PaperExporter(UiContext &context, QWidget *parent)
    : m_context(context)
    , m_parent(parent)
    , m_open([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
}

// Index i here labels button i in askContent, which then maps back through Contents, so the order
// is shared.
QStringList PaperExporter::contentCaptions()
{
    return { QObject::tr("整套试卷（含答案）"), QObject::tr("只有题目（不含答案）"),
        QObject::tr("只含错题") };
}

std::optional<exam::ExportContent> PaperExporter::askContent()
{
    // The three contents as buttons of their own: hidden among the file types of a save
    // dialog, a newcomer never found 不含答案 or 错题.
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("exportContentDialog"));
    dialog.setWindowTitle(QObject::tr("生成文档"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QObject::tr("要生成哪一种文档？"), &dialog));
    const char *names[] = { "exportWithAnswers", "exportWithoutAnswers", "exportWrongOnly" };
    const QStringList captions = contentCaptions();
    // Button i ends the dialog with Accepted + 1 + i. Accepted is 1, so the three buttons give 2,
    // 3 and 4, and none of them collides with Rejected (0) or Accepted itself.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions.at(i), &dialog);
        button->setObjectName(QLatin1String(names[i]));
        button->setMinimumHeight(30);
        QObject::connect(
            button, &QPushButton::clicked, &dialog, [&dialog, i] { dialog.done(QDialog::Accepted + 1 + i); });
        layout->addWidget(button);
    }
    auto *cancel = new QPushButton(QObject::tr("取消"), &dialog);
    cancel->setObjectName(QStringLiteral("exportCancel"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Subtracting Accepted + 1 turns 2, 3 and 4 into 0, 1 and 2. A reject gives 0 − 2 = −2 and a
    // plain accept gives −1, so both fall outside 0..2 and yield nullopt.
    const int chosen = m_context.modal.run(dialog) - QDialog::Accepted - 1;
    if (chosen < 0 || chosen > 2)
        return std::nullopt;
    return Contents[chosen];
}

// Returns nullopt as soon as either box is dismissed. The save dialog only opens after a content
// has been chosen, because the suggested name depends on it.
std::optional<ExportTarget> PaperExporter::askTarget(const exam::PaperIdentity &paper)
{
    const std::optional<exam::ExportContent> content = askContent();
    if (!content)
        return std::nullopt;
    QFileDialog dialog(m_parent, QObject::tr("生成文档"), documentsFolder());
    dialog.setObjectName(QStringLiteral("examExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("docx"));
    dialog.setNameFilter(QObject::tr("Word 文档 (*.docx)"));
    // The suggested name follows the content chosen, so the three documents of a paper do not
    // overwrite each other.
    dialog.selectFile(exam::suggestedDocumentName(paper.title, *content));
    // A cancelled save dialog, or one that returns no file, is treated the same as cancelling.
    if (m_context.modal.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportTarget { dialog.selectedFiles().first(), *content };
}

// Returns true once the file is written, even if no program could open it afterwards.
bool PaperExporter::exportPaper(const exam::PaperIdentity &paper, int subject)
{
    const std::optional<ExportTarget> target = askTarget(paper);
    if (!target || target->path.isEmpty())
        return false;
    QString path = target->path;
    // A name without a suffix gets .docx, so "paper" becomes "paper.docx". A name such as
    // "paper.v2" keeps its own suffix untouched.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".docx");
    // Compared against the open bank's path so the export can never overwrite the bank or its
    // journal.
    if (isBankOrItsJournal(path, m_context.db.path())) {
        m_context.prompt.ask(QObject::tr("错误"), QObject::tr("不能把试卷导出到题库文件上，请换一个文件名！"),
            PromptDialog::Single, PromptDialog::Error);
        return false;
    }

    // Composing and writing a large paper takes a while: on a connection of its own.
    Result<QList<exam::DocumentBlock>> blocks = Status::failure(QString());
    Status written;
    {
        WaitCursor wait;
        const QString appDir = m_context.state.appDir;
        // The content is copied into the lambda; everything else is captured by reference and read
        // right after the call.
        const exam::ExportContent content = target->content;
        // The cancel token is passed to the writer, so a cancel shows up as a written status of
        // kind Cancelled.
        const Status opened = runCancellable(m_context.progress, m_context.db.path(),
            [&, content](Database &db, const StageReport &stage, CancelToken &cancel) {
                stage(QObject::tr("正在导出试卷，请等待..."));
                blocks = exam::composePaperDocument(db, paper, subject, content);
                if (blocks)
                    written = document::writePaperDocument(*blocks, paper.title, path, appDir, &cancel);
            });
        // If the connection could not be opened, that status replaces blocks and is reported by
        // the checks below.
        if (!opened)
            blocks = opened;
    }

    // Composition reported that there was nothing to put in the document; its own reason is shown
    // as information, not as an error.
    if (!blocks && blocks.kind() == FailureKind::Empty) {
        m_context.prompt.ask(
            QObject::tr("提示"), blocks.reason(), PromptDialog::Single, PromptDialog::Information);
        return false;
    }
    if (blocks && written.kind() == FailureKind::Cancelled) {
        // failureText supplies both the sentence and the icon for a cancelled write.
        const FailureText cancelled = failureText(written, QString());
        m_context.prompt.ask(QObject::tr("提示"), cancelled.sentence, PromptDialog::Single, cancelled.icon);
        return false;
    }
    if (!blocks || !written) {
        // Why the file could not be written (libzip's text) is for the log, not the box.
        if (blocks)
            qCWarning(lcUi).noquote() << "export to" << path << "failed:" << written.logText();
        m_context.prompt.ask(QObject::tr("警告"), QObject::tr("导出试题发生错误，请退出后重试！"),
            PromptDialog::Single, PromptDialog::Warning);
        return false;
    }
    // The file is already saved at this point, so an opener failure only tells the user where the
    // file is.
    if (!m_open(path))
        m_context.prompt.ask(QObject::tr("提示"),
            QObject::tr("没有找到打开文档的程序，文档已保存到：\n%1").arg(QDir::toNativeSeparators(path)),
            PromptDialog::Single, PromptDialog::Information);
    return true;
}

} // namespace vorlane::ui
