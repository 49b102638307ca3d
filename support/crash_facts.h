#pragma once
// What the crash record tells of an exception, read from what the system hands an exception
// handler: the exception record and the faulting thread's registers.
#include <windows.h>
#include "support/crash_record.h"

// The record has room for 32-bit values; the 64-bit build gives the low halves of the address, of
// the first parameter and of the registers whose low halves the record names (Rax for EAX, ...).
CrashFacts crashFactsOf(const EXCEPTION_RECORD& exception, const CONTEXT& context);
