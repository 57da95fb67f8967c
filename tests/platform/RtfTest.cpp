// The RTF reader and writer: what the note editors write reads back the same, what other programs write is
// read as far as the subset goes, and no input, however broken, deep or long, makes the reader fail.
#include "platform/rtf/RtfDocument.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::rtf;

namespace
{

CharFormat Format(std::string font, int halfPoints, std::optional<Color> color = {},
                  std::string_view style = "")
{
    CharFormat format;
    format.fontName = std::move(font);
    format.halfPoints = halfPoints;
    format.color = color;
    format.bold = style.find('b') != std::string_view::npos;
    format.italic = style.find('i') != std::string_view::npos;
    format.underline = style.find('u') != std::string_view::npos;
    format.strike = style.find('s') != std::string_view::npos;
    return format;
}

Paragraph Para(std::vector<Run> runs, Alignment alignment = Alignment::Left, bool bullet = false)
{
    Paragraph paragraph;
    paragraph.alignment = alignment;
    paragraph.bullet = bullet;
    for (const Run& run : runs)
        paragraph.Append(run.text, run.format);
    return paragraph;
}

Document Doc(std::vector<Paragraph> paragraphs)
{
    Document document;
    document.paragraphs = std::move(paragraphs);
    return document;
}

const CharFormat kArial = Format("Arial", 20);
const Color kRed{255, 0, 0};

std::string Describe(const Document& document)
{
    std::string text;
    for (const Paragraph& p : document.paragraphs)
    {
        text += "[align " + std::to_string(static_cast<int>(p.alignment)) + (p.bullet ? " bullet" : "") + "]";
        for (const Run& r : p.runs)
        {
            text += "(" + r.format.fontName + " " + std::to_string(r.format.halfPoints);
            if (r.format.color)
                text += " rgb " + std::to_string(r.format.color->red) + "," +
                        std::to_string(r.format.color->green) + "," + std::to_string(r.format.color->blue);
            text += std::string(r.format.bold ? " b" : "") + (r.format.italic ? " i" : "") +
                    (r.format.underline ? " u" : "") + (r.format.strike ? " s" : "") + ")" + r.text;
        }
        text += "\n";
    }
    return text;
}

} // namespace

TEST(Rtf, ReadsTheSubsetThatNotesUse)
{
    const std::string head =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fmodern Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"
        "\\fs20 ";
    const struct
    {
        const char* name;
        std::string rtf;
        Document expected;
    } cases[] = {
        {"plain text in the default font", head + "Hello}", Doc({Para({{"Hello", kArial}})})},
        {"bold, italic, underline and strike on and off",
         head + "a\\b b\\i i\\ul u\\strike s\\b0\\i0\\ulnone\\strike0  n}",
         Doc({Para({{"a", kArial},
                    {"b", Format("Arial", 20, {}, "b")},
                    {"i", Format("Arial", 20, {}, "bi")},
                    {"u", Format("Arial", 20, {}, "biu")},
                    {"s", Format("Arial", 20, {}, "bius")},
                    {" n", kArial}})})},
        {"font, size and colours; entry 0 is the automatic colour",
         head + "\\f1\\fs31\\cf1 red\\cf2 black\\cf0 auto}",
         Doc({Para({{"red", Format("Courier New", 31, kRed)},
                    {"black", Format("Courier New", 31, Color{0, 0, 0})},
                    {"auto", Format("Courier New", 31)}})})},
        {"a group keeps its formatting to itself", head + "{\\b bold}plain}",
         Doc({Para({{"bold", Format("Arial", 20, {}, "b")}, {"plain", kArial}})})},
        {"\\plain and \\pard reset", head + "\\b\\qc x\\par\\pard\\plain y}",
         Doc({Para({{"x", Format("Arial", 20, {}, "b")}}, Alignment::Center),
              Para({{"y", Format("Arial", 24)}})})},
        {"alignments; justified reads as left", head + "\\qr r\\par\\qc c\\par\\qj j\\par\\ql l\\par}",
         Doc({Para({{"r", kArial}}, Alignment::Right), Para({{"c", kArial}}, Alignment::Center),
              Para({{"j", kArial}}), Para({{"l", kArial}})})},
        {"escaped characters", head + "\\'e9t\\'e9 \\'80 \\u8364? \\u-10179?\\u-8694? \\{\\}\\\\ a\\~b\\-c}",
         Doc({Para({{"été € € \xF0\x9F\x98\x8A {}\\ a\u00A0bc", kArial}})})},
        {"\\uc sets how many characters stand for \\u", head + "\\uc2\\u233\\'65\\'65 x{\\uc0\\u233 y}}",
         Doc({Para({{"é xéy", kArial}})})},
        {"line breaks and tabs stay inside the paragraph", head + "a\\line b\\tab c}",
         Doc({Para({{"a\vb\tc", kArial}})})},
        {"raw characters outside ASCII: UTF-8, else Windows-1252", head + "caf\xC3\xA9 caf\xE9 \x85}",
         Doc({Para({{"café café …", kArial}})})},
        {"bullets as the rich edit control writes them",
         head + "{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 "
                "one\\par"
                "{\\pntext\\f2\\'B7\\tab}two\\par\\pard three}",
         Doc({Para({{"one", kArial}}, Alignment::Left, true), Para({{"two", kArial}}, Alignment::Left, true),
              Para({{"three", kArial}})})},
        {"bullets as word processors write them",
         head + "{\\listtext\\pard\\plain\\f2 \\'b7\\tab}\\ls1\\ilvl0 one\\par\\pard two}",
         Doc({Para({{"one", kArial}}, Alignment::Left, true), Para({{"two", kArial}})})},
        {"unknown and ignorable destinations are skipped",
         head + "{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\*\\unknown x{y}}"
                "{\\pict\\bin4 }}}}}text}",
         Doc({Para({{"text", kArial}})})},
        {"a field shows its result", head + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
         Doc({Para({{"link", kArial}})})},
        {"the last paragraph mark adds no paragraph; a second one does", head + "a\\par\\par}",
         Doc({Para({{"a", kArial}}), Para({})})},
        {"an empty document has one empty paragraph", "{\\rtf1 }", Doc({Para({})})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(Read(c.rtf)), Describe(c.expected));
    }
}

