#include "platform/resources.h"

#include <windows.h>

#include <string>

#include "platform/trace_record.h"

namespace plat {
namespace {

::HMODULE ToWin(HMODULE module) { return reinterpret_cast<::HMODULE>(module); }
::HRSRC ToWin(HRSRC resource) { return reinterpret_cast<::HRSRC>(resource); }

// A type or name for the trace: its text, or its number.
[[maybe_unused]] std::string Describe(const char* name) {
  if (!IsIntResource(name)) return name;
  std::string text = "#";
  text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return text;
}

// Carries the caller's routine and parameter through Windows' callback.
struct Enumeration {
  ENUMRESNAMEPROCA proc;
  LONG_PTR param;
};

// Windows' LONG_PTR (a long on 32-bit Windows, where the seam's is an int of
// the same size).
BOOL CALLBACK Forward(::HMODULE module, LPCSTR type, LPSTR name, ::LONG_PTR param) {
  const auto* enumeration = reinterpret_cast<const Enumeration*>(param);
  return enumeration->proc(reinterpret_cast<HMODULE>(module), type, name, enumeration->param) ? TRUE : FALSE;
}

}  // namespace

BOOL EnumResourceNamesA(HMODULE module, const char* type, ENUMRESNAMEPROCA enumFunc, LONG_PTR param) {
  PLAT_TRACE("EnumResourceNamesA", .Text(Describe(type).c_str()));
  Enumeration enumeration{enumFunc, param};
  return ::EnumResourceNamesA(ToWin(module), type, Forward, reinterpret_cast<::LONG_PTR>(&enumeration)) ? kTrue
                                                                                                       : kFalse;
}

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
  PLAT_TRACE("FindResourceA", .Text(Describe(name).c_str()).Text(Describe(type).c_str()));
  return reinterpret_cast<HRSRC>(::FindResourceA(ToWin(module), name, type));
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  PLAT_TRACE("SizeofResource");
  return ::SizeofResource(ToWin(module), ToWin(resource));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  PLAT_TRACE("LoadResource");
  ::HGLOBAL loaded = ::LoadResource(ToWin(module), ToWin(resource));
  // LockResource gives the address of the bytes (in Win32 the handle itself).
  return loaded ? ::LockResource(loaded) : nullptr;
}

}  // namespace plat
