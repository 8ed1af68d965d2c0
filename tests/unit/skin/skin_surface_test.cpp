// The skin surface in a real window: attach (fonts, cursor, back buffer,
// background), the paint cycle, the mouse dispatch to the controls, and the
// teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/testing/test_window.h"
#include "platform/trace.h"
#include "platform/user.h"
#include "skin/blitters.h"
#include "skin/skin_objects.h"
#include "skin/skin_surface.h"
#include "skin_test_support.h"

namespace skin {
namespace {

using testing::CallsNamed;
using testing::CountCalls;
using testing::HexHandle;
using testing::Instance;
using testing::kSentinel;
using testing::RecordingControl;

using Log = std::vector<std::string>;

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = SkinContext{};
    surface_ = std::make_unique<SkinSurface>(&context_, Instance());
    Attach(500, 293);
  }

  void Attach(int width, int height) {
    window_ = std::make_unique<plat::testing::TestWindow>(width, height);
    window_->SetHandler([this](plat::UINT message, plat::WPARAM, plat::LPARAM) {
      if (message != plat::WM_PAINT) return false;
      surface_->BeginPaintCycle();
      surface_->PaintSkin();
      surface_->EndPaintCycle();
      return true;
    });
    surface_->Attach(window_->handle(), 222, 120, nullptr);
  }

  int Dispatch(plat::UINT message, plat::LPARAM lParam = 0) {
    return surface_->DispatchMouse(window_->handle(), message, 0, lParam);
  }

  RecordingControl* AddControl(const std::string& name, bool answer = false) {
    return new RecordingControl(&context_, &log_, name, answer);
  }

  // Repaints the rectangle now, through the window's paint message.
  void Repaint(const plat::Rect& area) {
    plat::InvalidateRect(window_->handle(), &area, plat::kFalse);
    plat::UpdateWindow(window_->handle());
  }

  SkinContext context_{};
  std::unique_ptr<SkinSurface> surface_;
  std::unique_ptr<plat::testing::TestWindow> window_;
  Log log_;
};

// ---- Mouse dispatch -----------------------------------------------------------

struct DispatchCase {
  plat::UINT message;
  bool offered;
};

void PrintTo(const DispatchCase& value, std::ostream* out) { *out << "message " << testing::Hex(value.message); }

class DispatchRangeTest : public SurfaceTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchRangeTest, OnlyMouseMessagesReachTheControlsAndOnlyThenDrawingContextsMove) {
  AddControl("a");
  plat::trace::Start();
  Dispatch(GetParam().message);
  const Log trace = plat::trace::Stop();
  EXPECT_EQ(log_.size(), GetParam().offered ? 1u : 0u);
  EXPECT_EQ(CountCalls(trace, {"GetDC", "ReleaseDC", "SelectObject", "SetBkMode"}), GetParam().offered ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, DispatchRangeTest,
                         ::testing::Values(DispatchCase{0x1FF, false}, DispatchCase{0x200, true},
                                           DispatchCase{0x209, true}, DispatchCase{0x20A, false},
                                           DispatchCase{0x000F, false}, DispatchCase{0x10201, true},
                                           DispatchCase{0x0215, true}),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) {
                           char name[24];
                           std::snprintf(name, sizeof name, "Message%X", info.param.message);
                           return std::string(name);
                         });

TEST_F(SurfaceTest, WithoutControlsNothingIsHandledOrTouched) {
  plat::trace::Start();
  for (plat::UINT message = 0x200; message <= 0x209; ++message) EXPECT_EQ(Dispatch(message), 0);
  EXPECT_TRUE(plat::trace::Stop().empty());
}

TEST_F(SurfaceTest, TheFirstEnabledControlThatHandlesAMessageTakesIt) {
  RecordingControl* first = AddControl("first", true);
  AddControl("second", true);
  EXPECT_EQ(Dispatch(plat::WM_LBUTTONDOWN), 1);
  EXPECT_EQ(log_, Log{"first mouse 0x201"});

  log_.clear();
  first->answer = false;
  EXPECT_EQ(Dispatch(plat::WM_LBUTTONDOWN), 1);
  EXPECT_EQ(log_, (Log{"first mouse 0x201", "second mouse 0x201"}));

  log_.clear();
  first->answer = true;
  first->enabled = false;
  EXPECT_EQ(Dispatch(plat::WM_MOUSEMOVE), 1);
  EXPECT_EQ(log_, Log{"second mouse 0x200"});
}

