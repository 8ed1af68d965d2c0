// The value control's grid-picker mode in a real window: the popup's
// template, size and position, what it shows, how a release in it picks a
// cell and how it closes without a choice; the right press on the control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "platform/user_dialogs.h"
#include "skin/picker_popup.h"
#include "skin/skin_value_control.h"
#include "skin_test_support.h"
#include "value_control_window.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::CountCalls;
using testing::PaintedStrip;
using testing::ControlWindow;
using testing::StripColour;
using Posts = std::vector<plat::WPARAM>;
using Trace = std::vector<std::string>;

// The test window's client area starts here on the screen.
constexpr int kScreenLeft = 40;
// With the client area at (kScreenLeft, kScreenTop), each expected popup rectangle below is that
// offset plus client coordinates.
constexpr int kScreenTop = 40;
constexpr int kFrameLeft = 300;
// The id the picker posts on a choice; a right press posts kNotify + 1.
constexpr int kNotify = 3000;

// Filling with 0xAAAAAAAA first makes any word that BuildPickerTemplate leaves unwritten differ
// from the expected zeros.
TEST(PickerTemplate, IsAPopupWithABorderAndAModalFrameAndNothingElse) {
  PickerTemplate dialogTemplate;
  std::fill(std::begin(dialogTemplate.words), std::end(dialogTemplate.words), 0xAAAAAAAAu);
  BuildPickerTemplate(&dialogTemplate);
  const PickerTemplate expected{{0x80800080u, 0, 0, 0, 0, 0, 0}};
  EXPECT_TRUE(std::equal(std::begin(dialogTemplate.words), std::end(dialogTemplate.words),
                         std::begin(expected.words)));
}

// What the test does once the popup is open and idle.
struct PopupAction {
  enum Kind { kRelease, kRightPress } kind;
  int x = 0;
  int y = 0;
};

// Runs a press on a picker control and acts on the popup it opens, from the
// owner's idle notifications. Should the popup stay open, it is ended after a
// few idle rounds so that a fault fails the test instead of hanging it.
class PickerDriver {
 public:
  // The extra handler returns false, so the window still handles every message itself and the
  // driver only watches WM_ENTERIDLE.
  PickerDriver(ControlWindow& window, PopupAction action, std::function<void(plat::HWND)> whileOpen = nullptr)
      : window_(window), action_(action), whileOpen_(std::move(whileOpen)) {
    window_.SetExtraHandler([this](plat::UINT message, plat::WPARAM, plat::LPARAM lParam) {
      // WM_ENTERIDLE reaches the owner while a modal dialog waits for input, with the dialog's
      // handle in lParam.
      if (message == plat::WM_ENTERIDLE) OnIdle(reinterpret_cast<plat::HWND>(lParam));
      return false;
    });
  }
  // Removes the handler, which captures this, before the driver goes away.
  ~PickerDriver() { window_.SetExtraHandler(nullptr); }

  plat::HWND popup = nullptr;
  plat::Rect popupRect{};
  int idleRounds = 0;
  bool forcedEnd = false;

 private:
  // The first idle round records the popup and its screen rectangle before any action, runs
  // whileOpen and posts the action. Later rounds only count toward the fail-safe.
  void OnIdle(plat::HWND dialog) {
    ++idleRounds;
    if (!popup) {
      popup = dialog;
      plat::GetWindowRect(popup, &popupRect);
      if (whileOpen_) whileOpen_(popup);
      if (action_.kind == PopupAction::kRelease) {
        // Posted rather than sent, so OnIdle returns and the dialog's own loop delivers the
        // message.
        plat::PostMessageA(popup, plat::WM_LBUTTONUP, 0, plat::MakeLParam(action_.x, action_.y));
      } else {
        plat::PostMessageA(popup, plat::WM_RBUTTONDOWN, 0, plat::MakeLParam(action_.x, action_.y));
      }
    } else if (idleRounds > 20 && !forcedEnd) {
      // The dialog is ended with -1 only once; forcedEnd keeps later idle rounds from ending it
      // again and lets the test report the hang.
      forcedEnd = true;
      plat::EndDialog(dialog, -1);
    }
  }

