// The desktop shell's route for opening a page: the shell windows'
// automation reaches the desktop's folder view, whose application object's
// ShellExecute runs the verb in the desktop's own process.
#include <windows.h>
// The shell's automation interfaces (declarations and their ids only).
#include <exdisp.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlobj.h>

#include <cstring>

#include "platform/app_shell.h"
#include "platform/trace_record.h"
#include "platform/win32/system_library.h"

namespace plat {
namespace {

using win32::EnterComApartment;
using win32::SystemFunction;

// Releases a COM interface when it goes.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (pointer_) pointer_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  void** out() { return reinterpret_cast<void**>(&pointer_); }
  Interface** typed() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// OLE automation's string and variant calls, from the system folder.
struct Automation {
  using AllocString = BSTR(WINAPI*)(const OLECHAR*);
  using FreeString = void(WINAPI*)(BSTR);
  AllocString allocString = SystemFunction<AllocString>("oleaut32.dll", "SysAllocString");
  FreeString freeString = SystemFunction<FreeString>("oleaut32.dll", "SysFreeString");
};

// What VariantInit makes (without importing OLEAUT32 for it).
VARIANT EmptyVariant() {
  VARIANT variant;
  std::memset(&variant, 0, sizeof variant);
  variant.vt = VT_EMPTY;
  return variant;
}

VARIANT NumberVariant(LONG number) {
  VARIANT variant = EmptyVariant();
  variant.vt = VT_I4;
  variant.lVal = number;
  return variant;
}

// A BSTR variant of an ANSI text (empty variant when it can't be made).
class TextVariant {
 public:
  TextVariant(const Automation& automation, const char* text) : automation_(automation), variant_(EmptyVariant()) {
    wchar_t wide[1024];
    if (!::MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 1024)) return;
    variant_.bstrVal = automation_.allocString(wide);
    if (variant_.bstrVal) variant_.vt = VT_BSTR;
  }
  ~TextVariant() {
    if (variant_.vt == VT_BSTR) automation_.freeString(variant_.bstrVal);
  }
  TextVariant(const TextVariant&) = delete;
  TextVariant& operator=(const TextVariant&) = delete;
  bool made() const { return variant_.vt == VT_BSTR; }
  const VARIANT& get() const { return variant_; }

 private:
  const Automation& automation_;
  VARIANT variant_;
};

// The desktop folder view's automation object: shell windows, the desktop's
// window, its browser, its active view, the view's background object and
// the application object behind it.
bool DesktopShellDispatch(IShellDispatch2** result) {
  using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
  auto create = SystemFunction<Create>("ole32.dll", "CoCreateInstance");
  if (!create) return false;
  ComRef<IShellWindows> windows;
  if (FAILED(create(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows, windows.out()))) {
    return false;
  }
  VARIANT location = NumberVariant(CSIDL_DESKTOP);
  VARIANT empty = EmptyVariant();
  long window = 0;
  ComRef<IDispatch> desktop;
  if (windows->FindWindowSW(&location, &empty, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.typed()) != S_OK ||
      !desktop.get()) {
    return false;
  }
  ComRef<IServiceProvider> services;
  ComRef<IShellBrowser> browser;
  ComRef<IShellView> view;
  ComRef<IDispatch> background;
  ComRef<IShellFolderViewDual> folderView;
  ComRef<IDispatch> application;
  return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, services.out())) &&
         SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.out())) &&
         SUCCEEDED(browser->QueryActiveShellView(view.typed())) && view.get() &&
         SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.out())) &&
         SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.out())) &&
         SUCCEEDED(folderView->get_Application(application.typed())) && application.get() &&
         SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, reinterpret_cast<void**>(result)));
}

}  // namespace

BOOL ShellExecuteInDesktopProcess(const char* verb, const char* file, int showCommand) {
  PLAT_TRACE("ShellExecuteInDesktopProcess", .Text(verb).Text(file).Number(showCommand));
  EnterComApartment();
  const Automation automation;
  if (!automation.allocString || !automation.freeString) return kFalse;
  ComRef<IShellDispatch2> shell;
  if (!DesktopShellDispatch(shell.typed()) || !shell.get()) return kFalse;
  TextVariant fileText(automation, file);
  TextVariant verbText(automation, verb);
  if (!fileText.made() || !verbText.made()) return kFalse;
  VARIANT empty = EmptyVariant();
  const VARIANT show = NumberVariant(showCommand);
  return SUCCEEDED(shell->ShellExecute(fileText.get().bstrVal, empty, empty, verbText.get(), show)) ? kTrue : kFalse;
}

}  // namespace plat
