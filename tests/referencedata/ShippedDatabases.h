#pragma once
// The databases of the installed tree, built from the reference SQL of data/ and opened the way the program
// opens them: with the passwords it derives at run time, through TDimensionDB.
#include "foundation/untDimDB.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace referencedata
{

// The language folders of the tree, each holding one "dimension.sqlite".
inline constexpr std::array<const char*, 2> kLanguages = {"Francais", "English"};

std::filesystem::path TreeFolder();
std::filesystem::path DataFolder();

// The design database of a language folder, opened read-write as the program does; throws when it does
// not open.
std::unique_ptr<TDimensionDB> OpenDesignDatabase(const std::string& language);
// The default-values database (same tables, protected by the secondary password).
std::unique_ptr<TDimensionDB> OpenDefaultDatabase();

} // namespace referencedata
