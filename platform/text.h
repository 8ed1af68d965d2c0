// Character services of the system's ANSI code page (Windows-1252 here).
#pragma once

#include "platform/types.h"

namespace plat {

// True for a letter of the ANSI code page ('A'-'Z', 'a'-'z', accented letters).
BOOL IsCharAlphaA(char ch);

// Upper-cases a NUL-terminated text in place and returns it.
char* CharUpperA(char* text);

// Upper-cases one character (CharUpperA's single-character form).
char CharUpperCharA(char ch);

}  // namespace plat
