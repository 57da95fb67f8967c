#include "simplified/SimplifiedReport.h"

#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/untCas.h"
#include "foundation/ReportCls.h"
#include "platform/StratovaError.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/AsphaltResults.h"
#include "reports/ReportFrame.h"

namespace
{

// Texts of the method window's table that name the reports.
constexpr std::size_t kDesignLine = 57;
constexpr std::size_t kDetailedLine = 58;
constexpr std::size_t kSemiRigidTitle = 78; // 79 caption, 80 file name
constexpr std::size_t kFlexibleTitle = 81;  // 82 caption, 83 file name
constexpr std::size_t kSimplifiedLine = 386;
constexpr std::size_t kNoStructure = 335;

// Where the writer's texts lie in the window's table: writer entries [first, last] are window texts from
// `window` on. The writer's entries past the last run are not in the window's table.
struct TTextRun
{
    std::size_t first;
    std::size_t last;
    std::size_t window;
};
constexpr TTextRun kWriterRuns[] = {
    {1, 227, 84}, {228, 229, 328}, {230, 254, 359}, {255, 257, 430}, {258, 261, 450}};
constexpr std::size_t kViewerFirstText = 311;
constexpr std::size_t kViewerNoPrinterText = 482; // the viewer's text 16

const TAsphaltStructureCls* StructureOf(const TCasCls& c)
{
    if (c.StructType() == TStructureKind::SemiRigid)
        return c.SemiRigide();
    if (c.StructType() == TStructureKind::Flexible)
        return c.Souple();
    return nullptr;
}

TReportCls OptionsOf(TSimplifiedReportKind kind)
{
    const bool all = kind == TSimplifiedReportKind::Detailed;
    return TReportCls{all, all, all, all, all, all};
}

int WriteCommonHead(THTMLCls& html, const TSimplifiedReportInputs& in, TSimplifiedReportKind kind,
                    const TReportCls& options, const TSoftwareVersion& software, bool concrete)
{
    const TCasCls& c = in.DesignCase;
    int n = 0;
    html.WriteIntroductionSection(++n, software.name, software.version);
    html.WriteGeneralSection(++n, in.SimplifiedCase);
    if (!in.SimplifiedCase.NoteCheckPassed)
        html.WriteTechnicalNoteCheckSection(++n, in.SimplifiedCase);
    html.WriteSlideShowSection(++n, in.Photos);
    if (kind == TSimplifiedReportKind::Detailed)
        html.WriteTrafficSection(++n, c.StructType(), c.Trafic, options.TrafficDetailled);
    else
        html.WriteNetworkTrafficSection(++n, c.Trafic);
    html.WriteClimateSection(++n, c.Climat, options.ClimateDetailled);
    if (concrete)
        html.WriteThermalGradientSection(++n, c.GradientThermique, options.GTHDetailled);
    return n;
}

int WriteDesignSections(THTMLCls& html, const TSimplifiedReportInputs& in, const TReportCls& options, int n)
{
    const TCasCls& c = in.DesignCase;
    if (c.StructType() == TStructureKind::SemiRigid)
        html.WriteSemiRigidStructureSection(++n, *c.SemiRigide(), in.Parameters, options, c.Climat);
    else
        html.WriteFlexibleStructureSection(++n, *c.Souple(), in.Parameters, options, c.Climat);
    html.WriteExistingStructureSection(++n, in.SimplifiedCase, in.Catalogue);
    html.WriteAdherenceSection(++n, c.Adherence, options.FrictionDetailled);
    if (c.StructType() == TStructureKind::SemiRigid)
        html.WriteSemiRigidElementaryResultsSection(++n, c.Trafic, *c.SemiRigide(), c.Climat);
    else
        html.WriteFlexibleElementaryResultsSection(++n, c.Trafic, *c.Souple(), c.Climat);
    return n;
}

// The detailed results of the design; a semi-rigid structure's combined lives come first.
int WriteDetailedResults(THTMLCls& html, const TCasCls& c, int n)
{
    if (c.StructType() == TStructureKind::SemiRigid)
        html.WriteSemiRigidLifetimeSummarySection(++n, *c.SemiRigide());
    return WriteAsphaltDetailedResultSections(html, c, n);
}

} // namespace

