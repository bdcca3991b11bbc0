#pragma once
// The catalog page of a layer's template, which only start-up's wiring can
// look up: the layers list marks such a layer with the catalog icon, and the
// desk's layer menu offers to show the page.
#include <functional>

namespace lumena {

class TLayer;

struct LayerCatalog {
  std::function<bool(const TLayer&)> hasPage;
  std::function<void(const TLayer&)> showPage;

  // Only when both halves are wired.
  bool HasPage(const TLayer& layer) const { return hasPage && showPage && hasPage(layer); }
};

}  // namespace lumena
