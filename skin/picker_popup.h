// The grid-picker popup of the value control: a small modal dialog made
// from an in-memory template that shows every cell of the control's grid
// with its number; a left click in it chooses (on release), a right press
// closes it without a choice. One popup at a time.
#pragma once

#include "platform/gdi_types.h"
#include "platform/user_dialogs.h"
#include "skin/skin_context.h"

namespace skin {

class SkinValueControl;

// The popup's dialog template: a DLGTEMPLATE with no items, no menu, the
// platform's dialog class, an empty title and no font, at 0,0 sized 0x0
// (the popup places and sizes itself).
struct PickerTemplate {
  plat::DWORD words[7];
};
inline constexpr plat::DWORD kPickerStyle = plat::WS_POPUP | plat::WS_BORDER | plat::DS_MODALFRAME;
void BuildPickerTemplate(PickerTemplate* dialogTemplate);

// The popup's layout: cells drawn 44 pixels apart across and 36 down, the
// square at (44c + 18, 36r + 10), its number at (44c + 4, 36r + 12). A click
// chooses column (x - 9) / 44 and row (y - 5) / 36.
inline constexpr int kPickerColumnPitch = 44;
inline constexpr int kPickerRowPitch = 36;
inline constexpr int kPickerWidth = 198;

// The open popup's state (process-wide).
extern SkinValueControl* pickerControl;
extern SkinContext* pickerContext;
extern int pickerWidth;
extern int pickerHeight;
// The packed client position of the release that closed the popup; 0 when
// it closed without a choice.
extern plat::DWORD pickerResult;

// The popup's outer height for a grid of cells 0 to maxValue.
int PickerHeight(int maxValue);

// Opens the popup for control, owned by window (the dialog), beside the
// control's frame, and returns when it has closed: pickerResult. Answers 0
// at once while another popup is open.
plat::DWORD RunPicker(SkinValueControl* control, plat::HWND window);

// The cell index chosen by a release at a packed client position of the
// popup, at most maxValue.
int PickedCell(plat::DWORD position, int maxValue);

// The popup's dialog procedure.
plat::INT_PTR PickerPopup(plat::HWND popup, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

}  // namespace skin
