// The configuration shipped in the tree reads without a message and starts the program in French with the
// concrete module shown and no sentence numbers on screen.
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
    EXPECT_EQ(config.Language(), 0);
    EXPECT_TRUE(config.DisplayConcrete());
    EXPECT_FALSE(config.DisplayLanguageCodes());
    EXPECT_TRUE(config.UpdateUrl().empty());
    EXPECT_TRUE(config.UpdateLocal().empty());
}

TEST(ShippedConfig, HasItsCompanionBesideIt)
{
    const auto companion = referencedata::TreeFolder() / "config" / "config.ini.aec";
    ASSERT_TRUE(std::filesystem::exists(companion));
    EXPECT_GT(std::filesystem::file_size(companion), 0U);
}

} // namespace