TEST_F(SurfaceTest, EnabledDecidesTheMouseAndVisibleThePainting) {
  RecordingControl* shown = AddControl("shown");
  shown->enabled = false;
  RecordingControl* listening = AddControl("listening");
  listening->visible = false;
  Dispatch(plat::WM_MOUSEMOVE);
  Repaint({0, 0, 10, 10});
  EXPECT_EQ(log_, (Log{"listening mouse 0x200", "shown draw"}));
}

TEST_F(SurfaceTest, CurrentDCIsSetWhileACycleOrADispatchRunsAndNullAfter) {
  RecordingControl* control = AddControl("a");
  for (const bool answer : {false, true}) {
    control->answer = answer;
    plat::trace::Start();
    Dispatch(plat::WM_LBUTTONUP);
    const Log trace = plat::trace::Stop();
    ASSERT_NE(control->dcAtMouse, nullptr);
    EXPECT_EQ(CallsNamed(trace, "ReleaseDC"),
              Log{"ReleaseDC(" + HexHandle(window_->handle()) + ", " + HexHandle(control->dcAtMouse) + ")"});
    EXPECT_EQ(context_.currentDC, nullptr) << "answer " << answer;
  }
  const plat::HDC dc = surface_->BeginPaintCycle();
  EXPECT_EQ(context_.currentDC, dc);
  surface_->PaintSkin();
  EXPECT_EQ(control->dcAtDraw, dc);
  surface_->EndPaintCycle();
  EXPECT_EQ(context_.currentDC, nullptr);
}

TEST_F(SurfaceTest, APaintCycleNestedInADispatchLeavesTheDispatchItsContext) {
  RecordingControl* control = AddControl("modal");
  plat::HDC afterNestedPaint = nullptr;
  control->onMouse = [&] {
    surface_->BeginPaintCycle();
    surface_->PaintSkin();
    surface_->EndPaintCycle();
    afterNestedPaint = context_.currentDC;
  };
  plat::trace::Start();
  Dispatch(plat::WM_LBUTTONDOWN);
  const Log trace = plat::trace::Stop();
  ASSERT_NE(control->dcAtMouse, nullptr);
  EXPECT_EQ(afterNestedPaint, control->dcAtMouse) << "the dispatch's context is current again";
  EXPECT_EQ(context_.currentDC, nullptr);
  EXPECT_EQ(CallsNamed(trace, "GetDC").size(), 2u);
  const Log released = CallsNamed(trace, "ReleaseDC");
  ASSERT_EQ(released.size(), 2u) << "every context obtained is released";
  EXPECT_EQ(released.back(), "ReleaseDC(" + HexHandle(window_->handle()) + ", " + HexHandle(control->dcAtMouse) + ")");
}

// ---- Painting -------------------------------------------------------------------

TEST_F(SurfaceTest, PartialRepaintRetilesOnlyItsAreaButDrawsEveryVisibleControlWhole) {
  RecordingControl* control = AddControl("a");
  control->area = {200, 100, 230, 110};
  control->colour = 0x3366CC;
  // The whole window in one colour first.
  testing::Canvas sentinel(500, 293);
  plat::HDC windowDC = plat::GetDC(window_->handle());
  CopyRect(windowDC, sentinel.dc(), plat::Rect{0, 0, 500, 293});

  plat::trace::Start();
  Repaint({10, 10, 20, 20});
  const Log trace = plat::trace::Stop();

  const SkinBitmap& background = *context_.background;
  EXPECT_TRUE(testing::PixelsAre(windowDC, 0, 0, 40, 40, [&](int x, int y) {
    return x >= 10 && x < 20 && y >= 10 && y < 20 ? plat::GetPixel(background.memoryDC, x, y) : kSentinel;
  }));
  EXPECT_TRUE(testing::PixelsAre(windowDC, 195, 95, 235, 115, [&](int x, int y) {
    return x >= 200 && x < 230 && y >= 100 && y < 110 ? plat::Colour{0x3366CC} : kSentinel;
  })) << "the control is drawn whole, outside the area to repaint too";
  plat::ReleaseDC(window_->handle(), windowDC);

  const Log blits = CallsNamed(trace, "BitBlt");
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_NE(blits[0].find(", 10, 10, 10, 10, "), std::string::npos) << blits[0];
  const auto sleep = std::find(trace.begin(), trace.end(), "Sleep(50)");
  const auto begin = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
    return line.rfind("BeginPaint(", 0) == 0;
  });
  EXPECT_TRUE(sleep != trace.end() && sleep < begin) << "the cycle waits 50 ms before it begins painting";
  EXPECT_EQ(context_.currentDC, nullptr);
}

