// How a crash report ends the real numvue.exe: at once when the box goes away, without running any
// more of the process's code, with the first fault's code also when the report itself faults; and
// not before its time when the record's write is slow or the box cannot be watched.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_run.h"
#include "tests/process/message_box_calls.h"
#include "tests/process/message_box_window.h"
#include "tests/process/numvue_process.h"

namespace {
// Far below the deadlines that end a report by themselves (REPORT_DEADLINE_MS), and far above what
// the end takes on a busy machine.
constexpr DWORD PROMPT_END_MS = 3000;

const FaultCase& breakpoint() { return instructionFaults()[3]; }  // int3, on a thread of its own

// numvue.exe started in a fresh folder, with message_box_capture.dll in it.
struct Scene {
  std::string folder = freshFolder();
  NumvueProcess numvue;
  HWND dialog = nullptr;
  std::unique_ptr<MessageBoxCalls> calls;

  bool start() {
    if (!numvue.start(folder) || !(dialog = numvue.waitForDialog())) return false;
    calls = std::make_unique<MessageBoxCalls>(numvue.id(), dialog);
    return calls->recording();
  }

  // Raises the fault and waits for its box (null when none came in time).
  HWND faultAndBox(const FaultCase& fault, DWORD timeoutMs = 10000) {
    injected = std::make_unique<InjectedFault>(numvue.process(), fault);
    EXPECT_TRUE(injected->started()) << injected->failure();
    return injected->started() ? waitForProcessWindow(numvue.id(), CRASH_CAPTION, timeoutMs) : nullptr;
  }
  std::unique_ptr<InjectedFault> injected;
};

DWORD clickOkAndTimeTheEnd(HWND box, NumvueProcess& numvue, DWORD* exitCode) {
  const DWORD start = GetTickCount();
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  *exitCode = numvue.waitForExit(REPORT_END_WAIT_MS);
  return GetTickCount() - start;
}

// The box's own clean-up after the answer may wait for ever on a lock that a parked thread holds;
// the process ends as the box is destroyed, before that clean-up. The stand-in for the box here
// does not come back once answered, as such a clean-up would not.
TEST(ReportEnd, TheBoxsDestructionEndsTheProcessAtOnce) {
  Scene scene;
  ASSERT_TRUE(scene.start());
  scene.calls->holdAfterAnswer();
  HWND box = scene.faultAndBox(breakpoint());
  ASSERT_NE(box, nullptr);
  DWORD exitCode = 0;
  const DWORD took = clickOkAndTimeTheEnd(box, scene.numvue, &exitCode);
  std::printf("the process ended %lu ms after the click\n", static_cast<unsigned long>(took));
  EXPECT_LT(took, PROMPT_END_MS);
  EXPECT_EQ(exitCode, breakpoint().code);
  EXPECT_FALSE(scene.calls->boxAnswered()) << "the box's call came back before the process ended";
}

// ExitProcess would run every library's shutdown code (and wait for ever on a lock that a stopped
// thread holds); a report ends the process without. An ordinary close does run it, which shows that
// the DLL's note can be seen.
TEST(ReportEnd, NoLibraryShutdownCodeRunsAtTheEndOfAReport) {
  const struct {
    const char* what;
    bool crash;
    bool shutdownCodeRuns;
  } ends[] = {
      {"the Close button", false, true},
      {"a crash report, its box answered", true, false},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.what);
    Scene scene;
    ASSERT_TRUE(scene.start());
    DWORD exitCode = STILL_ACTIVE;
    if (end.crash) {
      HWND box = scene.faultAndBox(breakpoint());
      ASSERT_NE(box, nullptr);
      clickOkAndTimeTheEnd(box, scene.numvue, &exitCode);
      EXPECT_EQ(exitCode, breakpoint().code);
    } else {
      EXPECT_EQ(scene.numvue.close(), 0u);
    }
    EXPECT_EQ(scene.calls->libraryShutdown(), end.shutdownCodeRuns);
  }
}

// A fault inside the report (here the reporting thread runs into a second fault while its box is
// shown, one with another code) ends the process at once, with the first fault's code: the first
// record is the one in the log.
TEST(ReportEnd, AFaultInsideTheReportEndsItWithTheFirstFaultsCode) {
  const FaultCase first = onDialogThread(breakpoint());
  const FaultCase second = onDialogThread(instructionFaults()[1]);  // write to address 0
  ASSERT_NE(first.code, second.code);
  const std::string folder = freshFolder();
  const CrashSeen seen = crash(folder, first, &second);
  EXPECT_TRUE(seen.boxShown);
  EXPECT_EQ(seen.exitCode, first.code);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
}

// A log on a share that is slow to answer: the write takes longer than the box's deadline, the
// record still reaches the log whole, and the box still comes.
TEST(ReportEnd, ASlowLogStillGetsTheWholeRecordAndTheBox) {
  constexpr DWORD WRITE_MS = REPORT_DEADLINE_MS + 2000;
  Scene scene;
  ASSERT_TRUE(scene.start());
  scene.calls->delayWrites(WRITE_MS);
  const DWORD start = GetTickCount();
  HWND box = scene.faultAndBox(breakpoint(), WRITE_MS + REPORT_END_WAIT_MS);
  ASSERT_NE(box, nullptr) << "no box; the process " << (scene.numvue.waitForExit(0) == STILL_ACTIVE ? "runs" : "ended")
                          << ", " << scene.calls->writes() << " writes came back";
  std::printf("the box came %lu ms after the fault\n", static_cast<unsigned long>(GetTickCount() - start));
  EXPECT_GE(GetTickCount() - start, WRITE_MS - 100) << "the write was not slow";
  const std::string record = messageBoxText(box);
  expectRecord(record, scene.injected->expectedRecord());
  EXPECT_EQ(readFile(logPath(scene.folder)), record);
  DWORD exitCode = 0;
  clickOkAndTimeTheEnd(box, scene.numvue, &exitCode);
  EXPECT_EQ(exitCode, breakpoint().code);
}

// Without its heartbeat timer a box waiting for the user cannot be told from a stuck one: the report
// then keeps the box past the usual deadline, and ends as the box is answered.
TEST(ReportEnd, ABoxThatCannotBeWatchedStaysPastTheDeadline) {
  Scene scene;
  ASSERT_TRUE(scene.start());
  scene.calls->failTimers();
  HWND box = scene.faultAndBox(breakpoint());
  ASSERT_NE(box, nullptr);
  pumpFor(REPORT_DEADLINE_MS + 5000);
  ASSERT_EQ(WaitForSingleObject(scene.numvue.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the process ended";
  EXPECT_FALSE(messageBoxText(box).empty()) << "the box no longer answers";
  DWORD exitCode = 0;
  clickOkAndTimeTheEnd(box, scene.numvue, &exitCode);
  EXPECT_EQ(exitCode, breakpoint().code);
}
}  // namespace
