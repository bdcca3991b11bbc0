#pragma once
#include <filesystem>

namespace lumena::tools {

// "LogoPrvt.bmp": the small logo printed at the top-left corner of every
// printed page, its pixels taken as tenths of a millimetre.
void WritePrintLogo(const std::filesystem::path& programFolder);

}  // namespace lumena::tools
