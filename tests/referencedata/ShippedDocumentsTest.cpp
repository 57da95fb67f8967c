// The documents and pictures of the built tree: the icon and logos that the start form and the About box
// load, each language's manual as the PDF the help command opens and as its HTML page, the simplified
// method's documents, and the result templates its analysis fills.
#include "ShippedDatabases.h"
#include "platform/rtf/RtfDocument.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace
{

// A PDF writes its title either as plain text or as UTF-16 (big-endian, with its byte-order mark).
std::string Utf16BigEndian(const std::string& ascii)
{
    std::string text = "\xFE\xFF";
    for (const char c : ascii)
    {
        text += '\0';
        text += c;
    }
    return text;
}

const char* const kResultPlaceholders[] = {"<SERVICE_LIFE>",           "<PROVIDED_TRUCKS_COUNT>",
                                           "<CRACK_PROBABILITY>",      "<ELIGIBLE_TRUCKS_COUNT>",
                                           "<DIMENSIONNING_COMMENTS>", "<STANDING_WATER>"};

std::string ResultTemplate(const char* language)
{
    return testsupport::ReadBytes(referencedata::TreeFolder() / "reports/templates" /
                                  (std::string("Show_Results_") + language + ".rtf"));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The run of the document that holds the text; fails the test when none does.
platform::rtf::Run RunHolding(const platform::rtf::Document& document, const std::string& text)
{
    for (const platform::rtf::Paragraph& paragraph : document.paragraphs)
        for (const platform::rtf::Run& run : paragraph.runs)
            if (run.text.find(text) != std::string::npos)
                return run;
    ADD_FAILURE() << "no run holds " << text;
    return {};
}

} // namespace

TEST(ShippedDocuments, IconAndLogosArePicturesOfTheirFormat)
{
    struct Case
    {
        const char* file;
        std::string signature;
    };
    const Case cases[] = {
        {"logo_Stratova.ico", std::string("\0\0\1\0", 4)},
        {"logo_Stratova.jpg", "\xFF\xD8\xFF"},
        {"logo_owner.jpg", "\xFF\xD8\xFF"},
        {"logo_partner.jpg", "\xFF\xD8\xFF"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string bytes =
            testsupport::ReadBytes(referencedata::TreeFolder() / "templates/images" / c.file);
        EXPECT_GT(bytes.size(), 200u);
        EXPECT_EQ(bytes.substr(0, c.signature.size()), c.signature);
    }
}

TEST(ShippedDocuments, EachLanguageHasItsDocumentsAsPdfWithTheirTitles)
{
    struct Case
    {
        const char* language;
        const char* file;
        const char* title; // the start of it, in plain ASCII
    };
    const Case cases[] = {
        {"Francais", "Expert_Help.pdf", "Stratova - Manuel de l'ing"},
        {"English", "Expert_Help.pdf", "Stratova - Engineer's manual"},
        {"Francais", "Classic_Form.pdf", "Stratova - Fiche de pr"},
        {"English", "Classic_Form.pdf", "Stratova - Preparation sheet of the simplified computation"},
        {"Francais", "Classic_Help.pdf", "Stratova - Aide du calcul simplifi"},
        {"English", "Classic_Help.pdf", "Stratova - Help of the simplified strengthening computation"},
        {"Francais", "Surfacing_Choice.pdf", "Stratova - Choix des rev"},
        {"English", "Surfacing_Choice.pdf", "Stratova - Choice of bituminous surfacings"},
        {"Francais", "Technical_Note.pdf", "Stratova - Note technique 3.1"},
        {"English", "Technical_Note.pdf", "Stratova - Technical note 3.1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + "/" + c.file);
        const std::string pdf =
            testsupport::ReadBytes(referencedata::TreeFolder() / "help" / c.language / c.file);
        ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
        const std::string title = c.title;
        EXPECT_TRUE(pdf.find("/Title (" + title) != std::string::npos ||
                    pdf.find("/Title (" + Utf16BigEndian(title)) != std::string::npos);
    }
}

TEST(ShippedDocuments, TheHtmlHelpPageIsTheManualWithItsWorkedExamples)
{
    for (const char* language : {"Francais", "English"})
    {
        SCOPED_TRACE(language);
        const auto folder = referencedata::TreeFolder() / "help" / language;
        const std::string html = testsupport::ReadBytes(folder / "index.html");
        EXPECT_EQ(html, testsupport::ReadBytes(referencedata::DataFolder() / "help" / language /
                                               "Expert_Help.html"));
        // The worked examples that the compute tests check are in every language's manual.
        for (const char* number : {"3&nbsp;051&nbsp;758", "1&nbsp;824&nbsp;304"})
            EXPECT_NE(html.find(number), std::string::npos) << number;
    }
}

// The analysis replaces the placeholders in the template's raw text, then shows it as rich text: each
// placeholder must stand whole in the file (never split by a control word) and be shown text.
TEST(ShippedDocuments, EachResultTemplateHoldsEveryPlaceholderAsShownText)
{
    for (const char* language : referencedata::kLanguages)
    {
        SCOPED_TRACE(language);
        const std::string rtf = ResultTemplate(language);
        ASSERT_TRUE(platform::rtf::IsRtf(rtf));
        const std::string shown = platform::rtf::Read(rtf).PlainText();
        for (const char* placeholder : kResultPlaceholders)
        {
            EXPECT_NE(rtf.find(placeholder), std::string::npos) << placeholder;
            EXPECT_NE(shown.find(placeholder), std::string::npos) << placeholder;
        }

        std::string filled = rtf;
        for (const char* placeholder : kResultPlaceholders)
            filled = ReplaceAll(filled, placeholder, "");
        EXPECT_EQ(platform::rtf::Read(filled).PlainText().find('<'), std::string::npos);
    }
}

// The verdicts and the standing-water warning are fragments that colour themselves with colours 1 to 4 of
// the template's colour table: each must come out bold in a colour of its own.
TEST(ShippedDocuments, EachResultTemplateColoursTheFourComments)
{
    for (const char* language : referencedata::kLanguages)
    {
        SCOPED_TRACE(language);
        const std::string rtf = ResultTemplate(language);
        std::set<std::tuple<int, int, int>> colours;
        for (int colour = 1; colour <= 4; ++colour)
        {
            SCOPED_TRACE(colour);
            const std::string verdict = "Verdict" + std::to_string(colour);
            const std::string fragment =
                "\\cf" + std::to_string(colour) + "\\b " + verdict + "\\cf0\\b0\\par\r\n\\par";
            const platform::rtf::Run run = RunHolding(
                platform::rtf::Read(ReplaceAll(rtf, "<DIMENSIONNING_COMMENTS>", fragment)), verdict);
            EXPECT_TRUE(run.format.bold);
            ASSERT_TRUE(run.format.color.has_value());
            colours.insert({run.format.color->red, run.format.color->green, run.format.color->blue});
        }
        EXPECT_EQ(colours.size(), 4u);
    }
}
