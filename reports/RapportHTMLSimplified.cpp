// The sections that only the simplified strengthening method's reports hold: the introduction, the
// project, the failed technical-note check with the operator's comment, the photos, the short traffic
// section and what the inspection found of the existing structure.
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/untTrafic.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"
#include "reports/SlideShowPhotos.h"
#include "reports/rtf/RtfToHtml.h"

#include <stdexcept>

using namespace report_text;

namespace
{

constexpr int kGeneral = 230;
constexpr int kProjectName = 231;
constexpr int kProjectAddress = 232;
constexpr int kAuthorName = 233;
constexpr int kExistingStructure = 234;
constexpr int kNoExistingData = 235;
constexpr int kStructureCharacteristics = 236;
constexpr int kVisualState = 237;
constexpr int kAge = 238;
constexpr int kWearingCourseAspect = 239;
constexpr int kCracks = 240;
constexpr int kCrazing = 241;
constexpr int kRutting = 242;
constexpr int kAdherence = 243;
constexpr int kBaseAdherence = 244;
constexpr int kFurtherObservations = 245;
constexpr int kStandingWater = 246;
constexpr int kCracksMismatch = 247;
constexpr int kCrazingMismatch = 248;
constexpr int kLayerMismatch = 249;
constexpr int kLayerMismatchEnd = 250;
constexpr int kSlideShow = 251;
constexpr int kImage = 252;
constexpr int kDescription = 253;
constexpr int kDrainageAdvice = 254;
constexpr int kNoteCheck = 255;
constexpr int kNonConformingSummary = 256;
constexpr int kOperatorComment = 257;
constexpr int kIntroduction = 258;
constexpr int kDefaultValuesOrigin = 259;
constexpr int kSoftwareName = 260;
constexpr int kSoftwareVersion = 261;

// The inspection's choices that contradict a layer in good visual state, and the one that calls for a look
// at the drainage: positions in the catalogue's term lists.
constexpr std::int32_t kSevereChoice = 4;
constexpr std::int32_t kStandingWaterChoice = 1;

constexpr int kPhotoBoxWidth = 200;
constexpr int kPhotoBoxHeight = 150;

constexpr std::string_view kSlideShowTableOpen =
    "  <table  border=\"1\" cellspacing=\"0\" cellpadding=\"1\">";

bool GoodVisualState(const TMaterialLayerCls& layer)
{
    return layer.VisualAppearanceId <= 1;
}

bool IsFoundation(TMaterialType type)
{
    return type == TMaterialType::matPerviousLeanConcrete || type == TMaterialType::matUnboundGranular ||
           type == TMaterialType::matSubBase;
}

// The term at a stored position of one of the catalogue's lists.
class TTermList
{
public:
    TTermList(const char* kind, TSimplifiedComputationDBCls& catalogue,
              void (TSimplifiedComputationDBCls::*get)(TCtrlLinkList&))
        : m_kind(kind)
    {
        (catalogue.*get)(m_terms);
    }

    const std::string& At(std::int64_t position) const
    {
        if (position < 0 || position >= static_cast<std::int64_t>(m_terms.size()))
            throw std::out_of_range("The catalogue's " + std::string(m_kind) +
                                    " terms hold no term at position " + std::to_string(position) + ".");
        return m_terms[static_cast<std::size_t>(position)].Text;
    }

private:
    const char* m_kind;
    TCtrlLinkList m_terms;
};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "      <td nowrap><font size=\"1\" color=\"red\"><div align=\"left\">" + warning + "</div></font></td>":
// the font tag is closed, so that it stays inside its cell.
std::string WarningCellLine(std::string_view warning)
{
    return "      <td nowrap><font size=\"1\" color=\"red\"><div align=\"left\">" + std::string(warning) +
           "</div></font></td>";
}

} // namespace

void THTMLCls::WriteIntroductionSection(int n, std::string_view softwareName,
                                        std::string_view softwareVersion)
{
    Heading(n, Text(kIntroduction));
    Write("  <p><font size=\"2\">" + EscText(kDefaultValuesOrigin) + "</font></p>");
    OpenLayoutTable();
    LabelValueRow(EscText(kSoftwareName), Esc(softwareName));
    LabelValueRow(EscText(kSoftwareVersion), Esc(softwareVersion));
    CloseTable();
}

