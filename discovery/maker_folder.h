// The maker's folder, with its backslash: the installation goes into it
// below a plug-in folder (where the candidate asks for it), and the
// uninstaller's copy lives in it below Program Files.
#pragma once

namespace discovery {

inline constexpr char kMakerFolder[] = "Quillmar\\";

}  // namespace discovery
