// The uninstall record's text: what it lists comes back unchanged, and any
// change, cut or stray line makes it a damaged record that removes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/uninstall_record.h"

namespace {

using app::RecordEntry;
using app::RecordKind;
using app::UninstallRecord;

UninstallRecord Sample() {
  UninstallRecord record;
  record.Add(RecordEntry{RecordKind::Folder, "C:\\Program Files\\Quillmar\\Plugins Setup\\", "", 0, ""});
  record.Add(RecordEntry{RecordKind::File, "C:\\Plug-Ins\\Quillmar\\Quillmar++.8bf", "", 0, ""});
  record.Add(RecordEntry{RecordKind::Value, "Software\\Quillmar\\Penumbrix", "HKEY_LOCAL_MACHINE", 32, "Portrait01"});
  record.Add(RecordEntry{RecordKind::Value, "Software\\Quillmar\\Penumbrix", "HKEY_CURRENT_USER", 64, "Portrait01"});
  return record;
}

std::string Text(const UninstallRecord& record) {
  std::string text;
  EXPECT_TRUE(app::RecordText(record, &text));
  return text;
}

TEST(UninstallRecord, ComesBackAsWritten) {
  const UninstallRecord written = Sample();
  UninstallRecord read;
  const char* reason = "";
  ASSERT_TRUE(app::ParseRecord(Text(written), &read, &reason)) << reason;
  ASSERT_EQ(read.entries.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(read.entries[i].kind, written.entries[i].kind);
    EXPECT_EQ(read.entries[i].path, written.entries[i].path);
    EXPECT_EQ(read.entries[i].root, written.entries[i].root);
    EXPECT_EQ(read.entries[i].view, written.entries[i].view);
    EXPECT_EQ(read.entries[i].name, written.entries[i].name);
  }
}

TEST(UninstallRecord, ListsEachThingOnce) {
  UninstallRecord record = Sample();
  // The same file in another case, the same value again: one entry each.
  record.Add(RecordEntry{RecordKind::File, "c:\\plug-ins\\QUILLMAR\\Quillmar++.8BF", "", 0, ""});
  record.Add(RecordEntry{RecordKind::Value, "Software\\Quillmar\\Penumbrix", "HKEY_CURRENT_USER", 64, "Portrait01"});
  EXPECT_EQ(record.entries.size(), 4u);
  // The same value in the other view is another value.
  record.Add(RecordEntry{RecordKind::Value, "Software\\Quillmar\\Penumbrix", "HKEY_LOCAL_MACHINE", 64, "Portrait01"});
  EXPECT_EQ(record.entries.size(), 5u);
}

std::string Changed(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(UninstallRecord, AnyDamageRemovesNothing) {
  const std::string good = Text(Sample());
  const std::string bodyOnly = good.substr(0, good.rfind("end\t"));
  const std::string damaged[] = {
      "",
      Changed(good, "Quillmar++.8bf", "Quillmar++.8bX"),  // a changed path
      Changed(good, "\t32\t", "\t64\t"),                  // a changed view
      good.substr(0, good.size() / 2),                    // cut
      good.substr(0, good.size() - 2),                    // the last line's end missing
      bodyOnly,                                           // no check line
      Changed(good, "record 2", "record 3"),              // another header
      Changed(good, "\tUTF-8", "\tUTF-16"),             // another encoding
      Changed(good, "encoding\tUTF-8\r\n", ""),          // no encoding line
      "file\tC:\\x\r\n" + good,                           // a line before the header
  };
  for (const std::string& text : damaged) {
    UninstallRecord read;
    read.entries.push_back(RecordEntry{});
    const char* reason = nullptr;
    EXPECT_FALSE(app::ParseRecord(text, &read, &reason)) << text;
    EXPECT_NE(reason, nullptr);
    EXPECT_TRUE(read.entries.empty()) << text;
  }
}

TEST(UninstallRecord, ARecordOfOtherLinesWithAValidCheckIsRefused) {
  // A stray line whose check line was made to match: still not a record.
  UninstallRecord record = Sample();
  record.entries.push_back(RecordEntry{RecordKind::Value, "Software\\Quillmar", "HKEY_USERS", 64, "x"});
  UninstallRecord read;
  const char* reason = nullptr;
  EXPECT_FALSE(app::ParseRecord(Text(record), &read, &reason));
  EXPECT_TRUE(read.entries.empty());
}

// The record is UTF-8 whatever the program's code page; the test programs
// run in the system's own, Windows-1252 (0xE9 e acute, C3 A9 in UTF-8).
std::string WithCheckLine(const std::string& body, std::size_t entries) {
  std::uint32_t hash = 2166136261u;  // FNV-1a of everything before the check line
  for (const char ch : body) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 16777619u;
  }
  char end[64];
  std::snprintf(end, sizeof end, "end\t%zu\t%08x\r\n", entries, static_cast<unsigned>(hash));
  return body + end;
}

TEST(UninstallRecord, IsUtf8AndSaysSo) {
  UninstallRecord record;
  record.Add(RecordEntry{RecordKind::File, "C:\\Caf\xE9s\\Quillmar++.8bf", "", 0, ""});
  const std::string text = Text(record);
  EXPECT_EQ(0u, text.find("Quillmar plug-in installer record 2\r\nencoding\tUTF-8\r\n"));
  EXPECT_NE(std::string::npos, text.find("file\tC:\\Caf\xC3\xA9s\\Quillmar++.8bf\r\n"));
}

TEST(UninstallRecord, TextsComeBackInTheProgramsCodePage) {
  struct Case {
    std::string text;
    bool read;
    std::string path;  // as read
  };
  const Case cases[] = {
      {WithCheckLine("Quillmar plug-in installer record 2\r\nencoding\tUTF-8\r\nfile\tC:\\Caf\xC3\xA9s\\a.8bf\r\n", 1),
       true, "C:\\Caf\xE9s\\a.8bf"},
      // The first form: text of the system's code page, read as it is.
      {WithCheckLine("Quillmar plug-in installer record 1\r\nfile\tC:\\Caf\xE9s\\a.8bf\r\n", 1), true,
       "C:\\Caf\xE9s\\a.8bf"},
      // L with stroke: no character of Windows-1252, so no file this program
      // could name; the record removes nothing rather than something else.
      {WithCheckLine("Quillmar plug-in installer record 2\r\nencoding\tUTF-8\r\nfile\tC:\\\xC5\x81ukasz\\a.8bf\r\n", 1),
       false, ""},
      {WithCheckLine("Quillmar plug-in installer record 2\r\nencoding\tUTF-8\r\nfile\tC:\\\xE9\\a.8bf\r\n", 1), false,
       ""},  // no UTF-8
  };
  for (const auto& c : cases) {
    UninstallRecord read;
    const char* reason = nullptr;
    ASSERT_EQ(c.read, app::ParseRecord(c.text, &read, &reason)) << c.text << (reason ? reason : "");
    if (c.read) {
      ASSERT_EQ(1u, read.entries.size());
      EXPECT_EQ(c.path, read.entries[0].path);
    } else {
      EXPECT_TRUE(read.entries.empty());
    }
  }
}

}  // namespace
