#pragma once
// Code page 1250 at the edges where 8-bit files meet the program's UTF-8 text.
#include "platform/Types.h"

namespace plat {

AnsiString Cp1250ToUtf8(const std::string& bytes);
// Characters code page 1250 cannot hold become '?'.
std::string Utf8ToCp1250(const AnsiString& text);
// Number of characters (not bytes) of UTF-8 text.
size_t Utf8Length(const AnsiString& text);

}  // namespace plat
