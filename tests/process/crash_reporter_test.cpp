// The crash reporter of the real numvue.exe: faults are raised inside the running program from
// outside (code written into it and run as a thread of its own), and what the program does about
// them is watched from here: the "Critical error" box, the error log beside the program, the exit
// code.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_record_lines.h"
#include "tests/process/crash_run.h"
#include "tests/process/debug_output.h"
#include "tests/process/message_box_window.h"
#include "tests/process/numvue_process.h"
#include "tests/process/platform_faults.h"
#include "tests/process/utf8_path.h"

namespace {
// Every instruction fault, the program's own fault on the dialog's thread, a fault on that thread
// stopped from outside anywhere, running where nothing may run, and exceptions raised in software
// that nobody handles. (Which exceptions are the program's
// faults and which pass by: crash_origin_test.cpp.)
const std::vector<FaultCase>& faultTable() {
  static const std::vector<FaultCase> table = [] {
    std::vector<FaultCase> all = instructionFaults();
    const std::vector<FaultCase> more = {
      // The program's own faults come on the dialog's thread.
      onDialogThread(instructionFaults()[1]),  // write to address 0
      stoppedAnywhere(instructionFaults()[1]),
      executeCase("running in a read-write page", Trigger::ExecuteReadWritePage),
      executeCase("running at an unmapped address", Trigger::ExecuteUnmapped),
      raisedCase("RaiseException, unknown code", 0xE0000001, 0, {1, 0x1234}, false, "UNKNOWN", "write"),
      raisedCase("RaiseException, unknown code, noncontinuable", 0xE0000001, EXCEPTION_NONCONTINUABLE, {0}, false,
                 "UNKNOWN", "read"),
      raisedCase("RaiseException, first parameter neither 0 nor 1", 0xE0000002, 0, {8, 0, 0}, false, "UNKNOWN",
                 "other"),
      raisedCase("RaiseException, a known code", EXCEPTION_FLT_OVERFLOW, 0, {1}, false, "FLOAT OVERFLOW", "write"),
    };
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }();
  return table;
}

TEST(CrashReporter, EveryFaultIsLoggedShownAndEndsTheProcessWithItsCode) {
  for (const FaultCase& fault : faultTable()) {
    SCOPED_TRACE(fault.what);
    const std::string folder = freshFolder();
    const CrashSeen seen = crash(folder, fault);
    if (!seen.faultRaised) continue;
    if (seen.boxShown) {
      EXPECT_EQ(seen.logWhileShown, seen.boxText) << "the log is written before the box is shown";
      EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
    }
    EXPECT_EQ(seen.exitCode, seen.code);
  }
}

// A stack overflow on the dialog's own thread: the report goes on on that thread, and its box runs
// the dialog's messages meanwhile, as for any other fault there.
TEST(CrashReporter, AStackOverflowOnTheDialogsThreadIsReportedAsOne) {
  const FaultCase fault = onDialogThread(instructionFaults().back());  // a recursion without end
  const std::string folder = freshFolder();
  const CrashSeen seen = crash(folder, fault);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
  EXPECT_EQ(seen.exitCode, seen.code);
}

// A fault that comes after the heap was damaged: the report takes nothing from the heap, so the
// record still reaches the log and the process still ends with the fault's code. The box is made by
// the system from the heap; under Wine it cannot be made then, and the process ends without it.
// Damage and fault come on the dialog's thread: on a thread of their own, the dialog's thread, busy
// with the heap at that moment, would now and then meet the damage first, and its fault would be the
// one reported.
TEST(CrashReporter, ADamagedHeapStillGivesTheLogAndTheCode) {
  const FaultCase write = onDialogThread(instructionFaults()[1]);  // write to address 0
  const FaultCase faults[] = {
      onDamagedHeap(write, HeapDamage::HeaderOverwritten, "the heap's header overwritten"),
      onDamagedHeap(write, HeapDamage::HandleUnmapped, "the heap's handle pointing where nothing is mapped"),
  };
  for (const FaultCase& fault : faults) {
    SCOPED_TRACE(fault.what);
    const std::string folder = freshFolder();
    writeFile(logPath(folder), "earlier text\r\n");
    const CrashSeen seen = crash(folder, fault);
    const std::string log = readFile(logPath(folder));
    ASSERT_EQ(log.rfind("earlier text\r\n" + LOG_SEPARATOR, 0), 0u) << log;
    if (seen.boxShown) {
      EXPECT_EQ(log, "earlier text\r\n" + LOG_SEPARATOR + seen.boxText);
    }
    EXPECT_EQ(seen.exitCode, seen.code);
  }
}

// The log only grows: whatever it held stays, and a record goes after one separator unless the
// log was empty or absent.
TEST(CrashReporter, EachCrashAppendsOneRecordAfterOneSeparator) {
  const FaultCase& first = faultTable()[1];  // write to address 0
  const FaultCase& second = faultTable()[3];  // int3
  const struct {
    const char* what;
    bool exists;
    std::string before;
  } logs[] = {
      {"no log yet", false, ""},
      {"an empty log", true, ""},
      {"a log with earlier text", true, "earlier text\r\n"},
  };
  for (const auto& log : logs) {
    SCOPED_TRACE(log.what);
    const std::string folder = freshFolder();
    if (log.exists) writeFile(logPath(folder), log.before);
    const CrashSeen one = crash(folder, first);
    std::string expected = log.before + (log.before.empty() ? "" : LOG_SEPARATOR) + one.boxText;
    EXPECT_EQ(readFile(logPath(folder)), expected);
    const CrashSeen two = crash(folder, second);
    expected += LOG_SEPARATOR + two.boxText;
    EXPECT_EQ(readFile(logPath(folder)), expected);
  }
}

// The first fault is the one reported: a second thread that faults while its box is shown (as
// threads meeting the same damaged heap do) adds no record and no box, and the process ends with the
// first fault's code.
TEST(CrashReporter, OnlyTheFirstOfTwoFaultsIsReported) {
  const FaultCase& first = faultTable()[3];   // int3
  const FaultCase& second = faultTable()[1];  // write to address 0
  const std::string folder = freshFolder();
  const CrashSeen seen = crash(folder, first, &second);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
  EXPECT_EQ(seen.exitCode, seen.code);
}

// A thread that faults while it holds the process heap's lock (as inside HeapAlloc) is parked for
// good, still holding it, and the system's message box needs that lock.
// - While the box is shown: the box's own clean-up after the user's answer would wait for the lock
//   for ever, and so would ExitProcess; the process ends as the box goes away, with the code. Under
//   Wine the box itself may need the lock to take the click, and then stops handling its messages:
//   the process ends by itself once that has lasted the deadline.
TEST(CrashReporter, AThreadParkedWithTheHeapsLockWhileTheBoxIsShown) {
  const FaultCase& first = faultTable()[3];  // int3
  const FaultCase second = holdingTheHeapLock(faultTable()[1]);  // write to address 0
  const std::string folder = freshFolder();
  const CrashSeen seen = crash(folder, first, &second);
  EXPECT_TRUE(seen.boxShown);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
  EXPECT_EQ(seen.exitCode, seen.code);
}

// - Before the box: the box cannot be made; the process ends by itself once the box is overdue (10 s),
//   with the first fault's code, and its record in the log. The first fault comes after the second
//   thread has taken the lock, the second fault once the first record is in the log. The first
//   comes on a thread of its own, started and waiting before the lock is taken: the dialog's thread,
//   taken over from outside, may be stopped inside a heap call, holding the lock itself.
TEST(CrashReporter, AThreadParkedWithTheHeapsLockBeforeTheBoxAppears) {
  long addressDistance = 0;
  const FaultCase first = gated(asDeliveredHere(faultTable()[1], &addressDistance));  // write to address 0
  const FaultCase second = gated(holdingTheHeapLock(faultTable()[3]));                // int3
  const std::string folder = freshFolder();
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(folder));
  ASSERT_NE(numvue.waitForDialog(), nullptr);
  InjectedFault firstFault(numvue.process(), first);
  ASSERT_TRUE(firstFault.started()) << firstFault.failure();
  ASSERT_TRUE(pumpUntil([&] { return firstFault.waitingAtGate(); })) << "the first thread never came to its gate";
  InjectedFault holder(numvue.process(), second);
  ASSERT_TRUE(holder.started()) << holder.failure();
  ASSERT_TRUE(pumpUntil([&] { return holder.heapLockHeld(); })) << "the second thread never took the heap's lock";

