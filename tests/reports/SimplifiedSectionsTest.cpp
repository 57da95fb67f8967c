// The simplified method's own report sections: what the engineer typed is escaped (the summary's marks
// aside), photos lie beside the report under its own name, a photo without picture leaves an empty cell,
// and the inspection's warnings follow the layers' visual states.
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/untTrafic.h"
#include "reports/SlideShowPhotos.h"
#include "tests/reports/ReportTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using report_test::Has;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;
using TRows = std::vector<std::vector<std::string>>;

std::string Left(std::string_view content)
{
    return "<div align=\"left\">" + std::string(content) + "</div>";
}

std::string Warning(std::string_view content)
{
    return "<font size=\"1\" color=\"red\"><div align=\"left\">" + std::string(content) + "</div></font>";
}

// Photos of given sizes; a size of 0 x 0 stands for a photo without picture.
class TFakePhotos : public ISlideShowPhotos
{
public:
    explicit TFakePhotos(std::vector<std::pair<TPhotoSize, std::string>> photos)
        : m_photos(std::move(photos))
    {
    }

    int Count() const override { return static_cast<int>(m_photos.size()); }
    std::optional<TPhotoSize> SaveFitted(int index, int boxWidth, int boxHeight,
                                         const std::filesystem::path& file) override
    {
        EXPECT_EQ(boxWidth, 200);
        EXPECT_EQ(boxHeight, 150);
        const TPhotoSize size = m_photos.at(static_cast<std::size_t>(index)).first;
        if (size.width == 0)
            return std::nullopt;
        saved.push_back(file);
        return size;
    }
    std::string Description(int index) override
    {
        return m_photos.at(static_cast<std::size_t>(index)).second;
    }

    std::vector<std::filesystem::path> saved;

private:
    std::vector<std::pair<TPhotoSize, std::string>> m_photos;
};

TMaterialLayerCls Layer(TMaterialType type, std::uint8_t origin, std::uint8_t appearance,
                        std::int32_t age = 0, std::uint8_t knownModuli = 0)
{
    TMaterialLayerCls layer;
    layer.MaterialType = type;
    layer.Origin = origin;
    layer.Position = type == TMaterialType::matBituminousMixture ? 0 : 2;
    layer.VisualAppearanceId = appearance;
    layer.AgeTermId = age;
    layer.KnownModuli = knownModuli;
    return layer;
}

// The shipped catalogue, whose fifth (most severe) cracks, crazing and rutting terms the inspection's
// warnings are about.
class ExistingStructureSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_catalogue.LoadFromFile(std::filesystem::path(STRATOVA_DATA_DIR) / "database" /
                                 "simplified_computation.xml");
    }

    std::string Write(const TSimplifiedComputationCls& computation)
    {
        return WriteReport([&](THTMLCls& h)
                           { h.WriteExistingStructureSection(6, computation, m_catalogue); });
    }

    TSimplifiedComputationDBCls m_catalogue;
};

} // namespace

TEST(SimplifiedSections, TheIntroductionClosesItsFontTagAndNamesTheSoftware)
{
    const std::vector<std::string> lines =
        Lines(WriteReport([](THTMLCls& h) { h.WriteIntroductionSection(1, "Stratova <test>", "1.2.0"); }));
    EXPECT_TRUE(Has(lines, "  <h1>1. Introduction</h1>"));
    EXPECT_TRUE(Has(lines, "  <p><font size=\"2\">Toutes les valeurs par d&eacute;faut proviennent de "
                           "l'interface Expert.</font></p>"));
    EXPECT_TRUE(Has(lines, "      <td nowrap><div align=\"left\">Stratova &lt;test&gt;</div></td>"));
    EXPECT_TRUE(Has(lines, "      <td nowrap><div align=\"left\">1.2.0</div></td>"));
}

TEST(SimplifiedSections, TheGeneralSectionShowsTheProjectAndBlanksForEmptyValues)
{
    TSimplifiedComputationCls computation;
    computation.ProjectName = "Rue des Érables & co";
    computation.ProjectAuthor = "";
    const std::string report = WriteReport([&](THTMLCls& h) { h.WriteGeneralSection(2, computation); });
    EXPECT_TRUE(Has(Lines(report), "  <h1>2. G&eacute;n&eacute;ral</h1>"));
    EXPECT_EQ(TableCells(report, 0),
              (TRows{{Left("Nom du projet :"), Left("Rue des &Eacute;rables &amp; co")},
                     {Left("Adresse :"), Left("&nbsp;")},
                     {Left("Nom de l'auteur :"), Left("&nbsp;")}}));
}

