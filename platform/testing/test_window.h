// Test support for the skin (Windows only): a real top-level window on the
// test session's display, whose messages the test sees and answers, and whose
// queue the test can read.
#pragma once

#include <functional>
#include <vector>

#include "platform/gdi_types.h"

namespace plat::testing {

class TestWindow {
 public:
  // Answers one message; returns true when it handled it (the window's
  // default handling is then skipped).
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

  // A visible popup window without border or caption whose client area is
  // width x height, at (left, top) of the screen.
  TestWindow(int width, int height, int left = 40, int top = 40);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return window_; }
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  // Dispatches every queued or pending message below firstKept, painting
  // included, until none is left. Messages from firstKept up stay queued.
  void Pump(UINT firstKept = WM_USER);

  // Removes the queued messages with this id and returns their wparams, in
  // queue order.
  std::vector<WPARAM> TakePosted(UINT message);

  // Every message id the window procedure has received, in order.
  const std::vector<UINT>& received() const { return received_; }

  // For the window procedure.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND window_ = nullptr;
  Handler handler_;
  std::vector<UINT> received_;
};

}  // namespace plat::testing
