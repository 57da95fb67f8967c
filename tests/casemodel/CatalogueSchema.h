#pragma once
// Completeness of a simplified-method catalogue: every value the reader would silently take as 0 when
// missing, every term list and name the windows show, every characteristics set the design asks for.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport
{

// One line per problem found; empty for a complete catalogue.
std::vector<std::string> CatalogueProblems(const std::filesystem::path& catalogue);

} // namespace testsupport
