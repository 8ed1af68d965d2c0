// The artwork is stored compactly (a colour table, run-length encoding), yet
// the system's bitmap loader must give every pixel of every picture exactly as
// drawn: each bitmap is compared, through the bitmap cache, with the same
// picture stored as plain 24-bit bits (skin_artwork_reference.rc).
#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "resource_ids.h"
#include "skin/bitmap_cache.h"
#include "skin_artwork_reference.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::Instance;
using testing::PixelsAre;
using testing::ScreenDC;

struct Picture {
  const char* name;
  int id;
};

class ArtworkTest : public ::testing::TestWithParam<Picture> {};

TEST_P(ArtworkTest, LoadsPixelForPixelAsDrawn) {
  ScreenDC screen;
  SkinBitmap compact(Instance(), screen.get(), GetParam().id);
  SkinBitmap reference(Instance(), screen.get(), kArtworkReferenceOffset + GetParam().id);
  ASSERT_EQ(compact.created, 1);
  ASSERT_EQ(reference.created, 1);
  ASSERT_EQ(compact.width, reference.width);
  ASSERT_EQ(compact.height, reference.height);
  EXPECT_TRUE(PixelsAre(compact.memoryDC, 0, 0, compact.width, compact.height,
                        [&](int x, int y) { return plat::GetPixel(reference.memoryDC, x, y); }));
  compact.Release();
  reference.Release();
}

INSTANTIATE_TEST_SUITE_P(Artwork, ArtworkTest,
                         ::testing::Values(Picture{"background", IDB_BACKGROUND}, Picture{"exit", IDB_EXIT_BUTTON},
                                           Picture{"begin", IDB_BEGIN_BUTTON}, Picture{"finish", IDB_FINISH_BUTTON},
                                           Picture{"picture", IDB_PICTURE}, Picture{"check_box", IDB_CHECK_BOX}),
                         [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skin
