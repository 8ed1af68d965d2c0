// What the value control draws: the frame of its value from the strip
// (plain, transposed, masked, double width), the grid cell in picker mode,
// the label beside the frame, the erase of a hidden control, the number
// shown without a strip, and nothing at all for a value the strip lacks.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/trace.h"
#include "skin/skin_value_control.h"
#include "skin_test_support.h"
#include "value_control_window.h"

namespace skin {
namespace {

using testing::Canvas;
using testing::CallsNamed;
using testing::CountCalls;
using testing::HexHandle;
using testing::kSentinel;
using testing::kWhite;
using testing::PaintedStrip;
using testing::ControlWindow;
using testing::StripColour;
using Trace = std::vector<std::string>;

// The frame's corner on the canvas, kept away from the canvas edges so the 3-pixel ring checked
// around the frame fits.
constexpr int kLeft = 30;
constexpr int kTop = 40;
// Label 100 right of the frame and 3 above it, clear of every frame.
constexpr plat::DWORD kLabelOffset = 0x80648003;
// kLeft + 100 = 130 and kTop - 3 = 37, the coordinates TextOutA must receive between the DC handle
// and the text.
constexpr char kLabelAt[] = ", 130, 37, ";

// The strip's picture: distinct colours with every fourth diagonal pure
// white, so that masked and plain copies differ.
plat::Colour Picture(int x, int y) { return (x + y) % 4 == 0 ? kWhite : StripColour(x, y); }

// What a frame pixel (fx, fy), counted from the frame's corner, shows.
using FrameRule = std::function<plat::Colour(const ControlWindow& window, int fx, int fy)>;

struct DrawCase {
  const char* name;
  int stripWidth;
  int stripHeight;
  int flags;
  int value;
  // Width and height of the frame; 0 when nothing is drawn at all.
  int frameWidth;
  int frameHeight;
  FrameRule frame;
  bool label;
};
// Lets gtest print a case by its name.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// Turns a map from frame pixel to strip pixel into a FrameRule that ignores the window.
FrameRule Source(std::function<std::pair<int, int>(int, int)> where) {
  return [where](const ControlWindow&, int fx, int fy) {
    const auto [sx, sy] = where(fx, fy);
    return Picture(sx, sy);
  };
}

// For cells the strip lacks: the window's background at the frame pixel's place on the canvas.
const FrameRule kBackground = [](const ControlWindow& window, int fx, int fy) {
  return window.Background(kLeft + fx, kTop + fy);
};

class ValueDrawTest : public ::testing::TestWithParam<DrawCase> {
 protected:
  ControlWindow window_;
};

TEST_P(ValueDrawTest, DrawsTheFrameOfTheValueAndTheLabel) {
  const DrawCase& c = GetParam();
  PaintedStrip strip(c.stripWidth, c.stripHeight, Picture);
  // The placement's width and height are 0, so the frame's size comes from the strip and the
  // flags, as each case's frameWidth and frameHeight expect.
  auto* control = new SkinValueControl(&window_.context, {.placement = {kLeft, kTop, 0, 0},
                                                          .bitmapId = strip.key(),
                                                          .labelOffset = kLabelOffset,
                                                          .label = "Label",
                                                          .maximum = 20,
                                                          .notifyId = 1,
                                                          .flags = c.flags});
  // Set straight on the control, with no mouse handling, so Draw sees exactly this value.
  control->value = c.value;
  // Filled with kSentinel, so any pixel Draw leaves alone still reads kSentinel.
  Canvas canvas(200, 100);

  // The trace covers only Draw, so the calls checked are Draw's own.
  plat::trace::Start();
  control->Draw(canvas.dc());
  const Trace trace = plat::trace::Stop();

  // The length argument 5 is the size of "Label"; picker cases and empty draws expect no text at
  // all.
  const Trace expectedText = c.label ? Trace{"TextOutA(" + HexHandle(canvas.dc()) + kLabelAt + "\"Label\", 5)"} : Trace{};
  EXPECT_EQ(CallsNamed(trace, "TextOutA"), expectedText);
  // With no frame, Draw must make no blit or pixel calls and leave the whole canvas at kSentinel.
  if (c.frameWidth == 0) {
    EXPECT_EQ(CountCalls(trace, {"BitBlt", "SetPixelV", "SetPixel"}), 0);
    EXPECT_TRUE(testing::PixelsAre(canvas.dc(), 0, 0, canvas.width(), canvas.height(),
                                   [](int, int) { return kSentinel; }));
    return;
  }
  // The check below covers this frame plus 3 pixels on each side: the case's rule inside and
  // kSentinel outside, so any drawing past the frame fails.
  const plat::Rect frame{kLeft, kTop, kLeft + c.frameWidth, kTop + c.frameHeight};
  EXPECT_EQ(control->frameRect, frame);
  // The frame shows its pixels and the ring around it stays untouched.
  EXPECT_TRUE(testing::PixelsAre(canvas.dc(), frame.left - 3, frame.top - 3, frame.right + 3, frame.bottom + 3,
                                 [&](int x, int y) {
                                   const bool inFrame =
                                       x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
                                   return inFrame ? c.frame(window_, x - kLeft, y - kTop) : kSentinel;
                                 }));
}

// A 52-wide strip of 13-wide frames holds values 0 to 3, so Plain (value 1) reads from x 13, and
// values 4 and -1 draw nothing. Double width makes four 26-wide frames of a 104-wide strip.
// Transposed frame 2 reads strip (26 + fy, fx). The 104 x 78 picker strip is 4 x 3 cells of 26, so
// cell 5 sits at (26, 26) and cell 12 falls below the strip.
INSTANTIATE_TEST_SUITE_P(
    Modes, ValueDrawTest,
    ::testing::Values(
        DrawCase{"Plain", 52, 13, 0, 1, 13, 13, Source([](int x, int y) { return std::pair{13 + x, y}; }), true},
        DrawCase{"PlainFirstFrame", 52, 13, 0, 0, 13, 13, Source([](int x, int y) { return std::pair{x, y}; }), true},
        DrawCase{"Transposed", 52, 13, ValueTransposed, 2, 13, 13,
                 Source([](int x, int y) { return std::pair{26 + y, x}; }), true},
        DrawCase{"TransposedBeforeMasked", 52, 13, ValueTransposed | ValueMasked, 2, 13, 13,
                 Source([](int x, int y) { return std::pair{26 + y, x}; }), true},
        DrawCase{"MaskedShowsTheBackgroundThroughWhite", 52, 13, ValueMasked, 3, 13, 13,
                 [](const ControlWindow& window, int x, int y) {
                   const plat::Colour source = Picture(39 + x, y);
                   return source == kWhite ? window.Background(kLeft + x, kTop + y) : source;
                 },
                 true},
        DrawCase{"DoubleWidth", 104, 13, ValueDoubleWidth, 1, 26, 13,
                 Source([](int x, int y) { return std::pair{26 + x, y}; }), true},
        DrawCase{"LastFrame", 52, 13, 0, 3, 13, 13, Source([](int x, int y) { return std::pair{39 + x, y}; }), true},
        DrawCase{"ValuePastTheStripDrawsNothing", 52, 13, 0, 4, 0, 0, nullptr, false},
        DrawCase{"DoubleWidthPastTheStripDrawsNothing", 104, 13, ValueDoubleWidth, 4, 0, 0, nullptr, false},
        DrawCase{"NegativeValueDrawsNothing", 52, 13, 0, -1, 0, 0, nullptr, false},
        DrawCase{"PickerCell", 104, 78, ValuePicker, 5, 26, 26,
                 Source([](int x, int y) { return std::pair{26 + x, 26 + y}; }), false},
        DrawCase{"PickerCellTransposed", 104, 78, ValuePicker | ValueTransposed, 6, 26, 26,
                 Source([](int x, int y) { return std::pair{52 + y, 26 + x}; }), false},
        DrawCase{"PickerCellBelowTheStripShowsTheBackground", 104, 78, ValuePicker, 12, 26, 26, kBackground, false},
        DrawCase{"PickerCellOfANegativeValueShowsTheBackground", 104, 78, ValuePicker, -3, 26, 26, kBackground,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A counter over a strip of four frames, labelled "Label".
SkinValueControl* MakeFourFrameCounter(ControlWindow& window, const PaintedStrip& strip, plat::Placement placement) {
  // A maximum of 3 gives values 0 to 3, one for each 13-wide frame of a 52-wide strip.
  return new SkinValueControl(&window.context, {.placement = placement,
                                                .bitmapId = strip.key(),
                                                .labelOffset = kLabelOffset,
                                                .label = "Label",
                                                .maximum = 3,
                                                .notifyId = 1});
}

TEST(ValueDraw, AHiddenControlErasesItsWholeAreaAndNothingMore) {
  ControlWindow window;
  PaintedStrip strip(52, 13, Picture);
  // The erase area is 60 x 20 from the frame's corner.
  auto* control = MakeFourFrameCounter(window, strip, {kLeft, kTop, 60, 20});
  control->visible = false;
  Canvas canvas(200, 100);
  plat::trace::Start();
  control->Draw(canvas.dc());
  const Trace trace = plat::trace::Stop();
  // Only the 60 x 20 erase area changes, to the window's background; neither label nor frame is
  // drawn.
  EXPECT_TRUE(testing::PixelsAre(canvas.dc(), 0, 0, canvas.width(), canvas.height(), [&](int x, int y) {
    const bool erased = x >= kLeft && x < kLeft + 60 && y >= kTop && y < kTop + 20;
    return erased ? window.Background(x, y) : kSentinel;
  }));
  EXPECT_TRUE(CallsNamed(trace, "TextOutA").empty());
}

TEST(ValueDraw, WithoutAStripTheValueShowsAsANumberAtTheLabel) {
  ControlWindow window;
  PaintedStrip strip(52, 13, Picture);
  auto* control = MakeFourFrameCounter(window, strip, {kLeft, kTop, 0, 0});
  // As when the strip could not be made.
  control->strip->Release();
  delete control->strip;
  control->strip = nullptr;

  // The expected text has two digits, with a minus in front for a negative value, so -5 reads
  // "-05" with length 3.
  for (const auto& [value, text] : {std::pair{3, "03"}, std::pair{12, "12"}, std::pair{-5, "-05"}}) {
    control->value = value;
    Canvas canvas(200, 100);
    plat::trace::Start();
    control->Draw(canvas.dc());
    const Trace trace = plat::trace::Stop();
    EXPECT_EQ(CallsNamed(trace, "TextOutA"), Trace{"TextOutA(" + HexHandle(canvas.dc()) + kLabelAt + "\"" + text +
                                                   "\", " + std::to_string(std::string(text).size()) + ")"});
    // The frame's area is empty: the background, no frame.
    const plat::Rect frame = control->frameRect;
    // frameRect is still set without a strip, and its area must show the background rather than a
    // frame.
    EXPECT_TRUE(testing::PixelsAre(canvas.dc(), frame.left, frame.top, frame.right, frame.bottom,
                                   [&](int x, int y) { return window.Background(x, y); }));
  }
}

}  // namespace
}  // namespace skin