TSimplifiedReportNames SimplifiedReportNames(const TCasCls& designCase, TSimplifiedReportKind kind,
                                             const TLanguageMessages& windowTexts)
{
    TSimplifiedReportNames names;
    const auto t = [&windowTexts](std::size_t k) { return windowTexts.at(k); };
    if (designCase.ReinforceType == TReinforceKind::NewPavement)
    {
        const TStructureKind structure = designCase.StructType();
        if (structure == TStructureKind::SemiRigid || structure == TStructureKind::Flexible)
        {
            const std::size_t first =
                structure == TStructureKind::SemiRigid ? kSemiRigidTitle : kFlexibleTitle;
            names.title = t(first);
            names.viewerCaption = t(first + 1);
            names.baseName = t(first + 2);
        }
        names.reportType = t(kDesignLine);
    }
    names.reportType += t(kind == TSimplifiedReportKind::Detailed ? kDetailedLine : kSimplifiedLine);
    return names;
}

TLanguageMessages SimplifiedReportWriterTexts(const TLanguageMessages& windowTexts,
                                              const TLanguageMessages& writerTexts)
{
    // A table of another length is no table of the writer's: its built-in texts stand in for it.
    TLanguageMessages texts =
        writerTexts.size() == THTMLCls::kMessageCount ? writerTexts : THTMLCls::DefaultMessages();
    texts.at(0) = windowTexts.at(0);
    for (const TTextRun& run : kWriterRuns)
        for (std::size_t k = run.first; k <= run.last; ++k)
            texts[k] = windowTexts.at(run.window + k - run.first);
    return texts;
}

TLanguageMessages SimplifiedReportViewerTexts(const TLanguageMessages& windowTexts)
{
    TLanguageMessages texts{windowTexts.at(0)};
    for (std::size_t k = 1; k < 16; ++k)
        texts.push_back(windowTexts.at(kViewerFirstText + k - 1));
    texts.push_back(windowTexts.at(kViewerNoPrinterText));
    return texts;
}

int WriteSimplifiedReportSections(THTMLCls& html, const TSimplifiedReportInputs& inputs,
                                  TSimplifiedReportKind kind, const TSoftwareVersion& software)
{
    const TAsphaltStructureCls* structure = StructureOf(inputs.DesignCase);
    if (structure != nullptr)
        RequireAsphaltResults(*structure);
    const bool concrete = structure != nullptr && AsphaltHasConcreteSurface(*structure);
    const TReportCls options = OptionsOf(kind);
    int n = WriteCommonHead(html, inputs, kind, options, software, concrete);
    if (structure == nullptr)
        return n;
    n = WriteDesignSections(html, inputs, options, n);
    if (kind == TSimplifiedReportKind::Detailed)
        n = WriteDetailedResults(html, inputs.DesignCase, n);
    return n;
}

std::filesystem::path WriteSimplifiedReport(const TSimplifiedReportInputs& inputs, TSimplifiedReportKind kind,
                                            const TSimplifiedReportRequest& request)
{
    const TSimplifiedReportNames names = SimplifiedReportNames(inputs.DesignCase, kind, request.windowTexts);
    // Without a design the report would be a hidden file named ".html" describing no structure.
    if (names.baseName.empty())
        throw platform::StratovaError(request.windowTexts.at(kNoStructure));
    // The program's line is the introduction section's.
    return WriteReportFile(
        {.folder = request.reportsFolder,
         .baseName = names.baseName,
         .decimalSeparator = request.decimalSeparator,
         .writerTexts = SimplifiedReportWriterTexts(request.windowTexts, request.writerTexts),
         .title = names.title,
         .reportType = names.reportType,
         .caseName = inputs.DesignCase.CaseName()},
        [&](THTMLCls& html) { WriteSimplifiedReportSections(html, inputs, kind, request.software); });
}
