#pragma once
// The shopping list's files: "shops.txt" with the made-up shops and
// "partshops.txt" with the templates and tints they sell.
#include <filesystem>

namespace lumena::tools {

void WriteDefaultShops(const std::filesystem::path& programFolder);

}  // namespace lumena::tools
