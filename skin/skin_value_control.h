// A control that shows an integer value as one frame of a bitmap strip and
// changes it with the mouse, in one of three modes chosen at construction
// (ValueMode):
// - toggle (a check box): even values rest, odd values show while a button
//   is held; a completed click moves to the other resting value and notifies;
// - counter: every press steps the value up (left) or down (right) within
//   the range, wrapping at the ends, and notifies at once;
// - grid picker: the strip is a grid of 26x26 cells, four to a row; a left
//   press opens a popup showing every cell numbered, and the cell clicked
//   there becomes the value.
// A label beside the frame, a hint in the status line and the name of the
// component the control stands for complete it.
#pragma once

#include "platform/gdi_types.h"
#include "skin/bitmap_cache.h"
#include "skin/skin_control.h"

namespace skin {

inline constexpr int kValueLabelSize = 40;
inline constexpr int kComponentNameSize = 40;

// Style flags.
// Frames and cells are copied with source x and y exchanged (before masking).
inline constexpr int ValueTransposed = 0x01;
// Grid-picker mode: 26x26 cells, four to a row, and the popup. Chooses the
// mode whatever the maximum says.
inline constexpr int ValuePicker = 0x02;
// Frames are twice as wide as the strip is high.
inline constexpr int ValueDoubleWidth = 0x04;
// Strip mode: the background shows through the frame's pure white.
inline constexpr int ValueMasked = 0x08;
// No bitmap, no drawing, no mouse: the control only holds value and
// componentName.
inline constexpr int ValueDataOnly = 0x10;

// Side of a grid-picker cell.
inline constexpr int kPickerCell = 26;

// The label offset that puts the label at the frame's corner.
inline constexpr plat::DWORD kLabelAtFrame = 0x80008000u;

enum class ValueMode { Counter, Toggle, Picker };

class SkinValueControl : public SkinControl {
 public:
  struct Options {
    // The frame's corner, and the size of the area erased while the control
    // is hidden.
    plat::Placement placement{};
    // The strip: a bitmap resource, or a blank bitmap's encoded size.
    int bitmapId = 0;
    // Two halves biased by 0x8000: the high one the label's x offset from
    // the frame, the low one how far the label rises above the frame's top.
    plat::DWORD labelOffset = kLabelAtFrame;
    // Keeps at most 39 characters.
    const char* label = nullptr;
    int minimum = 0;
    // Above 0: counter mode. 0 or below: toggle mode, the range's top at
    // -maximum. ValuePicker in flags overrides both.
    int maximum = 0;
    const char* statusText = nullptr;
    int notifyId = 0;
    // Style flags, above.
    int flags = 0;
    // Keeps at most 39 characters.
    const char* componentName = nullptr;
  };

  SkinValueControl(SkinContext* context, const Options& options);
  ~SkinValueControl() override;

  bool HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
  // The frame (or cell) of value and the label beside it; a hidden control
  // erases eraseRect instead.
  void Draw(plat::HDC dc) override;
  // value relative to minValue (value itself with ValueDataOnly).
  int GetValue() override;
  // value = v + minValue, kept within the range (v itself with
  // ValueDataOnly). Draws nothing.
  void SetValue(int v) override;

  // Whether a block of width x height at the corner of cell n of the grid
  // lies wholly inside the strip.
  bool CellInStrip(int n, int width, int height) const;
  // Where the label is drawn.
  int LabelX() const { return frameRect.left + labelDx; }
  int LabelY() const { return frameRect.top - labelRise; }

  // The raw value: the index of the frame or cell shown. The dialog reads
  // and writes it directly.
  int value = 0;
  plat::Rect frameRect{};
  plat::Rect eraseRect{};
  int flags = 0;
  // Owned (DeleteSkinBitmap at destruction); null with ValueDataOnly (or
  // when its creation failed).
  SkinBitmap* strip = nullptr;
  int minValue = 0;
  int maxValue = 0;
  char componentName[kComponentNameSize] = {};
  // Counter with ValueDataOnly, which has no mode.
  ValueMode mode = ValueMode::Counter;
  int labelDx = 0;
  int labelRise = 0;
  char label[kValueLabelSize] = {};

 private:
  // One step of the value by delta, then the wrap rule.
  void Step(int delta);
  // If value is above maxValue it becomes minValue; then, if it is below
  // zero, maxValue.
  void Wrap();
  // Draws at once into currentDC (a borrowed window context when none).
  void DrawNow();
  // The left press in grid-picker mode: runs the popup; true after a choice.
  bool Pick(plat::HWND window);
  void DrawStripFrame(plat::HDC dc);
  void DrawCell(plat::HDC dc);
};

}  // namespace skin