TEST(SimplifiedSections, TheNoteCheckBreaksTheSummaryAtItsMarksAndEscapesTheRest)
{
    const struct
    {
        const char* summary;
        const char* shown;
    } cases[] = {
        {"Portance|#Drainage|#", "Portance<br />Drainage<br />"},
        {"a < b & c#d", "a &lt; b &amp; c<br />d"},
        {"caf\xC3\xA9 \xE2\x80\xA6#<b>", "caf&eacute; \xE2\x80\xA6<br />&lt;b&gt;"},
        {"no break \xEE\x80\x80 of its own", "no break  of its own"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.summary);
        TSimplifiedComputationCls computation;
        computation.NoteCheckSummary = c.summary;
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteTechnicalNoteCheckSection(3, computation); });
        EXPECT_EQ(TableCells(report, 0)[0][1], Left(c.shown));
    }
}

TEST(SimplifiedSections, TheOperatorsCommentIsConvertedInsideItsOwnCell)
{
    TSimplifiedComputationCls computation;
    computation.OperatorComment = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20\\b Voir <www.x.be>}";
    const std::string report =
        WriteReport([&](THTMLCls& h) { h.WriteTechnicalNoteCheckSection(3, computation); });
    const std::vector<std::string> lines = Lines(report);
    EXPECT_TRUE(Has(lines, "  <h1>3. V&eacute;rification de la note technique 3.1 du Brelvan</h1>"));
    EXPECT_TRUE(
        Has(lines, "      <td nowrap><div align=\"left\">Commentaire de l'op&eacute;rateur :</div></td>"));
    EXPECT_TRUE(Has(lines,
                    "      <td nowrap><div align=\"left\" class=\"technical_note_comments\"><br /><span "
                    "style=\"font-family:Arial;font-size:10pt;color:#000000;font-weight:bold;\">Voir &lt;"
                    "<a href=\"http://www.x.be\">www.x.be</a>&gt;</span></div></td>"));
    EXPECT_TRUE(NonRectangularTables(report).empty());

    computation.OperatorComment = "";
    EXPECT_TRUE(
        Has(Lines(WriteReport([&](THTMLCls& h) { h.WriteTechnicalNoteCheckSection(3, computation); })),
            "      <td nowrap><div align=\"left\" class=\"technical_note_comments\">&nbsp;</div></td>"));
}

TEST(SimplifiedSections, TheSlideShowNamesThePhotosAfterTheReportAndLeavesAnEmptyCellForNoPicture)
{
    TFakePhotos photos({{{200, 150}, "Chauss\xC3\xA9\x65 <nord>"}, {{0, 0}, "sans image"}, {{200, 180}, ""}});
    const std::string report = WriteReport([&](THTMLCls& h) { h.WriteSlideShowSection(4, photos); });
    const std::vector<std::string> lines = Lines(report);
    EXPECT_TRUE(Has(lines, "  <h1>4. Diaporama</h1>"));
    EXPECT_TRUE(Has(lines, "  <table  border=\"1\" cellspacing=\"0\" cellpadding=\"1\">"));
    EXPECT_EQ(TableCells(report, 0),
              (TRows{{"Image", "Description"},
                     {"<img src=\"report_Image0.bmp\" height=\"150\" width=\"200\">",
                      "Chauss&eacute;e &lt;nord&gt;"},
                     {"&nbsp;", "sans image"},
                     {"<img src=\"report_Image2.bmp\" height=\"180\" width=\"200\">", "&nbsp;"}}));
    ASSERT_EQ(photos.saved.size(), 2U);
    EXPECT_EQ(photos.saved[0].filename(), "report_Image0.bmp");
    EXPECT_EQ(photos.saved[1].filename(), "report_Image2.bmp");
    EXPECT_EQ(photos.saved[0].parent_path().filename(), photos.saved[1].parent_path().filename());
}

