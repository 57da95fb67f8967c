#pragma once
// Every sentence of the program in memory, handed out by its reading position in the current language.
#include "foundation/untTypesDB.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLanguagesMgrCls
{
public:
    // What the language menu shows for each language: "mnu" + the language's column name, sentence 1 in
    // that language, and the tag that LanguageFromTag turns back into the language number.
    struct TLanguageMenuItem
    {
        std::string Name;
        std::string Caption;
        int Tag = 0;
    };

    explicit TLanguagesMgrCls(std::uint8_t language);

    // Sentence N is the N-th row read (1-based), whatever its ID; out of range throws "Array index is
    // invalid!".
    std::string GetSentence(int n) const;
    std::string GetSentenceIn(int n, std::uint8_t language) const;

    // The column name of the current language, which is also the name of its folders; empty when unknown.
    std::string LanguageFolder() const;
    static std::uint8_t LanguageFromTag(int tag);
    std::array<TLanguageMenuItem, 2> LanguageMenuItems() const;

    void SetSentences(std::vector<TSentenceDB> sentences, std::vector<std::string> columnNames);
    int SentenceCount() const { return static_cast<int>(m_sentences.size()); }
    const std::vector<std::string>& ColumnNames() const { return m_columnNames; }

    std::uint8_t Language() const { return m_language; }
    void SetLanguage(std::uint8_t language) { m_language = language; }
    bool ShowCodes() const { return m_showCodes; }
    void SetShowCodes(bool showCodes) { m_showCodes = showCodes; }

private:
    std::uint8_t m_language;
    bool m_showCodes = false;
    std::vector<TSentenceDB> m_sentences;
    std::vector<std::string> m_columnNames;
};
