#include "tests/process/crash_run.h"
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include "tests/process/crash_record_lines.h"
#include "tests/process/message_box_calls.h"
#include "tests/process/message_box_window.h"
#include "tests/process/numvue_process.h"
#include "tests/process/platform_faults.h"

const std::string LOG_SEPARATOR = std::string(60, '-') + "\r\n\r\n";

std::string logPath(const std::string& folder) { return inFolder(folder, LOG_NAME); }

void expectRecord(const std::string& record, const ExpectedRecord& expected) {
  EXPECT_EQ(recordMismatches(record, expected), "") << "record:\n" << record;
}

namespace {
// Wine's message boxes ignore MB_TOPMOST (only MB_SYSTEMMODAL puts them on top).
bool runningUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

// A box in its message loop answers at once; a busy machine gets a few seconds.
bool takesMessages(HWND box) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(box, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
}

// The box that the crash reporter shows: always on top, owned by no window, one OK button.
void expectCrashBoxLook(HWND box) {
  if (!runningUnderWine()) {
    EXPECT_TRUE(isTopmost(box));
  }
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
  EXPECT_NE(messageBoxIcon(box), nullptr);
  expectOnlyAnOkButton(box);
}

// What the program asked the system for, whatever the platform made of it: the record, no owner,
// "Critical error", the error icon, and on top of every window (which Wine does not do).
void expectCrashBoxCall(const CapturedMessageBox& call, const std::string& record) {
  EXPECT_EQ(call.owner, 0u) << "the box must be owned by no window";
  EXPECT_STREQ(call.caption, CRASH_CAPTION);
  EXPECT_EQ(call.type, static_cast<uint32_t>(MB_ICONERROR | MB_TOPMOST))
      << "the box's style is 0x" << std::hex << call.type << ", MB_ICONERROR | MB_TOPMOST (0x40010) expected";
  EXPECT_EQ(call.text, record);
}

// Clicks the box's OK button; the crash reporter then ends the process.
void dismiss(HWND box) { PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }
}  // namespace

namespace {
// A second fault while the box is shown: on another thread, that thread waits for the first report
// to end the process; on the reporting thread itself, the process ends at once with the first
// fault's code. Either way no second box comes and the log stays as it is.
void expectNoSecondReport(HANDLE process, HWND dialog, HWND box, const FaultCase& second, const std::string& folder,
                          const std::string& logBefore) {
  SCOPED_TRACE("a second fault while the box is shown: " + second.what);
  long addressDistance = 0;
  InjectedFault injected(process, asDeliveredHere(second, &addressDistance), dialog);
  ASSERT_TRUE(injected.started()) << injected.failure();
  // Its box, were there one, comes within the time the first one took.
  HWND secondBox = nullptr;
  pumpUntil([&] { return (secondBox = findProcessWindow(GetProcessId(process), CRASH_CAPTION, true, box)) != nullptr; },
            3000);
  EXPECT_EQ(secondBox, nullptr) << "a second \"Critical error\" box";
  EXPECT_EQ(readFile(logPath(folder)), logBefore) << "the log changed after the first record";
}
}  // namespace

CrashSeen crash(const std::string& folder, const FaultCase& tableCase, const FaultCase* secondFault) {
  long addressDistance = 0;
  const FaultCase fault = asDeliveredHere(tableCase, &addressDistance);
  CrashSeen seen;
  seen.code = fault.code;
  NumvueProcess numvue;
  EXPECT_TRUE(numvue.start(folder));
  HWND dialog = numvue.waitForDialog();
  EXPECT_NE(dialog, nullptr);
  if (!dialog) return seen;
  const MessageBoxCalls boxCalls(numvue.id(), dialog);
  EXPECT_TRUE(boxCalls.recording()) << "numvue.exe's calls of MessageBoxA cannot be recorded";
  InjectedFault injected(numvue.process(), fault, dialog);
  EXPECT_TRUE(injected.started()) << injected.failure();
  if (!injected.started()) return seen;
  seen.faultRaised = true;
  const auto expectedHere = [&] {
    ExpectedRecord expected = injected.expectedRecord();
    if (expected.address) *expected.address += static_cast<uint32_t>(addressDistance);
    return expected;
  };
  // The box, or the end of a process that could not show it.
  HWND box = nullptr;
  pumpUntil([&] {
    return (box = findProcessWindow(numvue.id(), CRASH_CAPTION)) != nullptr ||
           WaitForSingleObject(numvue.process(), 0) == WAIT_OBJECT_0;
  });
  // A thread stopped from outside may hold the window system's lock (under Wine, Xlib's, in the
  // process): a box made then can be stopped half-way, before its button has its text, and never
  // takes a message. Such a box is not shown; the deadline ends the process.
  if (box && fault.boxMayBeMissing && !takesMessages(box)) box = nullptr;
  seen.boxShown = box != nullptr;
  if (!fault.boxMayBeMissing) {
    EXPECT_TRUE(seen.boxShown) << "no \"Critical error\" box";
  }
  if (box) {
    seen.boxText = messageBoxText(box);
    seen.logWhileShown = readFile(logPath(folder));
    expectCrashBoxLook(box);
    expectRecord(seen.boxText, expectedHere());
    EXPECT_EQ(boxCalls.count(), 1);
    if (boxCalls.count() > 0) expectCrashBoxCall(boxCalls.first(), seen.boxText);
    if (secondFault) expectNoSecondReport(numvue.process(), dialog, box, *secondFault, folder, seen.logWhileShown);
    dismiss(box);
  }
  seen.exitCode = numvue.waitForExit(REPORT_END_WAIT_MS);
  EXPECT_LE(boxCalls.count(), 1) << "more than one box was asked for";
  if (!box && fault.boxMayBeMissing) {
    // The process is gone: its stack pointer can no longer be read, the rest of the record is known.
    SCOPED_TRACE("the last record in the log, without a box");
    const std::string log = readFile(logPath(folder));
    const size_t separator = log.rfind(LOG_SEPARATOR);
    const std::string record = separator == std::string::npos ? log : log.substr(separator + LOG_SEPARATOR.size());
    expectRecord(record, expectedHere());
    // The program asked for the box, which the platform could not make.
    if (boxCalls.count() > 0) expectCrashBoxCall(boxCalls.first(), record);
  }
  return seen;
}
