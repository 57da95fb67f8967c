#pragma once
// The element helpers of the case file, which is XML written and read strictly one element per line,
// and the escaping of every text that goes into an HTML report.
#include <string>
#include <string_view>
#include <utility>

// An element value: unassigned (Empty), Null, or a text. Numbers reach the helpers already as text.
class TTagValue
{
public:
    enum class State : int
    {
        Empty = 0,
        Null = 1,
        Text = 2,
    };

    TTagValue() = default; // Empty
    TTagValue(std::string text)
        : m_state(State::Text)
        , m_text(std::move(text))
    {
    }
    TTagValue(const char* text)
        : TTagValue(std::string(text))
    {
    }
    static TTagValue Null()
    {
        TTagValue value;
        value.m_state = State::Null;
        return value;
    }

    State GetState() const { return m_state; }
    bool IsEmpty() const { return m_state == State::Empty; }
    bool IsNull() const { return m_state == State::Null; }
    bool IsText() const { return m_state == State::Text; }
    // The text; empty unless IsText().
    const std::string& Text() const { return m_text; }

    friend bool operator==(const TTagValue&, const TTagValue&) = default;

private:
    State m_state = State::Empty;
    std::string m_text;
};

class TWebToolsCls
{
public:
    // One element line without indentation or line end: Empty gives the closing tag, Null the opening
    // tag, a text "<name>text</name>" or "<name />" when the text is empty after trimming. Line breaks
    // inside the text become blanks, so an element always stays on one line; nothing else is escaped.
    std::string MakeTag(std::string_view name, const TTagValue& value) const;

    // True when the line holds "<name />" or "<name>".
    bool HasTag(std::string_view line, std::string_view name) const;

    // 1 with the text between "<name>" and the first "</name>" exactly as written (empty when the closing
    // tag is missing), 1 with Null for "<name />", 0 with Null when the element is not on the line.
    int GetTagValue(std::string_view line, std::string_view name, TTagValue& value) const;

    // The trimmed text escaped for HTML by the reports' one escaper (platform::AppendHtmlCharacter: the
    // markup characters, the Latin-1 letters and signs and the euro sign as entities, the controls HTML
    // cannot hold replaced), each carriage return as "<br />"; the apostrophe stays. An empty text gives
    // "&nbsp;".
    std::string EncodeHTML(std::string_view text) const;
};
