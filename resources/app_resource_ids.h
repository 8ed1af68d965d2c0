// Ids of the installer window's dialog template, shared by installer.rc and
// the program.
#pragma once

// The template's name; resource names are matched without regard to case.
#define IDD_MAIN_NAME "MAIN"
#define IDC_FOLDER_LIST 1033   // drop-down list of target folders
#define IDC_FOCUS_SINK 1034    // hidden button that takes the focus from the list
