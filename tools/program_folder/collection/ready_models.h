#pragma once
// Writes the ready looks: "Models.txt", each look's elements being templates
// of the template base at their own places and levels, and each look's
// preview composed over the sample portrait.
#include <QImage>
#include <filesystem>
#include <vector>

#include "default_models.h"
#include "images/picture.h"
#include "templates/ready_solutions.h"

namespace lumena::tools {

struct WrittenLook {
  const DefaultModel* model;
  ReadyModel read;  // as the program reads it back
  QImage look;      // the portrait wearing it, square
};

// Needs the settings and the template base written. Throws when a look
// names a template the base does not hold.
std::vector<WrittenLook> WriteDefaultModels(const std::filesystem::path& programFolder, const Picture& portrait);

}  // namespace lumena::tools
