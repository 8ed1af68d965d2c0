// The push button in a real window fed with posted mouse messages: pressed
// and normal looks pixel by pixel, the notification read from the window's
// queue, the exclusive hit test at the edges, hiding, direct drawing and
// captions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/testing/test_window.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "skin/skin_button.h"
#include "skin/skin_objects.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::CountCalls;
using testing::PixelsAre;
using testing::SkinWindow;

using Log = std::vector<std::string>;
using Ids = std::vector<plat::WPARAM>;

class ButtonTest : public ::testing::Test {
 protected:
  // A button, painted once with the whole window.
  SkinButton* MakeButton(int normalId, int pressedId, int notifyId, int x = 375, int y = 271) {
    auto* button = new SkinButton(&window_.context(), {.position = plat::Rect{x, y, x, y},
                                                       .normalId = normalId,
                                                       .pressedId = pressedId,
                                                       .notifyId = notifyId,
                                                       .statusText = "Click here"});
    window_.Repaint({0, 0, 500, 293});
    return button;
  }

  // Whether the window shows the button's look at the offset over the
  // background, in the button's whole rectangle.
  ::testing::AssertionResult Shows(const SkinButton& button, const SkinBitmap& look, int offset) {
    const plat::Rect& r = button.rect;
    return PixelsAre(window_.WindowDC(), r.left, r.top, r.right, r.bottom, [&](int x, int y) {
      const int sx = x - button.x - offset;
      const int sy = y - button.y - offset;
      if (sx >= 0 && sy >= 0 && sx < look.width && sy < look.height) {
        const plat::Colour colour = plat::GetPixel(look.memoryDC, sx, sy);
        if (colour != TransparentColour) return colour;
      }
      return window_.BackgroundAt(x, y);
    });
  }
  ::testing::AssertionResult ShowsNormal(const SkinButton& button) { return Shows(button, *button.normalBitmap, 0); }
  ::testing::AssertionResult ShowsPressed(const SkinButton& button) {
    return Shows(button, *button.pressedBitmap, button.pressOffset);
  }

  SkinWindow window_;
};

TEST_F(ButtonTest, TakesItsSizeFromTheBitmapAndOnePixelMoreForEqualIds) {
  const SkinButton* same = MakeButton(219, 219, 219);
  EXPECT_EQ(same->rect, (plat::Rect{375, 271, 436, 291}));
  EXPECT_EQ(same->pressOffset, 1);
  EXPECT_EQ(same->normalBitmap->memoryDC, same->pressedBitmap->memoryDC) << "one cached bitmap, two holders";
  const SkinButton* differing = MakeButton(203, 219, 2, 100, 50);
  EXPECT_EQ(differing->rect, (plat::Rect{100, 50, 158, 69}));
  EXPECT_EQ(differing->pressOffset, 0);
  const SkinButton* none = new SkinButton(&window_.context(), {.position = plat::Rect{5, 6, 25, 16}});
  EXPECT_EQ(none->normalBitmap, nullptr);
  EXPECT_EQ(none->rect, (plat::Rect{5, 6, 26, 17})) << "keeps the rectangle it was given, plus the press offset";
}

TEST_F(ButtonTest, AClickShowsThePressedLookAndPostsOneNotificationOnRelease) {
  SkinButton* button = MakeButton(219, 219, 219);
  ASSERT_TRUE(ShowsNormal(*button));
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Pressed);
  EXPECT_TRUE(ShowsPressed(*button)) << "the same picture one pixel right and down";
  EXPECT_EQ(window_.TakeNotifications(), Ids{}) << "nothing before the release";

  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.answers().back(), 1) << "the release is taken";
  EXPECT_EQ(window_.TakeNotifications(), Ids{219});
  EXPECT_EQ(button->pressState, SkinButton::PressState::Clicked);
  EXPECT_TRUE(ShowsNormal(*button));

  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.answers().back(), 0);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle);
  EXPECT_EQ(window_.TakeNotifications(), Ids{}) << "one notification per click";
}

TEST_F(ButtonTest, PressLeaveReenterAndReleaseIsNoClick) {
  SkinButton* button = MakeButton(219, 219, 219);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  window_.Mouse(plat::WM_MOUSEMOVE, 300, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle);
  EXPECT_TRUE(ShowsNormal(*button)) << "leaving cancels the press";
  window_.Mouse(plat::WM_MOUSEMOVE, 400, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle) << "coming back does not press again";
  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.answers().back(), 0);
  EXPECT_EQ(window_.TakeNotifications(), Ids{});
  EXPECT_TRUE(ShowsNormal(*button));
}

