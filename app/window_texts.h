// The texts of the installer window.
#pragma once

namespace app {

inline constexpr char kWindowTitle[] = "Quillmar Plugins : Installation";
inline constexpr char kPrompt[] = "Select folder where setup will install files:";
inline constexpr char kBrowseEntry[] = "******** BROWSE ********";
inline constexpr char kPickerTitle[] = "Please Select Your Plug-Ins Folder";

// The finished state's three lines: completion, or failure when the
// installation did not write everything.
inline constexpr const char* kCompletedLines[3] = {"   Installation completed. Please", "restart your image editor to",
                                                   "activate the plug-ins installed."};
inline constexpr const char* kFailedLines[3] = {"   Installation failed. Some", "files could not be written",
                                                "to the selected folder."};

}  // namespace app
