#include "ui/asphalt/AsphaltFormReport.h"

#include "reports/ReportFrame.h"
#include "ui/asphalt/MataspText.h"

namespace
{

bool TopLayerIsExisting(const TAsphaltStructureCls* structure)
{
    if (structure == nullptr || structure->SurfaceLayerCount < 1)
        return false;
    const TSurfaceLayerMaterial top = structure->GetLayerMaterial(1);
    return top == TSurfaceLayerMaterial::ExistingConcrete || top == TSurfaceLayerMaterial::ExistingAsphalt;
}

std::string ReportTypeLine(TReinforceKind kind, const TLanguageMessages& texts)
{
    const auto t = [&texts](std::size_t k) { return texts.at(k); };
    switch (kind)
    {
        case TReinforceKind::OverlayOnConcrete:
            return t(kOverlayOnSurface) + t(kOnExistingConcrete);
        case TReinforceKind::OverlayOnAsphalt:
            return t(kOverlayOnSurface) + t(kOnExistingAsphalt);
        case TReinforceKind::InlayOnConcrete:
            return t(kInlayOnSurface) + t(kOnExistingConcrete);
        case TReinforceKind::InlayOnAsphalt:
            return t(kInlayOnSurface) + t(kOnExistingAsphalt);
        case TReinforceKind::InlayWithoutExistingLayer:
            return t(kOverlayOnConcrete + 4);
        case TReinforceKind::OverlayOnKnownModuliAsphalt:
            return t(kOverlayOnSurface) + t(kKnownModuliSurface);
        case TReinforceKind::InlayOnKnownModuliAsphalt:
            return t(kInlayOnSurface) + t(kKnownModuliSurface);
        default:
            return t(kNewDesign);
    }
}

} // namespace

TAsphaltReportNames AsphaltReportNames(const TCasCls& designCase, TAsphaltReportKind kind,
                                       const TLanguageMessages& texts)
{
    const bool semiRigid = designCase.StructType() == TStructureKind::SemiRigid;
    const TAsphaltStructureCls* structure =
        semiRigid ? static_cast<const TAsphaltStructureCls*>(designCase.SemiRigide()) : designCase.Souple();
    TAsphaltReportNames names;
    names.baseName = texts.at(semiRigid ? kSemiRigidReportName : kFlexibleReportName);
    if (designCase.ReinforceType == TReinforceKind::NewPavement)
    {
        names.title = texts.at(semiRigid ? kSemiRigidTitle : kFlexibleTitle);
        names.viewerCaption = texts.at(semiRigid ? kSemiRigidViewerCaption : kFlexibleViewerCaption);
    }
    else
    {
        names.title = texts.at(TopLayerIsExisting(structure) ? kResidualLife : kReinforcement);
        names.viewerCaption = texts.at(kReinforcementReport);
    }
    names.reportType = ReportTypeLine(designCase.ReinforceType, texts) +
                       texts.at(kind == TAsphaltReportKind::Elementary ? kElementaryReport : kDetailedReport);
    return names;
}

std::filesystem::path WriteAsphaltReport(const TCasCls& designCase, TAsphaltReportKind kind,
                                         const TLanguageMessages& texts, const TAsphaltReportRequest& request)
{
    const TAsphaltReportNames names = AsphaltReportNames(designCase, kind, texts);
    TReportCls detailed{true, true, true, true, true, true};
    const TReportCls& options = kind == TAsphaltReportKind::Detailed ? detailed : request.options;
    return WriteReportFile(
        {.folder = request.reportsFolder,
         .baseName = names.baseName,
         .decimalSeparator = request.decimalSeparator,
         .writerTexts = ReportWriterTexts(texts),
         .factorWordings = request.factorWordings,
         .title = names.title,
         .reportType = names.reportType,
         .caseName = designCase.CaseName(),
         .software = request.software},
        [&](THTMLCls& html)
        { WriteAsphaltReportSections(html, designCase, request.parameters, options, kind); });
}
