#pragma once
#include <string>
#include <string_view>

namespace lumena::tools {

// termins.txt: an English text for every key the windows use.
std::string DefaultTexts();
// The text of one key; empty for a key without one.
std::string_view DefaultText(std::string_view key);

}  // namespace lumena::tools
