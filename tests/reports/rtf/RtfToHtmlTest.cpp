// An operator's note in a report cell: formatting, lists and links kept, every character of the note's own
// text escaped, so that nothing the operator types or pastes becomes markup of the report.
#include "reports/rtf/RtfToHtml.h"

#include <gtest/gtest.h>

namespace
{

const std::string kHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;"
                          "\\red0\\green0\\blue0;}\\fs20 ";
const std::string kCourier = "<font style=\"font-size:12pt; font-family:courier\">";
const std::string kSpan = "<span style=\"font-family:Arial;font-size:10pt;color:#000000;\">";

std::string Bullet(const std::string& text)
{
    return "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}" + text + "\\par ";
}

} // namespace

TEST(RtfToHtml, ConvertsNotesAsTheReportShowsThem)
{
    const struct
    {
        const char* name;
        std::string note;
        std::string html;
    } cases[] = {
        {"a plain address starting with www. becomes a link", "see www.Example.be/a?b=1 now",
         kCourier + "see <a href=\"http://www.Example.be/a?b=1\">www.Example.be/a?b=1</a> now</font>"},
        {"an address with its scheme keeps it", "ftp://files.example.be",
         kCourier + "<a href=\"ftp://files.example.be\">ftp://files.example.be</a></font>"},
        {"two plain lines become one run: CR and LF are removed", "first\r\nsecond",
         kCourier + "firstsecond</font>"},
        {"the escaping table", "\xC3\xA9 & ' \xC2\xBA \xE2\x82\xAC < > \" \xE2\x80\xA6",
         kCourier + "&eacute; &amp; &#39; \xC2\xBA &euro; &lt; &gt; &quot; \xE2\x80\xA6</font>"},
        {"the last character of a note is kept", "abc", kCourier + "abc</font>"},
        {"an address that ends the note", "www.x.be",
         kCourier + "<a href=\"http://www.x.be\">www.x.be</a></font>"},
        {"upper-case {\\RTF is plain text", "{\\RTF1 x}", kCourier + "{\\RTF1 x}</font>"},
        {"a left-aligned first paragraph starts with a line break", kHead + "one\\par two}",
         "<br />" + kSpan + "one</span><br />" + kSpan + "two</span>"},
        {"a right-aligned paragraph is wrapped in its div", kHead + "\\qr right\\par\\pard left}",
         "<div align=\"right\">" + kSpan + "right</span></div>" + kSpan + "left</span>"},
        {"centred paragraphs share their div, with line breaks between them", kHead + "\\qc a\\par b}",
         "<div align=\"center\">" + kSpan + "a</span><br />" + kSpan + "b</span></div>"},
        {"three bullets, then a plain paragraph",
         kHead + Bullet("one") + Bullet("two") + Bullet("three") + "\\pard four}",
         "<br /><ul><li>" + kSpan + "one</span></li><li>" + kSpan + "two</span></li><li>" + kSpan +
             "three</span></li></ul>" + kSpan + "four</span>"},
        {"bullets that end the note end it with the list", kHead + Bullet("one") + Bullet("two") + "}",
         "<br /><ul><li>" + kSpan + "one</span></li><li>" + kSpan + "two</span></ul>"},
        {"a list never straddles a div", kHead + Bullet("one") + "\\qc " + Bullet("two") + "}",
         "<br /><ul><li>" + kSpan + "one</span></li></ul><div align=\"center\"><ul><li>" + kSpan +
             "two</span></ul></div>"},
        {"bold red Arial at 10 points", kHead + "\\cf1\\b red}",
         "<br /><span style=\"font-family:Arial;font-size:10pt;color:#FF0000;font-weight:bold;\">red</span>"},
        {"an explicit black writes no colour; every style in its order",
         kHead + "\\cf2\\fs21\\i\\ul\\strike x}",
         "<br /><span style=\"font-family:Arial;font-size:10.5pt;font-style:italic;"
         "text-decoration:underline line-through;\">x</span>"},
        {"an empty paragraph is a line break", kHead + "a\\par\\par b}",
         "<br />" + kSpan + "a</span><br /><br />" + kSpan + "b</span>"},
        {"a line break inside a paragraph starts a line", kHead + "a\\line b}",
         "<br />" + kSpan + "a</span><br />" + kSpan + "b</span>"},
        {"tabs are not copied, escapes are decoded", kHead + "\\'e9\\tab &}",
         "<br />" + kSpan + "&eacute;&amp;</span>"},
        {"an address inside a note's text", kHead + "go to https://x.be/p.}",
         "<br />" + kSpan + "go to <a href=\"https://x.be/p.\">https://x.be/p.</a></span>"},
        {"an empty note", "", "&nbsp;"},
        {"a note confirmed without any text", kHead + "}", "&nbsp;"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfToHtml(c.note), c.html);
    }
}

