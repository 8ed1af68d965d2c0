// Editors found from where the application itself is installed.
#pragma once

#include <cstddef>

#include "discovery/candidate_list.h"
#include "platform/types.h"

namespace discovery {

// The folder of the program named by the default value of root\key\subkey:
// an App Paths entry's file path or a shell open command. The text up to
// its last backslash (among its second to next-to-last characters), with
// anything in front of its first letter dropped, must begin with a drive
// letter and ':'. Returns `output` (`capacity` bytes) holding that folder,
// or null, `output` untouched, when there is none.
// `viewAccess` names the registry view of a per-view key (registry_reads.h).
// With `program` (kPathBufferSize bytes), the program's own path goes there
// as well: the folder and the file name after it, up to a quotation mark or
// a space (empty when there is none).
char* LookupAppFolder(plat::HKEY root, const char* key, const char* subkey, char* output, std::size_t capacity,
                      plat::DWORD viewAccess = 0, char* program = nullptr);

// Scans the settings file for the first complete path record whose length
// byte matches its text and hands that folder to AddCandidate, with what
// `finding` knows of the editor.
void ScanPainterSettings(const char* filePath, const Finding& finding = {});

// The whole discovery: the five vendor searches, then the App Paths entry of
// "fireworks.exe" (its "plug-ins" folder; App Paths is kept per registry
// view, so the program's own view first, then the other), the program registered for
// "PI3.Image" (its "plugin" folder) and the settings file "painter.set" of
// the program registered for "PainterFile". Works in WorkPath; everything
// found is in the CandidateList afterwards, in the order of finding.
// Then the searches for today's editors (todays_editors.h), and last the
// machines of every candidate still without them, from where it lies.
void DiscoverPluginFolders();

}  // namespace discovery
