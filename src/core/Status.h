#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace vorlane {

// What kind of failure it was, set where it happened (from SQLite's result code or the rule
// that refused) and carried unchanged to the window, which picks the user's sentence and icon
// by it. Nothing ever recovers a kind from a sentence: a path or SQLite's English may say
// anything.
enum class FailureKind {
    None, // not a failure
    Other, // nothing more specific is known
    DiskFull, // no room left on the disk
    ReadOnly, // the file, its folder or the medium cannot be written
    Busy, // another connection (another program, a copy under way) holds the bank
    Damaged, // pages or tables that fail the check, a truncated file
    DiskError, // the disk failed a read or a write
    Missing, // no file where one should be
    NotABank, // a file that is not a bank, or a wrong password
    Newer, // a bank written by a newer version of the program
    BadFile, // a file offered to the program (an upgrade, an import) that it refuses
    Duplicate, // a row with the same key is already there
    Empty, // nothing there to work on (no wrong answers to export, say)
    Refused, // a rule of the program refused the request; the reason says which
    Cancelled, // the user cancelled a long job before its commit: nothing was changed
};

// What a core service tells a window: success, or failure with a kind and two texts. reason()
// is the sentence for the user (what happened, whether anything was lost); detail() is the
// technical cause (SQLite's text, the statement) kept for the log.
class [[nodiscard]] Status
{
public:
    Status() = default;
    static Status failure(QString reason, QString detail = {})
    {
        return failure(FailureKind::Other, std::move(reason), std::move(detail));
    }
    static Status failure(FailureKind kind, QString reason, QString detail = {})
    {
        Status s;
        s.m_failed = true;
        s.m_kind = kind == FailureKind::None ? FailureKind::Other : kind;
        s.m_reason = std::move(reason);
        s.m_detail = std::move(detail);
        return s;
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    FailureKind kind() const { return m_kind; }
    const QString &reason() const { return m_reason; }
    const QString &detail() const { return m_detail; }
    // The reason, with the technical cause when there is one: what the log keeps.
    QString logText() const
    {
        return m_detail.isEmpty() ? m_reason : m_reason + QStringLiteral(" | ") + m_detail;
    }

private:
    bool m_failed = false;
    FailureKind m_kind = FailureKind::None;
    QString m_reason;
    QString m_detail;
};

namespace detail {
// A Result made from an ok Status has neither value nor reason: a fault in the caller. Debug
// builds stop at it; others log it and carry on with a failure that says so.
Status okStatusAsFailure();
// Reading the value of a failure would read what is not there: logged, then the program stops.
[[noreturn]] void valueOfFailedResult(const Status &status);
} // namespace detail

// A value or the reason there is none.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    // Only a failure may stand in for a value: an ok Status here is a fault in the caller.
    Result(Status failure)
        : m_status(std::move(failure))
    {
        if (Q_UNLIKELY(m_status.ok()))
            m_status = detail::okStatusAsFailure();
    }
    static Result failure(QString reason, QString detailText = {})
    {
        return Result(Status::failure(std::move(reason), std::move(detailText)));
    }
    static Result failure(FailureKind kind, QString reason, QString detailText = {})
    {
        return Result(Status::failure(kind, std::move(reason), std::move(detailText)));
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const
    {
        check();
        return *m_value;
    }
    T &value()
    {
        check();
        return *m_value;
    }
    const T *operator->() const { return &value(); }
    const T &operator*() const { return value(); }
    FailureKind kind() const { return m_status.kind(); }
    const QString &reason() const { return m_status.reason(); }
    const QString &detail() const { return m_status.detail(); }
    const Status &status() const { return m_status; }

private:
    void check() const
    {
        if (Q_UNLIKELY(!m_value))
            detail::valueOfFailedResult(m_status);
    }

    std::optional<T> m_value;
    Status m_status;
};

} // namespace vorlane
