// What one installation run did, kept for the caller: the installer window
// shows failure instead of completion when HasFailure() says so.
#pragma once

#include <string>
#include <vector>

#include "discovery/pe_machine.h"
#include "platform/registry_view.h"
#include "platform/types.h"

namespace install {

// What the log and the outcome say of a file replaced while it was in use.
inline constexpr char kReplacedInUse[] = "replaced; the old file is removed at restart";

enum class InstallProblemKind {
  // The resource can't be installed as it is: an unsafe file name, a path
  // too long, a preset resource too short, a numbered resource. Nothing of it
  // was written.
  Refused,
  // Writing or replacing the file failed; the file in the folder still holds
  // its old bytes (or is still missing).
  FileFailed,
  // A temporary file could not be removed after a failure (subject: its path).
  TemporaryFileLeft,
  // The old file, in use, was set aside to make way for the new one, but
  // then could not be given its own name back (subject: where it is now).
  OldFileLeftAside,
  // A preset value could not be written under HKEY_CURRENT_USER.
  ValueFailed,
  // A preset value could not be written under HKEY_LOCAL_MACHINE (in one of
  // its registry views). Expected without administrative rights, so not a
  // failure of the run.
  MachineValueFailed,
};

// One preset value write: the root and registry view it went to, and how it
// ended.
struct PresetValueWrite {
  std::string root;         // "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"
  plat::RegistryView view;  // Default under HKEY_CURRENT_USER and on 32-bit Windows
  std::string value;        // "Software\Quillmar\Penumbrix\Portrait01"
  plat::Status status;      // 0 when written
};

struct InstallProblem {
  InstallProblemKind kind;
  std::string resource;  // the resource's name as stored
  std::string subject;   // the file name, value name or path concerned
  std::string reason;    // a short phrase
  plat::Status error;    // the system's error code, 0 when none applies
  // FileFailed: another program holds the file so that it can be neither
  // replaced nor renamed.
  bool heldByAnotherProgram = false;
};

struct SkippedResource {
  std::string resource;
  std::string skipName;  // the deselected component's name found in it
};

struct InstallOutcome {
  std::vector<std::string> filesWritten;   // file names, in the order written
  // Of those, the ones whose old file was in use: it was set aside and is
  // removed at the next restart.
  std::vector<std::string> replacedInUse;
  // "HKEY_CURRENT_USER\Software\...\Portrait01", and under the local machine
  // with its view: "HKEY_LOCAL_MACHINE\Software\...\Portrait01 (64-bit view)".
  std::vector<std::string> valuesWritten;
  std::vector<PresetValueWrite> presetWrites;  // every preset value write, in order
  std::vector<SkippedResource> skipped;
  std::vector<InstallProblem> problems;

  // The enumeration ended before the last resource: one could not be found,
  // was empty or could not be loaded. Later resources were not installed.
  bool stoppedEarly = false;
  std::string stopResource;
  std::string stopReason;

  // The plug-in builds of the payload's architecture folders: the machines
  // the host loads, the folders that hold a build, and which builds were
  // chosen for the host (written unless the installation stopped before)
  // and left out ("x64\QUILLMAR++.8BF"; plugin_builds.h).
  discovery::MachineSet hostMachines = discovery::kMachinesUnknown;
  discovery::MachineSet payloadMachines = discovery::kMachinesUnknown;
  std::vector<std::string> buildsChosen;
  std::vector<std::string> buildsLeftOut;

  // The payload has plug-in builds and the host loads none of them: none
  // was written (the top-level files and the presets were).
  bool NoLoadablePlugin() const;
  // That, in one plain sentence, for the log and the window's caller.
  std::string NoLoadablePluginSentence() const;

  // True when anything the payload asked for was not done: a refusal, a file
  // or current-user value not written, a temporary file left, an early stop.
  // Values missing under HKEY_LOCAL_MACHINE alone don't count.
  bool HasFailure() const;

  // One line per file replaced while in use, per problem and for an early
  // stop, for logs and test messages.
  std::string Describe() const;
};

}  // namespace install
