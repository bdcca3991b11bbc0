#pragma once
// A ready look as the ready-solutions window lays it: the sample portrait
// adjusted on its eyes as a face, then each element laid at its offset from
// the face anchor, the whole work composed.
#include <QImage>
#include <filesystem>
#include <span>

#include "images/picture.h"
#include "templates/ready_solutions.h"

namespace lumena::tools {

// The portrait the looks are shown on: the sample when it can be read, else
// a plain stand-in of the sample's size.
Picture LookPortrait(const std::filesystem::path& sample);

// The portrait's part of the work with the elements laid, a square from
// above the hair to below the neck, on white. Throws when an element's file
// is missing or the portrait cannot be laid.
QImage ComposeLook(const std::filesystem::path& programFolder, const Picture& portrait,
                   std::span<const ModelElement> elements);

}  // namespace lumena::tools
