// Test support (Windows only): another process's window driven from
// outside, as the end-to-end driver does: found by its title, its combo
// boxes read and set, mouse messages at client coordinates, its client area
// captured, its process awaited.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::testing {

// A program started by the driver.
class StartedProcess {
 public:
  StartedProcess() = default;
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  // Starts the program (a Windows path) with no arguments.
  bool Start(const std::string& program);
  // Waits for the process to end; false after timeoutMs without an end.
  bool WaitForExit(int timeoutMs, std::uint32_t* exitStatus);
  // Takes over an already opened process handle.
  void Adopt(void* process);
  bool valid() const { return process_ != nullptr; }

 private:
  void* process_ = nullptr;
};

class RemoteWindow {
 public:
  // Waits up to timeoutMs for a visible top-level window with this title.
  static RemoteWindow Find(const std::string& title, int timeoutMs);
  // How many top-level windows (visible or not) have this title.
  static int Count(const std::string& title);

  bool valid() const { return window_ != nullptr; }
  // Opens the window's process for waiting (it may be a program the driver
  // didn't start).
  void* OpenProcess() const;

  // Texts (UTF-8) of a combo box of the window, by control id, in list order.
  std::vector<std::string> ComboEntries(int controlId) const;
  int ComboSelection(int controlId) const;
  // Selects an entry the way a user does: the list changes its selection
  // and the window is told with CBN_SELCHANGE (posted, so that a modal
  // answer doesn't hold the driver).
  bool SelectComboEntry(int controlId, int index) const;
  bool IsItemVisible(int controlId) const;

  bool ClientSize(int* width, int* height) const;
  // Screen position of the client area's corner and the window's rectangle.
  bool Placement(int* clientLeft, int* clientTop, int* windowLeft, int* windowTop, int* windowRight,
                 int* windowBottom) const;
  std::string Title() const;
  // The text of a dialog item (a message box's text is item 0xFFFF).
  std::string ItemText(int controlId) const;

  // Mouse messages at client coordinates, each handled by the window before
  // the call returns.
  bool MouseMove(int x, int y) const;
  bool ButtonDown(int x, int y, bool right) const;
  bool ButtonUp(int x, int y, bool right) const;
  // Posts WM_COMMAND with the id.
  bool PostCommand(int id) const;
  // Lets the window handle what it has queued (its notifications, a repaint).
  void Settle() const;
  bool StillExists() const;

  // The client area's pixels as a 24-bit BMP file (a Windows path).
  bool CaptureClient(const std::string& bmpPath, std::string* error) const;

 private:
  void* window_ = nullptr;
};

}  // namespace plat::testing
