// The RTF reader: one pass over the text with an explicit stack of group states, so that neither the nesting
// depth nor the length of the text can exhaust the call stack, and every character is looked at a bounded
// number of times.
#include "platform/Encoding.h"
#include "platform/rtf/RtfDocument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace platform::rtf
{
namespace
{

// Deeper groups are read as if they were the deepest: their braces still pair, their formatting is not
// restored when they close. No writer nests anywhere near this.
constexpr std::size_t kMaxDepth = 1024;
constexpr int kDefaultHalfPoints = 24;

enum class Destination : std::uint8_t
{
    Text,
    FontTable,
    ColorTable,
    Skip,
};

struct GroupState
{
    Destination destination = Destination::Text;
    int font = -1; // RTF font number; -1 the document's default
    int halfPoints = kDefaultHalfPoints;
    int color = 0; // colour table entry; 0 the automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    int unicodeSkip = 1; // characters that stand for a "\uN" in readers without Unicode
};

// Destinations whose content is not text of the document.
bool IsSkippedDestination(std::string_view word)
{
    static constexpr std::array<std::string_view, 40> kSkipped = {"stylesheet",
                                                                  "info",
                                                                  "pict",
                                                                  "object",
                                                                  "header",
                                                                  "headerl",
                                                                  "headerr",
                                                                  "headerf",
                                                                  "footer",
                                                                  "footerl",
                                                                  "footerr",
                                                                  "footerf",
                                                                  "footnote",
                                                                  "xe",
                                                                  "tc",
                                                                  "fldinst",
                                                                  "listtable",
                                                                  "listoverridetable",
                                                                  "revtbl",
                                                                  "rsidtbl",
                                                                  "filetbl",
                                                                  "themedata",
                                                                  "colorschememapping",
                                                                  "latentstyles",
                                                                  "datastore",
                                                                  "nonshppict",
                                                                  "shp",
                                                                  "shppict",
                                                                  "author",
                                                                  "operator",
                                                                  "title",
                                                                  "subject",
                                                                  "keywords",
                                                                  "comment",
                                                                  "doccomm",
                                                                  "bkmkstart",
                                                                  "bkmkend",
                                                                  "txe",
                                                                  "generator",
                                                                  "template"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

// The destinations that only show the bullet of a paragraph to older readers.
bool IsBulletDestination(std::string_view word)
{
    return word == "pntext" || word == "listtext" || word == "pn";
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of a well-formed UTF-8 sequence starting at pos, 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
            return 0;
    const std::u32string decoded = DecodeUtf8(text.substr(pos, length));
    return decoded.size() == 1 && decoded[0] != 0xFFFD ? length : 0;
}

class Reader
{
public:
    explicit Reader(std::string_view rtf)
        : m_rtf(rtf)
    {
        m_document.paragraphs.clear();
    }

    Document Run()
    {
        while (m_pos < m_rtf.size() && !m_finished)
        {
            const char c = m_rtf[m_pos];
            if (c == '{')
            {
                ++m_pos;
                OpenGroup();
            }
            else if (c == '}')
            {
                ++m_pos;
                CloseGroup();
            }
            else if (c == '\\')
                ControlSequence();
            else if (c == '\r' || c == '\n')
                ++m_pos;
            else
                RawCharacters();
        }
        return Finish();
    }

private:
    GroupState& State() { return m_stack.back(); }

    void OpenGroup()
    {
        FlushText();
        m_unicodeSkipLeft = 0;
        if (m_stack.size() >= kMaxDepth)
        {
            ++m_phantomDepth;
            m_groupStart = false;
            return;
        }
        m_stack.push_back(State());
        m_groupStart = true;
    }

    void CloseGroup()
    {
        FlushText();
        m_unicodeSkipLeft = 0;
        m_groupStart = false;
        m_ignorable = false;
        if (m_phantomDepth > 0)
        {
            --m_phantomDepth;
            return;
        }
        if (m_stack.size() <= 1)
            return; // a closing brace without its opening one
        if (State().destination == Destination::FontTable)
            EndFontEntry();
        m_stack.pop_back();
        // The document's own group has closed: whatever follows is not part of it.
        if (m_stack.size() == 1)
            m_finished = true;
    }

    void ControlSequence()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        if (IsLetter(c))
            return ControlWord();
        ++m_pos;
        const bool groupStart = std::exchange(m_groupStart, false);
        switch (c)
        {
            case '\'':
                return HexCharacter();
            case '*':
                m_ignorable = groupStart;
                m_groupStart = groupStart;
                return;
            case '\\':
            case '{':
            case '}':
                return Character(std::string(1, c));
            case '~':
                return Character("\u00A0");
            case '_':
                return Character("-");
            case '\r':
            case '\n':
                return ParagraphEnd();
            default: // "\-" (optional hyphen), "\:", "\|" and the unknown ones show nothing
                return;
        }
    }

    void ControlWord()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_rtf.size() && IsLetter(m_rtf[m_pos]) && m_pos - start < 32)
            ++m_pos;
        const std::string_view word = m_rtf.substr(start, m_pos - start);
        bool hasParameter = false;
        std::int64_t parameter = 0;
        bool negative = false;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-' && m_pos + 1 < m_rtf.size() &&
            m_rtf[m_pos + 1] >= '0' && m_rtf[m_pos + 1] <= '9')
        {
            negative = true;
            ++m_pos;
        }
        for (int digits = 0; m_pos < m_rtf.size() && m_rtf[m_pos] >= '0' && m_rtf[m_pos] <= '9';
             ++m_pos, ++digits)
        {
            hasParameter = true;
            if (digits < 10)
                parameter = parameter * 10 + (m_rtf[m_pos] - '0');
        }
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        parameter =
            std::clamp<std::int64_t>(negative ? -parameter : parameter, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
        const bool groupStart = std::exchange(m_groupStart, false);
        const bool ignorable = std::exchange(m_ignorable, false);
        if (groupStart && StartsDestination(word, ignorable))
            return;
        Apply(word, hasParameter, static_cast<int>(parameter));
    }

    // The first word of a group may say what the group holds. True when it did.
    bool StartsDestination(std::string_view word, bool ignorable)
    {
        GroupState& state = State();
        if (state.destination == Destination::Skip)
            return true;
        if (word == "fonttbl")
        {
            state.destination = Destination::FontTable;
            return true;
        }
        if (word == "colortbl")
        {
            state.destination = Destination::ColorTable;
            return true;
        }
        if (IsBulletDestination(word))
        {
            if (m_phantomDepth == 0 && m_stack.size() >= 2)
                m_stack[m_stack.size() - 2].bullet = true;
            state.destination = Destination::Skip;
            return true;
        }
        if (ignorable || IsSkippedDestination(word))
        {
            state.destination = Destination::Skip;
            return true;
        }
        return false;
    }

    void Apply(std::string_view word, bool hasParameter, int parameter)
    {
        GroupState& state = State();
        if (state.destination == Destination::Skip)
        {
            if (word == "bin" && hasParameter && parameter > 0)
                m_pos += std::min<std::size_t>(static_cast<std::size_t>(parameter), m_rtf.size() - m_pos);
            return;
        }
        if (word == "bin")
        {
            if (hasParameter && parameter > 0)
                m_pos += std::min<std::size_t>(static_cast<std::size_t>(parameter), m_rtf.size() - m_pos);
            return;
        }
        if (state.destination == Destination::ColorTable)
            return ColorTableWord(word, parameter);
        if (word == "u") // a character of the text or of a font name
            return UnicodeCharacter(parameter);
        if (word == "f")
        {
            if (state.destination == Destination::FontTable)
            {
                EndFontEntry();
                m_fontEntry = parameter;
                return;
            }
            FlushText();
            state.font = parameter;
            return;
        }
        if (state.destination == Destination::FontTable)
            return;
        m_unicodeSkipLeft = 0;
        const bool on = !hasParameter || parameter != 0;
        FlushText(); // the text gathered so far keeps the format it was written in
        if (word == "par" || word == "sect" || word == "row")
            ParagraphEnd();
        else if (word == "line")
            Character(std::string(1, kLineBreak));
        else if (word == "tab" || word == "cell")
            Character("\t");
        else if (word == "pard")
        {
            state.alignment = Alignment::Left;
            state.bullet = false;
        }
        else if (word == "plain")
        {
            const GroupState plain;
            state.font = plain.font;
            state.halfPoints = plain.halfPoints;
            state.color = plain.color;
            state.bold = state.italic = state.underline = state.strike = false;
        }
        else if (word == "ql" || word == "qj")
            state.alignment = Alignment::Left;
        else if (word == "qr")
            state.alignment = Alignment::Right;
        else if (word == "qc")
            state.alignment = Alignment::Center;
        else if (word == "b")
            state.bold = on;
        else if (word == "i")
            state.italic = on;
        else if (word == "ulnone")
            state.underline = false;
        else if (word.starts_with("ul") && word != "ulc")
            state.underline = on;
        else if (word == "strike" || word == "striked")
            state.strike = on;
        else if (word == "fs")
            state.halfPoints =
                hasParameter && parameter > 0 ? PageSizedHalfPoints(parameter) : kDefaultHalfPoints;
        else if (word == "cf")
            state.color = parameter;
        else if (word == "deff")
            m_defaultFont = parameter;
        else if (word == "uc")
            state.unicodeSkip = std::max(0, parameter);
        else if (word == "ls")
            state.bullet = parameter > 0;
        else if (word == "emdash")
            Character("\u2014");
        else if (word == "endash")
            Character("\u2013");
        else if (word == "bullet")
            Character("\u2022");
        else if (word == "lquote")
            Character("\u2018");
        else if (word == "rquote")
            Character("\u2019");
        else if (word == "ldblquote")
            Character("\u201C");
        else if (word == "rdblquote")
            Character("\u201D");
        else if (word == "emspace" || word == "enspace" || word == "qmspace")
            Character(" ");
    }

    void ColorTableWord(std::string_view word, int parameter)
    {
        const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0, 255));
        if (word == "red")
            PendingColor().red = component;
        else if (word == "green")
            PendingColor().green = component;
        else if (word == "blue")
            PendingColor().blue = component;
    }

    Color& PendingColor()
    {
        if (!m_pendingColor)
            m_pendingColor = Color{};
        return *m_pendingColor;
    }

    void HexCharacter()
    {
        if (m_pos + 2 > m_rtf.size())
        {
            m_pos = m_rtf.size(); // a truncated escape at the end shows nothing
            return;
        }
        const int high = HexValue(m_rtf[m_pos]);
        const int low = HexValue(m_rtf[m_pos + 1]);
        if (high < 0 || low < 0)
            return; // not an escape after all: its characters are read as they come
        m_pos += 2;
        if (m_unicodeSkipLeft > 0)
        {
            --m_unicodeSkipLeft;
            return;
        }
        const char byte = static_cast<char>(high * 16 + low);
        Character(Windows1252ToUtf8(std::string_view(&byte, 1)));
    }

    void UnicodeCharacter(int parameter)
    {
        const char32_t unit = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter) & 0xFFFF;
        m_unicodeSkipLeft = State().unicodeSkip;
        if (unit >= 0xD800 && unit <= 0xDBFF)
        {
            m_highSurrogate = unit;
            return;
        }
        char32_t codePoint = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            codePoint = m_highSurrogate == 0 ? 0xFFFD
                                             : 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
        m_highSurrogate = 0;
        std::string utf8;
        AppendUtf8(utf8, codePoint);
        Character(utf8);
    }

    // A run of plain characters, up to the next brace, backslash or line end.
    void RawCharacters()
    {
        m_groupStart = false;
        const std::size_t start = m_pos;
        while (m_pos < m_rtf.size())
        {
            const char c = m_rtf[m_pos];
            if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
                break;
            ++m_pos;
        }
        const std::string_view chunk = m_rtf.substr(start, m_pos - start);
        for (std::size_t i = 0; i < chunk.size();)
        {
            const std::size_t sequence = Utf8SequenceLength(chunk, i);
            const std::size_t length = sequence == 0 ? 1 : sequence;
            if (m_unicodeSkipLeft > 0)
                --m_unicodeSkipLeft;
            else if (static_cast<unsigned char>(chunk[i]) < 0x80 || sequence > 0)
                Character(chunk.substr(i, length));
            else
                Character(Windows1252ToUtf8(chunk.substr(i, 1)));
            i += length;
        }
    }

    // Characters of the current destination.
    void Character(std::string_view text)
    {
        m_groupStart = false;
        GroupState& state = State();
        switch (state.destination)
        {
            case Destination::Text:
                for (const char c : text)
                    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == kLineBreak)
                        m_pending += c;
                return;
            case Destination::FontTable:
                for (const char c : text)
                {
                    if (c == ';')
                        EndFontEntry();
                    else if (static_cast<unsigned char>(c) >= 0x20)
                        m_fontName += c;
                }
                return;
            case Destination::ColorTable:
                for (const char c : text)
                    if (c == ';')
                    {
                        m_colors.push_back(m_pendingColor);
                        m_pendingColor.reset();
                    }
                return;
            case Destination::Skip:
                return;
        }
    }

    void EndFontEntry()
    {
        if (m_fontEntry)
        {
            const std::size_t first = m_fontName.find_first_not_of(' ');
            const std::size_t last = m_fontName.find_last_not_of(' ');
            m_fonts[*m_fontEntry] =
                first == std::string::npos ? std::string() : m_fontName.substr(first, last - first + 1);
        }
        m_fontEntry.reset();
        m_fontName.clear();
    }

    CharFormat Format() const
    {
        const GroupState& state = m_stack.back();
        CharFormat format;
        auto font = m_fonts.find(state.font >= 0 ? state.font : m_defaultFont);
        if (font == m_fonts.end())
            font = m_fonts.find(m_defaultFont);
        if (font != m_fonts.end())
            format.fontName = font->second;
        format.halfPoints = state.halfPoints;
        if (state.color > 0 && static_cast<std::size_t>(state.color) < m_colors.size())
            format.color = m_colors[static_cast<std::size_t>(state.color)];
        format.bold = state.bold;
        format.italic = state.italic;
        format.underline = state.underline;
        format.strike = state.strike;
        return format;
    }

    void FlushText()
    {
        if (m_pending.empty())
            return;
        CurrentParagraph().Append(m_pending, Format());
        m_pending.clear();
        NoteParagraphProperties();
    }

    Paragraph& CurrentParagraph()
    {
        if (!m_open)
        {
            m_document.paragraphs.emplace_back();
            m_open = true;
        }
        return m_document.paragraphs.back();
    }

    void NoteParagraphProperties()
    {
        Paragraph& paragraph = CurrentParagraph();
        paragraph.alignment = State().alignment;
        paragraph.bullet = State().bullet;
    }

    void ParagraphEnd()
    {
        if (State().destination != Destination::Text)
            return;
        FlushText();
        NoteParagraphProperties();
        m_open = false;
    }

    // The mark that ends the last paragraph is the document's own: a "\par" just before the end adds no
    // empty paragraph.
    Document Finish()
    {
        FlushText();
        if (m_document.paragraphs.empty())
            m_document.paragraphs.emplace_back();
        return std::move(m_document);
    }

    std::string_view m_rtf;
    std::size_t m_pos = 0;
    bool m_finished = false;
    std::vector<GroupState> m_stack{GroupState{}};
    std::size_t m_phantomDepth = 0;
    bool m_groupStart = false;
    bool m_ignorable = false;
    int m_unicodeSkipLeft = 0;
    char32_t m_highSurrogate = 0;

    std::map<int, std::string> m_fonts;
    int m_defaultFont = 0;
    std::optional<int> m_fontEntry;
    std::string m_fontName;
    std::vector<std::optional<Color>> m_colors;
    std::optional<Color> m_pendingColor;

    Document m_document;
    bool m_open = false; // the last paragraph of the document is still being read
    std::string m_pending;
};

} // namespace

Document Read(std::string_view rtf)
{
    return Reader(rtf).Run();
}

} // namespace platform::rtf
