// One structure designed through both paths that lead to a flexible or semi-rigid design: the asphalt
// form's (its entries read into the case, the design, the frost check) and the simplified method's (its
// layers built into a case, then its analysis). Both read the same design database, so they must end with
// the same verdict; a rule that drifts in one of them (the soil's ratio, a layer's Poisson ratio, the layer
// model) shows here.
#include "casemodel/KnownModuliSource.h"
#include "compute/AsphaltCaseAssembly.h"
#include "compute/AsphaltFrostCheck.h"
#include "foundation/NumberFormat.h"
#include "simplified/Analysis.h"
#include "tests/simplified/SimplifiedDesignFixture.h"
#include "ui/asphalt/FormToStructure.h"
#include "windowtexts/MataspFormTexts.h"

#include <cmath>

namespace
{

using namespace simplifiedtest;
using T = TMaterialType;

// Rows of the shipped design database the two paths take their materials from.
constexpr std::int32_t kWearingCourseId = 1; // CouchesRoulEnrobe
constexpr std::int32_t kLowerLayerId = 1;    // SousCouchesEnrobe
constexpr std::int32_t kBoundBaseId = 1;     // FondationLiee
constexpr std::int32_t kFoundationId = 2;    // FondationNonLiee
constexpr std::int32_t kSubfoundationId = 3; // SousFondation
constexpr char kBoundBase[] = "Grave-ciment (mélange granulaire traité au ciment)";
constexpr char kFoundation[] = "Grave non traitée 0/31,5 sur support de 100 MPa";
constexpr char kSubfoundation[] = "Grave de sous-fondation 0/63 sur sol CBR 10";

struct TBothPathsCase
{
    const char* name;
    std::vector<TMaterialLayerCls> layers; // the simplified method's result layers, from the top
    const char* surfacing;                 // the same surface layers as the form's surfacing code
    TAsphaltFormEntries entries;           // the same structure as the form's entries
};

TAsphaltFormEntries Entries(std::string count, std::array<std::string, 4> thicknesses, std::string bound,
                            std::string foundation, std::string subfoundation)
{
    TAsphaltFormEntries e;
    e.layerCount = std::move(count);
    e.thickness = std::move(thicknesses);
    e.materialId = {kWearingCourseId, kLowerLayerId, std::nullopt, std::nullopt};
    e.boundFoundation = {true, kBoundBase, "", std::move(bound)};
    e.unboundFoundation = {true, kFoundation, "", std::move(foundation)};
    e.subfoundation = {true, kSubfoundation, "", std::move(subfoundation)};
    e.soil = TSoilEntry::ByCbr;
    e.soilCbr = "5";
    e.anisotropy = "1";
    return e;
}

class FormAndSimplifiedPaths : public SimplifiedDesign
{
protected:
    // The form's path on a case that holds the traffic, climate and adherence the simplified method
    // builds: what the form's Compute runs once its lists are read.
    TAsphaltStructureCls& DesignThroughTheForm(const TBothPathsCase& c, TCasCls& formCase)
    {
        formCase.SetStructureType(m_design.StructType());
        formCase.ReinforceType = m_design.ReinforceType;
        formCase.Trafic = m_design.Trafic;
        formCase.Climat = m_design.Climat;
        formCase.Adherence = m_design.Adherence;
        TAsphaltFormEntries entries = c.entries;
        entries.timesPeriod = m_design.Adherence.TimesPeriod;
        entries.failureProbability = FormatFixed(m_parameters->GetValue(99), 0, ',');
        TLayerTypes layerTypes;
        layerTypes.ParseCode(c.surfacing);
        const TLanguageMessages texts(windowtexts::kMataspFormTexts.begin(),
                                      windowtexts::kMataspFormTexts.end());
        TSolverState solver;
        const TFormToStructureOutcome read =
            FormToStructure(entries, layerTypes, true, formCase, {m_db, *m_parameters, texts, ','}, solver);
        EXPECT_TRUE(read.Ok()) << read.message;
        TDimensionDBKnownModuliSource mixes(m_db);
        TComputeAsphalte computation(*m_parameters, mixes);
        TNoProgress progress;
        const TDesignOutcome design = computation.Compute(AsphaltDesignCaseOf(formCase), solver, progress);
        EXPECT_EQ(design.Code, TComputeAsphalteResult::Done) << design.Text;
        TAsphaltStructureCls& structure = formCase.StructType() == TStructureKind::SemiRigid
                                              ? static_cast<TAsphaltStructureCls&>(*formCase.SemiRigide())
                                              : *formCase.Souple();
        CheckAsphaltStructureFrost(structure, formCase.Climat, *m_parameters, solver);
        return structure;
    }