void THTMLCls::WriteGeneralSection(int n, const TSimplifiedComputationCls& computation)
{
    Heading(n, Text(kGeneral));
    OpenLayoutTable();
    LabelValueRow(EscText(kProjectName), Esc(computation.ProjectName));
    LabelValueRow(EscText(kProjectAddress), Esc(computation.ProjectAddress));
    LabelValueRow(EscText(kAuthorName), Esc(computation.ProjectAuthor));
    CloseTable();
}

void THTMLCls::WriteTechnicalNoteCheckSection(int n, const TSimplifiedComputationCls& computation)
{
    Heading(n, Text(kNoteCheck));
    OpenLayoutTable();
    // The summary's "|" marks are dropped and its "#" marks become line breaks. The breaks stand in the
    // text as a private-use character while it is escaped, so that the escaping keeps every character the
    // summary holds and only the breaks are markup.
    constexpr std::string_view kBreak = "\xEE\x80\x80"; // U+E000
    std::string summary;
    const std::string typed = ReplaceAll(computation.NoteCheckSummary, kBreak, "");
    for (const char c : typed)
        if (c == '#')
            summary += kBreak;
        else if (c != '|')
            summary += c;
    const std::string escaped = ReplaceAll(Esc(summary), kBreak, "<br />");
    LabelValueRow(EscText(kNonConformingSummary), escaped);
    Write(std::string(kRowOpen) + "\r\n" + LeftNoWrapCell(EscText(kOperatorComment)).Line() + "\r\n" +
          "      <td nowrap><div align=\"left\" class=\"technical_note_comments\">" +
          RtfToHtml(computation.OperatorComment) + "</div></td>\r\n" + std::string(kRowClose));
    CloseTable();
}

void THTMLCls::WriteSlideShowSection(int n, ISlideShowPhotos& photos)
{
    // The photos lie beside the report, named after it so that two reports in one folder never show
    // each other's photos.
    const std::filesystem::path folder = FileName().parent_path();
    const std::string prefix = FileName().stem().string() + "_Image";
    Heading(n, Text(kSlideShow));
    Write(kSlideShowTableOpen);
    Row({Cell(EscText(kImage)), Cell(EscText(kDescription))});
    for (int i = 0; i < photos.Count(); ++i)
    {
        const std::string file = prefix + std::to_string(i) + ".bmp";
        const std::optional<TPhotoSize> size =
            photos.SaveFitted(i, kPhotoBoxWidth, kPhotoBoxHeight, folder / file);
        const THTMLCell picture =
            size ? Cell("<img src=\"" + file + "\" height=\"" + Number().Integer(size->height) +
                        "\" width=\"" + Number().Integer(size->width) + "\">")
                 : EmptyCell();
        Row({picture, Cell(Esc(photos.Description(i)))});
    }
    CloseTable();
}

void THTMLCls::WriteNetworkTrafficSection(int n, const TTraficCls& traffic)
{
    Heading(n, Text(kTrafficTitle));
    OpenLayoutTable();
    LabelValueRow(EscText(kTrafficName), TrafficName(traffic));
    std::string type(kBlank); // a traffic type the program does not know shows nothing
    if (traffic.TrafficType == 1 || traffic.TrafficType == 2)
        type = EscText(kSimpleTraffic);
    else if (traffic.TrafficType == 3)
        type = EscText(kWIMTraffic);
    LabelValueRow(EscText(kTrafficType), type);
    LabelValueRow(EscText(kTrucksByDay), Number().Integer(traffic.TrucksByDay));
    CloseTable();
}

std::string THTMLCls::ResultLayerName(const TMaterialLayerCls& layer) const
{
    switch (layer.MaterialType)
    {
        case TMaterialType::matBituminousMixture:
            if (layer.Origin <= 1 && layer.Position <= 1 && layer.KnownModuli <= 1)
                return EscText(layer.KnownModuli == 0 ? kAsphalt : kKnownModuliAsphalt);
            break;
        case TMaterialType::matPerviousLeanConcrete:
            return EscText(kBoundFoundation);
        case TMaterialType::matUnboundGranular:
            return EscText(kFoundation);
        case TMaterialType::matSubBase:
            return EscText(kSubfoundation);
        default:
            break;
    }
    // Any other layer (the soil) is named as the method names it.
    return Esc(layer.MaterialTypeName);
}

