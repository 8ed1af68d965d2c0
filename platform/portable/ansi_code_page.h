// The portable backend's ANSI code page: Windows-1252 unless a test chooses
// a double-byte one (932, 936, 949 or 950), whose lead bytes IsDBCSLeadByte
// and CharNextA then follow. Registry and file names stay byte strings.
#pragma once

namespace plat::portable {

// False (nothing changes) for a code page this backend doesn't know.
bool SetAnsiCodePage(unsigned codePage);
unsigned AnsiCodePage();

}  // namespace plat::portable
