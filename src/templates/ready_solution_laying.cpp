/*
 * Turns model elements into layers on the work desk. LayElement builds and inserts one layer, and
 * LayReadyElements drives it over a list, counting the layers laid and finishing the laying once,
 * with the last layer.
 */
#include "templates/ready_solution_laying.h"

#include "templates/template_laying.h"
#include "work/layer.h"

namespace lumena {

int LayElement(EditingSession& session, const DataRoots& roots, Point faceAnchor, const TListDB& element) {
  const std::optional<std::filesystem::path> path = roots.Find(element.FileName);
  if (!path) return -1;
  std::unique_ptr<TLayer> layer =
      TLayer::CreateFromFile(session.Desk(), *path, roots, {element.Name, kReadySolutionType});
  // Offsets are added to the face anchor, so a model is placed relative to the face.
  const Point at = ModelElementPosition(element, faceAnchor);
  layer->SetPosition(at.x, at.y);
  layer->SetDepth(element.Depth);
  return session.InsertTemplateLayer(std::move(layer));
}

ReadyOutcome LayReadyElements(EditingSession& session, const DataRoots& roots, const PlacementAnchors& anchors,
                              std::span<const ModelElement> elements, bool replaceReady) {
  // A non-empty refusal key is returned as the message with zero laid, before any layer is deleted
  // or laid.
  if (const std::string_view refusal = TemplateRefusal(TemplateGroup::Face, anchors); !refusal.empty())
    return {0, refusal};
  TWorkDesk& desk = session.Desk();
  if (replaceReady) desk.DeleteGroup("", kReadySolutionType, false);
  ReadyOutcome outcome;
  // The last layer is held by pointer rather than index, because each insertion by depth can shift
  // earlier indices; IndexOf finds it when finishing.
  const TLayer* last = nullptr;
  // The desk is painted once the laying ends, also when a picture failed.
  const auto finish = [&] {
    if (last) session.FinishLaying(desk.IndexOf(last));
  };
  try {
    for (const ModelElement& element : elements) {
      const int index = LayElement(session, roots, anchors.face, element.element);
      // An element whose file was not found is skipped and not counted.
      if (index < 0) continue;
      last = &desk.Layer(index);
      ++outcome.laid;
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return outcome;
}

}  // namespace lumena
