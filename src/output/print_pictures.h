#pragma once
// The pictures the print window lays and prints, as it reads and changes them.
#include <filesystem>
#include <string_view>

#include "images/picture.h"

namespace lumena {

// The files the print window lists: "*.bmp;*.jpg;*.psd;*.gif;*.tif;*.pcx;
// *.tga;*.png;*.eps;*.wmf;", in any letter case.
bool IsPrintListName(std::string_view name);

// The picture of a file the user chose: element pictures by their own
// reader, other formats through the imaging library, and a ".jpg" or
// ".jpeg" the library refuses through our JPEG codec. Empty when nothing
// reads it.
Picture LoadPrintPicture(const std::filesystem::path& path);

void MirrorLeftRight(Picture& picture);

// Every pixel laid over white by its opacity, opaque: transparent parts
// print as paper, whatever colour they hold.
Picture FlattenedOverWhite(const Picture& picture);

}  // namespace lumena
