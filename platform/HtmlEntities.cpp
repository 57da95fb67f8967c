#include "platform/HtmlEntities.h"

#include "platform/Encoding.h"

#include <array>

namespace platform
{
namespace
{

constexpr char32_t kFirstLatin1Entity = 0xA1;
constexpr char32_t kEuroSign = 0x20AC;
constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr std::array<std::string_view, 0xFF - kFirstLatin1Entity + 1> kLatin1Entities = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "",       "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

} // namespace

std::string_view Latin1EntityName(char32_t codePoint)
{
    if (codePoint < kFirstLatin1Entity || codePoint > 0xFF)
        return {};
    return kLatin1Entities[codePoint - kFirstLatin1Entity];
}

void AppendHtmlCharacter(std::string& html, char32_t character, THtmlLetters letters)
{
    switch (character)
    {
        case '&':
            html += "&amp;";
            return;
        case '"':
            html += "&quot;";
            return;
        case '<':
            html += "&lt;";
            return;
        case '>':
            html += "&gt;";
            return;
        case '\t':
        case '\n':
        case '\r':
            html += static_cast<char>(character);
            return;
        default:
            break;
    }
    if (character < 0x20 || character == 0x7F)
    {
        AppendUtf8(html, kReplacementCharacter);
        return;
    }
    if (letters == THtmlLetters::AsEntities)
    {
        if (character == kEuroSign)
        {
            html += "&euro;";
            return;
        }
        if (const std::string_view entity = Latin1EntityName(character); !entity.empty())
        {
            html.append("&").append(entity).append(";");
            return;
        }
    }
    AppendUtf8(html, character);
}

std::string EscapeHtmlText(std::string_view text, THtmlLetters letters)
{
    std::string html;
    html.reserve(text.size() + text.size() / 4);
    for (const char32_t c : DecodeUtf8(text))
        AppendHtmlCharacter(html, c, letters);
    return html;
}

} // namespace platform
