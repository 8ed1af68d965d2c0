// The searches for the editors of today, which run after the registry walk
// and the application lookups, each adding through AddCandidate: Photoshop
// from CC 2015 on, Adobe's shared plug-in folder, Photoshop Elements,
// Affinity Photo 1 to 3, PhotoDemon, and Paint.NET with its 8bf host plug-in
// PSFilterPdn.
#pragma once

namespace discovery {

// Every subkey of HKLM\SOFTWARE\Adobe\Photoshop, in each registry view: its
// "PluginPath" (a named value, or the default value of a subkey of that
// name), else its "ApplicationPath" joined with "Plug-ins" when that folder
// exists. Its editor's machines: those of Photoshop.exe in ApplicationPath.
void SearchPhotoshop();

// "Adobe\Plug-Ins\CC" below the 64-bit and the 32-bit Common Files folder,
// when it exists: every Creative Cloud Photoshop of that machine loads it.
void SearchAdobeSharedFolder();

// Every subkey of HKLM\SOFTWARE\Adobe\Photoshop Elements, in each registry
// view, read as the Photoshop keys are; ApplicationPath's folder is
// "Plug-Ins", the program PhotoshopElementsEditor.exe (else
// PhotoshopElements.exe).
void SearchPhotoshopElements();

// The user's plug-in folders of Affinity Photo 1, 2 and 3, when they exist.
// Affinity is not known to look into subfolders, so the folder itself is the
// target.
void SearchAffinityFolders();

// PhotoDemon's 8bf folder: the one its settings file names ("8bf" in its
// "Paths" section, photodemon_settings.h), else its default Data\8bfPlugins
// below the user's Local AppData; when it exists. PhotoDemon looks into
// subfolders, so the maker's subfolder is appended.
void SearchPhotoDemon();

// Paint.NET's Effects folder (HKLM\SOFTWARE\paint.net "TARGETDIR"), but only
// when PSFilterPdn is installed there: Effects alone hosts no 8bf. Then the
// existing search folders of PSFilterPdn's settings (psfilterpdn_settings.h).
void SearchPaintNet();

// All of them, in this order: Photoshop, the shared folder, Elements,
// Affinity, PhotoDemon, Paint.NET.
void RunTodaysEditorSearches();

}  // namespace discovery