TEST(Rtf, WhatTheWriterWritesReadsBackEqual)
{
    const CharFormat times = Format("Times New Roman", 24, {}, "i");
    const CharFormat accented = Format("Fonte \xC3\xA9l\xC3\xA9gante {x} \xE6\x97\xA5\xE6\x9C\xAC", 17,
                                       Color{0x12, 0x34, 0x56}, "bus");
    const Document documents[] = {
        Doc({Para({})}),
        Doc({Para({{"Hello", kArial}})}),
        Doc({Para({}), Para({{"after an empty first paragraph", kArial}}), Para({})}),
        Doc({Para({{"centred ", kArial}, {"red bold", Format("Arial", 20, kRed, "b")}}, Alignment::Center),
             Para({{"right", times}}, Alignment::Right), Para({{"item 1", kArial}}, Alignment::Left, true),
             Para({{"item 2", kArial}}, Alignment::Center, true),
             Para({{"black is not automatic", Format("Arial", 20, Color{0, 0, 0})}})}),
        Doc({Para({{"\\ { } \t tab\vline, é € ’ œ 日本 \xF0\x9F\x98\x8A", accented},
                   {" ", kArial},
                   {"{\\rtf1 inside}", times}})}),
    };
    for (const Document& document : documents)
    {
        const std::string rtf = Write(document);
        SCOPED_TRACE(rtf);
        EXPECT_TRUE(IsRtf(rtf));
        EXPECT_EQ(rtf.find_first_of("\x80\xFF"), std::string::npos) << "the writer writes ASCII only";
        EXPECT_EQ(Describe(Read(rtf)), Describe(document));
        EXPECT_EQ(Read(rtf), document);
    }
}

TEST(Rtf, BrokenInputIsReadAsFarAsItGoes)
{
    const struct
    {
        std::string rtf;
        std::string text;
    } cases[] = {
        {"{\\rtf1 unclosed {\\b groups", "unclosed groups"},
        {"{\\rtf1 closed}} after the end", "closed"},
        {"{\\rtf1 a}}}}}", "a"},
        {"{\\rtf1 truncated \\'", "truncated "},
        {"{\\rtf1 truncated \\'4", "truncated "},
        {"{\\rtf1 not hex \\'zz}", "not hex zz"},
        {"{\\rtf1 backslash at the end \\", "backslash at the end "},
        {"{\\rtf1 \\u}", ""},
        {"{\\rtf1 a\\fs-5 b\\f99999999999999999999 c\\cf77 d}", "abcd"},
        {"{\\rtf1 lone low surrogate \\u-8694?}", "lone low surrogate \xEF\xBF\xBD"},
        {"{\\rtf1 {\\fonttbl{\\f0 Unended", ""},
        {"{\\rtf1 \\bin999999 skipped to the end", ""},
        {"", ""},
        {"no rtf at all", "no rtf at all"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(Read(c.rtf).PlainText(), c.text);
    }
}

TEST(Rtf, DeepNestingAndLongInputsAreReadWithoutFailing)
{
    const std::size_t depth = 200000;
    const std::string deep =
        "{\\rtf1 " + std::string(depth, '{') + "\\b deep" + std::string(depth, '}') + " after}";
    EXPECT_EQ(Read(deep).PlainText(), "deep after");
    EXPECT_EQ(Read(std::string(depth, '{')).PlainText(), "");
    EXPECT_EQ(Read(std::string(depth, '}')).PlainText(), "");

    std::string paragraphs = "{\\rtf1 ";
    while (paragraphs.size() < 5'000'000)
        paragraphs += "{\\b x}\\'e9\\par ";
    paragraphs += "}";
    const Document read = Read(paragraphs);
    EXPECT_GT(read.paragraphs.size(), 300000U);
    EXPECT_EQ(read.paragraphs[1000].Text(), "xé");

    const std::string oneRun = "{\\rtf1 " + std::string(5'000'000, 'a') + "}";
    EXPECT_EQ(Read(oneRun).paragraphs.front().runs.front().text.size(), 5'000'000U);
}
