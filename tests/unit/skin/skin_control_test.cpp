// The control base: registration, the enabled/visible switch with its
// erase-once latch, Redraw's drawing contexts, the shared status line, the
// inclusive hit test and MakeRect.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "skin/skin_button.h"
#include "skin/skin_control.h"
#include "skin/skin_objects.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::CountCalls;
using testing::HexHandle;
using testing::RecordingControl;
using testing::SkinWindow;

using Log = std::vector<std::string>;

// ---- Registration -------------------------------------------------------------

TEST(Registration, ControlsEnterTheTableInOrderUpToItsCapacity) {
  SkinContext context{};
  // Never attached: it still owns and deletes the controls.
  auto owner = std::make_unique<SkinSurface>(&context, testing::Instance());
  Log log;
  std::vector<RecordingControl*> made;
  for (int i = 0; i < kMaxSkinControls; ++i) made.push_back(new RecordingControl(&context, &log, "c"));
  EXPECT_EQ(context.controlCount, kMaxSkinControls);
  EXPECT_EQ(context.controls[0], made.front());
  EXPECT_EQ(context.controls[kMaxSkinControls - 1], made.back());
  EXPECT_TRUE(made.back()->IsRegistered());

  auto refused = std::make_unique<RecordingControl>(&context, &log, "one too many");
  EXPECT_FALSE(refused->IsRegistered());
  EXPECT_EQ(context.controlCount, kMaxSkinControls);
  EXPECT_EQ(context.controls[kMaxSkinControls - 1], made.back());

  const int before = RecordingControl::destroyed;
  owner.reset();
  EXPECT_EQ(RecordingControl::destroyed - before, kMaxSkinControls);
}

TEST(Registration, ANewControlIsEnabledVisibleAndQuiet) {
  SkinContext context{};
  SkinSurface owner(&context, testing::Instance());
  Log log;
  const std::string longText(100, 'h');
  auto* control = new RecordingControl(&context, &log, "c", 0, longText.c_str());
  EXPECT_TRUE(control->enabled);
  EXPECT_TRUE(control->visible);
  EXPECT_FALSE(control->erased);
  EXPECT_EQ(control->statusState, StatusPart::None);
  EXPECT_EQ(control->notifyId, 0);
  EXPECT_EQ(std::string(control->statusText), std::string(79, 'h')) << "cut to the buffer";
  EXPECT_EQ(control->GetValue(), 0);
  auto* quiet = new RecordingControl(&context, &log, "q", 0, nullptr);
  EXPECT_STREQ(quiet->statusText, "");
}

// ---- SetEnabled and Redraw ----------------------------------------------------

class ControlWindowTest : public ::testing::Test {
 protected:
  SkinWindow window_;
  Log log_;
  RecordingControl* control_ = new RecordingControl(&window_.context(), &log_, "c");
};

TEST_F(ControlWindowTest, HidingErasesOnceAndShowingDrawsAgain) {
  window_.context().currentDC = nullptr;
  control_->SetEnabled(false);
  EXPECT_EQ(log_, Log{"c draw"}) << "drawn while hidden: it erases itself";
  EXPECT_FALSE(control_->enabled);
  EXPECT_FALSE(control_->visible);
  EXPECT_TRUE(control_->erased);

  plat::trace::Start();
  control_->SetEnabled(false);
  control_->Redraw();
  EXPECT_TRUE(plat::trace::Stop().empty()) << "erased already: no drawing-context traffic";
  EXPECT_EQ(log_.size(), 1u);

  control_->SetEnabled(true);
  EXPECT_EQ(log_, (Log{"c draw", "c draw"}));
  EXPECT_FALSE(control_->erased);
  EXPECT_TRUE(control_->enabled);
  EXPECT_TRUE(control_->visible);
  control_->SetEnabled(true);
  EXPECT_EQ(log_.size(), 3u) << "a visible control redraws every time";
}

