// Which exceptions in the running numvue.exe are its faults: by where each was raised (the
// program's own code, a system DLL, code outside every module), on which thread, and whether
// anything handles it. A fault of the program is logged, shown and ends the process with its code;
// an exception that another module raises and handles itself passes by, and the program goes on
// with its value, as it must among the input methods, hook and accessibility DLLs of real desktops.
// The faults that every crash test raises (injected code outside every module, on a thread of its
// own and on the dialog's thread, stack overflows, software exceptions nobody handles) are in
// crash_reporter_test.cpp.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_run.h"
#include "tests/process/message_box_window.h"
#include "tests/process/numvue_process.h"
#include "tests/process/program_code.h"

namespace {
constexpr int HEX_EDIT_ID = 106;  // numvue.exe's HEX edit
constexpr char VALUE_HEX[] = "5A5A5A5A";
constexpr uint32_t VALUE = 0x5A5A5A5Au;
constexpr uintptr_t NOWHERE = UNMAPPED_ADDRESS;  // a bad pointer: nothing is mapped there
constexpr DWORD UNKNOWN_CODE = 0xE0000003u;

struct Row {
  const char* name;  // the test's name
  FaultCase fault;
  // Handled by its module: what the function gives back (nothing to check for a continued
  // RaiseException, which returns nothing).
  std::optional<DWORD> result = std::nullopt;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.fault.what; }
std::string rowName(const testing::TestParamInfo<Row>& info) { return info.param.name; }

// Reported: the record of the fault in the box and the log, and its code as the exit code.
class FaultOfTheProgram : public testing::TestWithParam<Row> {};

TEST_P(FaultOfTheProgram, IsLoggedShownAndEndsTheProcessWithItsCode) {
  const std::string folder = freshFolder();
  const CrashSeen seen = crash(folder, GetParam().fault);
  EXPECT_TRUE(seen.boxShown);
  EXPECT_EQ(readFile(logPath(folder)), seen.boxText);
  EXPECT_EQ(seen.exitCode, seen.code);
}

// An access violation through eax (rax) as loaded: in the 64-bit build no valid address, which the
// system reports as a read of the address -1 whatever the instruction does.
#ifdef _WIN64
const char* const THROUGH_EAX_WRITE_WORD = "read";
#else
const char* const THROUGH_EAX_WRITE_WORD = "write";
#endif

INSTANTIATE_TEST_SUITE_P(
    CrashOrigin, FaultOfTheProgram,
    testing::Values(
        Row{"ProgramCodeReadOnItsOwnThread",
            programCodeCase("a read in numvue.exe's code, on a thread of its own", READ_THROUGH_EAX, false,
                            EXCEPTION_ACCESS_VIOLATION, "ACCESS VIOLATION", 2, "read")},
        Row{"ProgramCodeWriteALaterHandlerWouldContinue",
            programCodeCase("a write in numvue.exe's code, a later handler would continue it", WRITE_THROUGH_EAX, true,
                            EXCEPTION_ACCESS_VIOLATION, "ACCESS VIOLATION", 2, THROUGH_EAX_WRITE_WORD)},
        Row{"ProgramCodeBreakpointInAWindowProcedure",
            onDialogThread(programCodeCase("int3 in numvue.exe's code", BREAKPOINT_INSTRUCTION, false,
                                           EXCEPTION_BREAKPOINT, "BREAKPOINT", 1, "read"))},
        Row{"ProgramCodePrivilegedInstructionALaterHandlerWouldContinue",
            programCodeCase("hlt in numvue.exe's code, a later handler would continue it", HALT_INSTRUCTION, true,
                            EXCEPTION_PRIV_INSTRUCTION, "PRIVILEGED_INSTRUCTION", 0, "")},
        Row{"SystemDllUnhandledOnAThreadOfItsOwn",
            systemCallCase("msvcrt's strlen on a bad pointer, on a thread of its own", "msvcrt.dll", "strlen",
                           {NOWHERE})},
        Row{"SystemDllUnhandledInAWindowProcedure",
            onDialogThread(systemCallCase("msvcrt's strlen on a bad pointer, called by the HEX edit's window procedure",
                                          "msvcrt.dll", "strlen", {NOWHERE}))},
        Row{"SoftwareExceptionUnhandledInAWindowProcedure",
            onDialogThread(systemCallCase("RaiseException, called by the HEX edit's window procedure", "kernel32.dll",
                                          "RaiseException", {UNKNOWN_CODE, 0, 0, 0}, UNKNOWN_CODE, "UNKNOWN", 0,
                                          ""))},
        Row{"OutsideEveryModuleALaterHandlerWouldContinue",
            withLaterHandler(instructionFaults()[1])}),  // write to address 0
    rowName);

// Passes by: another module raised the exception and handled it itself.
class HandledByItsModule : public testing::TestWithParam<Row> {};

// Runs the row's call in the process and gives what the function returned: on a thread of its own,
// or on the dialog's thread from the HEX edit's window procedure (runFromWindowProcedure).
DWORD runInNumvue(HANDLE process, HWND dialog, const FaultCase& fault) {
  RemoteBlock page(process, CODE_PAGE_SIZE, PAGE_EXECUTE_READWRITE);
  std::vector<uint8_t> code;
  if (fault.trigger == Trigger::RaiseException) {
    page.write(ARGUMENTS_OFFSET, std::vector<uint8_t>(sizeof(ULONG_PTR), 0));
    page.write(LATER_HANDLER_OFFSET, continuingHandler());
    code = raiseException(page.address(), fault.code, 0, 0, fault.laterHandler);
  } else {
    const uintptr_t function = systemFunction(fault.systemDll.c_str(), fault.systemFunction.c_str());
    EXPECT_NE(function, 0u) << fault.systemDll << "!" << fault.systemFunction;
    code = callWith(function, fault.systemArguments, fault.onDialogThread ? 16 : 4);
  }
  if (!page.write(0, code)) return STILL_ACTIVE;
  if (fault.onDialogThread) {
    LRESULT result = STILL_ACTIVE;
    return runFromWindowProcedure(dialog, page, page.address(), true, &result) ? static_cast<DWORD>(result)
                                                                                : STILL_ACTIVE;
  }
  HANDLE thread = startRemoteThread(process, page.address());
  if (!thread) return STILL_ACTIVE;
  DWORD result = STILL_ACTIVE;
  if (WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0) GetExitCodeThread(thread, &result);
  CloseHandle(thread);
  return result;
}

TEST_P(HandledByItsModule, TheProgramGoesOnWithItsValue) {
  const FaultCase& fault = GetParam().fault;
  const std::string folder = freshFolder();
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(folder));
  HWND dialog = numvue.waitForDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(isUnmapped(numvue.process(), NOWHERE));
  sendAndPump(GetDlgItem(dialog, HEX_EDIT_ID), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(VALUE_HEX));
  ASSERT_EQ(bitGridValue(dialog), VALUE);