void THTMLCls::WriteExistingStructureSection(int n, const TSimplifiedComputationCls& computation,
                                             TSimplifiedComputationDBCls& catalogue)
{
    const TMaterialLayersCls& layers = computation.ResultLayers;
    Heading(n, Text(kExistingStructure));
    bool existing = false;
    for (const TMaterialLayerCls& layer : layers)
        existing = existing || layer.Origin == 0;
    if (!existing)
        return Paragraph(Text(kNoExistingData));

    const TTermList appearance("visual appearance", catalogue,
                               &TSimplifiedComputationDBCls::GetVisualAppearanceTerms);
    const TTermList ages("age", catalogue, &TSimplifiedComputationDBCls::GetAgeTerms);
    Subheading(n, 1, Text(kStructureCharacteristics));
    OpenDataTable();
    std::vector<THTMLCell> names{Cell(EscText(kLayer))};
    std::vector<THTMLCell> states{LeftCell(EscText(kVisualState))};
    std::vector<THTMLCell> ageCells{LeftCell(EscText(kAge))};
    for (const TMaterialLayerCls& layer : layers)
    {
        names.push_back(Cell(ResultLayerName(layer)));
        states.push_back(Cell(Esc(appearance.At(layer.VisualAppearanceId))));
        ageCells.push_back(Cell(Esc(ages.At(layer.AgeTermId))));
    }
    Row(names);
    Row(states);
    Row(ageCells);
    CloseTable();

    const TTermList cracks("cracks", catalogue, &TSimplifiedComputationDBCls::GetVisualFailureTerms);
    const TTermList crazing("crazing", catalogue, &TSimplifiedComputationDBCls::GetVisualCrazingTerms);
    const TTermList rutting("rutting", catalogue, &TSimplifiedComputationDBCls::GetVisualRuttingTerms);
    const bool goodAsphaltOnTop = layers.Count() > 0 &&
                                  layers.GetItem(0).MaterialType == TMaterialType::matBituminousMixture &&
                                  GoodVisualState(layers.GetItem(0));
    std::string ruttingWarning(kBlank);
    if (computation.RuttingTermId == kSevereChoice)
        for (int i = 0; i < layers.Count(); ++i)
            if (IsFoundation(layers.GetItem(i).MaterialType) && GoodVisualState(layers.GetItem(i)))
            {
                ruttingWarning = Esc(Text(kLayerMismatch) + std::to_string(i + 1) + Text(kLayerMismatchEnd));
                break;
            }
    const auto warningRow = [&](int label, const std::string& term, const std::string& warning)
    {
        Write(std::string(kRowOpen) + "\r\n" + LeftNoWrapCell(EscText(label)).Line() + "\r\n" +
              LeftNoWrapCell(Esc(term)).Line() + "\r\n" + WarningCellLine(warning) + "\r\n" +
              std::string(kRowClose));
    };
    Subheading(n, 2, Text(kWearingCourseAspect));
    OpenLayoutTable();
    warningRow(kCracks, cracks.At(computation.CrackTermId),
               computation.CrackTermId == kSevereChoice && goodAsphaltOnTop ? EscText(kCracksMismatch)
                                                                            : std::string(kBlank));
    warningRow(kCrazing, crazing.At(computation.CrazingTermId),
               computation.CrazingTermId == kSevereChoice && goodAsphaltOnTop ? EscText(kCrazingMismatch)
                                                                              : std::string(kBlank));
    warningRow(kRutting, rutting.At(computation.RuttingTermId), ruttingWarning);
    CloseTable();

    const TTermList adherence("visual adherence", catalogue,
                              &TSimplifiedComputationDBCls::GetVisualAdherenceTerms);
    Subheading(n, 3, Text(kAdherence));
    OpenLayoutTable();
    LabelValueRow(EscText(kBaseAdherence), Esc(adherence.At(computation.BaseAdherenceTermId)));
    CloseTable();

    const TTermList water("standing water", catalogue, &TSimplifiedComputationDBCls::GetStandingWaterTerms);
    Subheading(n, 4, Text(kFurtherObservations));
    OpenLayoutTable();
    warningRow(kStandingWater, water.At(computation.StandingWaterTermId),
               computation.StandingWaterTermId == kStandingWaterChoice ? EscText(kDrainageAdvice)
                                                                       : std::string(kBlank));
    CloseTable();
}
