// The record of what the installations wrote, kept beside the installer's
// copy in the maker's folder: each file, each registry value with its root
// and view, each folder an installation created. The uninstaller removes
// exactly what it lists. A checksum line closes it, so that a damaged record
// is recognised and removes nothing.
#pragma once

#include <string>
#include <vector>

namespace app {

enum class RecordKind { File, Value, Folder };

struct RecordEntry {
  RecordKind kind = RecordKind::File;
  std::string path;  // file or folder path; for a value, its key under the root
  std::string root;  // values: "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"
  int view = 0;      // values: 32 or 64, the registry view written
  std::string name;  // values: the value's name
};

struct UninstallRecord {
  std::vector<RecordEntry> entries;  // in the order recorded

  // Appends the entry unless it is listed already (paths compared without
  // regard to ASCII case, as Windows compares them).
  void Add(const RecordEntry& entry);
};

// The record as the file holds it: UTF-8 text, which its second line names
// (the entries' texts are in the program's code page and converted); false
// when a text can't be converted.
bool RecordText(const UninstallRecord& record, std::string* text);
// False, with the reason, when the text is not a whole, unchanged record. A
// record of the first form (its header says record 1, without the encoding
// line) is text of the system's code page; either form's texts come back in
// the program's code page, and one that can't makes the record unreadable.
bool ParseRecord(const std::string& text, UninstallRecord* record, const char** reason);

enum class RecordState { Read, Missing, Damaged };
// Reads the record file; Damaged covers a file that can't be read.
RecordState ReadRecordFile(const char* path, UninstallRecord* record, const char** reason);
// Writes the record file through a temporary file (folder ends with a
// backslash and holds path); false when it could not be written.
bool WriteRecordFile(const char* folder, const char* path, const UninstallRecord& record);

}  // namespace app
