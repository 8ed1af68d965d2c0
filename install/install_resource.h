// The per-resource install routine, called by the resource enumeration for
// every payload resource.
#pragma once

#include "platform/resources.h"
#include "platform/types.h"

namespace install {

// Installs one payload resource as DecideResource decides: a file through a
// temporary file that then replaces the target, preset values under both
// roots, or nothing (skipped, refused). `param` is the address of the
// InstallOutcome that records what happened (0: nothing is recorded).
// Returns kFalse, ending the enumeration, when the resource can't be found,
// is empty or can't be loaded; kTrue otherwise.
plat::BOOL InstallResource(plat::HMODULE module, const char* type, char* name, plat::LONG_PTR param);

}  // namespace install
