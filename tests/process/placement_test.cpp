// Where the real program puts its window: a stored position clamped into the work area, and the
// cascade over instances already standing there.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "tests/helpers/smaller_work_area.h"
#include "tests/process/desktop_geometry.h"
#include "tests/process/numvue_process.h"
#include "tests/process/settings_text.h"
#include "tests/process/test_host.h"

namespace {
std::string unsignedText(int coordinate) { return std::to_string(static_cast<uint32_t>(coordinate)); }

// The standalone window's size, measured once on a first run.
SIZE standaloneSize() {
  static SIZE size = [] {
    NumvueProcess numvue;
    SIZE measured{0, 0};
    if (numvue.start(freshFolder()) && numvue.waitForDialog()) {
      const RECT window = windowRect(numvue.dialog());
      measured = SIZE{widthOf(window), heightOf(window)};
    }
    return measured;
  }();
  return size;
}

class PlacementTest : public testing::Test {
 protected:
  // A new instance whose settings file holds this position; companion of host if one is given.
  HWND startAt(POINT stored, const TestHost* host = nullptr) {
    const std::string folder = freshFolder();
    writeFile(settingsFile(folder), optionsFile({{"x", unsignedText(stored.x)}, {"y", unsignedText(stored.y)}}));
    instances_.push_back(std::make_unique<NumvueProcess>());
    NumvueProcess& numvue = *instances_.back();
    EXPECT_TRUE(numvue.start(folder, host ? host->handleArgument() : std::string()));
    HWND dialog = numvue.waitForDialog();
    EXPECT_NE(dialog, nullptr) << "numvue showed no dialog";
    return dialog;
  }

  static POINT topLeft(HWND window) {
    const RECT rect = windowRect(window);
    return POINT{rect.left, rect.top};
  }

  std::vector<std::unique_ptr<NumvueProcess>> instances_;
};

testing::AssertionResult isAt(POINT actual, int x, int y) {
  if (actual.x == x && actual.y == y) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected (" << x << ", " << y
                                     << ")";
}

// Stored and expected positions, given the work area and the window's size.
struct ClampCase {
  const char* name;
  POINT (*stored)(const RECT& work, SIZE window);
  POINT (*expected)(const RECT& work, SIZE window);
};

void PrintTo(const ClampCase& clamp, std::ostream* out) { *out << clamp.name; }

// A taskbar takes the bottom of the monitor, so that a window kept inside the whole monitor instead
// of its work area shows.
class ClampTest : public PlacementTest, public testing::WithParamInterface<ClampCase> {
 protected:
  static constexpr int TASKBAR_HEIGHT = 100;
  SmallerWorkArea taskbar_{TASKBAR_HEIGHT};
};

TEST_P(ClampTest, PutsTheWindowInsideTheWorkArea) {
  const SIZE size = standaloneSize();
  ASSERT_GT(size.cx, 0);
  const RECT work = workArea(screenCentre());
  ASSERT_LT(heightOf(work), heightOf(monitorArea(screenCentre()))) << "the test desktop's work area could not be made smaller";
  const POINT expected = GetParam().expected(work, size);
  HWND dialog = startAt(GetParam().stored(work, size));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(isAt(topLeft(dialog), expected.x, expected.y));
}

const ClampCase CLAMP_CASES[] = {
    {"InsideStaysPut", [](const RECT& w, SIZE) { return POINT{w.left + 40, w.top + 30}; },
     [](const RECT& w, SIZE) { return POINT{w.left + 40, w.top + 30}; }},
    // Written as 4294967286 for a left edge of -10.
    {"LeftOfTheScreen", [](const RECT& w, SIZE) { return POINT{w.left - 10, w.top + 30}; },
     [](const RECT& w, SIZE) { return POINT{w.left, w.top + 30}; }},
    {"AboveTheScreen", [](const RECT& w, SIZE) { return POINT{w.left + 40, w.top - 10}; },
     [](const RECT& w, SIZE) { return POINT{w.left + 40, w.top}; }},
    {"FarRightAndBelow", [](const RECT&, SIZE) { return POINT{5000, 5000}; },
     [](const RECT& w, SIZE s) { return POINT{w.right - s.cx, w.bottom - s.cy}; }},
    {"ExactlyAtTheRightAndBottomEdges", [](const RECT& w, SIZE s) { return POINT{w.right - s.cx, w.bottom - s.cy}; },
     [](const RECT& w, SIZE s) { return POINT{w.right - s.cx, w.bottom - s.cy}; }},
    {"OnePixelOverTheRightAndBottomEdges",
     [](const RECT& w, SIZE s) { return POINT{w.right - s.cx + 1, w.bottom - s.cy + 1}; },
     [](const RECT& w, SIZE s) { return POINT{w.right - s.cx, w.bottom - s.cy}; }},
    // A window closed while minimised stores the minimised position.
    {"ClosedWhileMinimised", [](const RECT&, SIZE) { return POINT{-32000, -32000}; },
     [](const RECT& w, SIZE) { return POINT{w.left, w.top}; }},
};

INSTANTIATE_TEST_SUITE_P(StoredPositions, ClampTest, testing::ValuesIn(CLAMP_CASES),
                         [](const testing::TestParamInfo<ClampCase>& clamp) { return std::string(clamp.param.name); });

TEST_F(PlacementTest, InstancesAtTheSameStoredPositionCascadeByACaptionHeight) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  const POINT stored{100, 80};
  HWND first = startAt(stored);
  HWND second = startAt(stored);
  HWND third = startAt(stored);
  ASSERT_TRUE(first && second && third);
  EXPECT_TRUE(isAt(topLeft(first), 100, 80));
  EXPECT_TRUE(isAt(topLeft(second), 100 + step, 80 + step));
  EXPECT_TRUE(isAt(topLeft(third), 100 + 2 * step, 80 + 2 * step));
}

// After each step the walk starts again from the first window: an instance that the walk has
// already passed may stand at the new position.
TEST_F(PlacementTest, TheCascadeLooksAgainAtEveryWindowAfterEachStep) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  HWND atStart = startAt(POINT{100, 80});
  HWND oneStepOn = startAt(POINT{100 + step, 80 + step});
  HWND third = startAt(POINT{100, 80});
  ASSERT_TRUE(atStart && oneStepOn && third);
  EXPECT_TRUE(isAt(topLeft(oneStepOn), 100 + step, 80 + step));
  EXPECT_TRUE(isAt(topLeft(third), 100 + 2 * step, 80 + 2 * step));
}

