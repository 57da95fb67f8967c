// The configuration shipped in the tree reads without a message, with its encrypted companion beside it.
#include "ShippedDatabases.h"

#include "foundation/ConfigINIFileCls.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

TEST(ShippedConfig, ReadsWithEveryKeyTheProgramRequires)
{
    const auto file = referencedata::TreeFolder() / "config" / "config.ini";
    TConfigINIFileCls config(1);
    ASSERT_NO_THROW(config.LoadFromFile(file));
    // French, the language of the default-values database, and no sentence numbers on screen.
    EXPECT_EQ(config.Language(), 0);
    EXPECT_FALSE(config.DisplayLanguageCodes());
}

TEST(ShippedConfig, HasItsCompanionBesideIt)
{
    const auto companion = referencedata::TreeFolder() / "config" / "config.ini.aec";
    ASSERT_TRUE(std::filesystem::exists(companion));
    EXPECT_GT(std::filesystem::file_size(companion), 0U);
}

} // namespace
