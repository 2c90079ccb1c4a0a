/*
 * Turns store errors into what a user and the log see: a Status carrying the error's kind, a
 * translated sentence or the caller's own reason, and the technical detail. That detail is logged
 * under lcStore as the Status is built. isStoreKind separates failures of the bank or disk from
 * refusals by a rule.
 */
#include "core/store/StoreError.h"

#include "core/log/Logging.h"

#include <QCoreApplication>

namespace vorlane {

// Exactly the six kinds below return true; every other kind, Cancelled and Other among them,
// returns false.
bool isStoreKind(FailureKind kind)
{
    switch (kind) {
    case FailureKind::DiskFull:
    case FailureKind::ReadOnly:
    case FailureKind::Busy:
    case FailureKind::Damaged:
    case FailureKind::DiskError:
    case FailureKind::NotABank:
        return true;
    default:
        return false;
    }
}

namespace {

struct StoreErrorText
{
    // The context StoreError matches the one QT_TRANSLATE_NOOP marks below, so tr() finds those
    // strings in the translations.
    Q_DECLARE_TR_FUNCTIONS(StoreError)
};

// What happened and what it means for the bank, one whole sentence for each: after a write
// (nothing of it kept) and after a read (nothing read, nothing changed).
struct FailureSentences
{
    const char *afterWrite;
    const char *afterRead;
};

// Each of the six store kinds, and Cancelled, has its own pair; Cancelled says the same after a
// write as after a read. The kinds listed at the end fall out of the switch to the general pair.
FailureSentences sentencesFor(StoreError::Kind kind)
{
    switch (kind) {
    case StoreError::Kind::DiskFull:
        return { QT_TRANSLATE_NOOP(
                     "StoreError", "磁盘空间已满，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "磁盘空间已满，没能读出数据，题库没有改动。") };
    case StoreError::Kind::ReadOnly:
        return { QT_TRANSLATE_NOOP(
                     "StoreError", "题库文件不能写入，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "题库文件不能写入，没能读出数据，题库没有改动。") };
    case StoreError::Kind::Busy:
        return { QT_TRANSLATE_NOOP("StoreError",
                     "题库正被另一个程序占用，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "题库正被另一个程序占用，没能读出数据，题库没有改动。") };
    case StoreError::Kind::Damaged:
        return { QT_TRANSLATE_NOOP(
                     "StoreError", "题库文件已损坏，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "题库文件已损坏，没能读出数据，题库没有改动。") };
    case StoreError::Kind::DiskError:
        return { QT_TRANSLATE_NOOP(
                     "StoreError", "读写磁盘时出错，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "读写磁盘时出错，没能读出数据，题库没有改动。") };
    case StoreError::Kind::NotABank:
        return { QT_TRANSLATE_NOOP("StoreError",
                     "题库文件已损坏或不是题库文件，这次的改动没有保存，题库里原有的数据没有受影响。"),
            QT_TRANSLATE_NOOP("StoreError", "题库文件已损坏或不是题库文件，没能读出数据，题库没有改动。") };
    case StoreError::Kind::Cancelled:
        return { QT_TRANSLATE_NOOP("StoreError", "已取消，数据未作任何改动。"),
            QT_TRANSLATE_NOOP("StoreError", "已取消，数据未作任何改动。") };
    case StoreError::Kind::None:
    case StoreError::Kind::Other:
    case StoreError::Kind::Missing:
    case StoreError::Kind::Newer:
    case StoreError::Kind::BadFile:
    case StoreError::Kind::Duplicate:
    case StoreError::Kind::Empty:
    case StoreError::Kind::Refused:
        break;
    }
    return { QT_TRANSLATE_NOOP(
                 "StoreError", "读写题库时出错，这次的改动没有保存，题库里原有的数据没有受影响。"),
        QT_TRANSLATE_NOOP("StoreError", "读写题库时出错，没能读出数据，题库没有改动。") };
}

} // namespace

QString storeFailureSentence(StoreError::Kind kind, StoreAction action)
{
    const FailureSentences sentences = sentencesFor(kind);
    // The marked text is translated only here, at call time, into the language then loaded.
    return StoreErrorText::tr(action == StoreAction::Write ? sentences.afterWrite : sentences.afterRead);
}

Status storeFailure(const StoreError &error, StoreAction action)
{
    // Logging happens once, in the overload this calls.
    return storeFailure(error, storeFailureSentence(error.kind(), action));
}

void logStoreError(const StoreError &error, const char *where)
{
    // Only logs: no Status is made and nothing reaches the window.
    qCWarning(lcStore).noquote() << where << QStringLiteral("|") << error.detail();
}

Status storeFailure(const StoreError &error, const QString &reason)
{
    // The error's kind is kept on the Status, so callers can still tell a busy bank from a damaged
    // one.
    const Status failure = Status::failure(error.kind(), reason, error.detail());
    qCWarning(lcStore).noquote() << failure.logText();
    return failure;
}

} // namespace vorlane
