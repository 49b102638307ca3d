// The operation font is scaled to the DPI that the user applied to the screen, which the program
// reads from HKEY_CURRENT_USER "Control Panel\Desktop\WindowMetrics" "AppliedDPI" (96 when the value
// is missing). Each case writes the value into this Wine prefix's registry before the dialog is
// created, and puts back what was there (or removes what was not) as soon as it has been read.
#include <string>
#include "tests/win32/dialog_fixture.h"

namespace {
constexpr char METRICS_KEY[] = "Control Panel\\Desktop\\WindowMetrics";
constexpr char APPLIED_DPI[] = "AppliedDPI";

struct DpiCase {
  const char* name;
  bool present;  // whether the value exists
  DWORD dpi;
  LONG height, width;  // of the operation font
};

// The registry value as found, put back when the object ends.
class SavedAppliedDpi {
 public:
  SavedAppliedDpi() {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, METRICS_KEY, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    keyExisted_ = true;
    DWORD size = sizeof value_;
    valueExisted_ = RegQueryValueExA(key, APPLIED_DPI, nullptr, &type_, value_, &size) == ERROR_SUCCESS;
    size_ = size;
    RegCloseKey(key);
  }
  ~SavedAppliedDpi() {
    if (!keyExisted_) {
      RegDeleteKeyA(HKEY_CURRENT_USER, METRICS_KEY);
      return;
    }
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, METRICS_KEY, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    if (valueExisted_) RegSetValueExA(key, APPLIED_DPI, 0, type_, value_, size_);
    else RegDeleteValueA(key, APPLIED_DPI);
    RegCloseKey(key);
  }

 private:
  bool keyExisted_ = false, valueExisted_ = false;
  DWORD type_ = 0, size_ = 0;
  BYTE value_[64] = {};
};

bool writeAppliedDpi(const DpiCase& c) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, METRICS_KEY, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LONG result = c.present ? RegSetValueExA(key, APPLIED_DPI, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.dpi),
                                                 sizeof c.dpi)
                                : (RegDeleteValueA(key, APPLIED_DPI), ERROR_SUCCESS);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

class OperationFontDpiTest : public DialogTest, public testing::WithParamInterface<DpiCase> {
 protected:
  void SetUp() override {
    {
      SavedAppliedDpi saved;
      ASSERT_TRUE(writeAppliedDpi(GetParam()));
      DialogTest::SetUp();  // the dialog reads the value during its initialisation
    }
  }
};

TEST_P(OperationFontDpiTest, HasTheSizeScaledToTheAppliedDpi) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(item(IDC_SHL), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, GetParam().height);
  EXPECT_EQ(font.lfWidth, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Dpis, OperationFontDpiTest,
                         testing::Values(DpiCase{"Missing", false, 0, 16, 5}, DpiCase{"Dpi96", true, 96, 16, 5},
                                         DpiCase{"Dpi120", true, 120, 20, 6}, DpiCase{"Dpi144", true, 144, 24, 7},
                                         DpiCase{"Dpi192", true, 192, 32, 10}),
                         [](const testing::TestParamInfo<DpiCase>& c) { return std::string(c.param.name); });
}  // namespace