  firstFault.openGate();
  ASSERT_TRUE(pumpUntil([&] { return !readFile(logPath(folder)).empty(); })) << "no record in the log";
  ExpectedRecord expected = firstFault.expectedRecord();
  if (expected.address) *expected.address += static_cast<uint32_t>(addressDistance);
  holder.openGate();

  const DWORD start = GetTickCount();
  bool boxSeen = false;
  const bool ended = pumpUntil(
      [&] {
        boxSeen = boxSeen || findProcessWindow(numvue.id(), CRASH_CAPTION) != nullptr;
        return WaitForSingleObject(numvue.process(), 0) == WAIT_OBJECT_0;
      },
      REPORT_END_WAIT_MS);
  const DWORD took = GetTickCount() - start;
  ASSERT_TRUE(ended) << "the process is still there " << took << " ms after the faults";
  std::printf("the process ended by itself %lu ms after the second fault\n", static_cast<unsigned long>(took));
  EXPECT_FALSE(boxSeen) << "a box came although the heap's lock was held";
  EXPECT_EQ(numvue.waitForExit(0), first.code);
  expectRecord(readFile(logPath(folder)), expected);
}

// The deadlines end a report that is stuck, never one that waits for the user: a box left alone for
// longer stays, and ends the process with the code once answered.
TEST(CrashReporter, ABoxLeftUnansweredStaysPastTheDeadline) {
  const FaultCase& fault = faultTable()[3];  // int3
  const std::string folder = freshFolder();
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(folder));
  ASSERT_NE(numvue.waitForDialog(), nullptr);
  InjectedFault injected(numvue.process(), fault);
  ASSERT_TRUE(injected.started()) << injected.failure();
  HWND box = waitForProcessWindow(numvue.id(), CRASH_CAPTION);
  ASSERT_NE(box, nullptr);
  pumpFor(REPORT_DEADLINE_MS + 5000);
  ASSERT_EQ(WaitForSingleObject(numvue.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the process ended";
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_FALSE(messageBoxText(box).empty()) << "the box no longer answers";
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  EXPECT_EQ(numvue.waitForExit(REPORT_END_WAIT_MS), fault.code);
}

// Text sent to a debugger is raised as an exception too; the program lets it pass and goes on.
// Wine's OutputDebugStringW raises the narrow notification, so the wide one is also raised
// directly.
TEST(CrashReporter, DebugOutputDoesNotEndTheProcess) {
  const struct {
    const char* what;
    DebugTextRoute route;
  } routes[] = {
      {"OutputDebugStringA", DebugTextRoute::OutputDebugStringA},
      {"OutputDebugStringW", DebugTextRoute::OutputDebugStringW},
      {"RaiseException(0x40010006)", DebugTextRoute::NarrowNotification},
      {"RaiseException(0x4001000A)", DebugTextRoute::WideNotification},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.what);
    const std::string folder = freshFolder();
    NumvueProcess numvue;
    ASSERT_TRUE(numvue.start(folder));
    HWND dialog = numvue.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(sendDebugText(numvue.process(), route.route)) << "the thread that sent the text never came back";
    pumpFor(200);
    EXPECT_EQ(WaitForSingleObject(numvue.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the process ended";
    EXPECT_EQ(findProcessWindow(numvue.id(), CRASH_CAPTION), nullptr);
    EXPECT_EQ(windowText(dialog), "Numvue 1.2") << "the dialog no longer answers";
    EXPECT_FALSE(fileExists(logPath(folder)));
    EXPECT_EQ(numvue.close(), 0u);
    EXPECT_FALSE(fileExists(logPath(folder)));
  }
}

// A log that cannot be opened for writing costs the record in the log, nothing else.
TEST(CrashReporter, UnwritableLogStillShowsTheBoxAndEndsWithTheCode) {
  const FaultCase& fault = faultTable()[0];  // read from address 0
  // A directory where the log should be.
  {
    SCOPED_TRACE("a directory in the log's place");
    const std::string folder = freshFolder();
    ASSERT_TRUE(CreateDirectoryW(widePath(logPath(folder)).c_str(), nullptr));
    const CrashSeen seen = crash(folder, fault);
    EXPECT_TRUE(seen.boxShown);
    EXPECT_EQ(seen.exitCode, seen.code);
    EXPECT_NE(GetFileAttributesW(widePath(logPath(folder)).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    RemoveDirectoryW(widePath(logPath(folder)).c_str());  // empty, or the removal fails and shows it
  }
  // A log that another program holds open without sharing.
  {
    SCOPED_TRACE("a log locked by another program");
    const std::string folder = freshFolder();
    writeFile(logPath(folder), "kept\r\n");
    HANDLE locked = CreateFileW(widePath(logPath(folder)).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    const CrashSeen seen = crash(folder, fault);
    CloseHandle(locked);
    EXPECT_TRUE(seen.boxShown);
    EXPECT_EQ(seen.exitCode, seen.code);
    EXPECT_EQ(readFile(logPath(folder)), "kept\r\n");
  }
}
}  // namespace
