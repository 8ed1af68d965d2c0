// The base of the skinned controls. A control is not a window: it is an area
// of the skinned window's client area that draws itself and receives the
// window's mouse messages from the surface. The base registers it in the
// SkinContext (whose table then owns it), keeps the enabled and visible
// switches, redraws it outside painting, shows its hint in the shared status
// line and offers the hit test and the notification of a click.
#pragma once

#include "platform/gdi_types.h"
#include "skin/skin_context.h"

namespace skin {

// Posted to the window when a control is clicked: wparam = its notify id,
// lparam = 0.
inline constexpr plat::UINT NotifyMessage = 0x500;

inline constexpr int kStatusTextSize = 80;

// What a control shows in the status line: nothing, or the part of its hint
// before the first "@" (the whole hint when it has none), or the part after.
enum class StatusPart { None, BeforeAt, AfterAt };

class SkinControl {
 public:
  // Registers the control at the end of the context's table. When the table
  // is full the control is refused: it is not registered (IsRegistered() is
  // false), so nothing paints, dispatches to or deletes it; its creator must.
  SkinControl(SkinContext* context, const char* statusText);
  SkinControl(const SkinControl&) = delete;
  SkinControl& operator=(const SkinControl&) = delete;

  // The virtual operations, in this order, are the interface every control
  // implements.
  // Answers one mouse message; true when handled: no later control sees it
  // and the window does not process it.
  virtual bool HandleMouse(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) = 0;
  // Draws the whole control into dc; a control that is not visible erases
  // its area to the background instead.
  virtual void Draw(plat::HDC dc) = 0;
  virtual int GetValue();
  virtual void SetValue(int value);
  virtual ~SkinControl();

  // Switches enabled and visible together (disabled is hidden in this skin)
  // and redraws at once. A hidden control erases itself once, however often
  // it is disabled again.
  void SetEnabled(bool on);
  // Draws the control now, into currentDC or a borrowed window context.
  void Redraw();
  // Shows that part of the hint in the status line. Does nothing when this
  // control already shows it or has no hint.
  void ShowStatus(StatusPart part);
  // Whether a mouse message's position lies in the rectangle, all four
  // edges inside.
  static bool HitTest(int left, int top, int right, int bottom, plat::LPARAM lParam);

  bool IsRegistered() const { return registered_; }

  char statusText[kStatusTextSize];
  bool enabled;
  bool visible;
  // Set once a hidden control has erased itself; cleared by SetEnabled(true).
  bool erased;
  // What this control last put into the status line.
  StatusPart statusState;
  // wparam of the NotifyMessage; 0 posts nothing. Set by subclasses.
  int notifyId;
  SkinContext* context;

 protected:
  // Posts the NotifyMessage with id to window unless id is 0.
  static void Notify(plat::HWND window, int id);
  // Gives the mouse capture back when `window` holds it (a control takes it
  // on a press, so that the release reaches it wherever it happens).
  static void ReleaseMouse(plat::HWND window);

 private:
  bool registered_ = false;
};

// (x, y, width, height) to a rectangle, each value first cut to 16 bits and
// sign-extended as a packed mouse position would be.
plat::Rect MakeRect(int x, int y, int width, int height);

}  // namespace skin
