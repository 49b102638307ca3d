// Figures of the real numvue.exe as a companion, against a stand-in host window in this process:
// how long a start takes to the visible dialog, standalone and as a companion, taking turns; and
// how soon it saves, hides and ends after the host window is gone. What a companion must do, its
// end after the host's included, is tests/process/companion_test.cpp.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/elapsed_time.h"
#include "tests/process/numvue_process.h"
#include "tests/process/test_host.h"

namespace {
constexpr int RUNS = 5;

TEST(CompanionTiming, StartToVisibleDialogStandaloneAndAsACompanion) {
  std::vector<double> standaloneTimes, companionTimes;
  TestHost host;
  for (int run = 0; run < RUNS; ++run) {
    for (bool companion : {false, true}) {
      NumvueProcess numvue;
      const std::string folder = freshFolder();
      const double started = nowMicroseconds();
      ASSERT_TRUE(numvue.start(folder, companion ? host.handleArgument() : std::string()));
      ASSERT_NE(numvue.waitForDialog(), nullptr);
      (companion ? companionTimes : standaloneTimes).push_back((nowMicroseconds() - started) / 1000);
      ASSERT_EQ(numvue.close(), 0u);
    }
  }
  std::printf("[ figure ] start -> dialog visible, standalone: %.0f ms, companion: %.0f ms (medians of %d)\n",
              median(standaloneTimes), median(companionTimes), RUNS);
}

TEST(CompanionTiming, HostGoneToSavedHiddenAndEnded) {
  std::vector<double> hiddenTimes, endTimes;
  for (int run = 0; run < RUNS; ++run) {
    TestHost host;
    NumvueProcess numvue;
    ASSERT_TRUE(numvue.start(freshFolder(), host.handleArgument()));
    HWND dialog = numvue.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    host.destroy();
    const double destroyed = nowMicroseconds();
    // The watchdog's reaction shows when the dialog hides, after the settings have been saved; the
    // process ends after that.
    ASSERT_TRUE(pumpUntil([dialog] { return !IsWindowVisible(dialog); }));
    hiddenTimes.push_back((nowMicroseconds() - destroyed) / 1000);
    ASSERT_EQ(numvue.waitForExit(), 0u);
    endTimes.push_back((nowMicroseconds() - destroyed) / 1000);
  }
  std::printf("[ figure ] host gone -> numvue saved and hidden: %.0f ms, ended: %.0f ms (medians of %d runs)\n",
              median(hiddenTimes), median(endTimes), RUNS);
}
}  // namespace
