// Which programs hold a file, as the Restart Manager tells them (a session
// of its own per question: RmStartSession, RmRegisterResources, RmGetList,
// RmEndSession, from rstrtmgr.dll of the system folder). Windows-only.
#pragma once

#include <string>
#include <vector>

namespace plat {

// The names of the programs that hold `path` (code page text), as the
// Restart Manager names them; empty when it isn't there, fails or names
// nobody.
std::vector<std::string> ProgramsHoldingFile(const char* path);

// For the end-to-end tests' traced twin, where Wine's Restart Manager names
// nobody: this name answers in place of an empty answer, once the real calls
// have been made and their session ended. Nothing in the product sets it.
void ScriptHoldingProgram(const char* name);

}  // namespace plat
