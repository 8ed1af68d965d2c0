// The value control's construction, its value interface, and its behaviour
// under the mouse in a real skinned window: the installer's check box
// through its whole transition table, and counter mode's wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/testing/test_window.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "skin/skin_value_control.h"
#include "skin_test_support.h"
#include "value_control_window.h"

namespace skin {
namespace {

using testing::CountCalls;
using testing::kSentinel;
using testing::PaintedStrip;
using testing::ControlWindow;
using testing::StripColour;
using Posts = std::vector<plat::WPARAM>;

constexpr plat::DWORD kInstallerLabelOffset = 0x80148000;
constexpr int kCheckBoxNotify = 2000;

// The installer's check box, as the dialog makes it.
SkinValueControl* MakeCheckBox(ControlWindow& window) {
  return new SkinValueControl(&window.context, {.placement = {290, 100, 310, 112},
                                                .bitmapId = 128,
                                                .labelOffset = kInstallerLabelOffset,
                                                .label = "Stonecarve plug-in",
                                                .maximum = -3,
                                                .statusText = "Select to install Stonecarve filter",
                                                .notifyId = kCheckBoxNotify,
                                                .componentName = "Stonecarve"});
}

int DrawingCalls(const std::vector<std::string>& trace) {
  return CountCalls(trace, {"BitBlt", "SetPixelV", "SetPixel", "TextOutA"});
}

// ---- Construction -------------------------------------------------------------

struct ConstructionCase {
  const char* name;
  plat::Placement placement;
  plat::DWORD labelOffset;
  int minimum;
  int maximum;
  int flags;
  plat::Rect frameRect;
  plat::Rect eraseRect;
  int labelDx;
  int labelRise;
  ValueMode mode;
  int maxValue;
  int notifyId;
};
void PrintTo(const ConstructionCase& c, std::ostream* out) { *out << c.name; }

class ValueConstructionTest : public ::testing::TestWithParam<ConstructionCase> {
 protected:
  ControlWindow window_;
};

TEST_P(ValueConstructionTest, ArgumentsBecomeTheLayoutRangeAndMode) {
  const ConstructionCase& c = GetParam();
  // A 13-pixel-high strip of four frames (the check box's).
  auto* control = new SkinValueControl(&window_.context, {.placement = c.placement,
                                                          .bitmapId = 128,
                                                          .labelOffset = c.labelOffset,
                                                          .label = "label",
                                                          .minimum = c.minimum,
                                                          .maximum = c.maximum,
                                                          .statusText = "hint",
                                                          .notifyId = 77,
                                                          .flags = c.flags,
                                                          .componentName = "Part"});
  EXPECT_EQ(control->frameRect, c.frameRect);
  EXPECT_EQ(control->eraseRect, c.eraseRect);
  EXPECT_EQ(control->labelDx, c.labelDx);
  EXPECT_EQ(control->labelRise, c.labelRise);
  EXPECT_EQ(control->mode, c.mode);
  EXPECT_EQ(control->maxValue, c.maxValue);
  EXPECT_EQ(control->notifyId, c.notifyId);
  EXPECT_EQ(std::string(control->componentName), "Part");
  const bool dataOnly = (c.flags & ValueDataOnly) != 0;
  EXPECT_EQ(control->strip == nullptr, dataOnly);
  EXPECT_EQ(control->minValue, dataOnly ? 0 : c.minimum);
  EXPECT_EQ(control->value, dataOnly ? 0 : c.minimum);
  EXPECT_EQ(std::string(control->label), dataOnly ? "" : "label");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ValueConstructionTest,
    ::testing::Values(
        ConstructionCase{"InstallerCheckBox", {290, 100, 310, 112}, kInstallerLabelOffset, 0, -3, 0,
                         {290, 100, 303, 113}, {290, 100, 600, 212}, 20, 0, ValueMode::Toggle, 3, 77},
        ConstructionCase{"PositiveMaximumIsCounterMode", {10, 20, 5, 6}, 0x80008000, 2, 5, 0, {10, 20, 23, 33},
                         {10, 20, 15, 26}, 0, 0, ValueMode::Counter, 5, 77},
        ConstructionCase{"ZeroMaximumIsToggleMode", {10, 20, 5, 6}, 0x80008000, 0, 0, 0, {10, 20, 23, 33},
                         {10, 20, 15, 26}, 0, 0, ValueMode::Toggle, 0, 77},
        ConstructionCase{"LowestMaximumStandsForTheTop", {10, 20, 5, 6}, 0x80008000, 0, INT_MIN, 0, {10, 20, 23, 33},
                         {10, 20, 15, 26}, 0, 0, ValueMode::Toggle, INT_MAX, 77},
        ConstructionCase{"OffsetHalvesBelowTheBias", {10, 20, 5, 6}, 0x7FF08005, 0, 3, 0, {10, 20, 23, 33},
                         {10, 20, 15, 26}, -16, 5, ValueMode::Counter, 3, 77},
        ConstructionCase{"PickerCells", {10, 20, 30, 40}, 0x80008000, 0, 9, ValuePicker, {10, 20, 36, 46},
                         {10, 20, 40, 60}, 0, 0, ValueMode::Picker, 9, 77},
        ConstructionCase{"DoubleWidth", {10, 20, 5, 6}, 0x80008000, 0, 3, ValueDoubleWidth, {10, 20, 36, 33},
                         {10, 20, 15, 26}, 0, 0, ValueMode::Counter, 3, 77},
        ConstructionCase{"PickerDoubleWidth", {10, 20, 5, 6}, 0x80008000, 0, 3, ValuePicker | ValueDoubleWidth,
                         {10, 20, 36, 46}, {10, 20, 15, 26}, 0, 0, ValueMode::Picker, 3, 77},
        ConstructionCase{"DataOnlyStopsAfterTheName", {10, 20, 5, 6}, 0x80148000, 2, 5, ValueDataOnly, {0, 0, 0, 0},
                         {0, 0, 0, 0}, 0, 0, ValueMode::Counter, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueConstruction, LabelAndComponentNameKeepAtMost39Characters) {
  ControlWindow window;
  const std::string longText(60, 'n');
  auto* control = new SkinValueControl(&window.context, {.placement = {0, 0, 0, 0},
                                                         .bitmapId = 128,
                                                         .label = longText.c_str(),
                                                         .maximum = 3,
                                                         .notifyId = 1,
                                                         .componentName = longText.c_str()});
  EXPECT_EQ(std::string(control->label), longText.substr(0, 39));
  EXPECT_EQ(std::string(control->componentName), longText.substr(0, 39));
  auto* unnamed = new SkinValueControl(&window.context, {.placement = {0, 0, 0, 0},
                                                         .bitmapId = 128,
                                                         .label = "x",
                                                         .maximum = 3,
                                                         .notifyId = 1});
  EXPECT_EQ(std::string(unnamed->componentName), "");
}

// ---- GetValue and SetValue -------------------------------------------------------

struct ValueCase {
  const char* name;
  int minimum;
  int maximum;
  int flags;
  int set;
  int expectedValue;
  int expectedGet;
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class ValueInterfaceTest : public ::testing::TestWithParam<ValueCase> {
 protected:
  ControlWindow window_;
};

TEST_P(ValueInterfaceTest, SetValueKeepsTheRangeAndGetValueCountsFromTheMinimum) {
  const ValueCase& c = GetParam();
  auto* control = new SkinValueControl(&window_.context, {.placement = {20, 20, 0, 0},
                                                          .bitmapId = 128,
                                                          .label = "x",
                                                          .minimum = c.minimum,
                                                          .maximum = c.maximum,
                                                          .notifyId = 1,
                                                          .flags = c.flags});
  plat::trace::Start();
  control->SetValue(c.set);
  EXPECT_EQ(DrawingCalls(plat::trace::Stop()), 0) << "SetValue draws nothing";
  EXPECT_EQ(control->value, c.expectedValue);
  EXPECT_EQ(control->GetValue(), c.expectedGet);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueInterfaceTest,
                         ::testing::Values(ValueCase{"InRange", 2, 5, 0, 2, 4, 2},
                                           ValueCase{"AboveTheMaximum", 2, 5, 0, 10, 5, 3},
                                           ValueCase{"BelowTheMinimum", 2, 5, 0, -1, 2, 0},
                                           ValueCase{"AtTheTop", 2, 5, 0, 3, 5, 3},
                                           ValueCase{"ToggleRange", 0, -3, 0, 7, 3, 3},
                                           ValueCase{"NoOverflowAtTheExtremes", INT_MAX - 1, INT_MAX, 0, INT_MAX,
                                                     INT_MAX, 1},
                                           ValueCase{"DataOnlyHoldsAnyValue", 2, 5, ValueDataOnly, 7, 7, 7},
                                           ValueCase{"DataOnlyNegative", 2, 5, ValueDataOnly, -4, -4, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueInterface, GetValueOfAValueSetDirectlyCountsFromTheMinimum) {
  ControlWindow window;
  auto* control = new SkinValueControl(&window.context, {.placement = {20, 20, 0, 0},
                                                         .bitmapId = 128,
                                                         .label = "x",
                                                         .minimum = 2,
                                                         .maximum = 5,
                                                         .notifyId = 1});
  control->value = 4;
  EXPECT_EQ(control->GetValue(), 2);
}

// ---- The installer's check box ------------------------------------------------------

constexpr plat::Rect kBoxFrame{290, 100, 303, 113};
constexpr int kIn = 1;
constexpr int kOut = 0;
constexpr int kNoFrame = -1;

struct Transition {
  const char* name;
  int before;
  plat::UINT message;
  int inside;
  int after;
  int frameDrawn;
  int result;
  Posts posted;
};
void PrintTo(const Transition& c, std::ostream* out) { *out << c.name; }

class CheckBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = MakeCheckBox(window_);
    box_->value = 2;
    window_.Repaint();
  }

  int Send(plat::UINT message, int inside) {
    // Inside: the frame's far corner (edges count); outside: just right of it.
    return inside ? window_.Dispatch(message, 303, 113) : window_.Dispatch(message, 304, 105);
  }

  // The window shows frame f of the strip over the box's frame.
  ::testing::AssertionResult ShowsFrame(int frame) {
    const plat::HDC strip = box_->strip->memoryDC;
    return window_.PixelsAre(kBoxFrame, [&](int x, int y) {
      return plat::GetPixel(strip, 13 * frame + x - kBoxFrame.left, y - kBoxFrame.top);
    });
  }

  ControlWindow window_;
  SkinValueControl* box_ = nullptr;
};

TEST_F(CheckBoxTest, AHeldPressHoldsTheMouseCaptureAndLosingItRestoresTheRestingLook) {
  Send(plat::WM_LBUTTONDOWN, kIn);
  EXPECT_EQ(plat::GetCapture(), window_.handle()) << "the release reaches the box wherever it happens";
  Send(plat::WM_LBUTTONUP, kIn);
  EXPECT_EQ(plat::GetCapture(), nullptr) << "given back on the release";
  EXPECT_EQ(window_.Posted(), Posts{2000});
  ASSERT_EQ(box_->value, 0);

  // Held, dragged out of the window: the move (brought by the capture)
  // cancels the press and gives the capture back.
  Send(plat::WM_LBUTTONDOWN, kIn);
  window_.Dispatch(plat::WM_MOUSEMOVE, -40, 105);
  EXPECT_EQ(box_->value, 0);
  EXPECT_TRUE(ShowsFrame(0));
  EXPECT_EQ(plat::GetCapture(), nullptr);

  // Held, then another window takes the mouse: not left drawn pressed.
  Send(plat::WM_LBUTTONDOWN, kIn);
  ASSERT_TRUE(ShowsFrame(1));
  plat::testing::TestWindow other(20, 20, 700, 40);
  plat::SetCapture(other.handle());
  EXPECT_EQ(box_->value, 0);
  EXPECT_TRUE(ShowsFrame(0));
  plat::ReleaseCapture();
  Send(plat::WM_LBUTTONUP, kIn);
  EXPECT_EQ(box_->value, 0) << "the release completes nothing";
  EXPECT_EQ(window_.Posted(), Posts{});
}

class CheckBoxTransitionTest : public CheckBoxTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(CheckBoxTransitionTest, OneMessageMovesTheBoxDrawsItsFrameAndNotifiesOnCompletedClicks) {
  const Transition& t = GetParam();
  box_->value = t.before;
  window_.Fill(kBoxFrame, kSentinel);
  EXPECT_EQ(Send(t.message, t.inside), t.result);
  EXPECT_EQ(box_->value, t.after);
  if (t.frameDrawn == kNoFrame) {
    EXPECT_TRUE(window_.PixelsAre(kBoxFrame, [](int, int) { return kSentinel; }));
  } else {
    EXPECT_TRUE(ShowsFrame(t.frameDrawn));
  }
  EXPECT_EQ(window_.Posted(), t.posted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckBoxTransitionTest,
    ::testing::Values(
        Transition{"LeftPressOnUnticked", 0, plat::WM_LBUTTONDOWN, kIn, 1, 1, 1, {}},
        Transition{"LeftReleaseTicks", 1, plat::WM_LBUTTONUP, kIn, 2, 2, 1, {2000}},
        Transition{"LeftPressOnTicked", 2, plat::WM_LBUTTONDOWN, kIn, 3, 3, 1, {}},
        Transition{"LeftReleaseWrapsToUnticked", 3, plat::WM_LBUTTONUP, kIn, 0, 0, 1, {2000}},
        Transition{"RightPressOnUntickedWraps", 0, plat::WM_RBUTTONDOWN, kIn, 3, 3, 1, {}},
        Transition{"RightReleaseTicks", 3, plat::WM_RBUTTONUP, kIn, 2, 2, 1, {2000}},
        Transition{"RightPressOnTicked", 2, plat::WM_RBUTTONDOWN, kIn, 1, 1, 1, {}},
        Transition{"RightReleaseUnticks", 1, plat::WM_RBUTTONUP, kIn, 0, 0, 1, {2000}},
        Transition{"MoveOutWhileHeldFromUnticked", 1, plat::WM_MOUSEMOVE, kOut, 0, 0, 0, {}},
        Transition{"MoveOutWhileHeldFromTicked", 3, plat::WM_MOUSEMOVE, kOut, 2, 2, 0, {}},
        Transition{"ReleaseOutsideWhileHeld", 3, plat::WM_LBUTTONUP, kOut, 2, 2, 0, {}},
        Transition{"PressOutsideWhileHeld", 1, plat::WM_RBUTTONDOWN, kOut, 0, 0, 0, {}},
        Transition{"LeftReleaseAtRest", 0, plat::WM_LBUTTONUP, kIn, 0, kNoFrame, 0, {}},
        Transition{"RightReleaseAtRest", 2, plat::WM_RBUTTONUP, kIn, 2, kNoFrame, 0, {}},
        Transition{"MoveInside", 2, plat::WM_MOUSEMOVE, kIn, 2, kNoFrame, 0, {}},
        Transition{"DoubleClickInside", 2, plat::WM_LBUTTONDBLCLK, kIn, 2, kNoFrame, 0, {}},
        Transition{"MoveOutsideAtRest", 0, plat::WM_MOUSEMOVE, kOut, 0, kNoFrame, 0, {}},
        Transition{"PressOutsideAtRest", 2, plat::WM_LBUTTONDOWN, kOut, 2, kNoFrame, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Step {
  plat::UINT message;
  int inside;
  int after;
  Posts posted;
};

struct Sequence {
  const char* name;
  int start;
  std::vector<Step> steps;
};
void PrintTo(const Sequence& c, std::ostream* out) { *out << c.name; }

class CheckBoxSequenceTest : public CheckBoxTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(CheckBoxSequenceTest, ClicksAndAbandonedPresses) {
  box_->value = GetParam().start;
  int index = 0;
  for (const Step& step : GetParam().steps) {
    Send(step.message, step.inside);
    EXPECT_EQ(box_->value, step.after) << "step " << index;
    EXPECT_EQ(window_.Posted(), step.posted) << "step " << index;
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CheckBoxSequenceTest,
    ::testing::Values(
        Sequence{"TwoLeftClicksFromTicked",
                 2,
                 {{plat::WM_LBUTTONDOWN, kIn, 3, {}},
                  {plat::WM_LBUTTONUP, kIn, 0, {2000}},
                  {plat::WM_LBUTTONDOWN, kIn, 1, {}},
                  {plat::WM_LBUTTONUP, kIn, 2, {2000}}}},
        Sequence{"RightPressOnUntickedThenOut",
                 0,
                 {{plat::WM_RBUTTONDOWN, kIn, 3, {}}, {plat::WM_MOUSEMOVE, kOut, 2, {}}, {plat::WM_RBUTTONUP, kOut, 2, {}}}},
        Sequence{"RightPressOnTickedThenOut",
                 2,
                 {{plat::WM_RBUTTONDOWN, kIn, 1, {}}, {plat::WM_MOUSEMOVE, kOut, 0, {}}, {plat::WM_RBUTTONUP, kIn, 0, {}}}},
        Sequence{"PressOutAndBackIn",
                 0,
                 {{plat::WM_LBUTTONDOWN, kIn, 1, {}},
                  {plat::WM_MOUSEMOVE, kOut, 0, {}},
                  {plat::WM_MOUSEMOVE, kIn, 0, {}},
                  {plat::WM_LBUTTONUP, kIn, 0, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckBoxTest, TheHintShowsInsideAndClearsOutside) {
  window_.Dispatch(plat::WM_MOUSEMOVE, 295, 105);
  EXPECT_EQ(box_->statusState, StatusPart::BeforeAt);
  window_.Dispatch(plat::WM_MOUSEMOVE, 280, 105);
  EXPECT_EQ(box_->statusState, StatusPart::None);
}

// ---- Counter mode ---------------------------------------------------------------

struct CounterCase {
  const char* name;
  int minimum;
  int maximum;
  int start;
  plat::UINT message;
  std::vector<int> values;
};
void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }

class CounterTest : public ::testing::TestWithParam<CounterCase> {
 protected:
  ControlWindow window_;
  // Six 13 x 13 frames, one for every value from 0 to 5.
  PaintedStrip strip_{78, 13, StripColour};
};

TEST_P(CounterTest, EveryPressStepsWrapsAndNotifiesAtOnce) {
  const CounterCase& c = GetParam();
  auto* counter = new SkinValueControl(&window_.context, {.placement = {50, 50, 0, 0},
                                                          .bitmapId = strip_.key(),
                                                          .label = "count",
                                                          .minimum = c.minimum,
                                                          .maximum = c.maximum,
                                                          .notifyId = 31});
  ASSERT_EQ(counter->mode, ValueMode::Counter);
  counter->value = c.start;
  for (const int expected : c.values) {
    EXPECT_EQ(window_.Dispatch(c.message, 55, 55), 1);
    EXPECT_EQ(counter->value, expected);
    EXPECT_EQ(window_.Posted(), Posts{31}) << "towards " << expected;
  }
  // Releases complete nothing in counter mode, odd value or not.
  EXPECT_EQ(window_.Dispatch(plat::WM_LBUTTONUP, 55, 55), 0);
  EXPECT_EQ(window_.Dispatch(plat::WM_RBUTTONUP, 55, 55), 0);
  EXPECT_EQ(window_.Dispatch(plat::WM_MOUSEMOVE, 10, 10), 0);
  EXPECT_EQ(counter->value, c.values.back());
  EXPECT_TRUE(window_.Posted().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, CounterTest,
    ::testing::Values(CounterCase{"UpFromZeroWrapsToTheMinimum", 0, 5, 0, plat::WM_LBUTTONDOWN, {1, 2, 3, 4, 5, 0}},
                      CounterCase{"DownFromZeroWrapsToTheMaximum", 0, 5, 0, plat::WM_RBUTTONDOWN, {5, 4}},
                      CounterCase{"DownPassesTheMinimumUntilBelowZero", 2, 5, 2, plat::WM_RBUTTONDOWN, {1, 0, 5}},
                      CounterCase{"UpFromTheTopWrapsToTheMinimum", 2, 5, 4, plat::WM_LBUTTONDOWN, {5, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Counter, WithoutNotifyIdNothingIsPosted) {
  ControlWindow window;
  PaintedStrip strip{78, 13, StripColour};
  auto* counter = new SkinValueControl(&window.context, {.placement = {50, 50, 0, 0},
                                                         .bitmapId = strip.key(),
                                                         .label = "count",
                                                         .maximum = 5,
                                                         .notifyId = 0});
  EXPECT_EQ(window.Dispatch(plat::WM_LBUTTONDOWN, 55, 55), 1);
  EXPECT_EQ(counter->value, 1);
  EXPECT_TRUE(window.Posted().empty());
}

// ---- Data only -----------------------------------------------------------------

TEST(DataOnly, AnswersNoMouseMessageAndDrawsNothing) {
  ControlWindow window;
  auto* data = new SkinValueControl(&window.context, {.placement = {0, 0, 500, 300},
                                                      .bitmapId = 128,
                                                      .label = "x",
                                                      .maximum = 3,
                                                      .statusText = "hint",
                                                      .notifyId = 5,
                                                      .flags = ValueDataOnly,
                                                      .componentName = "Component"});
  data->SetValue(1);
  plat::trace::Start();
  for (plat::UINT message = plat::WM_MOUSEMOVE; message <= plat::WM_MBUTTONDBLCLK; ++message) {
    EXPECT_EQ(window.Dispatch(message, 0, 0), 0) << "message " << message;
    EXPECT_EQ(window.Dispatch(message, 100, 100), 0) << "message " << message;
  }
  data->Draw(window.context.backDC);
  data->visible = false;
  data->Draw(window.context.backDC);
  EXPECT_EQ(DrawingCalls(plat::trace::Stop()), 0);
  EXPECT_EQ(data->value, 1);
  EXPECT_EQ(data->statusState, StatusPart::None);
  EXPECT_TRUE(window.Posted().empty());
}

}  // namespace
}  // namespace skin
