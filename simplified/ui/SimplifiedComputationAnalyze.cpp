// The Analyze command of the simplified method's window and its reports.
#include "compute/qt/ProgressBarSink.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "reports/ReportFrame.h"
#include "reports/ui/MsgInputRich.h"
#include "reports/ui/PictureListPhotos.h"
#include "reports/ui/RichEditMgr.h"
#include "reports/ui/RichTextDocument.h"
#include "reports/ui/ShowHTML.h"
#include "reports/ui/TechnicalNoteEditor.h"
#include "simplified/Analysis.h"
#include "simplified/HelpDocuments.h"
#include "simplified/SimplifiedReport.h"
#include "simplified/ui/ChoiceLists.h"
#include "simplified/ui/SimplifiedComputationCtl.h"
#include "simplified/ui/SimplifiedComputationText.h"
#include "windowtexts/RichEditMgrTexts.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace simplifiedui;

namespace
{

std::optional<std::int32_t> ChosenIdOrNone(const QComboBox* choice)
{
    if (choice->currentIndex() < 0)
        return std::nullopt;
    return choice->currentData(kIdRole).toInt();
}

} // namespace

void TSimplifiedComputationFrm::btnALAnalyzeClick()
{
    ui::Guarded(this, [this] { Analyze(); });
}

void TSimplifiedComputationFrm::Analyze()
{
    InputChanged();
    const TNoteCheck check = PrepareAnalysis(m_case, m_services.parameters);
    if (!check.Passed)
        AskJustification(check);

    m_pbrProgression->show();
    TProgressBarSink progress(m_pbrProgression);
    m_knownModuli.Clear();
    const TDesignSources sources{.Catalogue = m_catalogue,
                                 .Database = m_services.db,
                                 .Parameters = m_services.parameters,
                                 .KnownModuli = m_knownModuli};
    const TWarningSink warn = [this](const std::string& text)
    { ui::UiServices().Warning(this, ToQString(text)); };
    const TAnalysisOutcome outcome =
        RunAnalysis(m_case, SiteInputs(), sources, *m_designCase, m_solver, progress, warn);
    ShowDerivedSite(outcome.Build);
    if (!outcome.DesignWarning.empty())
        warn(outcome.DesignWarning);
    if (!outcome.FrostCheckOk)
        OfferFrostSolutions(outcome.Frost);
    ShowResult();
    // Set last: showing the derived site values above counts as an input change.
    m_mnuRSimplified->setEnabled(true);
    m_mnuRDetailled->setEnabled(true);
}

TSiteInputs TSimplifiedComputationFrm::SiteInputs() const
{
    TSiteInputs site;
    site.DailyTrucksText = m_edtELCurrentDailyTruckNr->text().toStdString();
    site.CityId = ChosenIdOrNone(m_cbxELCCities);
    if (const int item = m_rgpELCGroundFrostSusceptibility->checkedId(); item >= 0)
        site.FrostSusceptibility = item;
    site.SoilByCBR = m_rdnELGCBR->isChecked();
    site.CBRText = m_edtELGCBR->text().toStdString();
    site.SoilProductId = ChosenIdOrNone(m_cbxELGType);
    return site;
}

void TSimplifiedComputationFrm::ShowDerivedSite(const TDesignCaseBuild& build)
{
    if (QAbstractButton* item = m_rgpELCGroundFrostSusceptibility->button(build.FrostSusceptibility))
        item->setChecked(true);
    if (build.ShownCBR)
        m_edtELGCBR->setText(ToQString(*build.ShownCBR));
}

