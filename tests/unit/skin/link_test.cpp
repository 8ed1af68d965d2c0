// The web link in a real skinned window: its colours across a click and the
// next paint, the extent it measures when drawn, the hand cursor and hint
// over it, and the notification on the press.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "skin/skin_link.h"
#include "skin/skin_objects.h"
#include "skin_test_support.h"
#include "value_control_window.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::CountCalls;
using testing::HexHandle;
using testing::ControlWindow;
using Trace = std::vector<std::string>;
using Posts = std::vector<plat::WPARAM>;

constexpr int kLeft = 40;
constexpr int kTop = 60;
constexpr char kAddress[] = "http://www.quillmar.invalid/filters/";

class LinkTest : public ::testing::Test {
 protected:
  SkinLink* MakeLink(int notifyId = 1029, const char* label = kAddress) {
    return new SkinLink(&window_.context, plat::Point{kLeft, kTop}, label, notifyId, "Visit the maker's web site");
  }

  // The label's extent in the underlined font, as the link should measure it.
  plat::Size Extent(const char* label) {
    const plat::HDC dc = plat::GetDC(window_.handle());
    const plat::HGDIOBJ kept = plat::SelectObject(dc, UnderlineFont);
    plat::Size size{};
    plat::GetTextExtentPoint32A(dc, label, static_cast<int>(std::strlen(label)), &size);
    plat::SelectObject(dc, kept);
    plat::ReleaseDC(window_.handle(), dc);
    return size;
  }

  ControlWindow window_;
};

TEST_F(LinkTest, BlueUntilClickedAndPurpleFromTheNextPaintOn) {
  SkinLink* link = MakeLink();
  window_.Repaint();
  const plat::Rect text = link->rect;
  ASSERT_GT(text.right, text.left);
  // The underline alone gives a run of pixels in the link's exact colour.
  EXPECT_GE(window_.CountColour(text, kLinkColour), text.right - text.left - 2);
  EXPECT_EQ(window_.CountColour(text, kVisitedLinkColour), 0);

  plat::trace::Start();
  EXPECT_EQ(window_.Dispatch(plat::WM_LBUTTONDOWN, kLeft + 3, kTop + 3), 1);
  const Trace click = plat::trace::Stop();
  EXPECT_TRUE(link->visited);
  EXPECT_EQ(CountCalls(click, {"TextOutA", "BitBlt", "SetPixelV", "SetTextColor"}), 0) << "the click draws nothing";
  EXPECT_EQ(window_.CountColour(text, kVisitedLinkColour), 0);

  window_.Repaint();
  EXPECT_EQ(window_.CountColour(text, kLinkColour), 0);
  EXPECT_GE(window_.CountColour(text, kVisitedLinkColour), text.right - text.left - 2);
}

TEST_F(LinkTest, DrawMeasuresTheTextAndLeavesTheContextAsItFoundIt) {
  SkinLink* link = MakeLink();
  EXPECT_EQ(link->rect, (plat::Rect{kLeft, kTop, kLeft, kTop}));

  const plat::HDC dc = plat::GetDC(window_.handle());
  plat::SetTextColor(dc, 0x123456);
  plat::trace::Start();
  link->Draw(dc);
  const Trace trace = plat::trace::Stop();
  const plat::Colour after = plat::GetTextColor(dc);
  plat::ReleaseDC(window_.handle(), dc);

  const plat::Size size = Extent(kAddress);
  EXPECT_EQ(link->rect, (plat::Rect{kLeft, kTop, kLeft + size.cx, kTop + size.cy}));
  EXPECT_EQ(after, 0u) << "text colour back to black";
  EXPECT_EQ(CallsNamed(trace, "TextOutA"),
            Trace{"TextOutA(" + HexHandle(dc) + ", 40, 60, \"" + kAddress + "\", " +
                  std::to_string(std::strlen(kAddress)) + ")"});
  const Trace selects = CallsNamed(trace, "SelectObject");
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_EQ(selects[0], "SelectObject(" + HexHandle(dc) + ", " + HexHandle(UnderlineFont) + ")");
  EXPECT_EQ(selects[1].find(HexHandle(UnderlineFont)), std::string::npos) << "the kept font goes back";
}

TEST_F(LinkTest, ALabelOfMoreThan59CharactersKeeps59) {
  const std::string longLabel(80, 'w');
  SkinLink* link = MakeLink(1029, longLabel.c_str());
  EXPECT_EQ(std::string(link->label), longLabel.substr(0, 59));
}

// Where a position lies: from the text's corner (left, top) or from its far
// edge (left + text width, top + text height), plus an offset.
enum Edge { kNear, kFar };

