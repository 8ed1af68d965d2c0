// The blitters on memory drawing contexts, with small source bitmaps whose
// every pixel is known: tiling anchored at the origin, centre-out sprites
// with exact white transparency, frame and cell copies plain, masked and
// transposed, black from a bitmap without a drawing context, and sources
// clipped to the bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::Canvas;
using testing::CallsNamed;
using testing::kSentinel;
using testing::PixelsAre;
using testing::ScreenDC;
using testing::TestSprite;

constexpr plat::Colour kBlack = 0x000000;

// The x of every pixel write of a trace ("SetPixelV(dc, x, y, colour)").
std::vector<int> WrittenColumns(const std::vector<std::string>& trace, const char* call) {
  std::vector<int> columns;
  for (const std::string& line : CallsNamed(trace, call)) {
    unsigned long long dc = 0;
    int x = 0;
    int y = 0;
    std::sscanf(line.c_str() + std::string(call).size() + 1, "%llx, %d, %d", &dc, &x, &y);
    if (columns.empty() || columns.back() != x) columns.push_back(x);
  }
  return columns;
}

// ---- TileBitmap --------------------------------------------------------------

struct TileCase {
  const char* name;
  int left, top, right, bottom;
};

void PrintTo(const TileCase& tile, std::ostream* out) {
  *out << tile.name << " (" << tile.left << ", " << tile.top << ", " << tile.right << ", " << tile.bottom << ")";
}

class TileTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileTest, EveryPixelShowsTheSourceAtItsPositionModuloTheSize) {
  const TileCase& tile = GetParam();
  TestSprite source(7, 5);
  Canvas canvas(40, 30);
  TileBitmap(source.bitmap(), canvas.dc(), tile.left, tile.top, tile.right, tile.bottom);
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 40, 30, [&](int x, int y) {
    const bool inside = x >= std::max(tile.left, 0) && x < tile.right && y >= std::max(tile.top, 0) && y < tile.bottom;
    return inside ? source.At(x % 7, y % 5) : kSentinel;
  }));
}

INSTANTIATE_TEST_SUITE_P(Rectangles, TileTest,
                         ::testing::Values(TileCase{"whole", 0, 0, 40, 30}, TileCase{"inner", 3, 2, 17, 11},
                                           TileCase{"negative", -10, -10, 5, 5},
                                           TileCase{"left of the origin", -20, 4, -1, 9},
                                           TileCase{"beyond the canvas", 33, 26, 100, 100},
                                           TileCase{"empty", 6, 4, 6, 20}, TileCase{"inverted", 10, 10, 5, 5}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

class BackgroundTileTest : public ::testing::Test {
 protected:
  ScreenDC screen_;
  SkinBitmap background_{testing::Instance(), screen_.get(), 222};
  ~BackgroundTileTest() override { background_.Release(); }
  plat::Colour Source(int x, int y) { return plat::GetPixel(background_.memoryDC, x % 500, y % 292); }
};

TEST_F(BackgroundTileTest, StatusLineBelowTheBackgroundWrapsToItsFirstRow) {
  Canvas canvas(500, 300);
  TileBitmap(background_, canvas.dc(), 20, 273, 355, 293);
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 270, 360, 296, [&](int x, int y) {
    const bool inside = x >= 20 && x < 355 && y >= 273 && y < 293;
    return inside ? Source(x, y) : kSentinel;
  }));
  EXPECT_EQ(plat::GetPixel(canvas.dc(), 100, 292), plat::GetPixel(background_.memoryDC, 100, 0));
}

