/*
 * Turns a Status into the sentence and icon a window shows. Each failure of the bank or the disk
 * gets a fixed translated sentence with `undone` filled in. A cancel gets its own notice. Every
 * other kind passes on the Status's own reason with a warning icon.
 */
#include "ui/shell/FailureText.h"

#include "ui/shell/PromptDialog.h"

#include <QCoreApplication>

namespace vorlane::ui {

namespace {

// Gives tr() the translation context FailureText, for a free function that has no QObject of its
// own.
struct FailureTextTr
{
    Q_DECLARE_TR_FUNCTIONS(FailureText)
};

} // namespace

FailureText failureText(const Status &status, const QString &undone)
{
    switch (status.kind()) {
    case FailureKind::DiskFull:
        return { FailureTextTr::tr(
                     "磁盘空间已满，%1。\n请腾出一些磁盘空间后再试；题库里原有的数据没有受影响。")
                     .arg(undone),
            PromptDialog::Warning };
    case FailureKind::Busy:
        return { FailureTextTr::tr(
                     "题库正被另一个程序使用，%1。\n请等它用完（或关闭它）后再试；题库没有损坏，也没有改动。")
                     .arg(undone),
            PromptDialog::Warning };
    case FailureKind::ReadOnly:
        return {
            FailureTextTr::tr("题库文件不能写入，%1。\n请检查题库文件及其所在磁盘是否允许写入。").arg(undone),
            PromptDialog::Warning
        };
    case FailureKind::DiskError:
        return { FailureTextTr::tr("读写磁盘时出错，%1。\n请检查磁盘后再试。").arg(undone),
            PromptDialog::Error };
    case FailureKind::Damaged:
    case FailureKind::NotABank:
        return { FailureTextTr::tr("题库文件读出错误，%1。\n请用“检查数据”检查题库。").arg(undone),
            PromptDialog::Error };
    // A cancel leaves no data changed, so `undone` is not used in its sentence.
    case FailureKind::Cancelled:
        return { FailureTextTr::tr("已取消，数据未作任何改动。"), PromptDialog::Information };
    // These kinds fall through to the reason the Status carries, always shown with the warning
    // icon.
    case FailureKind::None:
    case FailureKind::Other:
    case FailureKind::Missing:
    case FailureKind::Newer:
    case FailureKind::BadFile:
    case FailureKind::Duplicate:
    case FailureKind::Empty:
    case FailureKind::Refused:
        break;
    }
    return { status.reason(), PromptDialog::Warning };
}

} // namespace vorlane::ui
