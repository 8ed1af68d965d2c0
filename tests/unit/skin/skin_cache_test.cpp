// The bitmap cache: loading by resource id, sharing by reference count,
// blank bitmaps from encoded keys, the full cache, and the artwork's sizes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "skin/bitmap_cache.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::Hex;
using testing::Instance;
using testing::ScreenDC;

int SlotOf(plat::DWORD key) {
  for (int i = 0; i < kBitmapCacheSlots; ++i) {
    if (TheBitmapCache.refCounts[i] != 0 && TheBitmapCache.keys[i] == key) return i;
  }
  return -1;
}

int HeldSlots() {
  int held = 0;
  for (int i = 0; i < kBitmapCacheSlots; ++i) held += TheBitmapCache.refCounts[i] != 0;
  return held;
}

// Whether the holder's bitmap keeps a colour written into it.
bool Drawable(const SkinBitmap& bitmap) {
  const plat::Colour colour = 0x123456;
  plat::SetPixelV(bitmap.memoryDC, bitmap.width - 1, bitmap.height - 1, colour);
  return plat::GetPixel(bitmap.memoryDC, bitmap.width - 1, bitmap.height - 1) == colour;
}

class BitmapCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(HeldSlots(), 0) << "an earlier test left bitmaps held"; }
  void TearDown() override { EXPECT_EQ(HeldSlots(), 0) << "the test left bitmaps held"; }
  ScreenDC screen_;
};

TEST_F(BitmapCacheTest, SecondHolderSharesAndOnlyTheLastReleaseDeletes) {
  SkinBitmap first(Instance(), screen_.get(), 203);
  SkinBitmap second(Instance(), screen_.get(), 203);
  EXPECT_EQ(first.created, 1);
  EXPECT_EQ(second.created, 0);
  EXPECT_EQ(first.memoryDC, second.memoryDC);
  EXPECT_EQ(first.bitmap, second.bitmap);
  EXPECT_EQ(second.width, 58);
  EXPECT_EQ(second.height, 19);
  const int slot = SlotOf(203);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(TheBitmapCache.refCounts[slot], 2);

  plat::trace::Start();
  first.Release();
  EXPECT_TRUE(plat::trace::Stop().empty()) << "the first release deletes nothing";
  EXPECT_EQ(TheBitmapCache.refCounts[slot], 1);

  plat::trace::Start();
  second.Release();
  const std::vector<std::string> trace = plat::trace::Stop();
  const std::vector<std::string> expected = {
      "DeleteDC(" + Hex(reinterpret_cast<std::uintptr_t>(second.memoryDC)) + ")",
      "DeleteObject(" + Hex(reinterpret_cast<std::uintptr_t>(second.bitmap)) + ")"};
  EXPECT_EQ(trace, expected) << "context first, then the bitmap";
  EXPECT_EQ(TheBitmapCache.keys[slot], 0u);
  EXPECT_EQ(TheBitmapCache.refCounts[slot], 0);
}

TEST_F(BitmapCacheTest, ReleasedKeyReloadsIntoTheFirstFreeSlot) {
  SkinBitmap background(Instance(), screen_.get(), 222);
  auto exit = std::make_unique<SkinBitmap>(Instance(), screen_.get(), 203);
  ASSERT_EQ(SlotOf(222), 0);
  ASSERT_EQ(SlotOf(203), 1);
  exit->Release();
  SkinBitmap begin(Instance(), screen_.get(), 219);
  EXPECT_EQ(SlotOf(219), 1) << "the freed slot is taken first";
  SkinBitmap again(Instance(), screen_.get(), 203);
  EXPECT_EQ(again.created, 1) << "loaded anew";
  EXPECT_EQ(SlotOf(203), 2);
  EXPECT_TRUE(Drawable(again));
  again.Release();
  begin.Release();
  background.Release();
}

TEST_F(BitmapCacheTest, ReleasingTwiceDropsOneReferenceOnly) {
  SkinBitmap first(Instance(), screen_.get(), 219);
  SkinBitmap second(Instance(), screen_.get(), 219);
  first.Release();
  first.Release();
  EXPECT_EQ(TheBitmapCache.refCounts[SlotOf(219)], 1) << "the other holder's reference survives";
  second.Release();
}

struct ArtworkCase {
  plat::DWORD id;
  int width;
  int height;
};

void PrintTo(const ArtworkCase& value, std::ostream* out) { *out << "bitmap " << value.id; }

class ArtworkSizeTest : public BitmapCacheTest, public ::testing::WithParamInterface<ArtworkCase> {};

TEST_P(ArtworkSizeTest, LoadsAtItsSize) {
  SkinBitmap bitmap(Instance(), screen_.get(), GetParam().id);
  EXPECT_EQ(bitmap.created, 1);
  EXPECT_NE(bitmap.bitmap, nullptr) << "a resource, not a blank bitmap";
  EXPECT_EQ(bitmap.width, GetParam().width);
  EXPECT_EQ(bitmap.height, GetParam().height);
  bitmap.Release();
}

INSTANTIATE_TEST_SUITE_P(Installer, ArtworkSizeTest,
                         ::testing::Values(ArtworkCase{222, 500, 292}, ArtworkCase{203, 58, 19},
                                           ArtworkCase{219, 60, 19}, ArtworkCase{220, 60, 19},
                                           ArtworkCase{213, 40, 40}, ArtworkCase{128, 52, 13}),
                         [](const ::testing::TestParamInfo<ArtworkCase>& info) {
                           return "Bitmap" + std::to_string(info.param.id);
                         });

