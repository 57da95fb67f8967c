// The simplified method's reports written after a real design on the shipped data: their file, their
// sections in order with the technical-note section only after a failed check, the detailed report's
// extra sections, and the writer's texts taken from the method window's table.
#include "simplified/SimplifiedReport.h"
#include "compute/ProgressSink.h"
#include "reports/SlideShowPhotos.h"
#include "simplified/Analysis.h"
#include "tests/simplified/SimplifiedDesignFixture.h"
#include "tests/simplified/SimplifiedTestSupport.h"
#include "tests/support/TempFolder.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

using namespace simplifiedtest;

namespace
{

using T = TMaterialType;

// Photos that record where the report saved them.
class RecordedPhotos : public ISlideShowPhotos
{
public:
    int Count() const override { return 2; }
    std::optional<TPhotoSize> SaveFitted(int, int, int, const std::filesystem::path& file) override
    {
        saved.push_back(file.filename().string());
        platform::WriteFileAtomically(file, "BM");
        return TPhotoSize{200, 150};
    }
    std::string Description(int index) override { return "photo " + std::to_string(index); }
    std::vector<std::string> saved;
};

// The section headings of a report, in order.
std::vector<std::string> Headings(const std::string& html)
{
    std::vector<std::string> headings;
    for (std::size_t at = html.find("<h1>"); at != std::string::npos; at = html.find("<h1>", at))
    {
        at += 4;
        headings.push_back(html.substr(at, html.find("</h1>", at) - at));
    }
    return headings;
}

class SimplifiedReport : public SimplifiedDesign
{
protected:
    void AnalyzeFlexibleCase()
    {
        m_case.ExistingLayers.Add(Layer(T::matBituminousMixture, 0, 3, 80, 1, 1));
        m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 300));
        TMaterialLayerCls wearing = Asphalt(1, 1, 50, 0);
        wearing.Number = 1;
        m_case.NewLayers.Add(wearing);
        ClassifyNetworkTraffic(100, m_case.NetworkTraffic);
        PrepareAnalysis(m_case, *m_parameters);
        TNoProgress progress;
        RunAnalysis(m_case, m_site, Sources(), m_design, m_solver, progress, [](const std::string&) {});
        ASSERT_EQ(m_design.StructType(), TStructureKind::Flexible);
    }

    std::filesystem::path Write(TSimplifiedReportKind kind)
    {
        const TSimplifiedReportInputs inputs{m_design, m_case, m_catalogue, m_photos, *m_parameters};
        const TSimplifiedReportRequest request{.reportsFolder = m_folder.Path() / "reports",
                                               .windowTexts = BuiltInWindowTexts(),
                                               .writerTexts = THTMLCls::DefaultMessages(),
                                               .software = {"Stratova", "1.0"},
                                               .decimalSeparator = ','};
        return WriteSimplifiedReport(inputs, kind, request);
    }

    static std::string Read(const std::filesystem::path& file) { return platform::ReadFileBytes(file); }

    testsupport::TempFolder m_folder;
    RecordedPhotos m_photos;
};

} // namespace

TEST_F(SimplifiedReport, TheSimplifiedReportHoldsTheMethodsSectionsThenTheDesignsElementaryResults)
{
    AnalyzeFlexibleCase();
    struct Case
    {
        bool notePassed;
        std::size_t sections;
    };
    for (const Case c : {Case{true, 9}, Case{false, 10}})
    {
        m_case.NoteCheckPassed = c.notePassed;
        m_case.NoteCheckSummary = "Trop peu de couches#Épaisseur";
        m_case.OperatorComment = "Justified by the operator";
        const std::filesystem::path file = Write(TSimplifiedReportKind::Simplified);
        EXPECT_EQ(file, m_folder.Path() / "reports" / "rapportCS.html");
        const std::vector<std::string> headings = Headings(Read(file));
        ASSERT_EQ(headings.size(), c.sections) << c.notePassed;
        EXPECT_EQ(headings[0], "1. Introduction");
        EXPECT_EQ(headings[1], "2. G&eacute;n&eacute;ral");
        const bool noteShown = headings[2].find("note technique") != std::string::npos;
        EXPECT_EQ(noteShown, !c.notePassed) << headings[2];
        EXPECT_EQ(Read(file).find("Justified by the operator") != std::string::npos, !c.notePassed);
        EXPECT_TRUE(headings.back().starts_with(std::to_string(c.sections) + ". "));
    }
    // The photos lie beside the report under its own name.
    EXPECT_EQ(m_photos.saved.back(), "rapportCS_Image1.bmp");
}

TEST_F(SimplifiedReport, TheDetailedReportAddsTheDetailedStrainsAndLivesUnderTheSameFileName)
{
    AnalyzeFlexibleCase();
    m_case.NoteCheckPassed = true;
    const std::string simplified = Read(Write(TSimplifiedReportKind::Simplified));
    const std::filesystem::path file = Write(TSimplifiedReportKind::Detailed);
    EXPECT_EQ(file.filename(), "rapportCS.html");
    const std::string detailed = Read(file);
    EXPECT_EQ(Headings(detailed).size(), Headings(simplified).size() + 2);
    EXPECT_NE(detailed.find("Dimensionnement - Rapport d&eacute;taill&eacute;"), std::string::npos);
    EXPECT_NE(simplified.find("Dimensionnement - Rapport simplifi&eacute;"), std::string::npos);
}

TEST_F(SimplifiedReport, ACaseWithoutADesignIsRefusedAndWritesNoFile)
{
    EXPECT_EQ(RefusalOf([this] { Write(TSimplifiedReportKind::Simplified); }),
              "La structure n'a pas été créée !");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "reports" / ".html"));
}

TEST(SimplifiedReportTexts, TheWriterTakesTheWindowsTextsWhereItHasThemAndItsOwnElsewhere)
{
    TLanguageMessages window(windowtexts::kSimplifiedComputationFrmTexts.size());
    for (std::size_t k = 0; k < window.size(); ++k)
        window[k] = "window " + std::to_string(k);
    TLanguageMessages writer(THTMLCls::kMessageCount);
    for (std::size_t k = 0; k < writer.size(); ++k)
        writer[k] = "writer " + std::to_string(k);
    const TLanguageMessages texts = SimplifiedReportWriterTexts(window, writer);
    ASSERT_EQ(texts.size(), 355u);
    const std::pair<std::size_t, std::string> expected[] = {
        {0, "window 0"},     {1, "window 84"},    {227, "window 310"}, {228, "window 328"},
        {229, "window 329"}, {230, "window 359"}, {254, "window 383"}, {255, "window 430"},
        {257, "window 432"}, {258, "window 450"}, {261, "window 453"}, {262, "writer 262"},
        {354, "writer 354"}};
    for (const auto& [entry, text] : expected)
        EXPECT_EQ(texts[entry], text) << entry;

    EXPECT_EQ(SimplifiedReportWriterTexts(window, {}).at(262), THTMLCls::DefaultMessages().at(262))
        << "no writer's table: its built-in texts";

    const TLanguageMessages viewer = SimplifiedReportViewerTexts(window);
    ASSERT_EQ(viewer.size(), 17u);
    EXPECT_EQ(viewer[1], "window 311");
    EXPECT_EQ(viewer[15], "window 325");
    EXPECT_EQ(viewer[16], "window 482");
}
