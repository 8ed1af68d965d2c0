// The window's layout arithmetic: the positions are written out here, not
// taken from the program, since the window, the end-to-end scripts (through
// the window-facts tool) and the screenshot masks all place things by it.
#include <gtest/gtest.h>

#include "app/window_layout.h"

namespace {

using app::ClientSize;
using app::ComputeLayout;
using app::WindowLayout;

TEST(WindowLayout, TheBackgroundsOwnSizePlacesEveryPart) {
  const WindowLayout layout = ComputeLayout(500, 292);
  EXPECT_EQ(layout.margin, 16);
  EXPECT_EQ(layout.prompt.x, 20);
  EXPECT_EQ(layout.prompt.y, 206);
  EXPECT_EQ(layout.folderList, (plat::Placement{16, 232, 469, 10}));
  EXPECT_EQ(layout.statusRect, (plat::Rect{20, 273, 355, 293}));
  EXPECT_EQ(layout.buttonsTop, 271);
  EXPECT_EQ(layout.exitLeft, 437);
  EXPECT_EQ(layout.beginLeft, 375);
  EXPECT_EQ(layout.finishLeft, 435);
  EXPECT_EQ(layout.webLink.x, 300);
  EXPECT_EQ(layout.webLink.y, 20);
  EXPECT_EQ(layout.picture.x, 6);
  EXPECT_EQ(layout.picture.y, 6);
  EXPECT_EQ(layout.checkBox, (plat::Placement{290, 100, 310, 112}));
  EXPECT_EQ(layout.finishedX, 274);
  EXPECT_EQ(layout.finishedLineY[0], 100);
  EXPECT_EQ(layout.finishedLineY[1], 116);
  EXPECT_EQ(layout.finishedLineY[2], 132);
}

// The bottom row and the buttons follow the background's lower and right
// edges; what sits in its upper part stays where the artwork has room for it.
TEST(WindowLayout, ALargerBackgroundMovesOnlyTheEdgeBoundParts) {
  const WindowLayout small = ComputeLayout(500, 292);
  const WindowLayout large = ComputeLayout(600, 392);
  EXPECT_EQ(large.prompt.y - small.prompt.y, 100);
  EXPECT_EQ(large.folderList, (plat::Placement{16, 332, 569, 10}));
  EXPECT_EQ(large.statusRect, (plat::Rect{20, 373, 455, 393}));
  EXPECT_EQ(large.buttonsTop - small.buttonsTop, 100);
  EXPECT_EQ(large.exitLeft - small.exitLeft, 100);
  EXPECT_EQ(large.beginLeft - small.beginLeft, 100);
  EXPECT_EQ(large.finishLeft - small.finishLeft, 100);
  EXPECT_EQ(large.webLink.x, small.webLink.x);
  EXPECT_EQ(large.checkBox, small.checkBox);
  EXPECT_EQ(large.finishedX, small.finishedX);
  EXPECT_EQ(large.finishedLineY[2], small.finishedLineY[2]);
}

struct SizeCase {
  int backgroundWidth;
  int backgroundHeight;
  ClientSize expected;
};

class ClientSizeFor : public ::testing::TestWithParam<SizeCase> {};

// Each side falls back on its own: a background that measured nothing in
// one direction still gives its other side.
TEST_P(ClientSizeFor, TakesTheBackgroundsSizeElseTheOneItIsDrawnFor) {
  const SizeCase c = GetParam();
  const ClientSize size = app::ClientSizeFor(c.backgroundWidth, c.backgroundHeight);
  EXPECT_EQ(size.width, c.expected.width);
  EXPECT_EQ(size.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClientSizeFor,
                         ::testing::Values(SizeCase{500, 292, {500, 292}}, SizeCase{640, 480, {640, 480}},
                                           SizeCase{0, 0, {500, 292}}, SizeCase{-1, 300, {500, 300}},
                                           SizeCase{1, 0, {1, 292}}));

}  // namespace
