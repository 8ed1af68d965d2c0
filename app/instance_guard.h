// The single-instance guard: a named object shared by every process of the
// same log-on; only its existence counts. Every build of the installer,
// whatever its payload, takes this same name, so a second installer started
// while one runs goes away whichever plug-in it carries: two of them would
// write the same editors' folders and preset values at once. No "Global\"
// prefix: the guard is per log-on session.
#pragma once

#include "platform/app_process.h"
#include "platform/app_system.h"
#include "platform/handle.h"

namespace app {

inline constexpr char kGuardName[] = " ";

// Takes the guard for the scope of the run and releases it at scope end.
// The handle stays open until the process exits.
class InstanceGuard {
 public:
  InstanceGuard()
      : guard_(plat::CreateMutexA(nullptr, plat::kTrue, kGuardName)),
        anotherInstance_(plat::GetLastError() == static_cast<plat::DWORD>(plat::ERROR_ALREADY_EXISTS)) {}
  ~InstanceGuard() {
    if (guard_ && !anotherInstance_) plat::ReleaseMutex(guard_);
  }
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when another installer holds the guard: this one must go away.
  bool AnotherInstanceRuns() const { return anotherInstance_; }

 private:
  plat::HANDLE guard_;
  bool anotherInstance_;
};

}  // namespace app