TEST_F(SurfaceTest, LabelsAreDrawnOnlyDuringACycle) {
  plat::trace::Start();
  surface_->DrawLabel(20, 206, "outside");
  surface_->BeginPaintCycle();
  surface_->DrawLabel(20, 206, "inside");
  surface_->EndPaintCycle();
  const Log texts = CallsNamed(plat::trace::Stop(), "TextOutA");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(", 20, 206, \"inside\", 6)"), std::string::npos) << texts[0];
}

// ---- Attach ----------------------------------------------------------------------

TEST_F(SurfaceTest, AttachMakesTheBackgroundBufferFontsAndCursor) {
  ASSERT_NE(context_.background, nullptr);
  EXPECT_EQ(context_.background->width, 500);
  EXPECT_EQ(context_.background->height, 292);
  EXPECT_NE(NormalFont, nullptr);
  EXPECT_NE(UnderlineFont, nullptr);
  EXPECT_NE(HandCursor, nullptr) << "cursor 120 of the artwork";
  EXPECT_EQ(context_.statusRect, (plat::Rect{0, 0, 0, 0})) << "no status line given";
  EXPECT_EQ(surface_->bufferRect, (plat::Rect{0, 0, 500, 293}));
  ASSERT_NE(context_.backDC, nullptr);
  plat::SetPixelV(context_.backDC, 499, 292, 0x123456);
  EXPECT_EQ(plat::GetPixel(context_.backDC, 499, 292), plat::Colour{0x123456}) << "the status line's last row fits";
}

struct BufferCase {
  int width;
  int height;
  plat::Rect buffer;
};

void PrintTo(const BufferCase& value, std::ostream* out) { *out << value.width << " x " << value.height; }