void TSimplifiedComputationFrm::AskJustification(const TNoteCheck& check)
{
    std::vector<std::string> note{T(kSCJustificationList)};
    const TNoteEditorArgs args{.caption = T(kSCJustificationCaption),
                               .prompt = JustificationPrompt(check),
                               .helpDocument = HelpDocumentPath(m_services.application.Root(),
                                                                LanguageFolder(), kTechnicalNoteDocument)};
    TTechnicalNoteEditorFrm editor(args, note, this);
    editor.SetMessages({T(0), T(kSCEditorOk), T(kSCEditorQuit), T(kSCTechnicalNote + 3),
                        T(kSCTechnicalNote + 4), T(kSCTechnicalNote + 5)});
    editor.Frame()->SetTexts(FormattingTexts());
    editor.SetLanguageFolder(LanguageFolder());
    editor.SetLanguage(Language());
    editor.ApplyMessages();
    const bool confirmed = editor.Run() == TTechnicalNoteEditorFrm::kOkResult;
    m_case.OperatorComment = OperatorCommentAfterEditor(confirmed, JoinLines(note));
}

std::vector<std::string> TSimplifiedComputationFrm::FormattingTexts() const
{
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < windowtexts::kRichEditMgrTexts.size(); ++k)
        texts.push_back(T(kSCFormattingTexts + k));
    return texts;
}

void TSimplifiedComputationFrm::OfferFrostSolutions(const TFrostSolutions& solutions)
{
    if (ui::UiServices().AskYesNoCancel(this, ToQString(T(kSCFrostQuestion))) != platform::Answer::Yes ||
        !m_services.showFrostSolutions)
        return;
    TLanguageMessages texts{T(0)};
    // The frost window's entry k is the window's text 386 + k.
    for (std::size_t k = 1; k < kFrostSolutionsTextCount; ++k)
        texts.push_back(T(kSCFrostSolutionsBase + k));
    m_services.showFrostSolutions(this, texts, solutions);
}

void TSimplifiedComputationFrm::ShowResult()
{
    const TResultPresentation result =
        ResultPresentation(ResultTemplatePath(m_services.application.Root(), LanguageFolder()),
                           ResultFigures(*m_designCase, m_case), UserDecimalSeparator());
    if (!result.TemplateFound)
    {
        ui::UiServices().Warning(this, ToQString(result.MissingTemplateWarning));
        ui::UiServices().Info(this, ToQString(result.PlainMessage));
        return;
    }
    const std::vector<std::string> lines{result.Rtf};
    TMsgInputRichFrm dialog(&lines, this);
    dialog.SetMessages({T(0), T(kSCResultCaption), T(kSCResultOk)});
    dialog.Frame()->SetTexts(FormattingTexts());
    dialog.SetLanguageFolder(LanguageFolder());
    dialog.SetLanguage(Language());
    dialog.ApplyMessages();
    dialog.Run();
}

void TSimplifiedComputationFrm::mnuRSimplifiedClick()
{
    ui::Guarded(this, [this] { WriteReport(TSimplifiedReportKind::Simplified); });
}

void TSimplifiedComputationFrm::mnuRDetailledClick()
{
    ui::Guarded(this, [this] { WriteReport(TSimplifiedReportKind::Detailed); });
}

void TSimplifiedComputationFrm::WriteReport(TSimplifiedReportKind kind)
{
    const std::filesystem::path folder = m_services.application.Root() / "reports";
    TPictureListPhotos photos(m_photos);
    const TSimplifiedReportInputs inputs{.DesignCase = *m_designCase,
                                         .SimplifiedCase = m_case,
                                         .Catalogue = m_catalogue,
                                         .Photos = photos,
                                         .Parameters = m_services.parameters};
    const TSimplifiedReportRequest request{.reportsFolder = folder,
                                           .windowTexts = Messages(),
                                           .writerTexts = m_services.reportWriterTexts,
                                           .software = RunningSoftware(),
                                           .decimalSeparator = UserDecimalSeparator()};
    m_lastReport = WriteSimplifiedReport(inputs, kind, request);
    const TSimplifiedReportNames names = SimplifiedReportNames(*m_designCase, kind, Messages());
    ShowReport(this, names.viewerCaption,
               {folder.string() + "/", names.baseName, "",
                SuggestedReportName(m_designCase->FileName, names.reportType)},
               SimplifiedReportViewerTexts(Messages()));
}
