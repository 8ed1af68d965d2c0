// Where the uninstall pieces live: the maker's folder under Program Files,
// the installer's folder in it with the installer's copy and the record, and
// the entry in Windows' list of installed programs.
#pragma once

#include "discovery/path_buffer.h"
#include "platform/module.h"

namespace app {

struct UninstallPlaces {
  char makerFolder[discovery::kPathBufferSize];    // ...\Program Files\Quillmar\ (with its backslash)
  char programFolder[discovery::kPathBufferSize];  // ...\Quillmar\Plugins Setup\ (with its backslash)
  char program[discovery::kPathBufferSize];        // the installer's copy
  char record[discovery::kPathBufferSize];         // the record
};

// The per-machine Uninstall entry, under HKEY_LOCAL_MACHINE.
inline constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QuillmarPlugins";
inline constexpr char kDisplayName[] = "Quillmar Plugins";
inline constexpr char kPublisher[] = "Quillmar";

// Fills the places from the system's Program Files folder; false when it
// can't be found or the paths would not fit.
bool FindUninstallPlaces(UninstallPlaces* places);

// Where a damaged record is kept aside: "uninstall-damaged-N.dat" beside the
// record, N from 1 (at most kMaxDamagedRecords); false when it doesn't fit.
inline constexpr int kMaxDamagedRecords = 99;
bool DamagedRecordPath(const UninstallPlaces& places, int number, char (&path)[discovery::kPathBufferSize]);

// The registry view this program writes in when it names none.
int OwnRegistryView();

// True when two paths name the same file (the case of single-byte ASCII
// letters ignored; two-byte characters compared whole).
bool SamePath(const char* a, const char* b);

// The path of `module`'s file (null: the running program); false when it is
// unknown or doesn't fit.
bool ModulePath(plat::HMODULE module, char (&path)[discovery::kPathBufferSize]);

}  // namespace app