  ControlWindow& window_;
  PopupAction action_;
  std::function<void(plat::HWND)> whileOpen_;
};

class PickerTest : public ::testing::Test {
 protected:
  // Each picker uses the 104 x 78 strip_, with its frame corner at (kFrameLeft, frameTop) and its
  // size taken from the strip.
  SkinValueControl* MakePicker(int frameTop, int maximum, int notifyId = kNotify) {
    return new SkinValueControl(&window_.context, {.placement = {kFrameLeft, frameTop, 0, 0},
                                                   .bitmapId = strip_.key(),
                                                   .maximum = maximum,
                                                   .statusText = "Pick a cell",
                                                   .notifyId = notifyId,
                                                   .flags = ValuePicker});
  }

  // The window shows cell n of the strip over the control's frame.
  ::testing::AssertionResult ShowsCell(const SkinValueControl& control, int n) {
    const plat::Rect& f = control.frameRect;
    return window_.PixelsAre(f, [&](int x, int y) {
      // Cell n sits at column n % 4 and row n / 4 of 26-pixel cells, so cell 6 is read from strip
      // (52, 26) onward.
      return StripColour(26 * (n % 4) + x - f.left, 26 * (n / 4) + y - f.top);
    });
  }

  // A 500 x 300 client area placed at (40, 40) on the screen.
  ControlWindow window_{500, 300, kScreenLeft, kScreenTop};
  // Three rows of four 26 x 26 cells: cells 0 to 11.
  PaintedStrip strip_{104, 78, StripColour};
};

struct PickCase {
  const char* name;
  int frameTop;
  int maximum;
  PopupAction action;
  plat::Rect popupRect;  // on the screen
  int result;
  int value;  // the value starts at 3
  Posts posted;
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class PickerPickTest : public PickerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickerPickTest, TheReleasePicksTheCellUnderItAndNothingElseChanges) {
  const PickCase& c = GetParam();
  SkinValueControl* picker = MakePicker(c.frameTop, c.maximum);
  // Starting at 3 shows that cases which choose nothing leave the value unchanged.
  picker->value = 3;
  window_.Repaint();
  PickerDriver driver(window_, c.action);
  // The press opens the modal popup inside Dispatch, which returns only after the popup closes;
  // meanwhile the driver acts from the idle messages.
  const int result = window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, c.frameTop + 5);
  ASSERT_NE(driver.popup, nullptr) << "no popup opened";
  EXPECT_FALSE(driver.forcedEnd) << "the popup did not close itself";
  EXPECT_EQ(driver.popupRect, c.popupRect);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(picker->value, c.value);
  EXPECT_EQ(window_.Posted(), c.posted);
  // Whatever the outcome, the frame must show the cell of the final value once the popup has
  // closed.
  EXPECT_TRUE(ShowsCell(*picker, c.value)) << "cell drawn after the popup";
  // currentDC must be cleared again once the press is handled.
  EXPECT_EQ(window_.context.currentDC, nullptr);
}

// With the frame's corner at client (300, top) and the client area at (40,
// 40) of the screen, the popup's right edge is at 339; its bottom edge is at
// top + 39 when it fits above the frame, else 40 + the frame's bottom + its
// own height.
constexpr plat::Rect kAbove9{141, 117, 339, 239};  // top 200, maximum 9: 198 x 122

