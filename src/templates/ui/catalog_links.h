#pragma once
// What a window with catalog icons asks of the catalog window, which
// start-up wires: whether a model, palette or template has a page, and
// showing that page.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "templates/catalog.h"

namespace lumena {

struct CatalogLinks {
  std::function<std::optional<std::string>(CatalogKind kind, std::string_view name)> pageOf;
  std::function<void(const std::string& page)> open;

  // The page, only when both halves are wired.
  std::optional<std::string> PageOf(CatalogKind kind, std::string_view name) const {
    return pageOf && open ? pageOf(kind, name) : std::nullopt;
  }
};

}  // namespace lumena
