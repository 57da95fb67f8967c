#include "foundation/LanguageTypesCls.h"

#include "platform/UserMessages.h"

TLanguageObject::TLanguageObject(TLanguageMessages defaults)
    : m_messages(std::move(defaults))
{
}

void TLanguageObject::SetMessages(const TLanguageMessages& messages)
{
    if (messages.size() != m_messages.size())
    {
        platform::ShowError(m_messages.empty() ? std::string(kWrongMessageTableText) : m_messages[0]);
        return;
    }
    m_messages = messages;
}

void TLanguageObject::SetLanguage(std::uint8_t language)
{
    m_language = language;
    m_languageText = std::to_string(language);
}
