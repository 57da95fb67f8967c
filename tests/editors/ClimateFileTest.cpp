// Climate files: the head check and the records read in one pass, refused naming the record, its line and
// its value, the editor's limits on every value, an export read back value by value, and an import that
// adds new localities, asks before replacing one of the same name, and writes all or nothing.
#include "editors/ClimateFile.h"
#include "editors/ClimateRecords.h"
#include "platform/StratovaError.h"
#include "tests/editors/ClimateRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"
#include "windowtexts/ShowClimatTexts.h"

#include <cmath>
#include <limits>

using namespace climatetest;

namespace
{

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

// A sound locality with one value of a field (the frost index, or a month's temperature or radiation) set.
TCityClimate LocalityWith(TClimateField field, int month, double value)
{
    TCityClimate locality = Locality("Plaine Nord", 89.0, 3.6);
    if (field == TClimateField::FrostIndex)
        locality.Ville.IndiceGel = value;
    else
        (field == TClimateField::Temperature ? locality.Temperatures : locality.Radiations)
            .Mois[static_cast<std::size_t>(month - 1)] = value;
    return locality;
}

// The refusals' words as the French program has them: the climate browser's built-in texts.
TClimateFieldWords FrenchWords()
{
    const auto& t = windowtexts::kShowClimatTexts;
    TClimateFieldWords words;
    for (std::size_t month = 0; month < 12; ++month)
        words.Months[month] = t[14 + month];
    words.TemperatureOf = t[68];
    words.RadiationOf = t[69];
    words.FrostIndex = t[37];
    words.Temperatures = t[12];
    words.Radiations = t[13];
    words.Name = t[72];
    words.RecordEnd = t[73];
    words.Numbers = TNumberWords::FromTexts(TLanguageMessages(t.begin(), t.end()), 51);
    return words;
}

std::string Names(const TClimateFileReading& reading)
{
    std::string names;
    for (const TCityClimate& record : reading.Records)
        names += (names.empty() ? "" : "|") + record.Ville.Nom;
    return names;
}

} // namespace

class ClimateFile : public DesignDatabaseTest
{
protected:
    // Two localities as the program writes them.
    std::string GoodFile()
    {
        const auto file = m_folder / "good.dimc";
        WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality("Vallée & co", 95.0, 2.5)});
        return testsupport::ReadBytes(file);
    }

    // The text of the first element of that name (the first locality's frost index, its January
    // temperature) replaced.
    static std::string With(std::string bytes, const std::string& element, const std::string& text)
    {
        const std::string open = "<" + element + ">";
        const std::size_t from = bytes.find(open) + open.size();
        return bytes.replace(from, bytes.find("</" + element + ">", from) - from, text);
    }

    TClimateFileReading Read(const std::string& bytes)
    {
        return ReadClimateFile(m_folder.Write("read.dimc", bytes));
    }
};

TEST_F(ClimateFile, TheHeadIsCheckedBeforeAnyRecord)
{
    const std::string good = GoodFile();
    // The file with its line n (from 1) replaced.
    const auto withLine = [&good](std::size_t n, const std::string& text)
    {
        std::size_t from = 0;
        for (std::size_t line = 1; line < n; ++line)
            from = good.find("\r\n", from) + 2;
        return std::string(good).replace(from, good.find("\r\n", from) - from, text);
    };
    std::string lf = good;
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    struct Case
    {
        const char* what;
        std::string bytes;
        TClimateFileCode code;
    };
    const Case cases[] = {
        {"a good file", good, TClimateFileCode::Done},
        {"LF line ends", lf, TClimateFileCode::Done},
        {"no version on line 4", withLine(4, "  <version>1</version>"), TClimateFileCode::WrongHead},
        {"another type on line 7", withLine(7, "  <file_type>Case</file_type>"),
         TClimateFileCode::NotClimate},
        {"no table on line 8", withLine(8, "  <case_table>"), TClimateFileCode::WrongHead},
        {"an empty file", "", TClimateFileCode::WrongHead},
        {"a file of three lines", "a\nb\nc\n", TClimateFileCode::WrongHead},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TClimateFileReading reading = Read(c.bytes);
        EXPECT_EQ(reading.Code, c.code);
        // The names as the records read them, escapes read back: what the list offers is what is imported.
        EXPECT_EQ(Names(reading), c.code == TClimateFileCode::Done ? "Plaine Nord|Vallée & co" : "");
    }
    EXPECT_EQ(ReadClimateFile(m_folder / "missing.dimc").Code, TClimateFileCode::Unreadable);
}

