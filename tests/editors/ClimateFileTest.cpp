// Climate files: the head check and walk over the records, an export read back value by value, and an
// import that adds new localities, asks before replacing one of the same name, and writes all or nothing.
#include "editors/ClimateFile.h"
#include "editors/ClimateRecords.h"
#include "platform/StratovaError.h"
#include "tests/editors/ClimateRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

#include <cmath>

using namespace climatetest;

namespace
{

// A file in the shape the walk expects, with the given lines 4, 7 and 8 and two records.
std::string Head(const std::string& line4, const std::string& line7, const std::string& line8,
                 const std::string& end = "\n")
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + end + "<dataroot>" + end +
           "  <software>Stratova</software>" + end + line4 + end + "  <version_soft>1.4.4.0</version_soft>" +
           end + "  <owner />" + end + line7 + end + line8 + end + "    <climate_record>" + end +
           "      <name>Plaine Nord</name>" + end + "    </climate_record>" + end + "    <climate_record>" +
           end + "      <name>Vall\xe9" + "e &amp; co</name>" + end + "    </climate_record>" + end;
}

const std::string kVersion = "  <version_file>1.4.4.0</version_file>";
const std::string kType = "  <file_type>Climate</file_type>";
const std::string kTable = "  <climate_table>";

TCityClimate Locality(const std::string& name, double frostIndex, double first)
{
    TCityClimate locality;
    locality.Ville.Nom = name;
    locality.Ville.IndiceGel = frostIndex;
    for (std::size_t month = 0; month < 12; ++month)
    {
        locality.Temperatures.Mois[month] = first + 0.1 * static_cast<double>(month);
        locality.Radiations.Mois[month] = first * 7.0 / 3.0 + static_cast<double>(month);
    }
    return locality;
}

} // namespace

class ClimateFile : public DesignDatabaseTest
{
protected:
    std::vector<std::string> Walk(const std::string& bytes, int expected)
    {
        std::vector<std::string> names;
        EXPECT_EQ(ReadClimateFileRecords(m_folder.Write("walk.dimc", bytes), names), expected);
        return names;
    }
};

TEST_F(ClimateFile, TheHeadIsCheckedAndTheRecordsWalked)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        int code;
    };
    const Case cases[] = {
        {"a good file", Head(kVersion, kType, kTable), 0},
        {"CR LF line ends", Head(kVersion, kType, kTable, "\r\n"), 0},
        {"no version on line 4", Head("  <version>1</version>", kType, kTable), -2},
        {"another type on line 7", Head(kVersion, "  <file_type>Case</file_type>", kTable), -3},
        {"no table on line 8", Head(kVersion, kType, "  <case_table>"), -2},
        {"an empty file", "", -2},
        {"a file of three lines", "a\nb\nc\n", -2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> names = Walk(c.bytes, c.code);
        if (c.code == 0)
        {
            // The names as the records read them, escapes read back: what the list offers is what is
            // imported.
            EXPECT_EQ(names, (std::vector<std::string>{"Plaine Nord", "Vallée & co"}));
        }
    }
    std::vector<std::string> names;
    EXPECT_EQ(ReadClimateFileRecords(m_folder / "missing.dimc", names), -1);
}

TEST_F(ClimateFile, AnExportReadsBackValueByValue)
{
    // Values that no fixed number of decimals keeps.
    std::vector<TCityClimate> localities = {Locality("Plaine Nord", 89.0, 3.6),
                                            Locality("Vallée & Coteaux \"Sud\"", 100.0 / 3.0, -1.0 / 3.0),
                                            Locality("Haut Plateau", 1e-7, 0.1 + 0.2)};
    localities[2].Radiations.Mois[5] = 123456789.123456789;
    localities[2].Temperatures.Mois[0] = -0.0;
    const auto file = m_folder / "export.dimc";
    WriteClimateFile(file, localities);

    std::vector<std::string> names;
    ASSERT_EQ(ReadClimateFileRecords(file, names), 0);
    EXPECT_EQ(names.size(), 3u);
    std::vector<TCityClimate> read;
    ASSERT_EQ(ReadClimateFile(file, read), 0);
    ASSERT_EQ(read.size(), localities.size());
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        SCOPED_TRACE(localities[i].Ville.Nom);
        EXPECT_EQ(read[i].Ville.Nom, localities[i].Ville.Nom);
        EXPECT_EQ(read[i].Ville.IndiceGel, localities[i].Ville.IndiceGel);
        EXPECT_EQ(read[i].Temperatures.Mois, localities[i].Temperatures.Mois);
        EXPECT_EQ(read[i].Radiations.Mois, localities[i].Radiations.Mois);
    }
    EXPECT_TRUE(std::signbit(read[2].Temperatures.Mois[0]));

    // A record cut short does not read.
    std::string bytes = testsupport::ReadBytes(file);
    bytes.erase(bytes.rfind("<value>"));
    std::vector<TCityClimate> none;
    EXPECT_EQ(ReadClimateFile(m_folder.Write("cut.dimc", bytes), none), -4);
    EXPECT_TRUE(none.empty());
}