    TAsphaltStructureCls& DesignThroughTheSimplifiedMethod()
    {
        TNoProgress progress;
        RunAnalysis(m_case, m_site, Sources(), m_design, m_solver, progress, [](const std::string&) {});
        if (m_design.StructType() == TStructureKind::SemiRigid)
            return *m_design.SemiRigide();
        return *m_design.Souple();
    }
};

} // namespace

TEST_F(FormAndSimplifiedPaths, TheSameStructureEndsWithTheSameVerdict)
{
    const TBothPathsCase cases[] = {
        {"flexible: two asphalt layers on a foundation and a subfoundation",
         {Asphalt(1, kWearingCourseId, 60, 0), Asphalt(1, kLowerLayerId, 120, 1),
          Layer(T::matUnboundGranular, 1, kFoundationId, 250),
          Layer(T::matSubBase, 1, kSubfoundationId, 150)},
         "N_4_3",
         Entries("2", {"60", "120", "", ""}, "0", "250", "150")},
        {"semi-rigid: a wearing course on a cement-bound base and a foundation",
         {Asphalt(1, kWearingCourseId, 60, 0), Layer(T::matPerviousLeanConcrete, 1, kBoundBaseId, 200),
          Layer(T::matUnboundGranular, 1, kFoundationId, 250)},
         "N_3",
         Entries("1", {"60", "", "", ""}, "200", "250", "0")},
    };
    // A light traffic, so that neither verdict lies near certainty, where a drift would hardly show.
    ClassifyNetworkTraffic(100, m_case.NetworkTraffic);
    m_site.DailyTrucksText = "30";
    for (const TBothPathsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_case.ResultLayers.Clear();
        int number = 0;
        for (TMaterialLayerCls layer : c.layers)
        {
            layer.Number = ++number;
            m_case.ResultLayers.Add(layer);
        }
        // The simplified method's inputs of the design (traffic, climate, adherence), built first so that
        // the form's case starts from them before either design writes into its case.
        Build();
        TCasCls formCase("", "", "", 0, false, m_parameters->GetValue(65));
        const TAsphaltStructureCls& form = DesignThroughTheForm(c, formCase);
        const TAsphaltStructureCls& simplified = DesignThroughTheSimplifiedMethod();
        ASSERT_EQ(formCase.StructType(), m_design.StructType());

        EXPECT_DOUBLE_EQ(form.GroundPoisson, simplified.GroundPoisson);
        EXPECT_DOUBLE_EQ(form.GroundModulus, simplified.GroundModulus);
        const TStructureResults& f = form.Results();
        const TStructureResults& s = simplified.Results();
        ASSERT_TRUE(std::isfinite(s.FinalFailureProbability));
        EXPECT_GT(s.FinalFailureProbability, 1);
        EXPECT_LT(s.FinalFailureProbability, 99);
        EXPECT_DOUBLE_EQ(f.FinalFailureProbability, s.FinalFailureProbability);
        EXPECT_DOUBLE_EQ(f.AllowedTrucks, s.AllowedTrucks);
        EXPECT_DOUBLE_EQ(f.AllowedTrucksAtUserProbability, s.AllowedTrucksAtUserProbability);
        EXPECT_EQ(f.FailureMode, s.FailureMode);
        EXPECT_EQ(form.FrostCheckOk, simplified.FrostCheckOk);
        EXPECT_DOUBLE_EQ(form.MissingFrostThickness, simplified.MissingFrostThickness);
    }
}
