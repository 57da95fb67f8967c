#include "foundation/LanguagesMgrCls.h"

#include "platform/StratovaError.h"

TLanguagesMgrCls::TLanguagesMgrCls(std::uint8_t language)
    : m_language(language)
{
}

std::string TLanguagesMgrCls::GetSentence(int n) const
{
    return GetSentenceIn(n, m_language);
}

std::string TLanguagesMgrCls::GetSentenceIn(int n, std::uint8_t language) const
{
    if (n < 1 || n > SentenceCount())
        throw platform::StratovaError("Array index is invalid!");
    const TSentenceDB& sentence = m_sentences[static_cast<std::size_t>(n - 1)];
    const std::string text = language == 0 ? sentence.Text0 : language == 1 ? sentence.Text1 : std::string();
    if (m_showCodes)
        return "[" + std::to_string(sentence.ID) + "] " + text;
    return text;
}

std::string TLanguagesMgrCls::LanguageFolder() const
{
    const std::size_t column = m_language == 0 ? 1 : 2;
    return column < m_columnNames.size() ? m_columnNames[column] : std::string();
}

std::uint8_t TLanguagesMgrCls::LanguageFromTag(int tag)
{
    return tag == 1 ? 1 : 0;
}

std::array<TLanguagesMgrCls::TLanguageMenuItem, 2> TLanguagesMgrCls::LanguageMenuItems() const
{
    if (m_columnNames.size() < 3)
        throw platform::StratovaError("Array index is invalid!");
    return {{{"mnu" + m_columnNames[1], GetSentenceIn(1, 0), 0},
             {"mnu" + m_columnNames[2], GetSentenceIn(1, 1), 1}}};
}

void TLanguagesMgrCls::SetSentences(std::vector<TSentenceDB> sentences, std::vector<std::string> columnNames)
{
    m_sentences = std::move(sentences);
    m_columnNames = std::move(columnNames);
}