// An apostrophe, typed or written as an RTF escape, shows as an apostrophe, never as the acute accent
// "&acute;" stands for; the typographic quotes of a note pass as the characters they are, which the
// report file writes in its own code page. The acute accent itself keeps its entity.
TEST(RtfToHtml, QuotesShowAsTheCharactersTyped)
{
    const struct
    {
        const char* name;
        std::string note;
        std::string html;
    } cases[] = {
        {"a typed apostrophe in a plain note", "l'enrob\xC3\xA9", kCourier + "l&#39;enrob&eacute;</font>"},
        {"a typed apostrophe in an RTF note", kHead + "l'eau}", "<br />" + kSpan + "l&#39;eau</span>"},
        {"an apostrophe as a hexadecimal escape", kHead + "l\\'27eau}",
         "<br />" + kSpan + "l&#39;eau</span>"},
        {"a right single quote as a code-page escape", kHead + "l\\'92eau}",
         "<br />" + kSpan +
             "l\xE2\x80\x99"
             "eau</span>"},
        {"a right single quote as a control word", kHead + "l\\rquote eau}",
         "<br />" + kSpan +
             "l\xE2\x80\x99"
             "eau</span>"},
        {"a left single quote as a code-page escape", kHead + "\\'91x\\'92}",
         "<br />" + kSpan + "\xE2\x80\x98x\xE2\x80\x99</span>"},
        {"the acute accent itself", kHead + "\\'b4}", "<br />" + kSpan + "&acute;</span>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfToHtml(c.note), c.html);
    }
}

TEST(RtfToHtml, NothingTheOperatorWritesBecomesMarkup)
{
    const struct
    {
        const char* name;
        std::string note;
        std::string html;
    } cases[] = {
        {"markers in a plain note are removed before the walk", "\x01<script>x</script>\x01",
         kCourier + "&lt;script&gt;x&lt;/script&gt;</font>"},
        {"markers in an RTF note are removed", kHead + "\\'01<b>\x01</b>}",
         "<br />" + kSpan + "&lt;b&gt;&lt;/b&gt;</span>"},
        {"a quote ends an address", "www.x.be\"onmouseover=\"alert(1)",
         kCourier + "<a href=\"http://www.x.be\">www.x.be</a>&quot;onmouseover=&quot;alert(1)</font>"},
        {"an apostrophe ends an address", "www.x.be'y",
         kCourier + "<a href=\"http://www.x.be\">www.x.be</a>&#39;y</font>"},
        {"an ampersand in an address is escaped in the href", "http://x.be/?a=1&b=2",
         kCourier + "<a href=\"http://x.be/?a=1&amp;b=2\">http://x.be/?a=1&amp;b=2</a></font>"},
        {"a font name cannot leave its attribute", "{\\rtf1{\\fonttbl{\\f0 A\"><i>;}}x}",
         "<br /><span style=\"font-family:A&quot;&gt;&lt;i&gt;;font-size:12pt;color:#000000;\">x</span>"},
        // A document cannot hold these controls; the replacement character shows where they were.
        {"controls in a plain note",
         "a\x02"
         "b\x1F"
         "c\x7F"
         "d\te",
         kCourier + "a\uFFFD"
                    "b\uFFFD"
                    "c\uFFFD"
                    "d\te</font>"},
        {"controls in an RTF note and in a font name", "{\\rtf1{\\fonttbl{\\f0 A\x01\x7F;}}x\x7Fy}",
         "<br /><span style=\"font-family:A\uFFFD;font-size:12pt;color:#000000;\">x\uFFFDy</span>"},
        {"a font size no page can show", kHead + "\\fs99999999999999999999 x\\fs1 y}",
         "<br /><span style=\"font-family:Arial;font-size:720pt;color:#000000;\">x</span>"
         "<span style=\"font-family:Arial;font-size:1pt;color:#000000;\">y</span>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfToHtml(c.note), c.html);
    }
}

TEST(RtfToHtml, LinksAreMadeOutsideTheMarkedMarkupOnly)
{
    EXPECT_EQ(LinkUrls("\x01<a title=\"www.x.be\">\x01 www.y.be"),
              "\x01<a title=\"www.x.be\">\x01 \x01<a href=\"http://www.y.be\">\x01www.y.be\x01</a>\x01");
    EXPECT_EQ(HtmlEscapeChar(U'\u00BA'), "\u00BA");
    EXPECT_EQ(HtmlEscapeChar(U'\u00FF'), "&yuml;");
    EXPECT_EQ(HtmlEscapeChar(U'\u00A0'), "\u00A0");
    EXPECT_EQ(ColorToHtml(platform::rtf::Color{0x0A, 0xBC, 0xFF}), "#0ABCFF");
}
