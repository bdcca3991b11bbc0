// The models file reader on arbitrary text: the first two lines are read as
// values of the model types, the whole text as "Models.txt". Every model kept
// must have a known type and elements that read back from their own lines,
// within the caps, and the type list must hold each model once per caption.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "templates/ready_solutions.h"

namespace {

using namespace lumena;

void Check(bool condition) {
  if (!condition) std::abort();
}

size_t CaptionsOfType(std::string_view id, const std::vector<TModelType>& types) {
  std::vector<std::string_view> captions;
  for (const TModelType& t : types)
    if (t.Id == id && std::ranges::find(captions, t.Caption) == captions.end()) captions.push_back(t.Caption);
  return captions.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = SplitLines(text);
  std::vector<TModelType> types;
  for (size_t i = 0; i < lines.size() && i < 2; ++i)
    if (auto type = ParseModelTypeValue(lines[i])) types.push_back(*type);
  const std::vector<ReadyModel> models = ReadReadyModels(text, types);
  Check(models.size() <= kMaxReadyModels);
  size_t elements = 0;
  size_t expectedInEntries = 0;
  for (const ReadyModel& model : models) {
    Check(!model.elements.empty());
    expectedInEntries += CaptionsOfType(model.header.ModelType, types);
    for (const ModelElement& e : model.elements) Check(ParseModelElementLine(e.line) == e.element);
    elements += model.elements.size();
  }
  Check(elements <= kMaxReadyModelElements);
  size_t inEntries = 0;
  for (const ModelTypeEntry& entry : ModelTypeEntries(types, models)) {
    Check(!entry.models.empty());
    inEntries += entry.models.size();
  }
  Check(inEntries == expectedInEntries);
  return 0;
}
