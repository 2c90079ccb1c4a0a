/*
 * Keeps the cancel-or-commit race in one atomic state: cancel and beginCommit each try to move it
 * out of Running by compare-and-swap, so only the first of them wins.
 */
#include "core/CancelToken.h"

#include "core/store/StoreError.h"

namespace vorlane {

namespace {

[[noreturn]] void raiseCancelled()
{
    throw StoreError(QStringLiteral("cancelled by the user"), FailureKind::Cancelled);
}

} // namespace

bool CancelToken::cancel()
{
    int expected = Running;
    // A cancel that comes after an earlier cancel still returns true, so a second press reports
    // success.
    return m_state.compare_exchange_strong(expected, Cancelled) || expected == Cancelled;
}

void CancelToken::reach()
{
    // Counts every safe point, the commit included; the observer runs before stopHere reads the
    // state, so a cancel made inside it takes effect at that same point.
    ++m_reached;
    if (m_observer)
        m_observer(m_reached);
}

bool CancelToken::stopHere()
{
    reach();
    return cancelRequested();
}

void CancelToken::checkpoint()
{
    if (stopHere())
        raiseCancelled();
}

void CancelToken::beginCommit()
{
    reach();
    int expected = Running;
    if (!m_state.compare_exchange_strong(expected, Committing)) {
        if (expected == Cancelled)
            raiseCancelled();
        return; // already committing
    }
    if (m_commitNotice)
        m_commitNotice();
}

} // namespace vorlane
