// Every name a design report prints, each planted with markup, quotes, an ampersand and control characters:
// every report shows each name escaped, takes no markup from any of them, and stays well formed.
#include "platform/Encoding.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/RapportHTML.h"
#include "reports/RigidReportPlan.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

// A name that would open an element, close a quoted attribute, start a reference and hold characters that
// no HTML document may hold, marked with the field it was planted in.
std::string Hostile(const std::string& field)
{
    return "<em id=\"" + field + "\">" + field + "</em>&amp;\x01\x1F\x7F'x";
}

// How the report shows that name: the markup characters as entities, the controls as the replacement
// character (a reference in the Windows-1252 file), the apostrophe as it is.
std::string Shown(const std::string& field)
{
    return "&lt;em id=&quot;" + field + "&quot;&gt;" + field +
           "&lt;/em&gt;&amp;amp;&#65533;&#65533;&#65533;'x";
}

// Plants a hostile name in every name of the case that holds one; returns the fields planted.
std::vector<std::string> PlantNames(TCasCls& c)
{
    std::vector<std::string> fields;
    const auto plant = [&fields](const std::string& field, std::string& name)
    {
        if (name.empty())
            return;
        name = Hostile(field);
        fields.push_back(field);
    };
    c.SetCaseName(Hostile("case"));
    fields.emplace_back("case");
    plant("traffic", c.Trafic.Name);
    plant("town", c.Climat.Name);
    plant("gradient", c.GradientThermique.Name);
    if (!c.Adherence.Name().empty())
    {
        c.Adherence.SetName(Hostile("adherence"));
        fields.emplace_back("adherence");
    }
    if (TStructureRigideCls* s = c.Rigide())
    {
        plant("concrete", s->ConcreteName);
        plant("joint", s->JointName);
        plant("base", s->LeafConcreteName);
        plant("foundation", s->FoundationName);
        plant("subfoundation", s->SubfoundationName);
        plant("soil", s->GroundName);
    }
    TAsphaltStructureCls* asphalt =
        c.Souple() != nullptr ? static_cast<TAsphaltStructureCls*>(c.Souple()) : c.SemiRigide();
    if (asphalt != nullptr)
    {
        for (int i = 1; i <= asphalt->SurfaceLayerCount; ++i)
        {
            plant("layer" + std::to_string(i), asphalt->Layer(i).Name);
            plant("layerjoint" + std::to_string(i), asphalt->Layer(i).JointTransferName);
        }
        plant("foundation", asphalt->FoundationName);
        plant("subfoundation", asphalt->SubfoundationName);
        plant("soil", asphalt->GroundName);
    }
    if (TStructureSemiRigideCls* s = c.SemiRigide())
        plant("base", s->LeafConcreteName);
    return fields;
}

// The report of the fixture's structure with every optional part shown, as its Windows-1252 bytes.
std::string ReportBytes(const TCasCls& c, bool detailed)
{
    testsupport::TempFolder folder;
    THTMLCls html(folder / "rapport.html");
    html.OpenFile();
    html.WriteHead("Structure");
    html.WriteTitle1("Structure");
    html.WriteReportType("Dimensionnement");
    html.WriteCaseName(c.CaseName());
    html.WriteSoftwareVersion({"Stratova", "1.4.4.0"});
    const TReportCls everything{true, true, true, true, true, true};
    if (c.StructType() == TStructureKind::Rigid)
        WriteRigidReportSections(html, c, everything,
                                 detailed ? TRigidReportKind::Detailed : TRigidReportKind::Elementary);
    else
        WriteAsphaltReportSections(html, c, report_fixtures::Parameters(), everything,
                                   detailed ? TAsphaltReportKind::Detailed : TAsphaltReportKind::Elementary);
    html.WriteEnd();
    html.CloseFile();
    return testsupport::ReadBytes(folder / "rapport.html");
}

} // namespace

TEST(HostileNames, EveryNameAReportPrintsIsEscapedAndTheReportStaysWellFormed)
{
    // Whether each kind of name was shown, in some report: a fixture does not print every name it holds
    // (a model that does not apply to its structure, a layer without thickness, a soil given by its CBR).
    std::map<std::string, bool> shown;
    for (const report_fixtures::TFixture& fixture : report_fixtures::Fixtures())
    {
        SCOPED_TRACE(std::string(fixture.name));
        const auto c = report_fixtures::MakeCase(fixture.name);
        const std::vector<std::string> fields = PlantNames(*c);
        for (const bool detailed : {false, true})
        {
            SCOPED_TRACE(detailed ? "detailed" : "elementary");
            const std::string bytes = ReportBytes(*c, detailed);
            const auto control =
                std::find_if(bytes.begin(), bytes.end(),
                             [](char b)
                             {
                                 const auto u = static_cast<unsigned char>(b);
                                 return (u < 0x20 && b != '\t' && b != '\r' && b != '\n') || u == 0x7F;
                             });
            EXPECT_EQ(control, bytes.end()) << "a control character at byte " << (control - bytes.begin());
            const std::string report = platform::Windows1252ToUtf8(bytes);
            EXPECT_EQ(report.find("<em"), std::string::npos) << "markup taken from a name";
            EXPECT_EQ(report.find("</em"), std::string::npos) << "markup taken from a name";
            for (const std::string& field : fields)
                shown[field] = shown[field] || report.find(Shown(field)) != std::string::npos;
        }
    }
    for (const auto& [field, wasShown] : shown)
        EXPECT_TRUE(wasShown) << "the name of " << field << " is not shown as it was typed in any report";
}
