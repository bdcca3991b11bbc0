#pragma once
// The questions of the queries window: "QUERIES.TXT", whose answers narrow
// the templates window to the hairstyles and lips that suit (their keys and
// values are the collection's tags), and the colour-season quiz of
// "QUIZES.TXT" with its result rules in "QUIZRES.TXT".
#include <filesystem>

namespace lumena::tools {

void WriteDefaultQueries(const std::filesystem::path& queriesFolder);

}  // namespace lumena::tools
