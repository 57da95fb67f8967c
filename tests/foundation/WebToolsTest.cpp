#include "foundation/untWebTools.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Lets a failing comparison print the value's state and text.
void PrintTo(const TTagValue& value, std::ostream* out)
{
    if (value.IsEmpty())
        *out << "Empty";
    else if (value.IsNull())
        *out << "Null";
    else
        *out << "Text[" << value.Text() << "]";
}

TEST(WebTools, MakeTagWritesOneElementLinePerValueState)
{
    struct Case
    {
        const char* name;
        TTagValue value;
        std::string line;
    };
    const Case cases[] = {
        {"state", "0", "<state>0</state>"},
        {"state", "  ", "<state />"},
        {"state", "", "<state />"},
        {"state", TTagValue::Null(), "<state>"},
        {"state", TTagValue(), "</state>"},
        {"name", "  Route  nationale \t", "<name>Route  nationale</name>"},
        // Values are not escaped: stored files and the reader rely on it.
        {"name", "a & b <c>", "<name>a & b <c></name>"},
        // A line break would split the element and make the file unreadable: each becomes a blank.
        {"note", "Line one\r\nLine two", "<note>Line one Line two</note>"},
        {"note", "a\nb\rc", "<note>a b c</note>"},
        {"note", "a\r\n\r\nb", "<note>a  b</note>"},
        {"note", "x\r\n", "<note>x</note>"},
        {"note", "\r\n", "<note />"},
    };
    const TWebToolsCls web;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(web.MakeTag(c.name, c.value), c.line);
    }
}

TEST(WebTools, AValueWithLineBreaksIsReadBackFromItsOneLine)
{
    const TWebToolsCls web;
    const std::string line = "    " + web.MakeTag("comment", "Couche de base\r\nrenforc\xC3\xA9"
                                                             "e");
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    TTagValue value;
    EXPECT_EQ(web.GetTagValue(line, "comment", value), 1);
    EXPECT_EQ(value, TTagValue("Couche de base renforc\xC3\xA9"
                               "e"));
}

TEST(WebTools, HasTagMatchesTheWholeElementName)
{
    struct Case
    {
        const char* line;
        bool found;
    };
    const Case cases[] = {
        {"  <traffic_table>", true},
        {"  <traffic_table />", true},
        {"<traffic_table_x>", false},
        {"<traffic_table_x />", false},
        {"</traffic_table>", false},
        {"<traffic_table/>", false},
        {"", false},
    };
    const TWebToolsCls web;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(web.HasTag(c.line, "traffic_table"), c.found);
    }
}

TEST(WebTools, GetTagValueKeepsTheTextExactlyAsWritten)
{
    struct Case
    {
        const char* line;
        const char* name;
        int result;
        TTagValue value;
    };
    const Case cases[] = {
        {"    <name>  Route  nationale </name>", "name", 1, "  Route  nationale "},
        {"    <name />", "name", 1, TTagValue::Null()},
        {"    <other>x</other>", "name", 0, TTagValue::Null()},
        {"<namex>x</namex>", "name", 0, TTagValue::Null()},
        // An opening tag alone is an open record: an empty text, not Null.
        {"  <climate_record>", "climate_record", 1, ""},
        {"<v></v>", "v", 1, ""},
        {"<v>a &amp; b</v>", "v", 1, "a &amp; b"},
        {"<v>a</v><v>b</v>", "v", 1, "a"},
    };
    const TWebToolsCls web;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        TTagValue value = "previous";
        EXPECT_EQ(web.GetTagValue(c.line, c.name, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST(WebTools, EncodeHtmlEscapesMarkupAndLatin1CharactersOnce)
{
    struct Case
    {
        std::string text;
        std::string html;
    };
    const Case cases[] = {
        {"", "&nbsp;"},
        {"  \r\n ", "&nbsp;"},
        {"\"", "&quot;"},
        {"&", "&amp;"},
        {"<b>", "&lt;b&gt;"},
        {"&eacute;", "&amp;eacute;"},
        {"\xC3\xA9", "&eacute;"}, // é
        {"\xC3\x89", "&Eacute;"}, // É: case kept
        {"\xC2\xB0", "&deg;"},    // °
        {"\xC2\xA1", "&iexcl;"},  // first of the range
        {"\xC3\xBF", "&yuml;"},   // last of the range
        {"\xC3\x97\xC3\xB7", "&times;&divide;"},
        {"\xC2\xB4", "&acute;"},    // the acute accent itself
        {"\xE2\x82\xAC", "&euro;"}, // €
        {"\xC2\xBA", "\xC2\xBA"},   // º is left as it is
        {"a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},                                                                        // no-break space
        {"\xE2\x80\xA6 \xE2\x80\x99 \xC5\x93", "\xE2\x80\xA6 \xE2\x80\x99 \xC5\x93"}, // … ’ œ
        // The apostrophe stays: "&acute;" would show as an accent in the report.
        {"l'enrob\xC3\xA9", "l'enrob&eacute;"},
        {"15 \xC2\xB0"
         "C & \"eau\"",
         "15 &deg;C &amp; &quot;eau&quot;"},
        {"word\r\nnext", "word<br />\nnext"},
        {"a\rb", "a<br />b"},
        {"a\nb", "a\nb"},
        {"end\r\n", "end"},
        // Controls that no HTML document may hold show as the replacement character; tab stays.
        {"a\x01"
         "b\x1B"
         "c\x7F"
         "d\te",
         "a\uFFFD"
         "b\uFFFD"
         "c\uFFFD"
         "d\te"},
        {std::string("a\0b", 3), "a\uFFFD"
                                 "b"},
    };
    const TWebToolsCls web;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(web.EncodeHTML(c.text), c.html);
    }
}
