#include "foundation/AboutTexts.h"

#include <gtest/gtest.h>

TEST(KeySources, AreStableNonEmptyAndDistinct)
{
    const std::string primary = BuildPrimaryKeySource(BuiltInAboutTexts());
    const std::string secondary = BuildSecondaryKeySource(BuiltInAboutTexts());
    EXPECT_EQ(primary.size(), 12u) << "nine characters, one digit, two characters";
    EXPECT_EQ(secondary.size(), 11u);
    EXPECT_NE(primary, secondary);
    EXPECT_EQ(primary, BuildPrimaryKeySource(BuiltInAboutTexts()));
    const bool hasUpper =
        std::any_of(primary.begin(), primary.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    EXPECT_TRUE(hasUpper);
}

TEST(KeySources, ATooShortTextGivesAnEmptySource)
{
    TAboutTexts texts = BuiltInAboutTexts();
    texts.Years = "2004";
    EXPECT_EQ(BuildPrimaryKeySource(texts), "");
    texts = BuiltInAboutTexts();
    texts.Maker = "short";
    EXPECT_EQ(BuildSecondaryKeySource(texts), "");
}

TEST(KeySources, DatabasePasswordsAreTwentyHexadecimalCharactersOfTheDigest)
{
    // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72 (RFC 1321)
    EXPECT_EQ(DeriveDatabasePassword("abc"), "900150983cd24fb0d696");
    const std::string password = DeriveDatabasePassword(BuildPrimaryKeySource(BuiltInAboutTexts()));
    EXPECT_EQ(password.size(), 20u);
    EXPECT_EQ(password.find_first_not_of("0123456789abcdef"), std::string::npos);
}
