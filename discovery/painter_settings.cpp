#include <cstring>

#include "discovery/app_lookups.h"
#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace discovery {
namespace {

// A path record: 0x80, the length byte L, then L bytes of path text that
// begin with a letter, ':' and '\', then a NUL.
constexpr int kRecordMark = 0x80;
// A path text that reaches this many bytes without its NUL is given up.
constexpr std::size_t kTextLimit = 250;

// The four bytes read before the current one; back[1] is the latest.
struct History {
  int back[5] = {};
  int count = 0;

  void Add(int byte) {
    back[4] = back[3];
    back[3] = back[2];
    back[2] = back[1];
    back[1] = byte;
    if (count < 4) ++count;
  }

  bool IsRecordStart(int current) const {
    return count >= 4 && current == '\\' && back[1] == ':' && plat::IsCharAlphaA(static_cast<char>(back[2])) &&
           back[4] == kRecordMark;
  }
};

enum class RecordEnd { Taken, GoOn, EndOfFile };

// Reads a record's path text after its backslash. `byte` receives the last
// byte read, which then joins the history.
RecordEnd ReadRecord(plat::ReadFile* file, const History& history, int* byte) {
  char text[kPathBufferSize];
  text[0] = static_cast<char>(history.back[2]);
  text[1] = ':';
  text[2] = '\\';
  std::size_t length = 3;
  const auto expected = static_cast<std::size_t>(history.back[3]);
  for (;;) {
    *byte = plat::ReadByte(file);
    if (*byte < 0) return RecordEnd::EndOfFile;
    if (*byte == 0) {
      if (length != expected) return RecordEnd::GoOn;
      text[length] = '\0';
      // The editor is an ANSI program: its text is in the system's code page,
      // which the program's own (UTF-8) may not be. A text that can't be
      // converted whole names no folder; the record still counts as taken.
      char converted[kPathBufferSize];
      if (plat::ConvertCodePage(plat::SystemCodePage(), text, plat::ProgramCodePage(), converted, sizeof converted)) {
        AddCandidate(converted, sizeof converted);
      }
      return RecordEnd::Taken;
    }
    text[length++] = static_cast<char>(*byte);
    if (length == kTextLimit) return RecordEnd::GoOn;
  }
}

}  // namespace

void ScanPainterSettings(const char* filePath) {
  plat::ReadFile* file = plat::OpenFileForReading(filePath);
  if (!file) return;
  History history;
  for (int byte = plat::ReadByte(file); byte >= 0; byte = plat::ReadByte(file)) {
    if (history.IsRecordStart(byte)) {
      // The history is not moved on by the path text: only its last byte joins it.
      const RecordEnd end = ReadRecord(file, history, &byte);
      if (end != RecordEnd::GoOn) break;
    }
    history.Add(byte);
  }
  plat::CloseFile(file);
}

}  // namespace discovery
