#pragma once
// The base of every translatable business object: a fixed-length table of message texts that starts
// with built-in French defaults and that the creator replaces by the current language's sentences.
#include <cstdint>
#include <string>
#include <vector>

using TLanguageMessages = std::vector<std::string>;

class TLanguageObject
{
public:
    virtual ~TLanguageObject() = default;

    // Replaces every text. A table of another length shows message 0 in an error box and changes nothing.
    void SetMessages(const TLanguageMessages& messages);
    virtual void SetLanguage(std::uint8_t language);
    virtual void ApplyMessages() = 0;

    const TLanguageMessages& Messages() const { return m_messages; }
    const std::string& Message(std::size_t index) const { return m_messages.at(index); }
    int MessageCount() const { return static_cast<int>(m_messages.size()); }
    std::uint8_t Language() const { return m_language; }
    const std::string& LanguageText() const { return m_languageText; }

protected:
    // Descendants pass their built-in defaults; their count is the fixed message count.
    explicit TLanguageObject(TLanguageMessages defaults);

private:
    TLanguageMessages m_messages;
    std::uint8_t m_language = 0;
    std::string m_languageText = "0";
};

// Message 0 of every table: shown when a table of the wrong length is offered.
inline constexpr const char* kWrongMessageTableText = "The array passed as argument is not correct !";
