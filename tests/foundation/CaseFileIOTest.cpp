#include "foundation/CaseFileIO.h"

#include "platform/FileIO.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(CaseFileIO, WriterBuildsIndentedElementLinesInWindows1252)
{
    TCaseFileWriter writer(',');
    writer.Open(2, "climate_table");
    writer.Open(4, "climate_record");
    writer.Text(6, "name", "  Vallée Nord  ");
    writer.Text(6, "note", "two\r\nlines");
    writer.Text(6, "empty", "   ");
    writer.Int(6, "count", -3);
    writer.Real(6, "frost_index", 0.1);
    writer.BoolWord(6, "locked", false);
    writer.Close(4, "climate_record");
    writer.EmptyElement(4, "other_record");
    writer.Close(2, "climate_table");
    EXPECT_EQ(writer.Bytes(), "  <climate_table>\r\n"
                              "    <climate_record>\r\n"
                              "      <name>&#32;&#32;Vall\xe9"
                              "e Nord&#32;&#32;</name>\r\n"
                              "      <note>two&#13;&#10;lines</note>\r\n"
                              "      <empty />\r\n"
                              "      <count>-3</count>\r\n"
                              "      <frost_index>0,1</frost_index>\r\n"
                              "      <locked>False</locked>\r\n"
                              "    </climate_record>\r\n"
                              "    <other_record />\r\n"
                              "  </climate_table>\r\n");
    EXPECT_THROW(writer.Real(6, "bad", std::numeric_limits<double>::quiet_NaN()), TCaseFileError);
}

TEST(CaseFileIO, ReaderScansForASectionThenReadsByPosition)
{
    // LF-only line ends read like CR LF; values are taken as written, their escapes read back.
    TCaseFileReader reader = TCaseFileReader::FromBytes("<dataroot>\n"
                                                        "  <climate_table>\r\n"
                                                        "    <climate_record>\n"
                                                        "      <name> Vall\xe9"
                                                        "e Nord &amp; co </name>\n"
                                                        "      <frost_index>1,5E-5</frost_index>\n"
                                                        "      <months>12</months>\n"
                                                        "      <known_depth>tRuE</known_depth>\n"
                                                        "      <city />\n"
                                                        "      <open>\n"
                                                        "    </climate_record>\n");
    EXPECT_FALSE(reader.RewindAndScan("climate"));
    ASSERT_TRUE(reader.RewindAndScan("climate_table"));
    reader.Expect("<climate_record>");
    EXPECT_EQ(reader.Text("name"), " Vallée Nord & co ");
    EXPECT_DOUBLE_EQ(reader.Real("frost_index"), 1.5e-5);
    EXPECT_EQ(reader.Int("months"), 12);
    EXPECT_TRUE(reader.Bool("known_depth"));
    EXPECT_TRUE(reader.Value("city").IsNull());
    const TTagValue open = reader.Value("open");
    EXPECT_TRUE(open.IsText());
    EXPECT_EQ(open.Text(), "");
    // A look at the next line takes nothing, compares the tag alone, and finds nothing past the end.
    EXPECT_TRUE(reader.NextLineIs("</climate_record>"));
    EXPECT_FALSE(reader.NextLineIs("<climate_record>"));
    EXPECT_THROW(reader.Value("name"), TCaseFileError) << "another element on the line";
    EXPECT_FALSE(reader.NextLineIs(""));
    EXPECT_THROW(reader.Value("name"), TCaseFileError) << "end of file";
}