TEST_F(PlacementTest, ACascadedPositionIsNotClampedAgain) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  const SIZE size = standaloneSize();
  const RECT work = workArea(screenCentre());
  const POINT corner{work.right - size.cx, work.bottom - size.cy};
  HWND first = startAt(corner);
  HWND second = startAt(corner);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(isAt(topLeft(second), corner.x + step, corner.y + step));
}

TEST_F(PlacementTest, ACompanionInstancePushesAStandaloneOneOn) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  TestHost host;
  HWND companion = startAt(POINT{120, 90}, &host);
  ASSERT_NE(companion, nullptr);
  ASSERT_EQ(windowText(companion), "Numvue");
  HWND standalone = startAt(POINT{120, 90});
  ASSERT_NE(standalone, nullptr);
  EXPECT_TRUE(isAt(topLeft(companion), 120, 90));
  EXPECT_TRUE(isAt(topLeft(standalone), 120 + step, 90 + step));
}

TEST_F(PlacementTest, AStandaloneInstancePushesACompanionOneOn) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  TestHost host;
  HWND standalone = startAt(POINT{120, 90});
  ASSERT_NE(standalone, nullptr);
  HWND companion = startAt(POINT{120, 90}, &host);
  ASSERT_NE(companion, nullptr);
  EXPECT_TRUE(isAt(topLeft(standalone), 120, 90));
  EXPECT_TRUE(isAt(topLeft(companion), 120 + step, 90 + step));
}

// Standalone at P, companion at P + c, standalone at P + 2c: an instance for P passes the first
// standalone, then the companion, and must then look at the standalone instances once more.
TEST_F(PlacementTest, TheCascadePassesStandaloneAndCompanionInstancesInTurn) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  TestHost host;
  HWND standalone = startAt(POINT{120, 90});
  HWND companion = startAt(POINT{120, 90}, &host);
  HWND beyond = startAt(POINT{120 + 2 * step, 90 + 2 * step});
  HWND fourth = startAt(POINT{120, 90});
  ASSERT_TRUE(standalone && companion && beyond && fourth);
  EXPECT_TRUE(isAt(topLeft(companion), 120 + step, 90 + step));
  EXPECT_TRUE(isAt(topLeft(beyond), 120 + 2 * step, 90 + 2 * step));
  EXPECT_TRUE(isAt(topLeft(fourth), 120 + 3 * step, 90 + 3 * step));
}

TEST_F(PlacementTest, FirstRunsAreCentredWithoutCascade) {
  const POINT centre = screenCentre();
  SetCursorPos(centre.x, centre.y);
  NumvueProcess first, second;
  ASSERT_TRUE(first.start(freshFolder()));
  HWND one = first.waitForDialog();
  ASSERT_TRUE(second.start(freshFolder()));
  HWND two = second.waitForDialog();
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(isAt(topLeft(two), topLeft(one).x, topLeft(one).y));
}
}  // namespace