TEST_F(ButtonTest, APressHoldsTheMouseCaptureUntilItEnds) {
  SkinButton* button = MakeButton(219, 219, 219);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  EXPECT_EQ(plat::GetCapture(), window_.handle()) << "the release reaches the button wherever it happens";
  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(plat::GetCapture(), nullptr) << "given back on the release";
  EXPECT_EQ(window_.TakeNotifications(), Ids{219});

  // Dragged out of the window (the capture brings the move, at a negative
  // position) and released out there: no click, the normal look.
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  window_.Mouse(plat::WM_MOUSEMOVE, -30, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle);
  EXPECT_TRUE(ShowsNormal(*button));
  EXPECT_EQ(plat::GetCapture(), nullptr) << "given back when the press is cancelled";
  window_.Mouse(plat::WM_LBUTTONUP, -30, 280);
  EXPECT_EQ(window_.TakeNotifications(), Ids{});
  EXPECT_FALSE(plat::GetCapture());
}

TEST_F(ButtonTest, LosingTheCaptureToAnotherWindowEndsThePressWithoutAClick) {
  SkinButton* button = MakeButton(219, 219, 219);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  ASSERT_TRUE(ShowsPressed(*button));
  plat::testing::TestWindow other(20, 20, 700, 40);
  plat::SetCapture(other.handle());  // sends WM_CAPTURECHANGED to the button's window
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle);
  EXPECT_TRUE(ShowsNormal(*button)) << "not left drawn pressed";
  plat::ReleaseCapture();
  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.TakeNotifications(), Ids{});
}

TEST_F(ButtonTest, WithoutANotifyIdTheClickIsTakenButPostsNothing) {
  SkinButton* button = MakeButton(219, 219, 0);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  EXPECT_TRUE(ShowsPressed(*button));
  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.answers().back(), 1);
  EXPECT_EQ(window_.TakeNotifications(), Ids{});
}

TEST_F(ButtonTest, AButtonMissingALookNeverShowsAPressButStillNotifies) {
  SkinButton* button = MakeButton(219, 0, 7);
  window_.Fill(button->rect, testing::kSentinel);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  EXPECT_TRUE(PixelsAre(window_.WindowDC(), 375, 271, 435, 290, [](int, int) { return testing::kSentinel; }))
      << "nothing is drawn";
  window_.Mouse(plat::WM_LBUTTONUP, 400, 280);
  EXPECT_EQ(window_.TakeNotifications(), Ids{7});
}

TEST_F(ButtonTest, PaintingWhilePressedShowsTheNormalLook) {
  SkinButton* button = MakeButton(219, 219, 219);
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  ASSERT_TRUE(ShowsPressed(*button));
  window_.Repaint({0, 0, 500, 293});
  EXPECT_TRUE(ShowsNormal(*button));
  EXPECT_EQ(button->pressState, SkinButton::PressState::Pressed);
}

struct EdgeCase {
  int x, y;
  bool sameIds;       // inside when both looks are bitmap 219
  bool differentIds;  // inside when the pressed look is another bitmap
};

void PrintTo(const EdgeCase& value, std::ostream* out) { *out << "(" << value.x << ", " << value.y << ")"; }

class ButtonEdgeTest : public ButtonTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ButtonEdgeTest, EveryEdgeOfTheRectangleIsOutside) {
  const EdgeCase& edge = GetParam();
  const plat::LPARAM point = plat::MakeLParam(edge.x, edge.y);
  EXPECT_EQ(MakeButton(219, 219, 219)->HitTestInner(point), edge.sameIds);
  EXPECT_EQ(MakeButton(219, 220, 219)->HitTestInner(point), edge.differentIds);
}

// The button stands at (375, 271); bitmap 219 is 60 x 19.
INSTANTIATE_TEST_SUITE_P(Points, ButtonEdgeTest,
                         ::testing::Values(EdgeCase{375, 280, false, false}, EdgeCase{376, 280, true, true},
                                           EdgeCase{434, 280, true, true}, EdgeCase{435, 280, true, false},
                                           EdgeCase{436, 280, false, false}, EdgeCase{400, 271, false, false},
                                           EdgeCase{400, 272, true, true}, EdgeCase{400, 289, true, true},
                                           EdgeCase{400, 290, true, false}, EdgeCase{400, 291, false, false},
                                           EdgeCase{-1, 280, false, false}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           const EdgeCase& edge = info.param;
                           char name[32];  // a negative x is named with an "m"
                           std::snprintf(name, sizeof name, "X%s%dY%d", edge.x < 0 ? "m" : "", std::abs(edge.x), edge.y);
                           return std::string(name);
                         });

TEST_F(ButtonTest, APressOnTheFirstColumnIsOutside) {
  SkinButton* button = MakeButton(219, 219, 219);
  window_.Mouse(plat::WM_LBUTTONDOWN, 375, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle);
  window_.Mouse(plat::WM_LBUTTONDOWN, 435, 289);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Pressed) << "the last pixel of the shifted look is inside";
}