TEST_F(ControlWindowTest, RedrawBorrowsAPreparedWindowContextOnlyWhenNoneIsCurrent) {
  plat::trace::Start();
  control_->Redraw();
  Log trace = plat::trace::Stop();
  ASSERT_NE(control_->dcAtDraw, nullptr);
  const std::string dc = HexHandle(control_->dcAtDraw);
  EXPECT_EQ(CallsNamed(trace, "GetDC"), Log{"GetDC(" + HexHandle(window_.handle()) + ")"});
  EXPECT_EQ(CallsNamed(trace, "SelectObject"), Log{"SelectObject(" + dc + ", " + HexHandle(NormalFont) + ")"});
  EXPECT_EQ(CallsNamed(trace, "SetBkMode"), Log{"SetBkMode(" + dc + ", 1)"});
  EXPECT_EQ(CallsNamed(trace, "ReleaseDC"), Log{"ReleaseDC(" + HexHandle(window_.handle()) + ", " + dc + ")"});

  window_.context().currentDC = window_.WindowDC();
  plat::trace::Start();
  control_->Redraw();
  trace = plat::trace::Stop();
  window_.context().currentDC = nullptr;
  EXPECT_EQ(control_->dcAtDraw, window_.WindowDC());
  EXPECT_EQ(CountCalls(trace, {"GetDC", "ReleaseDC", "SelectObject", "SetBkMode"}), 0);
}

// ---- The status line ------------------------------------------------------------

struct StatusCase {
  const char* text;
  int state;
  const char* shown;  // null: nothing drawn at all
};

void PrintTo(const StatusCase& value, std::ostream* out) { *out << "\"" << value.text << "\" in state " << value.state; }

class StatusTextTest : public ::testing::TestWithParam<StatusCase> {
 protected:
  SkinWindow window_;
  Log log_;
};

TEST_P(StatusTextTest, ShowsThePartOfTheHintThatTheStateChooses) {
  const StatusCase& status = GetParam();
  auto* control = new RecordingControl(&window_.context(), &log_, "c", 0, status.text);
  window_.context().currentDC = window_.WindowDC();
  plat::trace::Start();
  control->ShowStatus(static_cast<StatusPart>(status.state));
  const Log texts = CallsNamed(plat::trace::Stop(), "TextOutA");
  window_.context().currentDC = nullptr;
  if (status.shown) {
    ASSERT_EQ(texts.size(), 1u);
    const std::string expected = ", 20, 273, \"" + std::string(status.shown) + "\", " +
                                 std::to_string(std::string(status.shown).size()) + ")";
    EXPECT_NE(texts[0].find(expected), std::string::npos) << texts[0];
  } else {
    EXPECT_TRUE(texts.empty());
  }
  EXPECT_EQ(static_cast<int>(control->statusState), status.state);
}

