// A GoogleTest program whose checks fail and skip on purpose, for failure_report_check.sh: a test
// program of the Windows builds must report both and run on to its end, wherever it runs.
#include <gtest/gtest.h>

TEST(FailureProbe, FailsOnPurpose) { EXPECT_EQ(1 + 1, 3) << "a failure on purpose"; }

TEST(FailureProbe, SkipsOnPurpose) { GTEST_SKIP() << "a skip on purpose"; }

TEST(FailureProbe, RunsAfterThem) { EXPECT_EQ(1 + 1, 2); }
