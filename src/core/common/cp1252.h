#pragma once

#include <string>
#include <string_view>

namespace tarvelin {

/// The data and report files are 8-bit Windows-1252 text; inside the program texts are UTF-8.
std::string vonCp1252(std::string_view bytes);
/// UTF-8 to Windows-1252; a character the code page lacks becomes "?".
std::string nachCp1252(std::string_view utf8);

} // namespace tarvelin