class BackBufferTest : public SurfaceTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(BackBufferTest, CoversTheWindowAndAtLeastTheInstallersArea) {
  Attach(GetParam().width, GetParam().height);
  EXPECT_EQ(surface_->bufferRect, GetParam().buffer);
  const plat::Rect& buffer = GetParam().buffer;
  plat::SetPixelV(context_.backDC, buffer.right - 1, buffer.bottom - 1, 0x654321);
  EXPECT_EQ(plat::GetPixel(context_.backDC, buffer.right - 1, buffer.bottom - 1), plat::Colour{0x654321});
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BackBufferTest,
                         ::testing::Values(BufferCase{200, 100, {0, 0, 500, 293}}, BufferCase{640, 300, {0, 0, 640, 300}},
                                           BufferCase{300, 400, {0, 0, 500, 400}}),
                         [](const ::testing::TestParamInfo<BufferCase>& info) {
                           return "Window" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(SurfaceTest, ASecondAttachKeepsFontsAndCursorAndTakesTheNewStatusLine) {
  const plat::HFONT font = NormalFont;
  const plat::HCURSOR cursor = HandCursor;
  const plat::Rect status{20, 273, 355, 293};
  plat::trace::Start();
  surface_->Attach(window_->handle(), 222, 120, &status);
  const Log trace = plat::trace::Stop();
  EXPECT_EQ(NormalFont, font);
  EXPECT_EQ(HandCursor, cursor);
  EXPECT_TRUE(CallsNamed(trace, "CreateFontIndirectA").empty());
  EXPECT_TRUE(CallsNamed(trace, "LoadCursorA").empty());
  EXPECT_EQ(context_.statusRect, status);
}

TEST_F(SurfaceTest, AReplacedNormalFontIsDeletedOnlyOnceTheBackBufferNoLongerHoldsIt) {
  const plat::HFONT buffered = NormalFont;  // selected into the back buffer when it was made
  ASSERT_NE(buffered, nullptr);
  const plat::HFONT finished = SkinSurface::MakeFont("ms sans serif", 16, false);
  const plat::HFONT later = SkinSurface::MakeFont("ms sans serif", 16, false);
  const std::string backDC = "DeleteDC(" + HexHandle(context_.backDC) + ")";
  plat::trace::Start();
  surface_->ReplaceNormalFont(finished);
  surface_->ReplaceNormalFont(later);  // `finished` is selected nowhere: it goes at once
  EXPECT_EQ(NormalFont, later);
  window_->SetHandler([](plat::UINT, plat::WPARAM, plat::LPARAM) { return false; });
  surface_.reset();
  const Log trace = plat::trace::Stop();

  Log deletions;
  for (const std::string& call : trace) {
    if (call.rfind("DeleteObject(", 0) == 0 || call.rfind("DeleteDC(", 0) == 0) deletions.push_back(call);
  }
  const auto at = [&](const std::string& call) {
    return std::find(deletions.begin(), deletions.end(), call) - deletions.begin();
  };
  const auto backBufferGone = at(backDC);
  ASSERT_LT(backBufferGone, static_cast<long>(deletions.size())) << "the back buffer is deleted";
  EXPECT_LT(at("DeleteObject(" + HexHandle(finished) + ")"), backBufferGone);
  const auto bufferedGone = at("DeleteObject(" + HexHandle(buffered) + ")");
  ASSERT_LT(bufferedGone, static_cast<long>(deletions.size())) << "the back buffer's font is deleted";
  EXPECT_GT(bufferedGone, backBufferGone) << "deleted only after its drawing context";
  EXPECT_EQ(std::count(deletions.begin(), deletions.end(), "DeleteObject(" + HexHandle(later) + ")"), 0)
      << "the font in use stays";

  // The next test attaches with a fresh 13-pixel font.
  plat::DeleteObject(later);
  NormalFont = nullptr;
}

TEST_F(SurfaceTest, MakeFontGivesTheFaceCellHeightAndUnderline) {
  struct Ink {
    int pixels;
    int height;
  };
  const auto draw = [](plat::HFONT font) {
    testing::Canvas canvas(60, 20, 0xFEFEFE);
    plat::SelectObject(canvas.dc(), font);
    plat::SetBkMode(canvas.dc(), plat::TRANSPARENT);
    plat::Size extent{};
    plat::GetTextExtentPoint32A(canvas.dc(), "ii", 2, &extent);
    plat::TextOutA(canvas.dc(), 2, 2, "ii", 2);
    int pixels = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 60; ++x) pixels += plat::GetPixel(canvas.dc(), x, y) == 0;
    }
    return Ink{pixels, static_cast<int>(extent.cy)};
  };
  const plat::HFONT underlined = SkinSurface::MakeFont("MS Sans Serif", 13, true);
  const plat::HFONT plain = SkinSurface::MakeFont("MS Sans Serif", 13, false);
  plat::LOGFONTA description{};
  ASSERT_EQ(plat::GetObjectA(underlined, sizeof description, &description), static_cast<int>(sizeof description));
  EXPECT_STREQ(description.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(description.lfHeight, 13);
  EXPECT_EQ(description.lfUnderline, 1);
  EXPECT_EQ(description.lfWeight, 0);
  const Ink withLine = draw(underlined);
  const Ink without = draw(plain);
  EXPECT_EQ(withLine.height, 13) << "cell height";
  EXPECT_EQ(without.height, 13);
  EXPECT_GT(withLine.pixels, without.pixels) << "the underline adds ink";
  plat::DeleteObject(underlined);
  plat::DeleteObject(plain);
}

// ---- Teardown ----------------------------------------------------------------------

TEST_F(SurfaceTest, DestructionDeletesEveryControlAndFreesTheBackgroundAndBuffer) {
  for (const char* name : {"a", "b", "c"}) AddControl(name);
  const int destroyedBefore = RecordingControl::destroyed;
  const plat::HDC backDC = context_.backDC;
  const plat::HBITMAP buffer = surface_->bufferBitmap.Get();
  plat::trace::Start();
  surface_.reset();
  const Log trace = plat::trace::Stop();
  EXPECT_EQ(RecordingControl::destroyed - destroyedBefore, 3);
  EXPECT_EQ(context_.controlCount, 0);
  EXPECT_EQ(context_.background, nullptr);
  EXPECT_EQ(context_.backDC, nullptr);
  const Log deletedDCs = CallsNamed(trace, "DeleteDC");
  EXPECT_EQ(deletedDCs.size(), 2u) << "the background's and the buffer's";
  EXPECT_NE(std::find(deletedDCs.begin(), deletedDCs.end(), "DeleteDC(" + HexHandle(backDC) + ")"), deletedDCs.end());
  const Log deletedObjects = CallsNamed(trace, "DeleteObject");
  EXPECT_NE(std::find(deletedObjects.begin(), deletedObjects.end(), "DeleteObject(" + HexHandle(buffer) + ")"),
            deletedObjects.end());
  for (int i = 0; i < kBitmapCacheSlots; ++i) EXPECT_EQ(TheBitmapCache.refCounts[i], 0) << "slot " << i;
}

}  // namespace
}  // namespace skin
