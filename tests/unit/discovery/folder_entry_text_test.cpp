// FolderEntryText: the folder list's text of a candidate, and the candidates
// whose full text would not fit a path buffer (not offered, nothing written).
#include "discovery/folder_entry_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "discovery/candidate_list.h"
#include "discovery/path_buffer.h"

namespace {

using discovery::kPathBufferSize;

struct EntryCase {
  const char* name;
  std::string path;
  int makerSubfolder;
  bool offered;
  std::string text;  // when offered
};

class FolderEntryText : public ::testing::TestWithParam<EntryCase> {};

TEST_P(FolderEntryText, AppendsTheMakersFolderWhereItGoesAndOnlyWhatFits) {
  const EntryCase& c = GetParam();
  discovery::FolderCandidate candidate{};
  std::memcpy(candidate.path, c.path.c_str(), c.path.size() + 1);
  candidate.makerSubfolder = c.makerSubfolder;
  char text[kPathBufferSize];
  std::memset(text, '#', sizeof text);
  ASSERT_EQ(discovery::FolderEntryText(candidate, text), c.offered);
  if (c.offered) {
    EXPECT_EQ(std::string(text), c.text);
  } else {
    EXPECT_EQ(std::string(text, sizeof text), std::string(sizeof text, '#')) << "nothing written";
  }
}

// "Quillmar\" is 9 characters: with it, a path of 390 characters fills the
// 400-byte buffer to its last byte (the NUL).
const std::string kPath390 = "C:\\" + std::string(386, 'p') + "\\";

INSTANTIATE_TEST_SUITE_P(
    Entries, FolderEntryText,
    ::testing::Values(EntryCase{"WithTheMakersFolder", "C:\\Ps\\Plug-Ins\\", 1, true, "C:\\Ps\\Plug-Ins\\Quillmar\\"},
                      EntryCase{"WithoutIt", "C:\\Igrafx\\", 0, true, "C:\\Igrafx\\"},
                      EntryCase{"FillsTheBuffer", kPath390, 1, true, kPath390 + "Quillmar\\"},
                      EntryCase{"OneCharacterTooLong", "C:\\" + std::string(387, 'p') + "\\", 1, false, ""},
                      EntryCase{"LongPathWithoutTheMakersFolder", std::string(kPathBufferSize - 1, 'p'), 0, true,
                                std::string(kPathBufferSize - 1, 'p')}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

}  // namespace
