// A small machine for discovery tests on the portable backend: an empty
// registry, drives C: and D: mapped to fresh host folders, and an empty
// candidate list. Everything is undone when it goes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TestMachine {
 public:
  TestMachine();
  ~TestMachine();
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  // Creates a Windows folder (C: or D:) and its parents.
  void Folder(const std::string& windowsPath);
  // Creates a file (its folder too) holding `bytes`.
  void File(const std::string& windowsPath, const std::string& bytes);
  // Loads .reg text (the header line is added); a malformed text fails the test.
  void Registry(const std::string& body);

  // The candidate list as the folder list shows it: each path, followed by
  // "Quillmar\" when its maker-subfolder flag is set.
  static std::vector<std::string> Listed();

 private:
  std::filesystem::path HostPath(const std::string& windowsPath) const;

  std::filesystem::path root_;
};