TEST_F(ClimateFile, AnExportReadsBackValueByValue)
{
    // Values that no fixed number of decimals keeps.
    std::vector<TCityClimate> localities = {Locality("Plaine Nord", 89.0, 3.6),
                                            Locality("Vallée & Coteaux \"Sud\"", 100.0 / 3.0, 1.0 / 3.0),
                                            Locality("Haut Plateau", 1e-7, 0.1 + 0.2)};
    localities[1].Temperatures.Mois[0] = -1.0 / 3.0;
    localities[2].Radiations.Mois[5] = 123.456789123456789;
    localities[2].Temperatures.Mois[0] = -0.0;
    const auto file = m_folder / "export.dimc";
    WriteClimateFile(file, localities);

    const TClimateFileReading read = ReadClimateFile(file);
    ASSERT_EQ(read.Code, TClimateFileCode::Done);
    ASSERT_EQ(read.Records.size(), localities.size());
    for (std::size_t i = 0; i < read.Records.size(); ++i)
    {
        SCOPED_TRACE(localities[i].Ville.Nom);
        EXPECT_EQ(read.Records[i].Ville.Nom, localities[i].Ville.Nom);
        EXPECT_EQ(read.Records[i].Ville.IndiceGel, localities[i].Ville.IndiceGel);
        EXPECT_EQ(read.Records[i].Temperatures.Mois, localities[i].Temperatures.Mois);
        EXPECT_EQ(read.Records[i].Radiations.Mois, localities[i].Radiations.Mois);
    }
    EXPECT_TRUE(std::signbit(read.Records[2].Temperatures.Mois[0]));

    // A record cut short does not read, and says where.
    std::string bytes = testsupport::ReadBytes(file);
    bytes.erase(bytes.rfind("<value>"));
    const TClimateFileReading cut = Read(bytes);
    EXPECT_EQ(cut.Code, TClimateFileCode::RecordFault);
    EXPECT_TRUE(cut.Records.empty());
    EXPECT_EQ(cut.Fault.Record, 3u);
    EXPECT_EQ(cut.Fault.Name, "Haut Plateau");
    EXPECT_EQ(cut.Fault.Field, TClimateField::Radiation);
    EXPECT_EQ(cut.Fault.Month, 12);
}

TEST_F(ClimateFile, ARecordThatDoesNotReadRefusesTheWholeFileNamingItsLineAndValue)
{
    const std::string good = GoodFile();
    // The lines of the first record: 9 "<climate_record>", 10 its name, 11 its frost index, 12 the
    // temperature table, 13 to 16 January's record (its value on 15), ...
    struct Case
    {
        const char* element;
        const char* text;
        TClimateFileCode code;
        TClimateField field;
        int month;
        std::size_t line;
        std::string said; // the value named in words
    };
    const Case cases[] = {
        {"frost_index", "douze", TClimateFileCode::RecordFault, TClimateField::FrostIndex, 0, 11,
         "Indice de gel"},
        {"frost_index", "", TClimateFileCode::RecordFault, TClimateField::FrostIndex, 0, 11, "Indice de gel"},
        {"value", "3.6.1", TClimateFileCode::RecordFault, TClimateField::Temperature, 1, 15,
         "La température de Janvier"},
        {"value", "nan", TClimateFileCode::RecordFault, TClimateField::Temperature, 1, 15,
         "La température de Janvier"},
        {"value", "1e999", TClimateFileCode::RecordFault, TClimateField::Temperature, 1, 15,
         "La température de Janvier"},
        {"value", "3,6 C", TClimateFileCode::RecordFault, TClimateField::Temperature, 1, 15,
         "La température de Janvier"},
        {"monthly_temperature_table", "", TClimateFileCode::RecordFault, TClimateField::Temperature, 0, 12,
         "Température (°C)"},
        {"value", "3,25", TClimateFileCode::Done, {}, 0, 0, ""},
        {"frost_index", "1.5e2", TClimateFileCode::Done, {}, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " \"" + c.text + "\"");
        std::string bytes = std::string(c.element) == "monthly_temperature_table"
                                ? std::string(good).replace(good.find("<monthly_temperature_table>"), 1, "[")
                                : With(good, c.element, c.text);
        const TClimateFileReading reading = Read(bytes);
        ASSERT_EQ(reading.Code, c.code);
        if (c.code != TClimateFileCode::Done)
        {
            EXPECT_TRUE(reading.Records.empty()) << "no locality of a refused file is taken";
            EXPECT_EQ(reading.Fault.Record, 1u);
            EXPECT_EQ(reading.Fault.Field, c.field);
            EXPECT_EQ(reading.Fault.Month, c.month);
            EXPECT_EQ(reading.Fault.Line, c.line);
            EXPECT_EQ(ClimateFieldText(reading.Fault, FrenchWords()), c.said);
            continue;
        }
        ASSERT_EQ(reading.Records.size(), 2u);
        const double read = std::string(c.element) == "value" ? reading.Records[0].Temperatures.Mois[0]
                                                              : reading.Records[0].Ville.IndiceGel;
        EXPECT_EQ(read, std::string(c.element) == "value" ? 3.25 : 150.0);
    }
}

