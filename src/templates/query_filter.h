#pragma once
// The query filter of the templates window: a template is offered when each of
// its tags that a group for its type asks about names a chosen answer, and
// when it speaks to every question answered for its type.
#include <cstdint>
#include <span>
#include <string_view>

#include "templates/queries.h"

namespace lumena {

// `tags` are a template's "?KEY=V1,V2;" groups (upper case). Only the groups
// whose types list `type` take part; an unanswered group asks nothing.
bool TemplatePassesFilter(std::span<const TQueryGroupRecord> groups, int32_t type, std::string_view tags);

}  // namespace lumena
