#include "platform/file_holders.h"

#include <windows.h>
#include <restartmanager.h>

#include "platform/trace_record.h"
#include "platform/win32/system_library.h"

namespace plat {
namespace {

// Enough for a folder list's paths and a handful of holders.
constexpr int kMaxPathChars = 1024;
constexpr ::UINT kMaxHolders = 8;

std::string& ScriptedName() {
  static std::string name;
  return name;
}

std::string Narrow(const WCHAR* wide) {
  char text[CCH_RM_MAX_APP_NAME * 2 + 2];
  const int length = ::WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return length > 0 ? std::string(text) : std::string();
}

using StartSession = ::DWORD(WINAPI*)(::DWORD*, ::DWORD, WCHAR*);
using RegisterResources = ::DWORD(WINAPI*)(::DWORD, ::UINT, LPCWSTR*, ::UINT, RM_UNIQUE_PROCESS*, ::UINT, LPCWSTR*);
using GetList = ::DWORD(WINAPI*)(::DWORD, ::UINT*, ::UINT*, RM_PROCESS_INFO*, LPDWORD);
using EndSession = ::DWORD(WINAPI*)(::DWORD);

std::vector<std::string> AskRestartManager(const char* path) {
  std::vector<std::string> programs;
  const auto start = win32::SystemFunction<StartSession>("rstrtmgr.dll", "RmStartSession");
  const auto registerResources = win32::SystemFunction<RegisterResources>("rstrtmgr.dll", "RmRegisterResources");
  const auto getList = win32::SystemFunction<GetList>("rstrtmgr.dll", "RmGetList");
  const auto end = win32::SystemFunction<EndSession>("rstrtmgr.dll", "RmEndSession");
  if (!start || !registerResources || !getList || !end) return programs;
  WCHAR widePath[kMaxPathChars];
  if (::MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, kMaxPathChars) <= 0) return programs;

  ::DWORD session = 0;
  WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
  const ::DWORD started = start(&session, 0, key);
  PLAT_TRACE("RmStartSession", .Number(started));
  if (started != ERROR_SUCCESS) return programs;
  LPCWSTR files[] = {widePath};
  ::DWORD status = registerResources(session, 1, files, 0, nullptr, 0, nullptr);
  PLAT_TRACE("RmRegisterResources", .Text(path).Number(status));
  if (status == ERROR_SUCCESS) {
    RM_PROCESS_INFO holders[kMaxHolders] = {};
    ::UINT needed = 0;
    ::UINT count = kMaxHolders;
    ::DWORD reasons = 0;
    status = getList(session, &needed, &count, holders, &reasons);
    PLAT_TRACE("RmGetList", .Number(status).Number(count));
    // ERROR_MORE_DATA: more holders than room; the first ones are named.
    if (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
      for (::UINT i = 0; i < count && i < kMaxHolders; ++i) {
        std::string name = Narrow(holders[i].strAppName);
        if (!name.empty()) programs.push_back(name);
      }
    }
  }
  const ::DWORD ended = end(session);
  PLAT_TRACE("RmEndSession", .Number(ended));
  return programs;
}

}  // namespace

std::vector<std::string> ProgramsHoldingFile(const char* path) {
  std::vector<std::string> programs = AskRestartManager(path);
  if (programs.empty() && !ScriptedName().empty()) programs.push_back(ScriptedName());
  return programs;
}

void ScriptHoldingProgram(const char* name) { ScriptedName() = name ? name : ""; }

}  // namespace plat