TEST_F(BackgroundTileTest, LargeAreaRepeatsTheBackgroundWithOneBlockCopyPerCell) {
  Canvas canvas(1000, 300);
  plat::trace::Start();
  TileBitmap(background_, canvas.dc(), 0, 0, 1000, 300);
  const std::vector<std::string> trace = plat::trace::Stop();
  EXPECT_EQ(CallsNamed(trace, "BitBlt").size(), 4u) << "2 columns x 2 rows of cells";
  EXPECT_TRUE(CallsNamed(trace, "SetPixelV").empty());
  // Every 7th column and row, so that each cell is sampled at many offsets.
  for (int y = 0; y < 300; y += 7) {
    for (int x = 0; x < 1000; x += 7) {
      ASSERT_EQ(plat::GetPixel(canvas.dc(), x, y), Source(x, y)) << "pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(plat::GetPixel(canvas.dc(), 999, 299), Source(499, 7));
}

// ---- Sprites -------------------------------------------------------------------

struct OrderCase {
  int width;
  std::vector<int> firstColumns;
};

void PrintTo(const OrderCase& value, std::ostream* out) { *out << "width " << value.width; }

class SpriteOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SpriteOrderTest, ColumnsGoFromTheCentreOutwardsEachOnce) {
  const OrderCase& order = GetParam();
  TestSprite sprite(order.width, 2);
  Canvas canvas(60, 10);
  for (const char* call : {"SetPixelV", "SetPixel"}) {
    plat::trace::Start();
    if (std::string(call) == "SetPixelV") {
      DrawSprite(sprite.bitmap(), canvas.dc(), 0, 0, 0, 0);
    } else {
      DrawSpriteDirect(sprite.bitmap(), canvas.dc(), 0, 0, 0, 0);
    }
    const std::vector<std::string> trace = plat::trace::Stop();
    const std::vector<int> columns = WrittenColumns(trace, call);
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(order.width)) << call;
    EXPECT_TRUE(std::equal(order.firstColumns.begin(), order.firstColumns.end(), columns.begin())) << call;
    EXPECT_EQ(std::set<int>(columns.begin(), columns.end()).size(), columns.size()) << call << ": a column twice";
    EXPECT_EQ(CallsNamed(trace, call).size(), static_cast<std::size_t>(order.width * 2)) << call;
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, SpriteOrderTest,
                         ::testing::Values(OrderCase{13, {6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 0, 12}},
                                           OrderCase{40, {20, 19, 21, 18, 22}}, OrderCase{1, {0}},
                                           OrderCase{2, {1, 0}}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

TEST(SpriteOrder, WidthFortyEndsAtTheRightThenTheLeftEdge) {
  TestSprite sprite(40, 1);
  Canvas canvas(40, 1);
  plat::trace::Start();
  DrawSprite(sprite.bitmap(), canvas.dc(), 0, 0, 0, 0);
  const std::vector<int> columns = WrittenColumns(plat::trace::Stop(), "SetPixelV");
  ASSERT_EQ(columns.size(), 40u);
  EXPECT_EQ(columns[38], 39);
  EXPECT_EQ(columns[39], 0);
}

// A 6 x 4 sprite with pure white, one step off white in blue and in red.
plat::Colour SpritePixel(int x, int y) {
  if (x == 1 && y == 1) return 0xFFFFFF;
  if (x == 2 && y == 1) return 0xFEFFFF;
  if (x == 3 && y == 2) return 0xFFFFFE;
  return testing::PatternColour(x, y);
}

TEST(Sprite, OnlyPureWhiteIsLeftOutAndTheShiftAddsToThePosition) {
  TestSprite sprite(6, 4, SpritePixel);
  for (const bool direct : {false, true}) {
    Canvas canvas(20, 12);
    if (direct) {
      DrawSpriteDirect(sprite.bitmap(), canvas.dc(), 5, 3, 2, 1);
    } else {
      DrawSprite(sprite.bitmap(), canvas.dc(), 5, 3, 2, 1);
    }
    EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 20, 12, [](int x, int y) {
      const int sx = x - 7;
      const int sy = y - 4;
      if (sx < 0 || sy < 0 || sx >= 6 || sy >= 4) return kSentinel;
      const plat::Colour colour = SpritePixel(sx, sy);
      return colour == TransparentColour ? kSentinel : colour;
    })) << (direct ? "DrawSpriteDirect" : "DrawSprite");
  }
}

// ---- A bitmap without a drawing context ---------------------------------------

TEST(NullSource, PixelCopiesPaintTheirWholeAreaBlackAndTheTileNothing) {
  SkinBitmap empty;
  empty.width = 4;
  empty.height = 3;
  struct Case {
    const char* name;
    void (*draw)(const SkinBitmap&, plat::HDC);
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {"DrawSprite", [](const SkinBitmap& b, plat::HDC dc) { DrawSprite(b, dc, 2, 1, 1, 1); }, 3, 2, 7, 5},
      {"DrawSpriteDirect", [](const SkinBitmap& b, plat::HDC dc) { DrawSpriteDirect(b, dc, 2, 1, 0, 0); }, 2, 1, 6, 4},
      {"CopyFrameMasked", [](const SkinBitmap& b, plat::HDC dc) { CopyFrameMasked(b, dc, 1, 5, 3, 2); }, 5, 2, 7, 5},
      {"CopyFrameTransposed", [](const SkinBitmap& b, plat::HDC dc) { CopyFrameTransposed(b, dc, 0, 1, 3, 0); }, 1, 0,
       4, 3},
      {"CopyCell", [](const SkinBitmap& b, plat::HDC dc) { CopyCell(b, dc, 2, 2, 5, 4, 0, 0); }, 2, 2, 5, 4},
      {"TileBitmap", [](const SkinBitmap& b, plat::HDC dc) { TileBitmap(b, dc, 0, 0, 12, 8); }, 0, 0, 0, 0},
  };
  for (const Case& test : cases) {
    Canvas canvas(12, 8);
    test.draw(empty, canvas.dc());
    EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 12, 8, [&](int x, int y) {
      return x >= test.left && x < test.right && y >= test.top && y < test.bottom ? kBlack : kSentinel;
    })) << test.name;
  }
}

