#pragma once

#include <atomic>
#include <functional>

namespace vorlane {

// Lets the window ask a long job on a worker to stop, and lets the job refuse once it has begun
// to commit. The job looks at it only at safe points (before its commit, with nothing written
// that a rollback or a removed file does not take back); there checkpoint() raises a StoreError
// of kind Cancelled, which unwinds the job's transactions as a failed statement would.
// cancel() and beginCommit() decide between them atomically: exactly one of the two wins.
class CancelToken
{
public:
    // Any thread. False when the job has already begun its commit: it runs to its end.
    bool cancel();
    bool cancelRequested() const { return m_state.load() == Cancelled; }
    bool committing() const { return m_state.load() == Committing; }

    // The job, at a safe point: whether it must stop here.
    bool stopHere();
    // The same, raising the Cancelled StoreError when it must.
    void checkpoint();
    // The job, just before its commit (a safe point too): from here on a cancel is refused.
    // Raises as checkpoint() does when the cancel came first.
    void beginCommit();

    // Called on the job's thread once the commit has begun (the window disables its button).
    void setCommitNotice(std::function<void()> notice) { m_commitNotice = std::move(notice); }
    // Tests: called at every safe point with its number (from 1) before the token is looked
    // at; it may cancel, which shows what a press at that moment leaves behind.
    void setCheckpointObserver(std::function<void(int)> observer) { m_observer = std::move(observer); }
    int checkpointsReached() const { return m_reached; }

    // The same for a job that may run without a token (the command line, older callers).
    static bool stopHere(CancelToken *token) { return token && token->stopHere(); }
    static void checkpoint(CancelToken *token)
    {
        if (token)
            token->checkpoint();
    }
    static void beginCommit(CancelToken *token)
    {
        if (token)
            token->beginCommit();
    }

private:
    void reach();

    enum State { Running, Cancelled, Committing };
    std::atomic<int> m_state { Running };
    int m_reached = 0;
    std::function<void()> m_commitNotice;
    std::function<void(int)> m_observer;
};

} // namespace vorlane