// The picked values fit bands 44 wide and 36 high, four per row: (100, 50) is band 2 of row 1, and
// 4 + 2 = 6. (150, 110) lies past the last cell and picks the maximum 9. At frame top 100 the
// popup's top would be 139 - 122 = 17, so it opens below at 40 + 126 = 166. At top 122 it still
// fits above, from 39 to 161. One row for maximum 3 is 50 high and opens below at 40 + 66 = 106.
INSTANTIATE_TEST_SUITE_P(
    Picks, PickerPickTest,
    ::testing::Values(
        PickCase{"ReleaseAt100x50PicksSix", 200, 9, {PopupAction::kRelease, 100, 50}, kAbove9, 1, 6, {kNotify}},
        PickCase{"ReleaseAtX190InRowZeroPicksFour", 200, 9, {PopupAction::kRelease, 190, 20}, kAbove9, 1, 4, {kNotify}},
        PickCase{"ReleaseInTheFirstBandsPicksZero", 200, 9, {PopupAction::kRelease, 5, 3}, kAbove9, 1, 0, {kNotify}},
        PickCase{"ReleasePastTheLastCellPicksTheMaximum", 200, 9, {PopupAction::kRelease, 150, 110}, kAbove9, 1, 9,
                 {kNotify}},
        PickCase{"ReleaseAtTheOriginChoosesNothing", 200, 9, {PopupAction::kRelease, 0, 0}, kAbove9, 0, 3, {}},
        PickCase{"RightPressClosesWithoutAChoice", 200, 9, {PopupAction::kRightPress, 100, 50}, kAbove9, 0, 3, {}},
        PickCase{"TooLittleRoomAboveOpensBelow", 100, 9, {PopupAction::kRelease, 100, 50},
                 {141, 166, 339, 288}, 1, 6, {kNotify}},
        PickCase{"ExactlyEnoughRoomAboveOpensAbove", 122, 9, {PopupAction::kRelease, 100, 50},
                 {141, 39, 339, 161}, 1, 6, {kNotify}},
        PickCase{"OneRowOfCells", 40, 3, {PopupAction::kRelease, 60, 20}, {141, 106, 339, 156}, 1, 1, {kNotify}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerTest, ThePopupShowsEveryCellNumberedAndTheBackgroundWhereTheStripEnds) {
  // Eleven cells 0 to 10, of which the strip holds 0 to 7 (two rows).
  PaintedStrip shortStrip(104, 52, StripColour);
  auto* picker = new SkinValueControl(&window_.context, {.placement = {kFrameLeft, 200, 0, 0},
                                                         .bitmapId = shortStrip.key(),
                                                         .maximum = 10,
                                                         .notifyId = kNotify,
                                                         .flags = ValuePicker});
  window_.Repaint();
  // painting and cells are filled in by the whileOpen callback; cells starts as a failure so a
  // popup that is never painted fails the test.
  Trace painting;
  ::testing::AssertionResult cells = ::testing::AssertionFailure() << "popup never painted";
  PickerDriver driver(window_, {PopupAction::kRightPress}, [&](plat::HWND popup) {
    // Invalidating and updating the popup from inside OnIdle forces a paint that the trace
    // captures.
    plat::InvalidateRect(popup, nullptr, plat::kFalse);
    plat::trace::Start();
    plat::UpdateWindow(popup);
    painting = plat::trace::Stop();
    const plat::HDC dc = plat::GetDC(popup);
    cells = testing::PixelsAre(dc, 0, 0, 180, 108, [&](int x, int y) {
      for (int n = 0; n <= 10; ++n) {
        // Cells lie 44 apart across and 36 apart down, starting from (18, 10); cell 10 spans (106,
        // 82) to (132, 108).
        const int left = 44 * (n % 4) + 18;
        const int top = 36 * (n / 4) + 10;
        if (x < left || x >= left + 26 || y < top || y >= top + 26) continue;
        // Cells 0 to 7 show the strip. Cells 8 to 10 lie past its 52 rows and show the background,
        // read at the popup's own coordinates.
        return n <= 7 ? StripColour(26 * (n % 4) + x - left, 26 * (n / 4) + y - top) : window_.Background(x, y);
      }
      // Between cells the check reads back the pixel itself, so only the cells are really
      // compared.
      return plat::GetPixel(dc, x, y);  // between the cells: numbers and background
    });
    plat::ReleaseDC(popup, dc);
  });
  window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, 205);
  ASSERT_NE(driver.popup, nullptr);
  EXPECT_TRUE(cells);

  Trace numbers;
  // Drops everything before the first ", ", the DC handle, so only position, text and length are
  // compared.
  for (const std::string& line : CallsNamed(painting, "TextOutA")) numbers.push_back(line.substr(line.find(", ")));
  Trace expected;
  for (int n = 0; n <= 10; ++n) {
    char text[64];
    // Each number is one more than its cell, printed as two digits, 14 pixels left of the cell and
    // 2 below its top; cell 10 prints "11" at (92, 84).
    std::snprintf(text, sizeof text, ", %d, %d, \"%02d\", 2)", 44 * (n % 4) + 4, 36 * (n / 4) + 12, n + 1);
    expected.push_back(text);
  }
  EXPECT_EQ(numbers, expected);
  // The right press closed the popup without a choice, so the value stays 0.
  EXPECT_EQ(picker->value, 0);
}

TEST_F(PickerTest, ARepaintWhileThePopupIsOpenLeavesTheWindowADrawingTarget) {
  SkinValueControl* picker = MakePicker(200, 9);
  window_.Repaint();
  // The WM_PAINT count before the press, compared afterwards to show that the repaint from inside
  // the popup really happened.
  const std::size_t paintsBefore = std::count(window_.window().received().begin(), window_.window().received().end(),
                                              plat::WM_PAINT);
  PickerDriver driver(window_, {PopupAction::kRelease, 100, 50}, [&](plat::HWND) { window_.Repaint(); });
  // Filling the frame with kSentinel makes ShowsCell pass only if the cell is drawn again after
  // the popup.
  window_.Fill(picker->frameRect, testing::kSentinel);
  EXPECT_EQ(window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, 205), 1);
  const std::size_t paintsAfter = std::count(window_.window().received().begin(), window_.window().received().end(),
                                             plat::WM_PAINT);
  EXPECT_GT(paintsAfter, paintsBefore) << "the window was repainted while the popup was open";
  EXPECT_EQ(picker->value, 6);
  EXPECT_TRUE(ShowsCell(*picker, 6));
  EXPECT_EQ(window_.context.currentDC, nullptr);
}