// ---- Frames of a strip --------------------------------------------------------

// Four 5 x 5 frames; frame 2 has white at (11, 1) and (13, 3).
plat::Colour StripPixel(int x, int y) {
  if ((x == 11 && y == 1) || (x == 13 && y == 3)) return 0xFFFFFF;
  return testing::PatternColour(x, y);
}

TEST(Frames, CopiesOneFrameOpaqueMaskedOrTransposed) {
  TestSprite strip(20, 5, StripPixel);
  struct Case {
    const char* name;
    void (*copy)(const SkinBitmap&, plat::HDC, int, int, int, int);
    // The source pixel that destination offset (k, j) of the frame shows,
    // or kSentinel where it is left out.
    plat::Colour (*expected)(int k, int j);
  };
  const Case cases[] = {
      {"CopyFrame", CopyFrame, [](int k, int j) { return StripPixel(10 + k, j); }},
      {"CopyFrameMasked", CopyFrameMasked,
       [](int k, int j) {
         const plat::Colour colour = StripPixel(10 + k, j);
         return colour == TransparentColour ? kSentinel : colour;
       }},
      {"CopyFrameTransposed", CopyFrameTransposed, [](int k, int j) { return StripPixel(10 + j, k); }},
  };
  for (const Case& test : cases) {
    Canvas canvas(12, 10);
    test.copy(strip.bitmap(), canvas.dc(), 10, 3, 15, 2);
    EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 12, 10, [&](int x, int y) {
      const int k = x - 3;
      const int j = y - 2;
      return k >= 0 && k < 5 && j >= 0 && j < 5 ? test.expected(k, j) : kSentinel;
    })) << test.name;
  }
}

TEST(Frames, EmptyRangesDrawNothing) {
  TestSprite strip(20, 5);
  Canvas canvas(12, 10);
  plat::trace::Start();
  CopyFrame(strip.bitmap(), canvas.dc(), 5, 0, 5, 0);
  CopyFrameMasked(strip.bitmap(), canvas.dc(), 10, 0, 5, 0);
  CopyFrameTransposed(strip.bitmap(), canvas.dc(), 5, 0, 5, 0);
  CopyCell(strip.bitmap(), canvas.dc(), 4, 0, 4, 5, 0, 0);
  CopyCell(strip.bitmap(), canvas.dc(), 0, 4, 5, 3, 0, 0);
  CopyCellTransposed(strip.bitmap(), canvas.dc(), 4, 0, 2, 5, 0, 0);
  EXPECT_TRUE(plat::trace::Stop().empty());
}

// ---- Cells ------------------------------------------------------------------------

TEST(Cells, PlainCellCopiesTheBlockWhiteIncluded) {
  TestSprite source(20, 10, StripPixel);
  Canvas canvas(16, 12);
  CopyCell(source.bitmap(), canvas.dc(), 2, 3, 7, 6, 10, 1);  // 5 wide, 3 high
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 16, 12, [](int x, int y) {
    return x >= 2 && x < 7 && y >= 3 && y < 6 ? StripPixel(10 + x - 2, 1 + y - 3) : kSentinel;
  }));
}