struct HitCase {
  const char* name;
  bool drawn;
  Edge edgeX;
  int dx;
  Edge edgeY;
  int dy;
  int expected;
};
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class LinkHitTest : public LinkTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(LinkHitTest, TheTextsExtentAnswersWithAllEdgesInside) {
  const HitCase& hit = GetParam();
  MakeLink();
  if (hit.drawn) window_.Repaint();
  const plat::Size size = Extent(kAddress);
  const int x = kLeft + (hit.edgeX == kFar ? size.cx : 0) + hit.dx;
  const int y = kTop + (hit.edgeY == kFar ? size.cy : 0) + hit.dy;
  EXPECT_EQ(window_.Dispatch(plat::WM_MOUSEMOVE, x, y), hit.expected)
      << "at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LinkHitTest,
    ::testing::Values(HitCase{"UndrawnCorner", false, kNear, 0, kNear, 0, 1},
                      HitCase{"UndrawnRightOfCorner", false, kNear, 1, kNear, 0, 0},
                      HitCase{"UndrawnBelowCorner", false, kNear, 0, kNear, 1, 0},
                      HitCase{"UndrawnFarCorner", false, kFar, 0, kFar, 0, 0},
                      HitCase{"DrawnCorner", true, kNear, 0, kNear, 0, 1},
                      HitCase{"DrawnInside", true, kNear, 5, kNear, 5, 1},
                      HitCase{"DrawnFarCorner", true, kFar, 0, kFar, 0, 1},
                      HitCase{"DrawnPastRight", true, kFar, 1, kNear, 0, 0},
                      HitCase{"DrawnPastBottom", true, kNear, 0, kFar, 1, 0},
                      HitCase{"DrawnLeftOf", true, kNear, -1, kNear, 0, 0},
                      HitCase{"DrawnAbove", true, kNear, 0, kNear, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, OverTheLinkTheHandAndTheHintShowAndTheMoveIsTaken) {
  SkinLink* link = MakeLink();
  window_.Repaint();
  plat::trace::Start();
  EXPECT_EQ(window_.Dispatch(plat::WM_MOUSEMOVE, kLeft + 2, kTop + 2), 1);
  const Trace inside = plat::trace::Stop();
  EXPECT_EQ(CallsNamed(inside, "SetCursor"), Trace{"SetCursor(" + HexHandle(HandCursor) + ")"});
  EXPECT_EQ(link->statusState, StatusPart::BeforeAt);

  plat::trace::Start();
  EXPECT_EQ(window_.Dispatch(plat::WM_MOUSEMOVE, kLeft - 5, kTop + 2), 0);
  const Trace outside = plat::trace::Stop();
  EXPECT_TRUE(CallsNamed(outside, "SetCursor").empty());
  EXPECT_EQ(link->statusState, StatusPart::None);
}

struct PressCase {
  const char* name;
  int notifyId;
  plat::UINT message;
  bool inside;
  int expectedResult;
  bool expectedVisited;
  Posts expectedPosts;
};
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class LinkPressTest : public LinkTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LinkPressTest, ThePressNotifiesAtOnceAndNothingElseDoes) {
  const PressCase& press = GetParam();
  SkinLink* link = MakeLink(press.notifyId);
  window_.Repaint();
  const int x = press.inside ? kLeft + 4 : kLeft - 4;
  EXPECT_EQ(window_.Dispatch(press.message, x, kTop + 4), press.expectedResult);
  EXPECT_EQ(link->visited, press.expectedVisited);
  EXPECT_EQ(window_.Posted(), press.expectedPosts);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, LinkPressTest,
    ::testing::Values(PressCase{"LeftPressInside", 1029, plat::WM_LBUTTONDOWN, true, 1, true, {1029}},
                      PressCase{"LeftPressWithoutNotifyId", 0, plat::WM_LBUTTONDOWN, true, 1, true, {}},
                      PressCase{"LeftPressOutside", 1029, plat::WM_LBUTTONDOWN, false, 0, false, {}},
                      PressCase{"LeftRelease", 1029, plat::WM_LBUTTONUP, true, 0, false, {}},
                      PressCase{"RightPress", 1029, plat::WM_RBUTTONDOWN, true, 0, false, {}},
                      PressCase{"DoubleClick", 1029, plat::WM_LBUTTONDBLCLK, true, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, EveryClickNotifiesAgainAndTheLinkStaysVisited) {
  SkinLink* link = MakeLink();
  window_.Repaint();
  for (int click = 0; click < 2; ++click) {
    EXPECT_EQ(window_.Dispatch(plat::WM_LBUTTONDOWN, kLeft + 4, kTop + 4), 1);
    EXPECT_EQ(window_.Dispatch(plat::WM_LBUTTONUP, kLeft + 4, kTop + 4), 0);
    EXPECT_EQ(window_.Posted(), Posts{1029}) << "click " << click;
    EXPECT_TRUE(link->visited);
  }
}

}  // namespace
}  // namespace skin