TEST_F(ClimateFile, ANumberThatDoesNotReadRefusesTheWholeFile)
{
    const auto file = m_folder / "good.dimc";
    WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality("Vallée", 95.0, 2.5)});
    const std::string good = testsupport::ReadBytes(file);
    // The text of the first element of that name (the first locality's frost index, its January
    // temperature) replaced.
    const auto with = [&good](const std::string& element, const std::string& text)
    {
        const std::string open = "<" + element + ">";
        const std::size_t from = good.find(open) + open.size();
        return std::string(good).replace(from, good.find("</" + element + ">", from) - from, text);
    };
    struct Case
    {
        const char* element;
        const char* text;
        int code;
        double read; // the value read when the file reads
    };
    const Case cases[] = {
        {"frost_index", "douze", -4, 0}, {"frost_index", "", -4, 0},       {"value", "3.6.1", -4, 0},
        {"value", "nan", -4, 0},         {"value", "1e999", -4, 0},        {"value", "3,6 C", -4, 0},
        {"value", "3,25", 0, 3.25},      {"frost_index", "1.5e2", 0, 150},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " \"" + c.text + "\"");
        std::vector<TCityClimate> records;
        ASSERT_EQ(ReadClimateFile(m_folder.Write("edited.dimc", with(c.element, c.text)), records), c.code);
        if (c.code != 0)
        {
            EXPECT_TRUE(records.empty()) << "no locality of a refused file is taken";
            continue;
        }
        ASSERT_EQ(records.size(), 2u);
        const double read =
            std::string(c.element) == "value" ? records[0].Temperatures.Mois[0] : records[0].Ville.IndiceGel;
        EXPECT_EQ(read, c.read);
    }
}

TEST_F(ClimateFile, ARecordWithoutANameIsRefusedByItsPositionAndNeverWritten)
{
    const auto file = m_folder / "three.dimc";
    WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality("Vallée", 95.0, 2.5),
                            Locality("Haut Plateau", 120.0, 1.5)});
    const std::string good = testsupport::ReadBytes(file);
    const std::string secondName = "<name>Vall\xe9"
                                   "e</name>";
    struct Case
    {
        const char* nameLine;
    };
    const Case cases[] = {
        {"<name></name>"},
        {"<name>   </name>"},
        {"<name>&#9;</name>"},
        {"<name />"},
        {"<name>"},
        {"<nom>X</nom>"},
        {""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.nameLine + "\"");
        std::string bytes = good;
        bytes.replace(bytes.find(secondName), secondName.size(), c.nameLine);
        const auto edited = m_folder.Write("edited.dimc", bytes);
        std::vector<std::string> names{"kept"};
        std::size_t nameless = 0;
        EXPECT_EQ(ReadClimateFileRecords(edited, names, &nameless), kNamelessRecordCode);
        EXPECT_EQ(nameless, 2u);
        EXPECT_EQ(names, std::vector<std::string>{"kept"});
        std::vector<TCityClimate> records;
        nameless = 0;
        EXPECT_EQ(ReadClimateFile(edited, records, &nameless), kNamelessRecordCode);
        EXPECT_EQ(nameless, 2u);
        EXPECT_TRUE(records.empty());
    }

    // What the reader refuses is never written: the file keeps what it held.
    for (const char* name : {"", "  ", "\t\r\n"})
    {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        EXPECT_THROW(WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality(name, 1.0, 1.0)}),
                     platform::StratovaError);
        EXPECT_EQ(testsupport::ReadBytes(file), good);
    }
}

TEST_F(ClimateFile, AFileReadWrittenAndReadAgainGivesTheSameLocalities)
{
    // A file as an engineer may have edited it: LF line ends, decimal commas, exponents, escapes, blanks
    // around a name.
    std::string bytes = Head(kVersion, kType, kTable);
    bytes.erase(bytes.find("    <climate_record>"));
    const auto months = [](const std::string& table, const std::string& first)
    {
        std::string lines = "      <" + table + "_table>\n";
        for (int month = 1; month <= 12; ++month)
            lines += "        <" + table + "_record>\n          <name>M" + std::to_string(month) +
                     "</name>\n          <value>" + (month == 1 ? first : std::to_string(month) + ",5") +
                     "</value>\n        </" + table + "_record>\n";
        return lines + "      </" + table + "_table>\n";
    };
    for (const std::string& name : {std::string("Vall\xe9"
                                                "e &amp; &lt;Coteaux>"),
                                    std::string("&#32;Haut Plateau ")})
        bytes += "    <climate_record>\n      <name>" + name +
                 "</name>\n      <frost_index>1,5e2</frost_index>\n" +
                 months("monthly_temperature", "-0,25") + months("monthly_radiance", "1e-3") +
                 "    </climate_record>\n";
    bytes += "  </climate_table>\n</dataroot>\n";

    std::vector<TCityClimate> first;
    ASSERT_EQ(ReadClimateFile(m_folder.Write("edited.dimc", bytes), first), 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Ville.Nom, "Vallée & <Coteaux>");
    const auto written = m_folder / "written.dimc";
    WriteClimateFile(written, first);
    std::vector<TCityClimate> again;
    ASSERT_EQ(ReadClimateFile(written, again), 0);
    std::vector<std::string> names;
    ASSERT_EQ(ReadClimateFileRecords(written, names), 0);
    ASSERT_EQ(again.size(), first.size());
    ASSERT_EQ(names.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(first[i].Ville.Nom);
        EXPECT_EQ(again[i].Ville.Nom, first[i].Ville.Nom);
        EXPECT_EQ(names[i], first[i].Ville.Nom);
        EXPECT_EQ(again[i].Ville.IndiceGel, first[i].Ville.IndiceGel);
        EXPECT_EQ(again[i].Temperatures.Mois, first[i].Temperatures.Mois);
        EXPECT_EQ(again[i].Radiations.Mois, first[i].Radiations.Mois);
    }
}