TEST_F(ClimateFile, AValueTheRecordEditorRefusesRefusesTheFileAndIsNeverWritten)
{
    // The limits are the record editor's: no monthly mean outside the air temperatures ever measured, no
    // more radiation than reaches the top of the atmosphere in a month, no negative frost index.
    const std::string good = GoodFile();
    const auto nth = [&good](const std::string& element, int n, const std::string& text)
    {
        const std::string open = "<" + element + ">";
        std::size_t from = 0;
        for (int i = 0; i < n; ++i)
            from = good.find(open, from) + open.size();
        return std::string(good).replace(from, good.find("</" + element + ">", from) - from, text);
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        TClimateField field;
        int month;
        double value;
        std::string refusal; // none: the file reads
    };
    const Case cases[] = {
        {"January at 500 °C", nth("value", 1, "500"), TClimateField::Temperature, 1, 500,
         "La température de Janvier est supérieure au maximum de 56,7 !"},
        {"March at 1e308 °C", nth("value", 3, "1e308"), TClimateField::Temperature, 3, 1e308,
         "La température de Mars est supérieure au maximum de 56,7 !"},
        {"December at -90 °C", nth("value", 12, "-90"), TClimateField::Temperature, 12, -90,
         "La température de Décembre est inférieure au minimum de -89,2 !"},
        {"a June radiation of 1e26", nth("value", 18, "1e26"), TClimateField::Radiation, 6, 1e26,
         "Le rayonnement de Juin est supérieure au maximum de 150 !"},
        {"a frost index of -500", nth("frost_index", 1, "-500"), TClimateField::FrostIndex, 0, -500,
         "Indice de gel est inférieure au minimum de 0 !"},
        {"the coldest air measured", nth("value", 1, "-89.2"), {}, 0, 0, ""},
        {"the hottest air measured", nth("value", 1, "56.7"), {}, 0, 0, ""},
        {"the most radiation a month can bring", nth("value", 13, "150"), {}, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TClimateFileReading reading = Read(c.bytes);
        if (c.refusal.empty())
        {
            EXPECT_EQ(reading.Code, TClimateFileCode::Done);
            continue;
        }
        ASSERT_EQ(reading.Code, TClimateFileCode::OutOfLimits);
        EXPECT_TRUE(reading.Records.empty());
        EXPECT_EQ(reading.Fault.Record, 1u);
        EXPECT_EQ(reading.Fault.Name, "Plaine Nord");
        EXPECT_EQ(reading.Fault.Field, c.field);
        EXPECT_EQ(reading.Fault.Month, c.month);
        EXPECT_EQ(reading.Fault.Value, c.value);
        EXPECT_EQ(ClimateLimitText(reading.Fault, FrenchWords(), ','), c.refusal);

        // The same value is refused by the writer, naming the same locality and value, before anything is
        // written.
        const TCityClimate locality = LocalityWith(c.field, c.month, c.value);
        const auto file = m_folder / "refused.dimc";
        try
        {
            WriteClimateFile(file, {Locality("Vallée", 95.0, 2.5), locality});
            ADD_FAILURE() << "written";
        }
        catch (const TClimateRefusal& refusal)
        {
            EXPECT_EQ(refusal.Fault().Record, 2u);
            EXPECT_EQ(refusal.Fault().Name, "Plaine Nord");
            EXPECT_EQ(ClimateLimitText(refusal.Fault(), FrenchWords(), ','), c.refusal);
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(ClimateFile, AValueThatIsNotFiniteIsNeverWrittenAndItsRefusalSaysSo)
{
    // No file can hold such a value for the reader to refuse: the writer's refusal is all that stops it.
    struct Case
    {
        TClimateField field;
        int month;
        double value;
        const char* refusal;
    };
    const Case cases[] = {
        {TClimateField::Temperature, 2, std::numeric_limits<double>::quiet_NaN(),
         "La température de Février\nErreur du format de donnée! Ce champ doit être un réel."},
        {TClimateField::Radiation, 7, std::numeric_limits<double>::infinity(),
         "Le rayonnement de Juillet\nErreur du format de donnée! Ce champ doit être un réel."},
        {TClimateField::FrostIndex, 0, -std::numeric_limits<double>::infinity(),
         "Indice de gel\nErreur du format de donnée! Ce champ doit être un réel."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.refusal);
        const TCityClimate locality = LocalityWith(c.field, c.month, c.value);
        const auto file = m_folder / "refused.dimc";
        try
        {
            WriteClimateFile(file, {locality});
            ADD_FAILURE() << "written";
        }
        catch (const TClimateRefusal& refusal)
        {
            EXPECT_EQ(refusal.Fault().Field, c.field);
            EXPECT_EQ(refusal.Fault().Month, c.month);
            EXPECT_EQ(ClimateLimitText(refusal.Fault(), FrenchWords(), ','), c.refusal);
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(ClimateFile, ARecordWithoutANameOrWithANulInItIsRefusedByItsPositionAndNeverWritten)
{
    const auto file = m_folder / "three.dimc";
    WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality("Vallée", 95.0, 2.5),
                            Locality("Haut Plateau", 120.0, 1.5)});
    const std::string good = testsupport::ReadBytes(file);
    const std::string secondName = "<name>Vall\xe9"
                                   "e</name>";
    struct Case
    {
        std::string nameLine;
        TClimateFileCode code;
    };
    const Case cases[] = {
        {"<name></name>", TClimateFileCode::Nameless},
        {"<name>   </name>", TClimateFileCode::Nameless},
        {"<name>&#9;</name>", TClimateFileCode::Nameless},
        {"<name />", TClimateFileCode::Nameless},
        {"<name>", TClimateFileCode::Nameless},
        {"<nom>X</nom>", TClimateFileCode::Nameless},
        {"", TClimateFileCode::Nameless},
        // A NUL would cut the name where it goes: refused, not cut.
        {std::string("<name>Val") + '\0' + "l\xe9" + "e</name>", TClimateFileCode::RecordFault},
        {"<name>Val&#0;l\xe9"
         "e</name>",
         TClimateFileCode::RecordFault},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("\"" + c.nameLine + "\"");
        std::string bytes = good;
        bytes.replace(bytes.find(secondName), secondName.size(), c.nameLine);
        const TClimateFileReading reading = Read(bytes);
        EXPECT_EQ(reading.Code, c.code);
        EXPECT_EQ(reading.Fault.Record, 2u);
        EXPECT_EQ(reading.Fault.Field, TClimateField::Name);
        EXPECT_TRUE(reading.Records.empty());
    }

    // What the reader refuses is never written: the file keeps what it held.
    for (const std::string& name :
         {std::string(), std::string("  "), std::string("\t\r\n"), std::string("Val\0lée", 8)})
    {
        SCOPED_TRACE("\"" + name + "\"");
        EXPECT_THROW(WriteClimateFile(file, {Locality("Plaine Nord", 89.0, 3.6), Locality(name, 1.0, 1.0)}),
                     TClimateRefusal);
        EXPECT_EQ(testsupport::ReadBytes(file), good);
    }
}

TEST_F(ClimateFile, AFileReadWrittenAndReadAgainGivesTheSameLocalities)
{
    // A file as an engineer may have edited it: LF line ends, decimal commas, exponents, escapes, blanks
    // around a name.
    const std::string good = GoodFile();
    std::string bytes = good.substr(0, good.find("    <climate_record>"));
    for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
        bytes.erase(at, 1);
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

    const TClimateFileReading first = Read(bytes);
    ASSERT_EQ(first.Code, TClimateFileCode::Done);
    ASSERT_EQ(first.Records.size(), 2u);
    EXPECT_EQ(first.Records[0].Ville.Nom, "Vallée & <Coteaux>");
    const auto written = m_folder / "written.dimc";
    WriteClimateFile(written, first.Records);
    const TClimateFileReading again = ReadClimateFile(written);
    ASSERT_EQ(again.Code, TClimateFileCode::Done);
    ASSERT_EQ(again.Records.size(), first.Records.size());
    for (std::size_t i = 0; i < first.Records.size(); ++i)
    {
        SCOPED_TRACE(first.Records[i].Ville.Nom);
        EXPECT_EQ(again.Records[i].Ville.Nom, first.Records[i].Ville.Nom);
        EXPECT_EQ(again.Records[i].Ville.IndiceGel, first.Records[i].Ville.IndiceGel);
        EXPECT_EQ(again.Records[i].Temperatures.Mois, first.Records[i].Temperatures.Mois);
        EXPECT_EQ(again.Records[i].Radiations.Mois, first.Records[i].Radiations.Mois);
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
