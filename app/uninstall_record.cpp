#include "app/uninstall_record.h"

#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/uninstall_places.h"
#include "discovery/path_text.h"
#include "install/safe_file_write.h"
#include "platform/app_system.h"
#include "platform/files.h"
#include "platform/text.h"

namespace app {
namespace {

// The record's first lines. Its text is UTF-8, and its second line says so;
// a record of the first form is text of the system's code page.
constexpr char kHeader[] = "Quillmar plug-in installer record 2";
constexpr char kEncodingLine[] = "encoding\tUTF-8";
constexpr char kFirstFormHeader[] = "Quillmar plug-in installer record 1";
constexpr char kEnd[] = "end";
// A record larger than this is not one of ours.
constexpr std::size_t kMaxRecordSize = 4u << 20;

// FNV-1a, 32 bits: enough to see a changed or cut record.
std::uint32_t Checksum(const char* text, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= static_cast<unsigned char>(text[i]);
    hash *= 16777619u;
  }
  return hash;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

constexpr char kUsersRoot[] = "HKEY_USERS\\";

// A text converted whole from one code page to another (every code page's
// character takes at most three bytes of UTF-8 and at most as many bytes of
// another code page as of UTF-8); false when it can't be, or holds a NUL.
bool Convert(unsigned from, const std::string& text, unsigned to, std::string* out) {
  if (text.find('\0') != std::string::npos) return false;
  std::string converted(3 * text.size() + 1, '\0');
  if (!plat::ConvertCodePage(from, text.c_str(), to, converted.data(), converted.size())) return false;
  converted.resize(std::strlen(converted.c_str()));
  *out = converted;
  return true;
}

// An entry's texts from the record's code page into the program's.
bool ConvertEntry(unsigned from, RecordEntry* entry) {
  const unsigned to = plat::ProgramCodePage();
  return Convert(from, entry->path, to, &entry->path) && Convert(from, entry->name, to, &entry->name);
}

bool ParseEntry(const std::string& line, RecordEntry* entry) {
  const std::vector<std::string> fields = Fields(line);
  if (fields.size() == 2 && (fields[0] == "file" || fields[0] == "folder") && !fields[1].empty()) {
    entry->kind = fields[0] == "file" ? RecordKind::File : RecordKind::Folder;
    entry->path = fields[1];
    return true;
  }
  if (fields.size() == 5 && fields[0] == "value" &&
      (fields[1] == "HKEY_CURRENT_USER" || fields[1] == "HKEY_LOCAL_MACHINE" || AccountOfRoot(fields[1])) &&
      (fields[2] == "32" || fields[2] == "64") && !fields[3].empty()) {
    entry->kind = RecordKind::Value;
    entry->root = fields[1];
    entry->view = fields[2] == "32" ? 32 : 64;
    entry->path = fields[3];
    entry->name = fields[4];
    return true;
  }
  return false;
}

}  // namespace

std::string AccountRoot(const char* sid) { return std::string(kUsersRoot) + sid; }

const char* AccountOfRoot(const std::string& root) {
  constexpr std::size_t prefix = sizeof kUsersRoot - 1;
  if (root.size() <= prefix + 4 || root.size() > prefix + 184 || root.compare(0, prefix, kUsersRoot) != 0 ||
      root.compare(prefix, 4, "S-1-") != 0) {
    return nullptr;
  }
  for (std::size_t i = prefix + 4; i < root.size(); ++i) {
    if (!(root[i] >= '0' && root[i] <= '9') && root[i] != '-') return nullptr;
  }
  return root.c_str() + prefix;
}

void UninstallRecord::Add(const RecordEntry& entry) {
  for (const RecordEntry& listed : entries) {
    if (listed.kind == entry.kind && SamePath(listed.path.c_str(), entry.path.c_str()) && listed.root == entry.root &&
        listed.view == entry.view && SamePath(listed.name.c_str(), entry.name.c_str())) {
      return;
    }
  }
  entries.push_back(entry);
}

bool RecordText(const UninstallRecord& record, std::string* out) {
  std::string text = std::string(kHeader) + "\r\n" + kEncodingLine + "\r\n";
  for (const RecordEntry& listed : record.entries) {
    // The program's texts are in its code page, UTF-8 where the system
    // honours the setting; the record's are always UTF-8.
    RecordEntry entry = listed;
    const unsigned from = plat::ProgramCodePage();
    if (!Convert(from, listed.path, plat::kUtf8CodePage, &entry.path) ||
        !Convert(from, listed.name, plat::kUtf8CodePage, &entry.name)) {
      return false;
    }
    switch (entry.kind) {
      case RecordKind::File: text += "file\t" + entry.path; break;
      case RecordKind::Folder: text += "folder\t" + entry.path; break;
      case RecordKind::Value:
        text += "value\t" + entry.root + "\t" + (entry.view == 32 ? "32" : "64") + "\t" + entry.path + "\t" +
                entry.name;
        break;
    }
    text += "\r\n";
  }
  char end[64];
  std::snprintf(end, sizeof end, "%s\t%u\t%08x\r\n", kEnd, static_cast<unsigned>(record.entries.size()),
                static_cast<unsigned>(Checksum(text.data(), text.size())));
  *out = text + end;
  return true;
}

bool ParseRecord(const std::string& text, UninstallRecord* record, const char** reason) {
  record->entries.clear();
  // The last line: end, the count and the checksum of everything before it.
  if (text.size() < 4 || text.compare(text.size() - 2, 2, "\r\n") != 0) {
    *reason = "the record is cut short";
    return false;
  }
  const std::size_t lastStart = text.rfind("\r\n", text.size() - 3);
  const std::size_t bodySize = lastStart == std::string::npos ? 0 : lastStart + 2;
  const std::vector<std::string> last = Fields(text.substr(bodySize, text.size() - 2 - bodySize));
  char expected[16];
  std::snprintf(expected, sizeof expected, "%08x", static_cast<unsigned>(Checksum(text.data(), bodySize)));
  if (last.size() != 3 || last[0] != kEnd || last[2] != expected) {
    *reason = "the record is damaged (its check line does not match)";
    return false;
  }
  std::size_t start = 0;
  // The header, then (in the UTF-8 form) the line that names the encoding.
  enum class Expect { Header, Encoding, Entry } expect = Expect::Header;
  unsigned codePage = plat::kUtf8CodePage;
  while (start < bodySize) {
    const std::size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (expect == Expect::Header) {
      if (line == kHeader) {
        expect = Expect::Encoding;
      } else if (line == kFirstFormHeader) {
        // Written by an installer of the system's code page.
        codePage = plat::SystemCodePage();
        expect = Expect::Entry;
      } else {
        *reason = "the record is not an installer record";
        return false;
      }
      continue;
    }
    if (expect == Expect::Encoding) {
      if (line != kEncodingLine) {
        *reason = "the record is not an installer record";
        return false;
      }
      expect = Expect::Entry;
      continue;
    }
    RecordEntry entry;
    if (!ParseEntry(line, &entry)) {
      *reason = "the record holds a line it should not";
      record->entries.clear();
      return false;
    }
    if (!ConvertEntry(codePage, &entry)) {
      *reason = "the record names a file or folder that this system can't name";
      record->entries.clear();
      return false;
    }
    record->entries.push_back(entry);
  }
  if (expect != Expect::Entry || last[1] != std::to_string(record->entries.size())) {
    *reason = "the record is damaged (entries missing)";
    record->entries.clear();
    return false;
  }
  return true;
}

namespace {

// The file's text; false, with the state and reason, when it can't be had.
bool ReadRecordText(const char* path, std::string* text, RecordState* state, const char** reason) {
  std::uint64_t size = 0;
  if (!plat::GetFileSizeOfPath(path, &size)) {
    const plat::DWORD error = plat::GetLastError();
    if (plat::IsNotFoundError(error)) {
      *reason = "there is no record of an installation";
      *state = RecordState::Missing;
      return false;
    }
    *reason = "the record can't be read";
    *state = RecordState::Damaged;
    return false;
  }
  *state = RecordState::Damaged;
  if (size > kMaxRecordSize) {
    *reason = "the record is too large to be one";
    return false;
  }
  plat::ReadFile* file = plat::OpenFileForReading(path);
  if (!file) {
    *reason = "the record can't be read";
    return false;
  }
  text->clear();
  for (int byte = plat::ReadByte(file); byte >= 0 && text->size() <= kMaxRecordSize; byte = plat::ReadByte(file)) {
    *text += static_cast<char>(byte);
  }
  plat::CloseFile(file);
  return true;
}

}  // namespace

RecordState ReadRecordFile(const char* path, UninstallRecord* record, const char** reason) {
  record->entries.clear();
  std::string text;
  RecordState state = RecordState::Damaged;
  if (!ReadRecordText(path, &text, &state, reason)) return state;
  return ParseRecord(text, record, reason) ? RecordState::Read : RecordState::Damaged;
}

void ParseReadableLines(const std::string& text, UninstallRecord* record) {
  // A record of the first form is text of the system's code page.
  const unsigned codePage =
      text.rfind(std::string(kFirstFormHeader) + "\r\n", 0) == 0 ? plat::SystemCodePage() : plat::kUtf8CodePage;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return;  // a line cut short is no line
    RecordEntry entry;
    if (ParseEntry(text.substr(start, end - start), &entry) && ConvertEntry(codePage, &entry) &&
        discovery::IsPlainFolderText(entry.path.c_str())) {
      record->Add(entry);
    }
    start = end + 2;
  }
}

bool ReadDamagedRecordFile(const char* path, UninstallRecord* record) {
  std::string text;
  RecordState state = RecordState::Damaged;
  const char* reason = "";
  if (!ReadRecordText(path, &text, &state, &reason)) return false;
  ParseReadableLines(text, record);
  return true;
}

bool WriteRecordFile(const char* folder, const char* path, const UninstallRecord& record) {
  std::string text;
  if (!RecordText(record, &text)) return false;
  return install::WriteFileSafely(folder, path, reinterpret_cast<const plat::BYTE*>(text.data()),
                                  static_cast<plat::DWORD>(text.size()))
      .written;
}

}  // namespace app
