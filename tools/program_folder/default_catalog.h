#pragma once
// The catalog: "Catalog.txt", which links templates and ready looks to their
// pages, and the pages themselves in the catalog folder, with their pictures
// and the contents page "Index.htm".
#include <filesystem>
#include <span>

#include "collection/ready_models.h"

namespace lumena::tools {

void WriteDefaultCatalog(const std::filesystem::path& programFolder, std::span<const WrittenLook> looks);

}  // namespace lumena::tools
