#include "ShippedDatabases.h"

#include "foundation/AboutTexts.h"

#include <stdexcept>

namespace referencedata
{

namespace
{

std::unique_ptr<TDimensionDB> Open(const std::filesystem::path& file, const std::string& keySource)
{
    auto db = std::make_unique<TDimensionDB>();
    if (!std::filesystem::exists(file) || db->Open(file, DeriveDatabasePassword(keySource)) != 0)
        throw std::runtime_error("cannot open " + file.string());
    return db;
}

} // namespace

std::filesystem::path TreeFolder()
{
    return STRATOVA_TREE_DIR;
}

std::filesystem::path DataFolder()
{
    return STRATOVA_DATA_DIR;
}

std::unique_ptr<TDimensionDB> OpenDesignDatabase(const std::string& language)
{
    return Open(TreeFolder() / "database" / language / "dimension.sqlite",
                BuildPrimaryKeySource(BuiltInAboutTexts()));
}

std::unique_ptr<TDimensionDB> OpenDefaultDatabase()
{
    return Open(TreeFolder() / "database" / "dimbydefault.sqlite",
                BuildSecondaryKeySource(BuiltInAboutTexts()));
}

} // namespace referencedata