TEST_F(PickerTest, OnlyOnePopupOpensAtATime) {
  SkinValueControl* picker = MakePicker(200, 9);
  int nestedResult = -1;
  Trace nested;
  PickerDriver driver(window_, {PopupAction::kRightPress}, [&](plat::HWND) {
    plat::trace::Start();
    // A second press sent straight to the control while the popup is open must be refused with 0
    // and open nothing.
    nestedResult = picker->HandleMouse(window_.handle(), plat::WM_LBUTTONDOWN, 0, plat::MakeLParam(kFrameLeft, 200));
    nested = plat::trace::Stop();
  });
  window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, 205);
  ASSERT_NE(driver.popup, nullptr);
  EXPECT_EQ(nestedResult, 0);
  EXPECT_TRUE(CallsNamed(nested, "DialogBoxIndirectParamA").empty());
}

TEST_F(PickerTest, APopupThatCannotOpenChoosesNothingWhateverTheLastOneChose) {
  SkinValueControl* picker = MakePicker(200, 9);
  {
    PickerDriver driver(window_, {PopupAction::kRelease, 100, 50});
    ASSERT_EQ(window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, 205), 1);
    ASSERT_EQ(picker->value, 6);
    // Drains the notification from this first pick, so the later check sees only new posts.
    window_.Posted();
  }
  picker->value = 2;
  // A window that does not exist cannot own a popup.
  const auto noWindow = reinterpret_cast<plat::HWND>(static_cast<std::uintptr_t>(0xDEAD0));
  plat::trace::Start();
  EXPECT_EQ(picker->HandleMouse(noWindow, plat::WM_LBUTTONDOWN, 0, plat::MakeLParam(kFrameLeft, 200)), 0);
  const Trace trace = plat::trace::Stop();
  // The popup is still attempted once; its failure must leave the value at 2, not the 6 chosen
  // before, and post nothing.
  EXPECT_EQ(CallsNamed(trace, "DialogBoxIndirectParamA").size(), 1u);
  EXPECT_EQ(picker->value, 2);
  EXPECT_TRUE(window_.Posted().empty());
}