TEST_F(ButtonTest, HidingErasesTheButtonOnceAndShowingDrawsItAgain) {
  SkinButton* button = MakeButton(219, 219, 219);
  button->SetEnabled(false);
  const plat::Rect r = button->rect;
  EXPECT_TRUE(PixelsAre(window_.WindowDC(), r.left, r.top, r.right, r.bottom,
                        [&](int x, int y) { return window_.BackgroundAt(x, y); }));
  window_.Fill(r, testing::kSentinel);
  button->SetEnabled(false);
  EXPECT_TRUE(PixelsAre(window_.WindowDC(), r.left, r.top, r.right, r.bottom, [](int, int) { return testing::kSentinel; }))
      << "erased once only";
  window_.Mouse(plat::WM_LBUTTONDOWN, 400, 280);
  EXPECT_EQ(button->pressState, SkinButton::PressState::Idle) << "a hidden button takes no mouse";
  button->SetEnabled(true);
  EXPECT_TRUE(ShowsNormal(*button));
}

TEST_F(ButtonTest, DirectDrawPutsTheLookStraightIntoTheWindowFromTheCentreOut) {
  SkinButton* button = MakeButton(219, 219, 219);
  button->directDraw = true;
  window_.Fill(button->rect, testing::kSentinel);
  window_.context().currentDC = window_.WindowDC();
  plat::trace::Start();
  button->Redraw();
  const Log trace = plat::trace::Stop();
  window_.context().currentDC = nullptr;
  EXPECT_TRUE(CallsNamed(trace, "BitBlt").empty()) << "no back buffer";
  EXPECT_TRUE(CallsNamed(trace, "SetPixelV").empty());
  const Log writes = CallsNamed(trace, "SetPixel");
  ASSERT_FALSE(writes.empty());
  EXPECT_NE(writes.front().find(", 405, 271, "), std::string::npos) << "column 30 first: " << writes.front();
  const SkinBitmap& look = *button->normalBitmap;
  const plat::Rect& r = button->rect;
  EXPECT_TRUE(PixelsAre(window_.WindowDC(), r.left, r.top, r.right, r.bottom, [&](int x, int y) {
    const int sx = x - 375;
    const int sy = y - 271;
    if (sx < 60 && sy < 19) {
      const plat::Colour colour = plat::GetPixel(look.memoryDC, sx, sy);
      if (colour != TransparentColour) return colour;
    }
    return testing::kSentinel;
  })) << "white corners leave the window as it was";
}

TEST_F(ButtonTest, TheAllWhitePictureLeavesTheWindowUnchanged) {
  SkinButton* picture = MakeButton(213, 213, 1, 6, 6);
  picture->directDraw = true;
  window_.Fill(picture->rect, testing::kSentinel);
  picture->Redraw();
  EXPECT_TRUE(PixelsAre(window_.WindowDC(), 6, 6, 47, 47, [](int, int) { return testing::kSentinel; }));
}

TEST_F(ButtonTest, ACaptionIsComposedOverTheBackgroundEvenWhenHidden) {
  auto* button = new SkinButton(&window_.context(), {.position = plat::Rect{100, 100, 100, 100},
                                                     .normalId = 219,
                                                     .pressedId = 219,
                                                     .notifyId = 5,
                                                     .statusText = "Hint",
                                                     .caption = "Go",
                                                     .captionPlacement = plat::Placement{0, 25, 40, 14}});
  EXPECT_EQ(button->captionRect, (plat::Rect{100, 125, 140, 139}));
  for (const bool visible : {true, false}) {
    button->visible = visible;
    window_.context().currentDC = window_.WindowDC();
    plat::trace::Start();
    button->Redraw();
    const Log texts = CallsNamed(plat::trace::Stop(), "TextOutA");
    window_.context().currentDC = nullptr;
    ASSERT_EQ(texts.size(), 1u) << "visible " << visible;
    EXPECT_NE(texts[0].find(", 100, 125, \"Go\", 2)"), std::string::npos) << texts[0];
  }
}

TEST_F(ButtonTest, TheDestructorReleasesBothLooks) {
  SkinButton* button = MakeButton(220, 220, 2);
  int slot = -1;
  for (int i = 0; i < kBitmapCacheSlots; ++i) {
    if (TheBitmapCache.refCounts[i] != 0 && TheBitmapCache.keys[i] == 220) slot = i;
  }
  ASSERT_GE(slot, 0);
  EXPECT_EQ(TheBitmapCache.refCounts[slot], 2);
  // The table owns the button; deleting it by hand here stands for the
  // surface's teardown, so the table forgets it first.
  ASSERT_EQ(window_.context().controls[window_.context().controlCount - 1], button);
  --window_.context().controlCount;
  delete button;
  EXPECT_EQ(TheBitmapCache.refCounts[slot], 0);
}

}  // namespace
}  // namespace skin
