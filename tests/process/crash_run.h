#pragma once
// One crash of a real numvue.exe: started in a folder, made to fault from outside, its
// "Critical error" box read and dismissed, its end awaited.
#include <windows.h>
#include <string>
#include "tests/process/crash_faults.h"
#include "tests/process/crash_record_lines.h"

constexpr char CRASH_CAPTION[] = "Critical error";
// A report whose box has not appeared within this time, or has handled no message for as long,
// ends the process by itself; the tests wait that long and more (a busy machine) for its end.
constexpr DWORD REPORT_DEADLINE_MS = 10000;
constexpr DWORD REPORT_END_WAIT_MS = REPORT_DEADLINE_MS + 30000;
constexpr char LOG_NAME[] = "numvue.exe_errors.log";
extern const std::string LOG_SEPARATOR;  // 60 dashes and an empty line

std::string logPath(const std::string& folder);  // beside numvue.exe in that folder

// A test failure naming each line of the record that differs from the expectation.
void expectRecord(const std::string& record, const ExpectedRecord& expected);

struct CrashSeen {
  bool faultRaised = false;  // the process started and the fault was raised in it
  bool boxShown = false;
  std::string boxText;
  std::string logWhileShown;  // the log as it was while the box was on screen
  DWORD exitCode = STILL_ACTIVE;
  DWORD code = 0;  // the exception code expected here: the table's, or what this platform delivers
};

// Runs folder\numvue.exe, raises the fault in it, checks the box and the record in it against what
// is known about the fault (as this platform delivers it, see platform_faults.h), dismisses the box
// and waits for the process to end (REPORT_END_WAIT_MS at most). A second fault, if given, is
// raised while the box is shown.
CrashSeen crash(const std::string& folder, const FaultCase& fault, const FaultCase* secondFault = nullptr);