TEST(CaseFileIO, TypedReadsRefuseNullsAndForeignTexts)
{
    struct Case
    {
        const char* line;
        bool intFails;
        bool realFails;
    };
    const Case cases[] = {
        {"<v />", true, true},       {"<v>abc</v>", true, true}, {"<v>nan</v>", true, true},
        {"<v>1.5</v>", true, false}, {"<v>7</v>", false, false}, {"<v>99999999999</v>", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        TCaseFileReader ints = TCaseFileReader::FromBytes(std::string(c.line) + "\r\n");
        TCaseFileReader reals = TCaseFileReader::FromBytes(std::string(c.line) + "\r\n");
        if (c.intFails)
            EXPECT_THROW(ints.Int("v"), TCaseFileError);
        else
            EXPECT_NO_THROW(ints.Int("v"));
        if (c.realFails)
            EXPECT_THROW(reals.Real("v"), TCaseFileError);
        else
            EXPECT_NO_THROW(reals.Real("v"));
    }
    TCaseFileReader reader = TCaseFileReader::FromBytes("<name />\n<name />\n");
    EXPECT_EQ(reader.TextOrEmpty("name"), "");
    EXPECT_THROW(reader.Text("name"), TCaseFileError);
}

TEST(CaseFileIO, SavedFileReadsBackTheSameText)
{
    testsupport::TempFolder folder;
    TCaseFileWriter writer('.');
    writer.Text(0, "name", "é°€œ’");
    writer.Text(0, "strange", "ő");
    platform::WriteFileAtomically(folder / "case.dca", writer.Bytes());
    TCaseFileReader reader = TCaseFileReader::FromFile(folder / "case.dca");
    EXPECT_EQ(reader.Text("name"), "é°€œ’");
    EXPECT_EQ(reader.Text("strange"), "ő") << "no Windows-1252 code: kept as a character reference";
}

TEST(CaseFileIO, EscapesOnlyWhatTheLineFormatCannotHold)
{
    struct Case
    {
        const char* text;
        const char* written; // the element's value in the file, in UTF-8
    };
    const Case cases[] = {
        // Texts earlier versions could hold keep their bytes.
        {"Chaussée souple RD 12 & bretelle", "Chaussée souple RD 12 & bretelle"},
        {"R&D \"quoted\" 'single' > x", "R&D \"quoted\" 'single' > x"},
        {"&#65", "&#65"},
        {"&#;&#x41;&gt;&AMP;", "&#;&#x41;&gt;&AMP;"},
        {"inner  blanks\tand tab", "inner  blanks\tand tab"},
        {"€ œ ’ …", "€ œ ’ …"},
        // What would read as markup or as a reference.
        {"<traffic_table>", "&lt;traffic_table>"},
        {"a</name>b", "a&lt;/name>b"},
        {"<name />", "&lt;name />"},
        {"&amp; &lt; &#65; &#0010;", "&amp;amp; &amp;lt; &amp;#65; &amp;#0010;"},
        // Line breaks, and what trimming would take from the ends.
        {"two\r\nlines\rand\n", "two&#13;&#10;lines&#13;and&#10;"},
        {" \t lead and trail \x01", "&#32;&#9;&#32;lead and trail&#32;&#1;"},
        // Characters without a Windows-1252 code.
        {"Łuk ź ő", "&#321;uk &#378; &#337;"},
        {"\xc2\x80 \xf0\x9f\x98\x80 \xef\xbf\xbd", "&#128; &#128512; &#65533;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeCaseFileText(c.text), c.written);
        EXPECT_EQ(UnescapeCaseFileText(c.written), c.text);
        TCaseFileWriter writer('.');
        writer.Text(6, "name", c.text);
        writer.Text(6, "next", "x");
        TCaseFileReader reader = TCaseFileReader::FromBytes(writer.Bytes());
        EXPECT_TRUE(reader.RewindAndScan("next")) << "nothing in the value reads as another element";
        reader.Rewind();
        EXPECT_EQ(reader.Text("name"), c.text);
        EXPECT_EQ(reader.Text("next"), "x");
    }
}

TEST(CaseFileIO, ReadsOnlyWhatTheWriterEscapes)
{
    struct Case
    {
        std::string written;
        std::string read;
    };
    const Case cases[] = {
        {"A & B", "A & B"},
        {"&amp;&lt;&#233;&#x41;&gt;&quot;", "&<é&#x41;&gt;&quot;"},
        {"&#1114111;&#0;", std::string("\xf4\x8f\xbf\xbf\0", 5)},
        // Past the last code point, a surrogate, too many digits, none, no semicolon.
        {"&#1114112; &#55296; &#12345678; &#; &#12", "&#1114112; &#55296; &#12345678; &#; &#12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(UnescapeCaseFileText(c.written), c.read);
        EXPECT_EQ(UnescapeCaseFileText(EscapeCaseFileText(c.read)), c.read);
    }
}

TEST(CaseFileIO, ATextThatIsNotUtf8IsRefusedNamingItsElement)
{
    TCaseFileWriter writer('.');
    try
    {
        writer.Text(6, "name_case", "bad \xc3");
        FAIL() << "written";
    }
    catch (const TCaseFileError& e)
    {
        EXPECT_NE(std::string(e.what()).find("\"name_case\""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(writer.Lines().empty());
}
