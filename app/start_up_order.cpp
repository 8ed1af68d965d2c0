// What runs before the entry routine, in this order: DLL loading is
// restricted to the system folder before anything else can load a DLL, the
// system is told not to ask for a disk, junctions a standard user made are
// no longer followed (where Windows can refuse them), then the process-wide tables are
// emptied (candidate list, skip list, bitmap cache).
#include "app/dll_search_policy.h"
#include "discovery/candidate_list.h"
#include "install/skip_list.h"
#include "platform/app_process.h"
#include "skin/bitmap_cache.h"

namespace {

struct StartUpOrder {
  StartUpOrder() {
    app::RestrictDllLoading();
    // Discovery probes folders that registry values name: one on an empty
    // removable drive must fail quietly, never raise a "no disk" box.
    plat::SetErrorMode(plat::SEM_FAILCRITICALERRORS | plat::SEM_NOOPENFILEERRORBOX);
    // Running elevated, every write and delete is also checked where it
    // lands; this guard makes a planted junction fail in the system itself.
    plat::EnableRedirectionGuard();
    discovery::InitCandidateList();
    install::InitSkipList();
    skin::ResetBitmapCache();
  }
};

// The lowest priority number the compiler leaves to programs: this runs
// before every other static initialiser of the program.
__attribute__((init_priority(101))) StartUpOrder startUpOrder;

}  // namespace