TEST_F(ClimateFile, AnImportAddsNewLocalitiesAndAsksBeforeReplacingOne)
{
    Build(LocalitySql(1, "Plaine Nord", 89, 3, 8, 10) + LocalitySql(2, "Vallée", 95, 2, 8, 0) +
          LocalitySql(3, "Verrouillée", 95, 2, 8, 0, true));
    const std::vector<TCityClimate> records = {Locality("Nouvelle", 120.5, 1.25),
                                               Locality("Plaine Nord", 91, 3.5), Locality("Vallée", 96, 2.5),
                                               Locality("Verrouillée", 1, 1)};
    struct Case
    {
        const char* what;
        TReplaceAnswer answer;
        int code;
        int added;
        int replaced;
        double plaineNordFrostIndex;
    };
    const Case cases[] = {
        {"Stop: nothing is imported", TReplaceAnswer::Stop, 1, 0, 0, 89},
        {"Keep: only the new one", TReplaceAnswer::Keep, 0, 1, 0, 89},
        {"Replace: every one asked, the one imported before included", TReplaceAnswer::Replace, 0, 0, 3, 91},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> asked;
        const TClimateImport outcome = ImportLocalities(m_db, records, true,
                                                        [&](const std::string& name)
                                                        {
                                                            asked.push_back(name);
                                                            return c.answer;
                                                        });
        EXPECT_EQ(outcome.Code, c.code);
        EXPECT_EQ(outcome.Added, c.added);
        EXPECT_EQ(outcome.Replaced, c.replaced);
        EXPECT_EQ(ReadCityClimate(m_db, 1)->Ville.IndiceGel, c.plaineNordFrostIndex);
        if (c.code == 0)
        {
            EXPECT_EQ(outcome.Protected, (std::vector<std::string>{"Verrouillée"}));
        }
    }
    // The replaced localities keep their Ids.
    EXPECT_EQ(Count("Villes"), 4);
    const auto nouvelle = ReadCityClimate(m_db, 4);
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(nouvelle->Ville.Nom, "Nouvelle");
    EXPECT_EQ(nouvelle->Ville.Etat, 1) << "added by the second run, changed by the third";
    EXPECT_EQ(nouvelle->Temperatures.Mois, records[0].Temperatures.Mois);
    const auto plaine = ReadCityClimate(m_db, 1);
    EXPECT_EQ(plaine->Ville.Etat, 11) << "a delivered locality changed";
    EXPECT_EQ(plaine->Radiations.Mois, records[1].Radiations.Mois);
    EXPECT_EQ(ReadCityClimate(m_db, 2)->Ville.Etat, 1);
    EXPECT_DOUBLE_EQ(ReadCityClimate(m_db, 3)->Ville.IndiceGel, 95.0) << "a locked locality stays";
}

TEST_F(ClimateFile, AnImportOfADeliveredLocalityNeedsAnAdministrator)
{
    Build(LocalitySql(1, "Plaine Nord", 89, 3, 8, 10));
    const TClimateImport outcome =
        ImportLocalities(m_db, {Locality("Plaine Nord", 91, 3.5)}, false,
                         [](const std::string&) { return TReplaceAnswer::Replace; });
    EXPECT_EQ(outcome.Replaced, 0);
    EXPECT_EQ(outcome.Protected, (std::vector<std::string>{"Plaine Nord"}));
}

TEST_F(ClimateFile, AnImportTheDatabaseRefusesImportsNothing)
{
    Build(LocalitySql(1, "Plaine Nord", 89, 3, 8, 10) +
          "CREATE TRIGGER Refuse BEFORE INSERT ON RayonnementMensuel BEGIN SELECT RAISE(ABORT, 'refused'); "
          "END;");
    const TClimateImport outcome =
        ImportLocalities(m_db, {Locality("Plaine Nord", 91, 3.5), Locality("Nouvelle", 91, 3.5)}, true,
                         [](const std::string&) { return TReplaceAnswer::Replace; });
    EXPECT_EQ(outcome.Code, -2);
    EXPECT_EQ(Count("Villes"), 1);
    EXPECT_DOUBLE_EQ(ReadCityClimate(m_db, 1)->Ville.IndiceGel, 89.0);
}
