/*
 * Holds the out-of-line fault paths that Result calls: one when it is built from an ok Status, one
 * when value() is read on a failure.
 */
#include "core/Status.h"

#include <QCoreApplication>

#include "core/log/Logging.h"

namespace vorlane::detail {

namespace {
struct StatusText
{
    // Gives tr() the context "Status", under which the user's sentence below is translated.
    Q_DECLARE_TR_FUNCTIONS(Status)
};
} // namespace

Status okStatusAsFailure()
{
    qCCritical(lcStore, "a Result was made from an ok Status, with no value");
    // Stops debug builds only; in other builds the assertion is compiled out, and the failure
    // below is returned.
    Q_ASSERT_X(false, "Result", "made from an ok Status");
    return Status::failure(
        StatusText::tr("程序内部出错，操作没有完成。"), QStringLiteral("Result made from an ok Status"));
}

void valueOfFailedResult(const Status &status)
{
    qFatal("Result::value() read on a failure: %s", qPrintable(status.logText()));
}

} // namespace vorlane::detail
