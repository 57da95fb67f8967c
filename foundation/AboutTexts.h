#pragma once
// The built-in texts of the About box that the run-time passwords are composed from. They never change
// with the language: databases and files were protected with passwords derived from them.
#include <array>
#include <string>
#include <string_view>

struct TAboutTexts
{
    std::string_view Administration; // the commissioning administration's line
    std::string_view Maker;          // the line naming the maker
    std::string_view Federation;     // the line naming the partner federation
    std::string_view Years;          // the years line
    std::array<std::string_view, 3> AdministrationCredits;
    std::array<std::string_view, 7> MakerCredits;
    std::array<std::string_view, 2> FederationCredits;
};

// The texts the installed program ships with.
const TAboutTexts& BuiltInAboutTexts();

// The administrator password, the password of the encrypted configuration files and the source of the
// design-database password; empty when a text is too short for a position it needs.
std::string BuildPrimaryKeySource(const TAboutTexts& texts);
// The source of the password of the sentence database and of the default-values database.
std::string BuildSecondaryKeySource(const TAboutTexts& texts);

// A database password: the first 20 lowercase hexadecimal characters of the MD5 digest of a key source.
std::string DeriveDatabasePassword(std::string_view keySource);