INSTANTIATE_TEST_SUITE_P(Hints, StatusTextTest,
                         ::testing::Values(StatusCase{"Click@Here", 1, "Click"}, StatusCase{"Click@Here", 2, "Here"},
                                           StatusCase{"Whole", 1, "Whole"}, StatusCase{"Whole", 2, ""},
                                           StatusCase{"a@b@c", 2, "b@c"}, StatusCase{"@tail", 1, ""},
                                           StatusCase{"Click@Here", 3, nullptr}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                           char prefix[32];
                           std::snprintf(prefix, sizeof prefix, "Case%uState%d", static_cast<unsigned>(info.index),
                                         info.param.state);
                           std::string name = prefix;
                           for (const char* p = info.param.text; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

TEST_F(ControlWindowTest, TheLineChangesOnlyWhenThisControlsStateDoes) {
  auto* hinted = new RecordingControl(&window_.context(), &log_, "h", 0, "Hint");
  window_.context().currentDC = window_.WindowDC();
  const auto drawsOnLine = [&](RecordingControl* control, StatusPart part) {
    plat::trace::Start();
    control->ShowStatus(part);
    return CountCalls(plat::trace::Stop(), {"BitBlt", "TextOutA", "SetTextColor"});
  };
  EXPECT_EQ(drawsOnLine(hinted, StatusPart::None), 0) << "nothing without a hint shown: the line is left alone";
  EXPECT_GT(drawsOnLine(hinted, StatusPart::BeforeAt), 0);
  EXPECT_FALSE(window_.StatusLineIsEmpty());
  EXPECT_EQ(drawsOnLine(hinted, StatusPart::BeforeAt), 0) << "shown already";
  EXPECT_EQ(drawsOnLine(control_, StatusPart::BeforeAt), 0) << "an empty hint never touches the line";
  EXPECT_EQ(control_->statusState, StatusPart::None);
  EXPECT_GT(drawsOnLine(hinted, StatusPart::None), 0);
  EXPECT_TRUE(window_.StatusLineIsEmpty());
  window_.context().currentDC = nullptr;
}

TEST_F(ControlWindowTest, TheHintIsDrawnInTheStatusColourOnTheBackground) {
  auto* hinted = new RecordingControl(&window_.context(), &log_, "h", 0, "Hint text");
  window_.context().currentDC = window_.WindowDC();
  hinted->ShowStatus(StatusPart::BeforeAt);
  window_.context().currentDC = nullptr;
  // Text may be smoothed: its pixels lie between the background and white.
  int white = 0;
  int darker = 0;
  const plat::Rect& line = SkinWindow::kStatusLine;
  for (int y = line.top; y < line.bottom; ++y) {
    for (int x = line.left; x < line.right; ++x) {
      const plat::Colour pixel = plat::GetPixel(window_.WindowDC(), x, y);
      const plat::Colour background = window_.BackgroundAt(x, y);
      white += pixel == 0xFFFFFF;
      for (int shift : {0, 8, 16}) darker += ((pixel >> shift) & 0xFF) < ((background >> shift) & 0xFF);
    }
  }
  EXPECT_GT(white, 20);
  EXPECT_EQ(darker, 0) << "text pixels are white or lighter than the background";
  EXPECT_EQ(plat::GetPixel(window_.WindowDC(), 300, 292), window_.BackgroundAt(300, 0))
      << "the line's last row, below the background, shows its first row";
}

TEST(StatusLine, MovingOntoAnEarlierControlLeavesTheLineEmptyWhileThePointerStays) {
  SkinWindow window;
  // Registered first, so it sees every message before the begin button.
  new SkinButton(&window.context(), {.position = {437, 271, 437, 271},
                                     .normalId = 203,
                                     .pressedId = 203,
                                     .notifyId = 2,
                                     .statusText = "Click to exit"});
  new SkinButton(&window.context(), {.position = {375, 271, 375, 271},
                                     .normalId = 219,
                                     .pressedId = 219,
                                     .notifyId = 219,
                                     .statusText = "Click to begin"});
  window.Mouse(plat::WM_MOUSEMOVE, 400, 280);
  EXPECT_FALSE(window.StatusLineIsEmpty()) << "the begin button's hint";
  window.Mouse(plat::WM_MOUSEMOVE, 460, 280);
  EXPECT_TRUE(window.StatusLineIsEmpty()) << "exit drew its hint, then begin cleared the line";
  window.Mouse(plat::WM_MOUSEMOVE, 462, 281);
  EXPECT_TRUE(window.StatusLineIsEmpty()) << "exit's hint counts as shown";
  window.Mouse(plat::WM_MOUSEMOVE, 100, 100);
  window.Mouse(plat::WM_MOUSEMOVE, 460, 280);
  EXPECT_FALSE(window.StatusLineIsEmpty());
}

// ---- Geometry ----------------------------------------------------------------------

struct HitCase {
  int x, y;
  bool inside;
};

void PrintTo(const HitCase& value, std::ostream* out) { *out << "(" << value.x << ", " << value.y << ")"; }

class HitTestTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTest, AllFourEdgesAreInside) {
  EXPECT_EQ(SkinControl::HitTest(10, 20, 30, 40, plat::MakeLParam(GetParam().x, GetParam().y)), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTestTest,
                         ::testing::Values(HitCase{10, 20, true}, HitCase{30, 40, true}, HitCase{20, 30, true},
                                           HitCase{9, 30, false}, HitCase{31, 30, false}, HitCase{20, 19, false},
                                           HitCase{20, 41, false}, HitCase{30, 41, false},
                                           HitCase{-1, 30, false},     // left of the window: 65535
                                           HitCase{20, -5, false}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           const HitCase& hit = info.param;
                           char name[32];  // a negative coordinate is named with an "m"
                           std::snprintf(name, sizeof name, "X%s%dY%s%d", hit.x < 0 ? "m" : "", std::abs(hit.x),
                                         hit.y < 0 ? "m" : "", std::abs(hit.y));
                           return std::string(name);
                         });

TEST(MakeRect, CutsEachValueToSixteenSignedBits) {
  EXPECT_EQ(MakeRect(65535, 5, 10, 10), (plat::Rect{-1, 5, 9, 15}));
  EXPECT_EQ(MakeRect(375, 271, 0, 0), (plat::Rect{375, 271, 375, 271}));
  EXPECT_EQ(MakeRect(0x12345, 0x1FFFF, 2, 0x10003), (plat::Rect{0x2345, -1, 0x2347, 2}));
  EXPECT_EQ(MakeRect(-20, 32768, 40, -1), (plat::Rect{-20, -32768, 20, -32769}));
}

}  // namespace
}  // namespace skin
