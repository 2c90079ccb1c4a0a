/*
 * Tests of CancelToken's handshake between a cancel request and the start of a commit. A cancel
 * made first makes checkpoint() and beginCommit() throw a StoreError of kind Cancelled. Once
 * beginCommit() has gone through, cancel() returns false and the commit notice fires once. A
 * second test races cancel() on another thread against beginCommit() and requires exactly one of
 * them to win.
 */
#include "TestBank.h"

#include "core/CancelToken.h"
#include "core/store/StoreError.h"

#include <thread>

using namespace vorlane;

namespace {

// Returns true only when beginCommit() threw. A StoreError of another kind still counts as raised,
// but it also fails the expectation on its kind.
bool commitRaises(CancelToken &token)
{
    try {
        token.beginCommit();
        return false;
    } catch (const StoreError &error) {
        EXPECT_EQ(error.kind(), FailureKind::Cancelled);
        return true;
    }
}

} // namespace

TEST(CancelToken, ACancelBeforeTheCommitStopsItAndOneAfterIsRefused)
{
    CancelToken early;
    EXPECT_FALSE(early.stopHere());
    EXPECT_TRUE(early.cancel());
    EXPECT_TRUE(early.cancel()); // asked twice is still asked
    EXPECT_TRUE(early.stopHere());
    EXPECT_THROW(early.checkpoint(), StoreError);
    EXPECT_TRUE(commitRaises(early));
    EXPECT_FALSE(early.committing());

    CancelToken late;
    int notices = 0;
    late.setCommitNotice([&notices] { ++notices; });
    EXPECT_FALSE(commitRaises(late));
    EXPECT_FALSE(late.cancel());
    EXPECT_NO_THROW(late.checkpoint());
    EXPECT_TRUE(late.committing());
    EXPECT_FALSE(late.cancelRequested());
    EXPECT_EQ(notices, 1);
    // The count of 2 comes from the beginCommit() inside commitRaises and the explicit
    // checkpoint(), so the start of a commit counts as a safe point too.
    EXPECT_EQ(late.checkpointsReached(), 2);

    // A job run without a token goes its way.
    EXPECT_FALSE(CancelToken::stopHere(nullptr));
    EXPECT_NO_THROW(CancelToken::beginCommit(nullptr));
}

// The window's press and the worker's commit race: exactly one of them wins, every time.
TEST(CancelToken, APressRacingTheCommitHasExactlyOneWinner)
{
    for (int round = 0; round < 2000; ++round) {
        CancelToken token;
        bool cancelled = false;
        std::thread press([&] { cancelled = token.cancel(); });
        const bool raised = commitRaises(token);
        press.join();
        // ASSERT rather than EXPECT, so a lost race stops the loop at the first bad round instead
        // of reporting up to 2000 failures.
        ASSERT_EQ(cancelled, raised) << "round " << round;
        ASSERT_NE(token.committing(), token.cancelRequested());
    }
}
