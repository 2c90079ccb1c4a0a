#include "core/store/StoreError.h"

#include "core/log/Logging.h"

namespace vorlane {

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

QString storeFailureSentence(StoreError::Kind kind, StoreAction action)
{
    if (kind == StoreError::Kind::Cancelled)
        return QStringLiteral("已取消，数据未作任何改动。");
    QString happened;
    switch (kind) {
    case StoreError::Kind::DiskFull:
        happened = QStringLiteral("磁盘空间已满");
        break;
    case StoreError::Kind::ReadOnly:
        happened = QStringLiteral("题库文件不能写入");
        break;
    case StoreError::Kind::Busy:
        happened = QStringLiteral("题库正被另一个程序占用");
        break;
    case StoreError::Kind::Damaged:
        happened = QStringLiteral("题库文件已损坏");
        break;
    case StoreError::Kind::DiskError:
        happened = QStringLiteral("读写磁盘时出错");
        break;
    case StoreError::Kind::NotABank:
        happened = QStringLiteral("题库文件已损坏或不是题库文件");
        break;
    case StoreError::Kind::None:
    case StoreError::Kind::Other:
    case StoreError::Kind::Missing:
    case StoreError::Kind::Newer:
    case StoreError::Kind::BadFile:
    case StoreError::Kind::Duplicate:
    case StoreError::Kind::Empty:
    case StoreError::Kind::Refused:
    case StoreError::Kind::Cancelled:
        happened = QStringLiteral("读写题库时出错");
        break;
    }
    const QString consequence = action == StoreAction::Write
        ? QStringLiteral("这次的改动没有保存，题库里原有的数据没有受影响。")
        : QStringLiteral("没能读出数据，题库没有改动。");
    return happened + QStringLiteral("，") + consequence;
}

Status storeFailure(const StoreError &error, StoreAction action)
{
    return storeFailure(error, storeFailureSentence(error.kind(), action));
}

void logStoreError(const StoreError &error, const char *where)
{
    qCWarning(lcStore).noquote() << where << QStringLiteral("|") << error.detail();
}

Status storeFailure(const StoreError &error, const QString &reason)
{
    const Status failure = Status::failure(error.kind(), reason, error.detail());
    qCWarning(lcStore).noquote() << failure.logText();
    return failure;
}

} // namespace vorlane