TEST(SimplifiedSections, TheNetworkTrafficNamesItsType)
{
    const struct
    {
        std::int32_t type;
        const char* shown;
    } cases[] = {{1, "Trafic simple"}, {2, "Trafic simple"}, {3, "Trafic WIM"}, {0, "&nbsp;"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        TTraficCls traffic;
        traffic.Name = "R\xC3\xA9seau communal";
        traffic.TrafficType = c.type;
        traffic.TrucksByDay = 1250;
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteNetworkTrafficSection(5, traffic); });
        EXPECT_TRUE(Has(Lines(report), "  <h1>5. Trafic</h1>"));
        EXPECT_EQ(TableCells(report, 0),
                  (TRows{{Left("D&eacute;nomination:"), Left("R&eacute;seau communal")},
                         {Left("Type de trafic:"), Left(c.shown)},
                         {Left("Nombre journalier de poids lourds :"), Left("1250")}}));
    }
}

TEST_F(ExistingStructureSection, AStructureOfNewLayersOnlyHasNoExistingData)
{
    TSimplifiedComputationCls computation;
    computation.ResultLayers.Add(Layer(TMaterialType::matBituminousMixture, 1, 0));
    computation.ResultLayers.Add(Layer(TMaterialType::matUnboundGranular, 1, 0));
    const std::vector<std::string> lines = Lines(Write(computation));
    EXPECT_TRUE(Has(lines, "  <h1>6. Informations suppl&eacute;mentaires</h1>"));
    EXPECT_TRUE(Has(lines, "  <p>Aucunes donn&eacute;es sur l'existant !</p>"));
    EXPECT_EQ(report_test::Headings(lines).size(), 1U);
}

TEST_F(ExistingStructureSection, ShowsEachLayerWithItsStateAndAgeAndTheInspection)
{
    TSimplifiedComputationCls computation;
    computation.ResultLayers.Add(Layer(TMaterialType::matBituminousMixture, 1, 0, 0, 1));
    computation.ResultLayers.Add(Layer(TMaterialType::matBituminousMixture, 0, 2, 1));
    computation.ResultLayers.Add(Layer(TMaterialType::matPerviousLeanConcrete, 0, 3, 2));
    computation.ResultLayers.Add(Layer(TMaterialType::matUnboundGranular, 0, 1, 2));
    computation.ResultLayers.Add(Layer(TMaterialType::matSubBase, 0, 1, 2));
    computation.CrackTermId = 2;
    computation.CrazingTermId = 3;
    computation.RuttingTermId = 1;
    computation.BaseAdherenceTermId = 2;
    computation.StandingWaterTermId = 2;
    const std::string report = Write(computation);
    EXPECT_EQ(report_test::Headings(Lines(report)),
              (std::vector<std::string>{"  <h1>6. Informations suppl&eacute;mentaires</h1>",
                                        "  <h2>6.1 Caract&eacute;ristiques de la structure :</h2>",
                                        "  <h2>6.2 Aspect visuel de la couche de roulement (Couche 1)</h2>",
                                        "  <h2>6.3 Adh&eacute;rence</h2>",
                                        "  <h2>6.4 Observations suppl&eacute;mentaires</h2>"}));
    EXPECT_EQ(TableCells(report, 0),
              (TRows{{"Couche", "Enrob&eacute; bitumineux &agrave; module connu", "Enrob&eacute; bitumineux",
                      "Fondation li&eacute;e", "Fondation non li&eacute;e", "Sous-Fondation"},
                     {Left("Etat visuel"), "Tr&egrave;s bon", "Moyen", "Mauvais", "Bon", "Bon"},
                     {Left("Anciennet&eacute;"), "Moins de 10 ans", "De 10 &agrave; 20 ans", "Plus de 20 ans",
                      "Plus de 20 ans", "Plus de 20 ans"}}));
    EXPECT_EQ(TableCells(report, 1),
              (TRows{{Left("Fissures :"), Left("Fissures isol&eacute;es"), Warning("&nbsp;")},
                     {Left("Fa&iuml;en&ccedil;ages :"),
                      Left("Fa&iuml;en&ccedil;age g&eacute;n&eacute;ralis&eacute;"), Warning("&nbsp;")},
                     {Left("Orni&eacute;rage de grand rayon :"),
                      Left("Orni&eacute;rage nul ou faible (moins de 10 mm)"), Warning("&nbsp;")}}));
    EXPECT_EQ(TableCells(report, 2), (TRows{{Left("Enrob&eacute; bitumineux (Couche de base) et fondation :"),
                                             Left("D&eacute;collement")}}));
    EXPECT_EQ(TableCells(report, 3), (TRows{{Left("Pr&eacute;sence d'eau stagnante dans fondation ou "
                                                  "sous-fondation :"),
                                             Left("Pas d'eau stagnante"), Warning("&nbsp;")}}));
    EXPECT_TRUE(NonRectangularTables(report).empty());
}

