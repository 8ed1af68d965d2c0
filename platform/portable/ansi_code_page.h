// The portable backend's code pages. The program's: Windows-1252 unless a
// test chooses a double-byte one (932, 936, 949 or 950), whose lead bytes
// IsDBCSLeadByte and CharNextA then follow, or UTF-8 (65001). The system's
// (what ANSI programs without the UTF-8 setting wrote): Windows-1252 unless a
// test chooses another. Registry and file names stay byte strings.
#pragma once

namespace plat::portable {

// False (nothing changes) for a code page this backend doesn't know.
bool SetAnsiCodePage(unsigned codePage);
unsigned AnsiCodePage();
bool SetSystemCodePage(unsigned codePage);

}  // namespace plat::portable
