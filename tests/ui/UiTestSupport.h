#pragma once
// Shared pieces of the design program's window tests: copies of an installed tree built in
// a temporary folder the way the shipped tree is built (databases from SQL text with the derived
// passwords, the configuration's companion through the encryption library).
#include "casemodel/untClimat.h"
#include "ui/SampleClimate.h"
#include "ui/startup/StartupSession.h"

#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace uitest
{

// The window's child of that name; a failure when it has none.
template <class T>
T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Types the text into the line edit of that name, as the engineer would.
void Type(QWidget& window, const char* name, const QString& text);
// Types the keys one by one over the whole text of the line edit of that name, each a change of its own,
// without leaving the field; an empty text deletes what the field holds.
void TypeKeys(QWidget& window, const char* name, const QString& keys);

// A grey picture of a surfacing and of its selected variant ("N" and "Y" + code + ".bmp") in the folder,
// for the surfacing choice to offer; its look does not matter.
void WriteSurfacingPicture(const std::filesystem::path& folder, const std::string& code);

// Sentence n reads "Phrase n" in French and "Sentence n" in English.
std::string FrenchSentence(int n);

// The machine the tests pretend to run on.
inline const TMachineIdentity kThisMachine{"1A2B-3C4D", "stratova-test"};

// Drives the modal windows that open one inside the other: each step waits for its window to be the
// active modal one, acts on it, and hands over to the next.
class TModalScript
{
public:
    using TStep = std::function<void(QWidget*)>;

    template <class TWindow>
    void Then(std::function<void(TWindow&)> action)
    {
        m_steps.push_back({[](QWidget* w) { return qobject_cast<TWindow*>(w) != nullptr; },
                           [action](QWidget* w) { action(*qobject_cast<TWindow*>(w)); }});
    }

    // Runs the command with the steps armed; true when every step ran.
    bool Run(const std::function<void()>& command)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout,
                         [this, &timer]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (m_steps.empty() || modal == nullptr || !m_steps.front().matches(modal))
                                 return;
                             const auto step = m_steps.front();
                             m_steps.pop_front();
                             // A timer does not fire again while its slot runs: registered anew, it drives
                             // the next steps in the windows this step opens.
                             timer.stop();
                             timer.start();
                             step.act(modal);
                         });
        timer.start();
        command();
        return m_steps.empty();
    }

private:
    struct TEntry
    {
        std::function<bool(QWidget*)> matches;
        TStep act;
    };
    std::deque<TEntry> m_steps;
};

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
    // The shipped sentence table in place of the numbered placeholders.
    void UseShippedSentences() const;
    // The shipped reference rows (materials, traffic models, parameters, ...) in both design databases.
    void UseShippedDesignData() const;
    void RunOnDesignDatabase(const std::string& sql) const;
    void RunOnEnglishDesignDatabase(const std::string& sql) const;

private:
    void EncryptAdminSettings(const std::filesystem::path& plain) const;

    testsupport::TempFolder m_folder;
};

} // namespace uitest
