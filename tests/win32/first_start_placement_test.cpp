// Where a first start puts the window (the fixture's dialog always starts as on a first run: it
// reads no settings file): centred on the whole monitor under the pointer, whatever part of the
// monitor a taskbar takes.
#include <optional>
#include "tests/win32/dialog_fixture.h"
#include "tests/helpers/smaller_work_area.h"

namespace {
constexpr int TASKBAR_HEIGHT = 100;

int widthOf(const RECT& rect) { return rect.right - rect.left; }
int heightOf(const RECT& rect) { return rect.bottom - rect.top; }

class FirstStartTest : public DialogTest {
 protected:
  void SetUp() override {
    workArea_.emplace(TASKBAR_HEIGHT);
    const RECT monitor = SmallerWorkArea::monitor();
    SetCursorPos(monitor.left + widthOf(monitor) / 2, monitor.top + heightOf(monitor) / 2);
    DialogTest::SetUp();
  }
  void TearDown() override {
    DialogTest::TearDown();
    workArea_.reset();
  }

 private:
  std::optional<SmallerWorkArea> workArea_;
};

TEST_F(FirstStartTest, IsCentredOnTheWholeMonitorNotOnItsWorkArea) {
  const RECT monitor = SmallerWorkArea::monitor(), work = SmallerWorkArea::workArea();
  ASSERT_NE(heightOf(work), heightOf(monitor)) << "the test desktop's work area could not be made smaller, so a "
                                                  "window centred on it could not be told from one centred on the monitor";
  RECT window{};
  GetWindowRect(dialog(), &window);
  EXPECT_EQ(window.left, monitor.left + widthOf(monitor) / 2 - widthOf(window) / 2);
  EXPECT_EQ(window.top, monitor.top + heightOf(monitor) / 2 - heightOf(window) / 2);
}
}  // namespace
