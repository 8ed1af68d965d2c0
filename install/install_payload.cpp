#include "install/install_payload.h"

#include "install/install_resource.h"
#include "install/resource_decision.h"
#include "platform/resources.h"

namespace install {

InstallOutcome InstallPayload(plat::HMODULE program) {
  InstallOutcome outcome;
  plat::EnumResourceNamesA(program, plat::MakeIntResourceA(kPayloadResourceType), InstallResource,
                           reinterpret_cast<plat::LONG_PTR>(&outcome));
  return outcome;
}

}  // namespace install
