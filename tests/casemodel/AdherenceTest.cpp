#include "casemodel/AdherenceCls.h"

#include "SectionFiles.h"

#include <gtest/gtest.h>

namespace
{

bool ReadAdherence(const std::string& bytes, TAdherenceCls& adherence)
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    return adherence.ReadFromCaseFile(reader);
}

} // namespace

TEST(AdherenceSection, IsWrittenAsTheGoldenFilesAndReadsBackEqual)
{
    TAdherenceCls named;
    named.SetName("  Collage partiel – chaussée âgée ");
    named.TimesPeriod = 2;
    named.Id = 9;
    named.SetAdherence(4, 3, 0.5); // the coefficients are refilled from the database, not kept

    TAdherenceCls unnamed;
    unnamed.TimesPeriod = 3;

    struct Case
    {
        const char* fixture;
        const TAdherenceCls& adherence;
    };
    const Case cases[] = {{"adherence_empty", unnamed}, {"adherence_record", named}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const std::string golden = SectionFile(c.fixture);
        EXPECT_EQ(WrittenBytes(c.adherence), golden);
        TAdherenceCls read;
        ASSERT_TRUE(ReadAdherence(golden, read));
        EXPECT_EQ(read.Name(), c.adherence.Name());
        EXPECT_EQ(read.Id, 0);
        EXPECT_EQ(read.GetAdherence(4, 3), 0.0);
    }
    TAdherenceCls read;
    ASSERT_TRUE(ReadAdherence(SectionFile("adherence_record"), read));
    EXPECT_EQ(read.TimesPeriod, 2);
}

TEST(AdherenceSection, AnEmptyRecordChangesNothing)
{
    TAdherenceCls adherence;
    adherence.SetName("Modèle A");
    adherence.TimesPeriod = 3;
    for (const std::string& bytes : {SectionFile("adherence_empty"), std::string("<dataroot>\r\n")})
    {
        ASSERT_TRUE(ReadAdherence(bytes, adherence));
        EXPECT_EQ(adherence.Name(), "Modèle A");
        EXPECT_EQ(adherence.TimesPeriod, 3);
    }
}

TEST(AdherenceSection, ReadsNullValuesAndRefusesAgeClassesOutsideTheFourPeriods)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        bool read;
        const char* name;
        int timesPeriod;
    };
    const char* name = "<name>Collage partiel – chaussée âgée</name>";
    const char* ageClass = "<times_period>2</times_period>";
    const Case cases[] = {
        {"Null name", name, "<name />", true, "", 2},
        {"Null age class", ageClass, "<times_period />", true, "Collage partiel – chaussée âgée", 0},
        {"age class 3", ageClass, "<times_period>3</times_period>", true, "Collage partiel – chaussée âgée",
         3},
        {"age class 9", ageClass, "<times_period>9</times_period>", false, "", 1},
        {"age class -1", ageClass, "<times_period>-1</times_period>", false, "", 1},
        {"age class not an integer", ageClass, "<times_period>2.0</times_period>", false, "", 1},
        {"age class line missing", ageClass, "", false, "", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TAdherenceCls read;
        read.TimesPeriod = 1;
        EXPECT_EQ(ReadAdherence(Replaced(SectionFile("adherence_record"), c.from, c.to), read), c.read);
        EXPECT_EQ(read.Name(), c.name);
        EXPECT_EQ(read.TimesPeriod, c.timesPeriod);
    }
}

TEST(AdherenceSection, RefusesToWriteAnAgeClassItCouldNotReadBack)
{
    TAdherenceCls adherence;
    adherence.SetName("Modèle A");
    adherence.TimesPeriod = 4;
    EXPECT_EQ(WrittenBytes(adherence), "<writer failed>");
    adherence.SetName("");
    EXPECT_EQ(WrittenBytes(adherence), SectionFile("adherence_empty")) << "no record, no age class";
}

TEST(Adherence, ClearZeroesTheWholeTableAndIndicesAreChecked)
{
    TAdherenceCls adherence;
    adherence.SetAdherence(10, 4, 0.8);
    adherence.SetAdherence(1, 1, 1.0);
    adherence.Id = 3;
    adherence.TimesPeriod = 2;
    adherence.SetName("x");
    adherence.Clear();
    EXPECT_EQ(adherence.GetAdherence(10, 4), 0.0) << "no coefficient of an earlier model survives";
    EXPECT_EQ(adherence.GetAdherence(1, 1), 0.0);
    EXPECT_EQ(adherence.Id, 0);
    EXPECT_EQ(adherence.TimesPeriod, 0);
    EXPECT_EQ(adherence.Name(), "");
    EXPECT_EQ(adherence.PeriodCount, 4);

    EXPECT_EQ(adherence.GetAdherence(0, 0), 0.0);
    EXPECT_THROW(adherence.GetAdherence(11, 1), std::out_of_range);
    EXPECT_THROW(adherence.GetAdherence(1, 5), std::out_of_range);
    EXPECT_THROW(adherence.SetAdherence(-1, 1, 0.0), std::out_of_range);
}
