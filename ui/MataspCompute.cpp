// The asphalt structure form's commands: compute with progress, results, frost check, reports, report
// options, save and load.
#include "casemodel/untParametres.h"
#include "compute/AsphaltCaseAssembly.h"
#include "compute/AsphaltFrostCheck.h"
#include "compute/Rutting.h"
#include "compute/qt/ProgressBarSink.h"
#include "editors/CorrectedTrucksDailyNumber.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberRules.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "reports/ReportFrame.h"
#include "reports/ui/ShowHTML.h"
#include "ui/ConfigRapHTMLCtl.h"
#include "ui/Matasp.h"
#include "ui/RuttingForm.h"
#include "ui/SolutionGelivite.h"
#include "ui/asphalt/AsphaltFormReport.h"
#include "ui/asphalt/AsphaltFormResults.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace
{

QString S(const std::string& text)
{
    return QString::fromStdString(text);
}

// The form disabled with the hourglass for the lifetime of the object, restored however it ends.
class TComputingScope
{
public:
    explicit TComputingScope(QWidget* form)
        : m_form(form)
    {
        m_form->setEnabled(false);
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TComputingScope()
    {
        QApplication::restoreOverrideCursor();
        m_form->setEnabled(true);
    }
    TComputingScope(const TComputingScope&) = delete;
    TComputingScope& operator=(const TComputingScope&) = delete;

private:
    QWidget* m_form;
};

} // namespace

// ---- form to structure ----------------------------------------------------------------------------------

void TMataspForm::ShowCopyFailure(const TFormToStructureOutcome& outcome)
{
    // A value the form cannot read is refused like any other entry: never with the icon of a notice.
    if (outcome.box == TMessageBoxKind::Plain)
        ui::UiServices().Warning(this, S(outcome.message));
    else
        ui::UiServices().Error(this, S(outcome.message));
    QWidget* control = ControlOf(outcome.control);
    auto* edit = qobject_cast<QLineEdit*>(control);
    auto* list = qobject_cast<QComboBox*>(control);
    if (outcome.emptyControl && edit != nullptr)
        edit->clear();
    if (outcome.emptyControl && list != nullptr && list->isEditable())
        list->setEditText(QString());
    if (outcome.resetText && edit != nullptr)
    {
        edit->setText(S(*outcome.resetText));
        UpdateFailureProbabilityLabel();
    }
    if (control != nullptr && control->isVisible())
        control->setFocus();
}

bool TMataspForm::CopyFormToStructure()
{
    const TAsphaltFormContext context{m_services.db, m_services.parameters, Messages(),
                                      UserDecimalSeparator()};
    const TFormToStructureOutcome outcome =
        FormToStructure(ReadEntries(), m_layerTypes, m_soilByCbr, Case(), context, m_solver);
    if (outcome.shownCbr)
        ShowBound(TAsphaltControl::SoilCbr, *outcome.shownCbr);
    if (!outcome.Ok())
        ShowCopyFailure(outcome);
    return outcome.Ok();
}

// ---- compute ----------------------------------------------------------------------------------------

bool TMataspForm::LoadSelectedAdherenceModel()
{
    const std::optional<TChosenAdherenceModel> model = m_adherenceModels->Chosen();
    if (!model)
    {
        // A stored model no database holds is named on the line above.
        ui::UiServices().Error(this,
                               S(NamedSentence(m_stored.Text(m_cbxFrictionModels), T(kNoAdherenceModel))));
        return false;
    }
    if (LoadAdhesionModel(m_services.db, model->id, model->name, Case().Adherence) != 0)
    {
        ui::UiServices().Error(this, Q(kDatabaseReadError));
        return false;
    }
    return true;
}

void TMataspForm::bbtnCalculClick()
{
    const std::vector<std::string> errors = ReadinessErrors(Case(), Messages());
    for (const std::string& error : errors)
        ui::UiServices().Error(this, S(error));
    if (!errors.empty())
        return;
    InvalidateResults();
    m_pbrProgression->show();
    SizeProgressForTraffic();
    m_pbrProgression->setValue(0);
    RunComputation();
}

void TMataspForm::SizeProgressForTraffic()
{
    TProgressBarSink progress(m_pbrProgression);
    SizeDesignProgress(Case().Trafic, progress);
}

void TMataspForm::RunComputation()
{
    TDesignOutcome outcome;
    {
        TComputingScope computing(this);
        if (!LoadSelectedAdherenceModel())
            return;
        // The thermal-gradient model is taken into account only from the concrete layers' group.
        if (m_gbxConcrete->isHidden() || !m_ckxGTH->isChecked())
            Case().GradientThermique.Clear();
        if (!CopyFormToStructure())
            return;
        Structure()->IsComplete = true;
        m_kept.Keep(Case());
        m_host.ShowStructureRows(StructureTypeRow(), StructureRow(TDesignRowState::Complete));
        TProgressBarSink progress(m_pbrProgression);
        outcome = m_computation->Compute(DesignCase(), m_solver, progress);
    }
    AfterComputation(outcome);
    m_kept.Keep(Case());
}

TAsphaltDesignCase TMataspForm::DesignCase()
{
    return AsphaltDesignCaseOf(Case());
}

void TMataspForm::bbtnOrnierageClick()
{
    {
        // A prediction that throws leaves the case's rut table as it was; the guard shows why.
        TComputingScope computing(this);
        m_pbrProgression->show();
        m_pbrProgression->setValue(0);
        TProgressBarSink progress(m_pbrProgression);
        PredictRutDepths(*m_computation, progress, DesignCase(), *Case().Rutting());
    }
    m_pbrProgression->setValue(0);
    ShowRuttingChart(this, Case(), m_services.application.Root(), Messages());
}

void TMataspForm::AfterComputation(const TDesignOutcome& outcome)
{
    const TComputationNotice notice =
        ComputationNotice(outcome, Structure()->Results(), Messages(), UserDecimalSeparator());
    if (notice.kind == TComputationNotice::Kind::Error)
    {
        ui::UiServices().Error(this, S(notice.text));
        return;
    }
    if (notice.kind == TComputationNotice::Kind::Information)
        ui::UiServices().Info(this, S(notice.text));
    TAsphaltStructureCls& structure = *Structure();
    // The frost results belong to the results shown, so the check runs before they are shown.
    const TFrostSolutions solutions = WordedRefusals(
        m_services.computeTexts, [&]
        { return CheckAsphaltStructureFrost(structure, Case().Climat, m_services.parameters, m_solver); });
    structure.IsComputed = true;
    ShowResults(structure.Results().FailureModeAtUser);
    for (const std::string& warning :
         {outcome.Warning, FailureModeWarning(structure, Messages(), UserDecimalSeparator())})
        if (!warning.empty())
            ui::UiServices().Warning(this, S(warning));
    m_bbtnOrnierage->setEnabled(IsRuttingAllowed(m_layerTypes, ModifiedBinderShown()));
    m_pbrProgression->setValue(0);
    if (!structure.FrostCheckOk &&
        ui::UiServices().AskYesNoCancel(this, Q(kFrostQuestion)) == platform::Answer::Yes)
    {
        TSolutionGeliviteForm window(this);
        window.SetMessages(FrostSolutionTexts(Messages()));
        window.ApplyMessages();
        window.LoadFrom(solutions);
        window.exec();
    }
}

// ---- the rutting hint ------------------------------------------------------------------------------

bool TMataspForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        ShowRuttingHint(watched, static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::Leave && watched != m_bbtnOrnierage)
        m_lblRheoComment1->hide();
    return TLanguageForm::eventFilter(watched, event);
}

