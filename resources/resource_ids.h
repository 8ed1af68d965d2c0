// Resource ids shared by installer.rc and the program.
#pragma once

// ---- Skin artwork ----------------------------------------------------------
#define IDB_BACKGROUND 222     // 500 x 292 window background
#define IDB_EXIT_BUTTON 203    // 58 x 19
#define IDB_BEGIN_BUTTON 219   // 60 x 19
#define IDB_FINISH_BUTTON 220  // 60 x 19
#define IDB_PICTURE 213        // 40 x 40, all pure white
#define IDB_CHECK_BOX 128      // 52 x 13: four 13 x 13 frames
#define IDC_HAND 120           // hand cursor over the web link
