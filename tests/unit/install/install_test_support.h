// Support for the installation tests, in both backends: a fresh folder on
// drive C:, files and folders read back, the repository's own files.
#pragma once

#include <string>
#include <vector>

namespace install_test {

// A new empty folder "C:\<name>-<n>\" (created, with drive C: ready), with
// its trailing backslash.
std::string FreshFolder(const std::string& name);

// Sets InstallPath to the folder (which ends with a backslash).
void UseInstallFolder(const std::string& folder);

// The names in a folder, sorted. A folder that doesn't exist or can't be
// read fails the test (and gives a list that is not empty).
std::vector<std::string> ListFolder(const std::string& windowsFolder);

// The bytes of a file by its Windows path; false when it can't be read.
bool ReadFileBytes(const std::string& windowsPath, std::string* bytes);

// Creates or replaces a file with these bytes.
void WriteFileBytes(const std::string& windowsPath, const std::string& bytes);

// A file of the build machine by its host path; false when it can't be read.
bool ReadHostFile(const std::string& hostPath, std::string* bytes);

// A file of the repository by its path from the repository's root.
std::string ReadSourceFile(const std::string& relativePath);

// The registry as it was before the test (portable: emptied; under Wine each
// test program runs in a prefix of its own).
void ResetRegistry();

}  // namespace install_test