TEST_F(PickerTest, APickedOddCellStaysWhenThePointerLeavesWhateverTheMaximumSays) {
  // A maximum of 0 or below chooses toggle mode elsewhere, where an odd value
  // is a held press that falls back when the pointer leaves; in a picker it
  // is a cell like any other.
  SkinValueControl* picker = MakePicker(200, -9);
  // With ValuePicker set, a negative maximum still gives picker mode.
  ASSERT_EQ(picker->mode, ValueMode::Picker);
  {
    // (60, 50) picks cell 5, an odd value.
    PickerDriver driver(window_, {PopupAction::kRelease, 60, 50});
    ASSERT_EQ(window_.Dispatch(plat::WM_LBUTTONDOWN, kFrameLeft + 5, 205), 1);
  }
  ASSERT_EQ(picker->value, 5);
  EXPECT_EQ(window_.Posted(), Posts{kNotify});
  // Moving away and losing capture end a held press in toggle mode; here they must leave 5 and
  // post nothing.
  window_.Dispatch(plat::WM_MOUSEMOVE, kFrameLeft - 20, 150);
  window_.Dispatch(plat::WM_CAPTURECHANGED, 0, 0);
  EXPECT_EQ(picker->value, 5);
  EXPECT_TRUE(ShowsCell(*picker, 5));
  EXPECT_TRUE(window_.Posted().empty());
}

struct PickerMessageCase {
  const char* name;
  plat::UINT message;
  int notifyId;
  int result;
  Posts posted;
};
void PrintTo(const PickerMessageCase& c, std::ostream* out) { *out << c.name; }

class PickerMessageTest : public PickerTest, public ::testing::WithParamInterface<PickerMessageCase> {};

TEST_P(PickerMessageTest, OnlyTheLeftPressOpensThePopup) {
  const PickerMessageCase& c = GetParam();
  SkinValueControl* picker = MakePicker(200, 9, c.notifyId);
  picker->value = 2;
  plat::trace::Start();
  // None of these messages opens the popup or redraws a cell. Only a right press with a notify id
  // posts, and it posts kNotify + 1.
  EXPECT_EQ(window_.Dispatch(c.message, kFrameLeft + 26, 226), c.result);
  const Trace trace = plat::trace::Stop();
  EXPECT_TRUE(CallsNamed(trace, "DialogBoxIndirectParamA").empty());
  EXPECT_EQ(CountCalls(trace, {"SetPixelV"}), 0) << "no cell drawn";
  EXPECT_EQ(picker->value, 2);
  EXPECT_EQ(window_.Posted(), c.posted);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PickerMessageTest,
    ::testing::Values(PickerMessageCase{"RightPressPostsTheNextId", plat::WM_RBUTTONDOWN, kNotify, 0, {kNotify + 1}},
                      PickerMessageCase{"RightPressWithoutNotifyId", plat::WM_RBUTTONDOWN, 0, 0, {}},
                      PickerMessageCase{"LeftRelease", plat::WM_LBUTTONUP, kNotify, 0, {}},
                      PickerMessageCase{"RightRelease", plat::WM_RBUTTONUP, kNotify, 0, {}},
                      PickerMessageCase{"MouseMove", plat::WM_MOUSEMOVE, kNotify, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skin
