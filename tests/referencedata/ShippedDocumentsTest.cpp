// The documents and pictures of the built tree: the icon and logos that the start form and the About box
// load, and each language's manual as the PDF the help command opens and as its HTML page.
#include "ShippedDatabases.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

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