void TMataspForm::ShowRuttingHint(QObject* watched, const QPoint& position)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return;
    // Strictly inside the button's bounds, with a material list showing a modified binder.
    const QPoint onButton = m_bbtnOrnierage->mapFromGlobal(widget->mapToGlobal(position));
    const bool inside = m_bbtnOrnierage->rect().adjusted(1, 1, 0, 0).contains(onButton);
    if (inside && ModifiedBinderShown())
    {
        m_lblRheoComment1->setText(Q(kRuttingDisabledHint));
        m_lblRheoComment1->show();
    }
    else
        m_lblRheoComment1->hide();
}

// ---- reports ----------------------------------------------------------------------------------------

void TMataspForm::mnuRapEleHTMLClick()
{
    WriteReport(TAsphaltReportKind::Elementary);
}

void TMataspForm::mnuRapDetHTMLClick()
{
    WriteReport(TAsphaltReportKind::Detailed);
}

void TMataspForm::WriteReport(TAsphaltReportKind kind)
{
    const std::filesystem::path folder = m_services.application.Root() / "reports";
    const TAsphaltReportRequest request{.reportsFolder = folder,
                                        .parameters = m_services.parameters,
                                        .options = m_services.application.Report(),
                                        .software = RunningSoftware(),
                                        .decimalSeparator = UserDecimalSeparator(),
                                        .factorWordings = ReadFactorWordings(m_services.db)};
    m_lastReport = WriteAsphaltReport(Case(), kind, Messages(), request);
    const TAsphaltReportNames names = AsphaltReportNames(Case(), kind, Messages());
    ShowReport(
        this, names.viewerCaption,
        {folder.string() + "/", names.baseName, "", SuggestedReportName(Case().FileName, names.reportType)},
        ReportViewerTexts(Messages()));
}

void TMataspForm::mnuConfigHTMLReportClick()
{
    TConfigRapHTML window(m_services.application.Report(), this, Case().StructType());
    window.SetMessages(ReportOptionsTexts(Messages()));
    window.ApplyMessages();
    window.exec();
}

// ---- save and load ----------------------------------------------------------------------------------

// A structure refused by the form is not saved: the file would keep the case without its layers. The
// refusal has said what to correct, and the case keeps the structure it had.
void TMataspForm::mnuSauverStructureClick()
{
    TAsphaltStructureCls* structure = Structure();
    structure->IsComplete = false;
    structure->IsComputed = false;
    if (!CopyFormToStructure())
    {
        PutBackStructure();
        return;
    }
    Structure()->IsComplete = true;
    m_kept.Keep(Case());
    m_host.FileSave();
}

// The case left for another is the one the form found or last entered whole, so that a question to save
// it never writes a structure half copied. When no case is opened, the form and its structure stay as the
// engineer left them.
void TMataspForm::mnuChargerStructureClick()
{
    const TCasCls* before = &Case();
    TKeptCaseStructure edited;
    edited.Keep(Case());
    PutBackStructure();
    m_host.FileOpen();
    if (&Case() == before)
    {
        edited.PutBack(Case());
        ShowStructureState();
        return;
    }
    FormActivate();
}

bool TMataspForm::PutBackStructure()
{
    if (!m_kept.PutBack(Case()))
        return false;
    ShowStructureState();
    return true;
}

void TMataspForm::ShowStructureState()
{
    if (const TAsphaltStructureCls* structure = Structure())
        m_host.ShowStructureRows(
            StructureTypeRow(),
            StructureRow(structure->IsComplete ? TDesignRowState::Complete : TDesignRowState::Incomplete));
}

void TMataspForm::done(int result)
{
    ui::Guarded(this, [this] { PutBackStructure(); });
    TLanguageForm::done(result);
}
