// The check the developer programs make before they write a case file: what they would write must read back
// as the program opens it and save again to the same bytes, and a failure says where.
#include "tools/CaseFileCheck.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{

// The program version the fixtures were saved with.
constexpr std::string_view kProgramVersion = "1.4.4.0";

std::string Fixture(const std::string& name)
{
    return testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" /
                                  ("case_" + name + ".dca"));
}

std::string Replaced(std::string bytes, const std::string& from, const std::string& to)
{
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("Not in the fixture: " + from);
    return bytes.replace(at, from.size(), to);
}

} // namespace

// A content the writer made wrong is caught before it becomes a file: one that fails to read names the part
// (and the value it refused), one that carries an element no reader takes names the line that a
// save of what was read writes otherwise.
TEST(CaseFileCheck, AContentIsWrittenOnlyWhenItComesBackAsItIs)
{
    struct Case
    {
        const char* what;
        const char* fixture;
        const char* from; // replaced in the fixture, or nullptr for the fixture as it is
        const char* to;
        std::string fault;
    };
    const Case cases[] = {
        {"a fixture as saved", "flexible", nullptr, nullptr, ""},
        {"a rigid fixture as saved", "rigid", nullptr, nullptr, ""},
        {"a structure kind outside the codes", "flexible", "<struct_type>3<", "<struct_type>9<",
         "it does not read back: it fails at part 1 (header), \"struct_type\" is 9, outside its limits"},
        {"a growth rate that is no number", "flexible", "<increase_rate>2.5<", "<increase_rate>deux<",
         "it does not read back: it fails at part 3 (traffic), \"increase_rate\" is deux, no finite number"},
        {"an axle load outside its limits", "flexible", "<axle_weight>130<", "<axle_weight>1e308<",
         "it does not read back: it fails at part 3 (traffic), \"axle_weight\" of class 1 is 1e+308, outside "
         "its limits"},
        {"a slab thickness that is no number", "rigid", "<thickness>220<", "<thickness>NaN<",
         "it does not read back: it fails at part 4 (rigid structure), \"thickness\" of \"concrete_table\" "
         "is "
         "NaN, no finite number"},
        {"an element that no reader takes", "flexible", "    </climate_record>",
         "      <snow_days>12</snow_days>\r\n    </climate_record>",
         "it reads back otherwise: line 125 written \"      <snow_days>12</snow_days>\" comes back as \"    "
         "</climate_record>\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string bytes = Fixture(c.fixture);
        const TCaseFileContent content{c.from == nullptr ? bytes : Replaced(bytes, c.from, c.to), "", {}};
        EXPECT_EQ(CaseReadBackFault(content, kProgramVersion), c.fault);
    }
}

TEST(CaseFileCheck, AFaultOfTheWriterIsToldWithItsReason)
{
    TCaseWriteFault refused;
    refused.FileSystemCause = "Impossible to write \"/cases/a.dca\": permission denied";
    TCaseWriteFault mix;
    mix.Part = TCaseFilePart::FlexibleStructure;
    mix.MixLayer = 2;
    mix.MixId = 41;
    mix.MixLayerName = "BBSG 0/10";
    TCaseWriteFault value;
    value.Part = TCaseFilePart::Climate;
    value.Value = TCaseValueFault{};
    value.Value->Place = TCaseValueFault::TPlace::ClimateMonth;
    value.Value->Element = "monthly_temperature";
    value.Value->Index = 7;
    value.Value->Value = -300.0;
    TCaseWriteFault part;
    part.Part = TCaseFilePart::ThermalGradient;
    struct Case
    {
        const TCaseWriteFault* fault;
        const char* text;
    };
    const Case cases[] = {
        {&refused, "the file system refused it: Impossible to write \"/cases/a.dca\": permission denied"},
        {&mix, "part 6 (flexible structure) cannot be written: surface layer 2 \"BBSG 0/10\" is of the "
               "known-moduli mix 41, which the source does not carry"},
        {&value,
         "part 2 (climate) cannot be written: \"monthly_temperature\" of month 7 is -300, outside its "
         "limits"},
        {&part, "part 7 (thermal gradient) cannot be written"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CaseWriteFaultText(*c.fault), c.text);
    }
}
