#pragma once
// Laying ready solutions: a model's elements, or one of them, become layers
// of template type 0 at their offsets from the face anchor. The desk is
// painted once, at the end, and the last layer laid becomes the active one.
#include <cstdint>
#include <span>
#include <string_view>

#include "editing/editing_session.h"
#include "platform/stored_path.h"
#include "portrait/placement_anchors.h"
#include "templates/ready_solutions.h"

namespace lumena {

// The template type of the layers laid from ready solutions.
inline constexpr int32_t kReadySolutionType = 0;

// Makes the element's layer and inserts it by its depth, unpainted and not
// active. Its index, or -1 when its file is in no data root. Throws the
// picture reader's error.
int LayElement(EditingSession& session, const DataRoots& roots, Point faceAnchor, const TListDB& element);

// How a laying ended: the layers laid, or the text key of the message the
// user is shown instead.
struct ReadyOutcome {
  int laid = 0;
  std::string_view message;
};

// Lays the elements in order (a whole model, or one of its elements); with
// `replaceReady` the layers laid from ready solutions go first. Refused
// while the face is not adjusted. A missing file lays nothing for its
// element; a picture that cannot be read stops the laying with its error,
// and the layers laid before it stay and are shown.
ReadyOutcome LayReadyElements(EditingSession& session, const DataRoots& roots, const PlacementAnchors& anchors,
                              std::span<const ModelElement> elements, bool replaceReady);

}  // namespace lumena
