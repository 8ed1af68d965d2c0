// The notify ids of the window's controls: a control posts its id when it
// is clicked (or, for the check box, changed), and the controller acts on it.
#pragma once

namespace app {

inline constexpr int kNotifyPicture = 1;  // drawn only; never enabled, so never posted
inline constexpr int kNotifyExit = 2;     // the exit and the finish buttons
inline constexpr int kNotifyBegin = 219;
inline constexpr int kNotifyWebLink = 1029;
inline constexpr int kNotifyComponent = 2000;  // a component's check box

}  // namespace app
