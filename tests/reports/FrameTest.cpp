#include "platform/StratovaError.h"
#include "platform/UserMessages.h"
#include "reports/RapportHTML.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using report_test::Lines;
using testsupport::ReadBytes;
using testsupport::TempFolder;

TEST(ReportFrame, WritesTheHeadTitleLinesAndEndAsWindows1252WithCarriageReturns)
{
    TempFolder folder;
    const auto path = folder / "frame.html";
    {
        THTMLCls html(path, ',');
        html.OpenFile();
        html.WriteHead("A<B");
        html.WriteTitle1("A<B");
        html.WriteReportType("");
        html.WriteCaseName("d\"x&y");
        html.WriteSoftwareVersion({"Stratova", "1.4.4.0"});
        html.WriteEnd();
        html.CloseFile();
    }
    EXPECT_EQ(ReadBytes(path),
              "<html>\r\n"
              "<head>\r\n"
              "<title>A<B</title>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
              "<link rel=\"stylesheet\" href=\"./templates/stylesheets/report.css\" type=\"text/css\">\r\n"
              "</head>\r\n"
              "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n"
              "  <p class=\"title1\">A&lt;B</p>\r\n"
              "  <p class=\"title2\">Type de rapport :</p>\r\n"
              "  <p class=\"stitre2\">D&eacute;nomination du cas : d&quot;x&amp;y</p>\r\n"
              "  <p class=\"stitre2\">Stratova - 1.4.4.0</p>\r\n"
              "</body>\r\n"
              "</html>\r\n");
}

TEST(ReportFrame, EscapesTheTextsOfTheTitleLinesAndKeepsApostrophes)
{
    struct Case
    {
        const char* caseName;
        const char* line;
    };
    const Case cases[] = {
        {"Route de l'Étang",
         "  <p class=\"stitre2\">D&eacute;nomination du cas : Route de l'&Eacute;tang</p>"},
        {"  ", "  <p class=\"stitre2\">D&eacute;nomination du cas :</p>"},
        {"Dalle \xc5\x91 20 \xe2\x82\xac",
         "  <p class=\"stitre2\">D&eacute;nomination du cas : Dalle &#337; 20 &euro;</p>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.caseName);
        TempFolder folder;
        const auto path = folder / "name.html";
        THTMLCls html(path);
        html.OpenFile();
        html.WriteCaseName(c.caseName);
        html.CloseFile();
        // Characters without a Windows-1252 code become references, never "?" or UTF-8 bytes.
        EXPECT_EQ(ReadBytes(path), std::string(c.line) + "\r\n");
    }
}

TEST(ReportFrame, AFolderThatCannotTakeTheReportFailsAtTheFirstWriteNamingTheFileAndLeavesNothing)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "taken.html");
    const std::filesystem::path paths[] = {folder / "missing" / "report.html", folder / "taken.html"};
    for (const auto& path : paths)
    {
        SCOPED_TRACE(path.string());
        THTMLCls html(path);
        EXPECT_NO_THROW(html.OpenFile());
        try
        {
            html.WriteHead("Rapport");
            FAIL() << "the head was written";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        EXPECT_THROW(html.CloseFile(), platform::StratovaError);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.html"));
}

TEST(ReportFrame, WritesBeforeOpeningOrAfterClosingAreRefused)
{
    TempFolder folder;
    THTMLCls html(folder / "r.html");
    EXPECT_THROW(html.WriteTitle1("x"), platform::StratovaError);
    html.OpenFile();
    html.WriteTitle1("x");
    html.CloseFile();
    EXPECT_THROW(html.WriteEnd(), platform::StratovaError);
    EXPECT_EQ(ReadBytes(folder / "r.html"), "  <p class=\"title1\">x</p>\r\n");
}

TEST(ReportFrame, AReportAbandonedBeforeItIsClosedLeavesTheOlderReportAsItWas)
{
    TempFolder folder;
    const auto path = folder.Write("report.html", "older report\r\n");
    {
        THTMLCls html(path);
        html.OpenFile();
        html.WriteHead("Rapport");
        html.WriteTitle1("new");
        // An exception leaves the handler here: the writer is destroyed without CloseFile.
    }
    EXPECT_EQ(ReadBytes(path), "older report\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "a temporary file is left";
}

TEST(ReportTexts, ATableOfTheWrongLengthShowsTheCurrentTextZeroAndKeepsTheTexts)
{
    platform::TRecordingMessages messages;
    platform::ScopedUserMessages scope(messages);
    TempFolder folder;
    THTMLCls html(folder / "r.html");
    ASSERT_EQ(html.Messages(), THTMLCls::DefaultMessages());
    ASSERT_EQ(html.MessageCount(), 355);

    TLanguageMessages renamed = THTMLCls::DefaultMessages();
    renamed[0] = "Wrong text table";
    renamed[59] = "Climate";
    for (const std::size_t length : {354u, 356u, 0u})
    {
        html.SetMessages(TLanguageMessages(length, "x"));
        EXPECT_EQ(html.Messages(), THTMLCls::DefaultMessages());
    }
    html.SetMessages(renamed);
    html.SetMessages(TLanguageMessages(354, "x"));
    EXPECT_EQ(html.Message(59), "Climate");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"The array passed as argument is not correct !",
                                                          "The array passed as argument is not correct !",
                                                          "The array passed as argument is not correct !",
                                                          "Wrong text table"}));
}

TEST(ReportTexts, LabelsFollowNewTextsOnlyOnceTheyAreApplied)
{
    TempFolder folder;
    THTMLCls html(folder / "r.html");
    TLanguageMessages english = THTMLCls::DefaultMessages();
    english[1] = "0-10 years";
    english[20] = "Winter";
    english[99] = "Thermal gradients";
    html.SetMessages(english);
    EXPECT_EQ(html.Label(20), "Hiver");
    EXPECT_EQ(html.Message(99), "Thermal gradients");
    html.ApplyMessages();
    EXPECT_EQ(html.Label(1), "0-10 years");
    EXPECT_EQ(html.Label(20), "Winter");
    // A caller holding fewer texts pads its table with the defaults.
    TLanguageMessages partial(english.begin(), english.begin() + 262);
    partial.insert(partial.end(), THTMLCls::DefaultMessages().begin() + 262,
                   THTMLCls::DefaultMessages().end());
    html.SetMessages(partial);
    EXPECT_EQ(html.Messages(), english);
}

} // namespace
