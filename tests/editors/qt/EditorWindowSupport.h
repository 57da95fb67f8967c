#pragma once
// What the editors' window tests share: a design database with the scripted desktop services, and
// typing into a field as a user does.
#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"
#include "windowtexts/SentenceSlices.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace editortest
{

using uitest::Click;

// The text replaced as typed: the field's edit signal follows, as after a key.
inline void Type(QLineEdit* field, const QString& text)
{
    field->setText(text);
    emit field->textEdited(text);
}

template <class Control>
Control* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return control;
}

// A window's table in English: its built-in texts, with the slices its opener hands it read from the
// shipped sentences, built into the folder.
template <class BuiltInTexts>
TLanguageMessages EnglishWindowTexts(const testsupport::TempFolder& folder, const BuiltInTexts& builtIn,
                                     std::string_view window)
{
    std::vector<std::filesystem::path> scripts{DataFolder() / "database" / "sentences_schema.sql"};
    for (const auto& file : DesignSchemaFiles(DataFolder() / "database" / "sentences"))
        scripts.push_back(file);
    const auto database = folder / "stratova_languages.sqlite";
    BuildDatabaseFromFiles(database, "sentences-key", scripts);
    TLanguagesDBCls reader;
    reader.Open(database, "sentences-key");
    std::vector<TSentenceDB> sentences;
    std::vector<std::string> columns;
    EXPECT_EQ(reader.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns), 0);
    reader.Close();
    TLanguagesMgrCls english(1);
    english.SetSentences(std::move(sentences), std::move(columns));
    TLanguageMessages texts(builtIn.begin(), builtIn.end());
    for (const windowtexts::TSentenceSlice& slice : windowtexts::kSentenceSlices)
        if (slice.window == window)
            for (int entry = slice.firstEntry; entry <= slice.lastEntry; ++entry)
                texts.at(static_cast<std::size_t>(entry)) =
                    english.GetSentence(slice.firstSentence + entry - slice.firstEntry);
    return texts;
}

class EditorWindowTest : public DesignDatabaseTest
{
protected:
    EditorWindowTest() { uitest::TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

} // namespace editortest
