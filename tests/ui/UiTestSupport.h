#pragma once
// Shared pieces of the window tests: the offscreen application, and copies of an installed tree built in
// a temporary folder the way the shipped tree is built (databases from SQL text with the derived
// passwords, the configuration's companion through the encryption library).
#include "ui/ScriptedUiServices.h"
#include "ui/startup/StartupSession.h"

#include "tests/support/TempFolder.h"

#include <QApplication>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace uitest
{

// The one application object of the test program, on the offscreen platform.
QApplication& TestApplication();

// Runs the action once the next modal event loop has started (a dialog's exec()).
void WhenModal(std::function<void()> action);

// Sentence n reads "Phrase n" in French and "Sentence n" in English.
std::string FrenchSentence(int n);

// The machine the tests pretend to run on.
inline const TMachineIdentity kThisMachine{"1A2B-3C4D", "stratova-test"};

class TInstalledTree
{
public:
    // A fresh copy of a complete installed tree.
    TInstalledTree();

    const std::filesystem::path& Root() const { return m_folder.Path(); }
    std::filesystem::path ProgramFile() const { return Root() / "bin" / "Stratova"; }
    std::filesystem::path Config() const { return Root() / "config" / "config.ini"; }
    std::filesystem::path AdminSettings() const { return Root() / "config" / "config_admin.ini.aes"; }
    std::filesystem::path SentenceDatabase() const
    {
        return Root() / "database" / "stratova_languages.sqlite";
    }
    std::filesystem::path DesignDatabase() const
    {
        return Root() / "database" / "Francais" / "dimension.sqlite";
    }
    std::filesystem::path EnglishDesignDatabase() const
    {
        return Root() / "database" / "English" / "dimension.sqlite";
    }
    std::filesystem::path CasesFolder() const { return Root() / "files" / "cases"; }
    TStartupEnvironment Environment() const;
    // Writes a file under the root, making its folders.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const
    {
        return m_folder.Write(relative, bytes);
    }

    // Rewrites the configuration's companion from the current "config.ini".
    void WriteCompanion() const;
    // Writes the administrator settings encrypted with the program's key.
    void WriteAdminSettings(const std::string& volumeSerial, const std::string& computerName,
                            bool displayConcrete) const;
    // Encrypts the plain text as the administrator settings file.
    void WriteAdminSettingsText(const std::string& plainText) const;
    void ReplaceSentences(int rows) const;
    void RunOnDesignDatabase(const std::string& sql) const;

private:
    void EncryptAdminSettings(const std::filesystem::path& plain) const;

    testsupport::TempFolder m_folder;
};

} // namespace uitest