TEST(Cells, TransposedCellExchangesTheAxes) {
  const auto picture = [](int x, int y) { return testing::PatternColour(x, y); };
  TestSprite source(52, 52, picture);
  Canvas canvas(60, 60);
  CopyCellTransposed(source.bitmap(), canvas.dc(), 10, 20, 36, 46, 26, 0);  // a 26 x 26 cell
  EXPECT_EQ(plat::GetPixel(canvas.dc(), 10 + 3, 20 + 5), picture(26 + 5, 0 + 3));
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 60, 60, [&](int x, int y) {
    return x >= 10 && x < 36 && y >= 20 && y < 46 ? picture(26 + (y - 20), x - 10) : kSentinel;
  }));

  // A block that is not square fills m columns and n rows.
  Canvas narrow(12, 12);
  CopyCellTransposed(source.bitmap(), narrow.dc(), 1, 2, 6, 5, 0, 0);  // n = 5, m = 3
  EXPECT_TRUE(PixelsAre(narrow.dc(), 0, 0, 12, 12, [&](int x, int y) {
    return x >= 1 && x < 4 && y >= 2 && y < 7 ? picture(y - 2, x - 1) : kSentinel;
  }));
}

// ---- Sources outside the bitmap --------------------------------------------

TEST(Clipping, PixelsWhoseSourceLeavesTheBitmapAreNeitherReadNorDrawn) {
  TestSprite strip(8, 4);
  Canvas canvas(20, 20);
  plat::trace::Start();
  CopyFrame(strip.bitmap(), canvas.dc(), 5, 0, 11, 0);         // columns 8 .. 10 lie outside
  CopyCell(strip.bitmap(), canvas.dc(), 0, 10, 6, 16, 4, -2);  // rows -2, -1 and 4, 5 and columns 8, 9
  CopyFrameTransposed(strip.bitmap(), canvas.dc(), 6, 10, 10, 0);
  const std::vector<std::string> trace = plat::trace::Stop();
  for (const std::string& line : CallsNamed(trace, "GetPixel")) {
    unsigned long long dc = 0;
    int x = -1;
    int y = -1;
    std::sscanf(line.c_str() + 9, "%llx, %d, %d", &dc, &x, &y);
    EXPECT_TRUE(x >= 0 && x < 8 && y >= 0 && y < 4) << line;
  }
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 0, 6, 4, [&](int x, int y) {
    return x < 3 ? strip.At(5 + x, y) : kSentinel;
  }));
  EXPECT_TRUE(PixelsAre(canvas.dc(), 0, 10, 6, 16, [&](int x, int y) {
    const int sx = 4 + x;
    const int sy = y - 10 - 2;
    return sx < 8 && sy >= 0 && sy < 4 ? strip.At(sx, sy) : kSentinel;
  }));
}

// ---- Text and rectangles ------------------------------------------------------

TEST(Text, DrawsTheWholeTextWithTheContextsOwnSettings) {
  Canvas canvas(80, 20, 0xFEFEFE);
  plat::SetBkMode(canvas.dc(), plat::TRANSPARENT);
  plat::trace::Start();
  DrawTextAt(canvas.dc(), 2, 1, "Wide text");
  const std::vector<std::string> trace = plat::trace::Stop();
  ASSERT_EQ(trace.size(), 1u) << "no font, colour or mode is set";
  EXPECT_NE(trace[0].find("\"Wide text\", 9)"), std::string::npos) << trace[0];
  int ink = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) ink += plat::GetPixel(canvas.dc(), x, y) == kBlack;
  }
  EXPECT_GT(ink, 20) << "the text shows in the default colour, black";
}

TEST(Rectangles, CopyRectMovesExactlyTheRectangle) {
  TestSprite sprite(30, 20);
  Canvas target(30, 20);
  EXPECT_NE(CopyRect(target.dc(), sprite.bitmap().memoryDC, plat::Rect{4, 5, 14, 9}), 0);
  EXPECT_TRUE(PixelsAre(target.dc(), 0, 0, 30, 20, [&](int x, int y) {
    return x >= 4 && x < 14 && y >= 5 && y < 9 ? sprite.At(x, y) : kSentinel;
  }));
}

}  // namespace
}  // namespace skin
