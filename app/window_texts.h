// The texts of the installer window.
#pragma once

namespace app {

inline constexpr char kWindowTitle[] = "Quillmar Plugins : Installation";
inline constexpr char kPrompt[] = "Select folder where setup will install files:";
inline constexpr char kBrowseEntry[] = "******** BROWSE ********";
inline constexpr char kPickerTitle[] = "Please Select Your Plug-Ins Folder";

// The finished state's three lines: completion, failure when the
// installation did not write everything, or that the editor got no plug-in
// (none of the payload's builds is for its machine).
inline constexpr const char* kCompletedLines[3] = {"   Installation completed. Please", "restart your image editor to",
                                                   "activate the plug-ins installed."};
inline constexpr const char* kFailedLines[3] = {"   Installation failed. Some", "files could not be written",
                                                "to the selected folder."};
inline constexpr const char* kNoPluginLines[3] = {"   No plug-in was installed:", "this editor can't load the",
                                                  "plug-ins of this installer."};

}  // namespace app
