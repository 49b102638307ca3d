#pragma once
// The dialog for the tests of one ANSI code page: they stop at once, saying how to run them, when
// the test program runs under another one (the CTest entries dialog_tests_cp<code page>_* give
// each its code page, cmake/windows.cmake).
#include <windows.h>
#include <string>
#include "tests/win32/edit_input_fixture.h"

template <UINT CODE_PAGE>
class UnderCodePage : public EditInputTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), CODE_PAGE) << "runs under the ANSI code page " << CODE_PAGE << ": see the CTest entries dialog_tests_cp"
                                   << CODE_PAGE << "_*";
    EditInputTest::SetUp();
  }
  std::string txt() const { return text(IDC_TXT_EDIT); }
};