TEST_F(ExistingStructureSection, WarnsWhereTheInspectionContradictsALayerInGoodState)
{
    const std::string cracks = "Incoh&eacute;rence avec la couche 1 !";
    const struct
    {
        const char* name;
        std::vector<TMaterialLayerCls> layers;
        std::int32_t choice; // cracks, crazing and rutting
        std::int32_t water;
        std::string cracksWarning;
        std::string ruttingWarning;
        bool drainage;
    } cases[] = {
        {"severe cracks on asphalt in good state",
         {Layer(TMaterialType::matBituminousMixture, 0, 1),
          Layer(TMaterialType::matPerviousLeanConcrete, 0, 1)},
         4,
         0,
         cracks,
         "Incoh&eacute;rence avec la couche 2 !",
         false},
        {"severe cracks on asphalt in medium state",
         {Layer(TMaterialType::matBituminousMixture, 0, 2), Layer(TMaterialType::matUnboundGranular, 0, 3),
          Layer(TMaterialType::matSubBase, 0, 0)},
         4,
         1,
         "&nbsp;",
         "Incoh&eacute;rence avec la couche 3 !",
         true},
        {"a less severe choice warns of nothing",
         {Layer(TMaterialType::matBituminousMixture, 0, 0),
          Layer(TMaterialType::matPerviousLeanConcrete, 0, 0)},
         3,
         0,
         "&nbsp;",
         "&nbsp;",
         false},
        {"no foundation in good state",
         {Layer(TMaterialType::matBituminousMixture, 0, 0),
          Layer(TMaterialType::matPerviousLeanConcrete, 0, 2)},
         4,
         0,
         cracks,
         "&nbsp;",
         false},
    };
    const std::string drainage =
        "Il est recommand&eacute; d'&eacute;tudier mieux les probl&egrave;mes "
        "&eacute;ventuelles de drainage de la structure routi&egrave;re avant de commencer "
        "des travaux de portance sur la structure routi&egrave;re m&ecirc;me.";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSimplifiedComputationCls computation;
        for (const TMaterialLayerCls& layer : c.layers)
            computation.ResultLayers.Add(layer);
        computation.CrackTermId = computation.CrazingTermId = computation.RuttingTermId = c.choice;
        computation.StandingWaterTermId = c.water;
        const std::string report = Write(computation);
        const TRows inspection = TableCells(report, 1);
        EXPECT_EQ(inspection[0][2], Warning(c.cracksWarning));
        EXPECT_EQ(inspection[1][2], Warning(c.cracksWarning));
        EXPECT_EQ(inspection[2][2], Warning(c.ruttingWarning));
        EXPECT_EQ(TableCells(report, 3)[0][2], Warning(c.drainage ? drainage : "&nbsp;"));
    }
}

TEST_F(ExistingStructureSection, ATermPositionPastItsListIsRefused)
{
    TSimplifiedComputationCls computation;
    computation.ResultLayers.Add(Layer(TMaterialType::matBituminousMixture, 0, 0));
    computation.StandingWaterTermId = 3;
    testsupport::TempFolder folder;
    THTMLCls html(folder / "report.html");
    html.OpenFile();
    EXPECT_THROW(html.WriteExistingStructureSection(1, computation, m_catalogue), std::out_of_range);
    computation.StandingWaterTermId = 0;
    computation.ResultLayers.GetItem(0).AgeTermId = 9;
    EXPECT_THROW(html.WriteExistingStructureSection(1, computation, m_catalogue), std::out_of_range);
}