  const DWORD result = runInNumvue(numvue.process(), dialog, fault);
  EXPECT_NE(result, static_cast<DWORD>(STILL_ACTIVE)) << "the call never came back";
  if (GetParam().result) {
    EXPECT_EQ(result, *GetParam().result) << "the function's answer to the bad pointer";
  }
  pumpFor(500);  // time for a box, were one to come
  EXPECT_EQ(findProcessWindow(numvue.id(), CRASH_CAPTION), nullptr) << "a \"Critical error\" box";
  ASSERT_EQ(WaitForSingleObject(numvue.process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the process ended";
  EXPECT_EQ(controlText(dialog, HEX_EDIT_ID), VALUE_HEX);
  EXPECT_EQ(bitGridValue(dialog), VALUE);
  EXPECT_EQ(numvue.close(), 0u);
  EXPECT_FALSE(fileExists(logPath(folder))) << readFile(logPath(folder));
}

INSTANTIATE_TEST_SUITE_P(
    CrashOrigin, HandledByItsModule,
    testing::Values(
        Row{"LstrlenOnABadPointerOnAThreadOfItsOwn",
            systemCallCase("lstrlenA on a bad pointer, on a thread of its own", "kernel32.dll", "lstrlenA", {NOWHERE}),
            0},
        Row{"IsBadReadPtrOnABadPointerOnAThreadOfItsOwn",
            systemCallCase("IsBadReadPtr on a bad pointer, on a thread of its own", "kernel32.dll", "IsBadReadPtr",
                           {NOWHERE, 16}),
            TRUE},
        Row{"LstrlenOnABadPointerInAWindowProcedure",
            onDialogThread(systemCallCase("lstrlenA on a bad pointer, called by the HEX edit's window procedure",
                                          "kernel32.dll", "lstrlenA", {NOWHERE})),
            0},
        Row{"SoftwareExceptionThatALaterHandlerContinues",
            raisedCase("RaiseException, a later handler continues it", UNKNOWN_CODE, 0, {}, true, "UNKNOWN", "")}),
    rowName);
}  // namespace
