#pragma once
// The ready looks of the default program folder: the template type whose
// folder holds their pictures, and the kinds of look the ready-solutions
// window offers.
#include <stdexcept>
#include <string_view>

#include "default_template_types.h"
#include "templates/ready_solution_laying.h"

namespace lumena::tools {

// The type the layers laid from ready looks take; its button opens the
// ready-solutions window instead of the templates window.
constexpr const DefaultTemplateType& ReadyLooksType() {
  for (const DefaultTemplateType& t : kDefaultTemplateTypes)
    if (t.number == kReadySolutionType) return t;
  throw std::logic_error("no template type for the ready looks");
}
inline constexpr const DefaultTemplateType& kReadyLooksType = ReadyLooksType();

struct DefaultModelType {
  std::string_view id;
  std::string_view caption;
};

inline constexpr DefaultModelType kDefaultModelTypes[] = {
    {"1", "Day looks"},
    {"2", "Evening looks"},
    {"3", "Party looks"},
};

}  // namespace lumena::tools