TEST_F(BitmapCacheTest, ThePictureIsPureWhiteEverywhere) {
  SkinBitmap picture(Instance(), screen_.get(), 213);
  EXPECT_TRUE(testing::PixelsAre(picture.memoryDC, 0, 0, 40, 40, [](int, int) { return testing::kWhite; }));
  picture.Release();
}

struct BlankCase {
  plat::DWORD key;
  int width;
  int height;
};

void PrintTo(const BlankCase& value, std::ostream* out) { *out << "key " << Hex(value.key); }

class BlankKeyTest : public BitmapCacheTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankKeyTest, GivesADrawableBitmapOfTheEncodedSizeAndShares) {
  const BlankCase& blank = GetParam();
  SkinBitmap first(Instance(), screen_.get(), blank.key);
  EXPECT_EQ(first.created, 1);
  EXPECT_EQ(first.width, blank.width);
  EXPECT_EQ(first.height, blank.height);
  ASSERT_NE(first.memoryDC, nullptr);
  EXPECT_TRUE(Drawable(first));
  EXPECT_GE(SlotOf(blank.key), 0) << "recorded like a loaded bitmap";
  SkinBitmap second(Instance(), screen_.get(), blank.key);
  EXPECT_EQ(second.created, 0);
  EXPECT_EQ(second.memoryDC, first.memoryDC);
  second.Release();
  first.Release();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BlankKeyTest,
    ::testing::Values(BlankCase{(20u << 16) | 0x8020u, 32, 20},     // bits 10-15 name no resource
                      BlankCase{(1u << 16) | 1u | 0xFC00u, 1, 1},   // the smallest
                      BlankCase{0xFC000000u | (5u << 16) | 7u, 7, 5},  // bits above 25 are not size
                      BlankCase{(0x3FFu << 16) | 0x3FFu, 1023, 1023}),
    [](const ::testing::TestParamInfo<BlankCase>& info) {
      return "Blank" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST_F(BitmapCacheTest, ZeroSizedKeysGiveNoBitmapAndCacheNothing) {
  for (const plat::DWORD key : {0u, 0x8000u, (7u << 16) | 0x8000u, 0x8007u}) {
    plat::trace::Start();
    SkinBitmap bitmap(Instance(), screen_.get(), key);
    const std::vector<std::string> trace = plat::trace::Stop();
    EXPECT_EQ(bitmap.memoryDC, nullptr) << "key " << Hex(key);
    EXPECT_EQ(bitmap.bitmap, nullptr) << "key " << Hex(key);
    EXPECT_TRUE(CallsNamed(trace, "CreateCompatibleDC").empty()) << "key " << Hex(key);
    EXPECT_EQ(HeldSlots(), 0) << "key " << Hex(key);
    bitmap.Release();
  }
}

TEST_F(BitmapCacheTest, BlankBitmapWithoutAContextStillHoldsColour) {
  SkinBitmap bitmap(Instance(), nullptr, (3u << 16) | 4u | 0x8000u);
  EXPECT_TRUE(Drawable(bitmap)) << "made compatible with the screen, not as one bit per pixel";
  bitmap.Release();
}

TEST_F(BitmapCacheTest, TheFiftyFirstKeyWorksUnsharedAndItsReleaseLeavesTheCacheAlone) {
  std::vector<std::unique_ptr<SkinBitmap>> held;
  for (plat::DWORD i = 1; i <= kBitmapCacheSlots; ++i) {
    held.push_back(std::make_unique<SkinBitmap>(Instance(), screen_.get(), (2u << 16) | 2u | (i << 10)));
  }
  ASSERT_EQ(HeldSlots(), kBitmapCacheSlots);
  const plat::DWORD extraKey = (6u << 16) | 9u | 0x8000u;
  SkinBitmap extra(Instance(), screen_.get(), extraKey);
  EXPECT_EQ(extra.created, 1);
  EXPECT_EQ(extra.width, 9);
  ASSERT_NE(extra.memoryDC, nullptr);
  EXPECT_TRUE(Drawable(extra));
  EXPECT_EQ(SlotOf(extraKey), -1) << "not recorded";
  SkinBitmap another(Instance(), screen_.get(), extraKey);
  EXPECT_EQ(another.created, 1) << "a second copy, not shared";
  EXPECT_NE(another.memoryDC, extra.memoryDC);

  plat::trace::Start();
  extra.Release();
  const std::vector<std::string> trace = plat::trace::Stop();
  EXPECT_EQ(CallsNamed(trace, "DeleteDC"),
            std::vector<std::string>{"DeleteDC(" + Hex(reinterpret_cast<std::uintptr_t>(extra.memoryDC)) + ")"})
      << "the unrecorded copy is freed by its only holder";
  EXPECT_EQ(HeldSlots(), kBitmapCacheSlots);
  for (int i = 0; i < kBitmapCacheSlots; ++i) EXPECT_EQ(TheBitmapCache.refCounts[i], 1) << "slot " << i;

  another.Release();
  for (auto& bitmap : held) bitmap->Release();
}

}  // namespace
}  // namespace skin
