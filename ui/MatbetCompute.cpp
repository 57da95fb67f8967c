// The concrete structure form's commands: compute with its checks and progress, the k and G commands,
// the frost check, the reports, saving and loading the structure.
#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "compute/ComputeConcrete.h"
#include "compute/DesignParameters.h"
#include "editors/CorrectedTrucksDailyNumber.h"
#include "foundation/ApplicationCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberRules.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "foundation/untDimDB.h"
#include "reports/ReportFrame.h"
#include "reports/ui/ShowHTML.h"
#include "ui/Matbet.h"
#include "ui/SolutionGelivite.h"
#include "ui/concrete/ConcreteFormResults.h"
#include "ui/concrete/MatbetText.h"
#include "ui/forms/BoundControls.h"
#include "ui/forms/FormBinding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>

#include <stdexcept>

using namespace matbet;

namespace
{

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

using E = TConcreteFormEntries;
using L = TConcreteLayerEntries;
using C = TConcreteControl;
using K = TTypedKind;

// Each control the readings take, bound once: the entry it is read into, how a refusal names it, its object
// name and, for a number typed by the engineer, how its text is checked and the controls that caption it
// (an optional layer's group is titled by its check box). Reading the form, finding the control a refusal
// names, guarding the typed numbers and wiring the change reactions all walk it.
const TBinding<E, C> kBindings[] = {
    {FlagAt<&E::concrete, &L::byType>(), C::None, "rdnClasseResistanceBeton"},
    {TextAt<&E::concrete, &L::name>(), C::ConcreteClass, "cbxClResistanceBeton"},
    {TextAt<&E::concrete, &L::modulus>(), C::ConcreteModulus, "cbxModuleBeton"},
    {TextAt<&E::concrete, &L::thickness>(), C::ConcreteThickness, "edtHauteurBeton",
     Typed(K::WholeNumber, "gbxBeton", "lblHauteurBeton")},
    {TextAt<&E::jointType>(), C::JointType, "cbxTransfertJoint"},
    {TextAt<&E::asphaltModulus>(), C::AsphaltModulus, "cbxModuleEnrobe"},
    {TextAt<&E::asphaltThickness>(), C::AsphaltThickness, "edtHauteurEnrobe",
     Typed(K::WholeNumber, "chkEnrobe", "lblHauteurEnrobe")},
    {FlagAt<&E::lean, &L::byType>(), C::None, "rdnTypeFondationLiee"},
    {TextAt<&E::lean, &L::name>(), C::LeanType, "cbxTypeBetonMaigre"},
    {TextAt<&E::lean, &L::modulus>(), C::LeanModulus, "cbxModuleFondationLiee"},
    {TextAt<&E::lean, &L::thickness>(), C::LeanThickness, "edtHauteurFondationLiee",
     Typed(K::WholeNumber, "chkFondationLiee", "lblHauteurFondationLiee")},
    {FlagAt<&E::foundation, &L::byType>(), C::None, "rdnTypeFondationNonLiee"},
    {TextAt<&E::foundation, &L::name>(), C::FoundationType, "cbxTypeFondation"},
    {TextAt<&E::foundation, &L::modulus>(), C::FoundationModulus, "cbxModuleFondationNonLiee"},
    {TextAt<&E::foundation, &L::thickness>(), C::FoundationThickness, "edtHauteurFondation",
     Typed(K::WholeNumber, "chkFondationNonLiee", "lblHauteurFondation")},
    {FlagAt<&E::subfoundation, &L::byType>(), C::None, "rdnTypeSousFondation"},
    {TextAt<&E::subfoundation, &L::name>(), C::SubfoundationType, "cbxTypeSsFondation"},
    {TextAt<&E::subfoundation, &L::modulus>(), C::SubfoundationModulus, "cbxModuleSousFondation"},
    {TextAt<&E::subfoundation, &L::thickness>(), C::SubfoundationThickness, "edtHauteurSsFondation",
     Typed(K::WholeNumber, "chkSousFondation", "lblHauteurSsFondation")},
    {TextAt<&E::soilName>(), C::SoilType, "cbxTypeSol"},
    // Computed by the form from the layers below the slab, never typed.
    {TextAt<&E::kWestergaard>(), C::KWestergaard, "edtKWestergaard"},
    {TextAt<&E::pasternakG>(), C::PasternakG, "edtGPasternak", Typed(K::Real, "btnGPasternak")},
    {TextAt<&E::failureProbability>(), C::FailureProbability, "edtFailureProbability",
     Typed(K::Real, "lblFailureProbability")},
    {TextAt<&E::dynamicFactor>(), C::DynamicFactor, "edtFacteurDyn", Typed(K::Real, "lblFacteurDyn")},
    {TextAt<&E::calibration>(), C::Calibration, "edtCoefCalage", Typed(K::Real, "lblCoefCalage")},
};

// The controls the k on top of the foundations is computed from: the unbound layers and the soil.
bool GivesWestergaardK(TConcreteControl control)
{
    switch (control)
    {
        case C::FoundationType:
        case C::FoundationModulus:
        case C::FoundationThickness:
        case C::SubfoundationType:
        case C::SubfoundationModulus:
        case C::SubfoundationThickness:
        case C::SoilType:
            return true;
        default:
            return false;
    }
}

// The progress bar and the period field as the concrete computation reports to them; both repaint at once,
// the computation running on the window's thread.
class TFormProgress final : public IProgressSink, public IStatusSink
{
public:
    TFormProgress(QProgressBar* bar, QLineEdit* period)
        : m_bar(bar)
        , m_period(period)
    {
    }
    void SetMaximum(int maximum) override { m_bar->setMaximum(std::max(maximum, 1)); }
    void Reset() override { Show(0); }
    void Advance() override { Show(m_bar->value() + 1); }
    void Complete() override { Show(m_bar->maximum()); }
    void ShowStatus(const std::string& text) override { m_period->setText(Q(text)); }

private:
    void Show(int value)
    {
        m_bar->setValue(value);
        m_bar->repaint();
    }
    QProgressBar* m_bar;
    QLineEdit* m_period;
};

// The hourglass on the window and on five of its groups while the computation runs; the window stays
// enabled. The progress bar goes back to 0 however the command ends.
class TComputingCursor
{
public:
    TComputingCursor(std::initializer_list<QWidget*> controls, QProgressBar* bar)
        : m_controls(controls)
        , m_bar(bar)
    {
        for (QWidget* control : m_controls)
            control->setCursor(Qt::WaitCursor);
        m_bar->setValue(0);
    }
    ~TComputingCursor()
    {
        for (QWidget* control : m_controls)
            control->unsetCursor();
        m_bar->setValue(0);
    }
    TComputingCursor(const TComputingCursor&) = delete;
    TComputingCursor& operator=(const TComputingCursor&) = delete;

private:
    std::vector<QWidget*> m_controls;
    QProgressBar* m_bar;
};

} // namespace

// ---- reading the controls --------------------------------------------------------------------------------

TConcreteFormEntries TMatbetForm::Entries() const
{
    // A material list gives the stored name of a material it could not select.
    const auto text = [this](const char* name)
    {
        QWidget* control = m_named.at(name);
        if (const auto* list = qobject_cast<const QComboBox*>(control))
            return m_stored.Text(list);
        return S(qobject_cast<const QLineEdit*>(control)->text());
    };
    const auto checked = [this](const char* name)
    { return qobject_cast<const QAbstractButton*>(m_named.at(name))->isChecked(); };
    return ReadBoundEntries<E, C>(kBindings, text, checked);
}

TConcreteFormContext TMatbetForm::Context()
{
    return {*m_materials, m_services.parameters, Messages(), Separator()};
}

QWidget* TMatbetForm::ControlOf(TConcreteControl control) const
{
    const TBinding<E, C>* binding = BindingOf<E, C>(kBindings, control);
    return binding != nullptr ? m_named.at(binding->objectName) : nullptr;
}

void TMatbetForm::ShowBound(TConcreteControl control, const std::string& text)
{
    ShowBoundText(ControlOf(control), Q(text));
}

QComboBox* TMatbetForm::BoundList(TConcreteControl control) const
{
    auto* list = qobject_cast<QComboBox*>(ControlOf(control));
    if (list == nullptr)
        throw std::logic_error("A stored name is selected in a control that is no list.");
    return list;
}

void TMatbetForm::SelectBound(TConcreteControl control, const std::string& name)
{
    QComboBox* list = BoundList(control);
    SelectStored(list, name);
    MaterialHint(list);
}

// Each field the binding table declares a typed number, named by the captions it gives; then the change
// reaction of every control the table holds.
void TMatbetForm::ConnectBoundControls()
{
    const auto named = [this](const char* name) { return m_named.at(name); };
    m_typedNumbers.GuardBound<E, C>(kBindings, named, [this](std::size_t entry) { return Text(entry); });
    ConnectBoundChanges<E, C>(*this, kBindings, named, TTextChange::Changed,
                              [this](const TBinding<E, C>& binding)
                              { ui::Guarded(this, [this, &binding] { BoundControlChanged(binding); }); });
}

// Any change clears the results: a typed number is checked, a material list forgets the name the case
// kept and shows the chosen row's hint, a joint type lists its thermal-gradient models, and a change of
// the layers below the slab gives a new k.
void TMatbetForm::BoundControlChanged(const TBinding<TConcreteFormEntries, TConcreteControl>& binding)
{
    QWidget* control = m_named.at(binding.objectName);
    const bool givesK = GivesWestergaardK(binding.control);
    if (auto* field = qobject_cast<QLineEdit*>(control))
    {
        NumberChanged(field, givesK);
        if (field == m_edtFailureProbability)
            m_lblFinalFailProb->setText(QText(kFinalFailProb) + m_edtFailureProbability->text() +
                                        QText(kPercent));
        return;
    }
    auto* list = qobject_cast<QComboBox*>(control);
    if (list == nullptr)
        return;
    if (list->isEditable())
    {
        ResetResults();
        if (givesK)
            KIfActivated();
        return;
    }
    m_stored.Forget(list);
    if (list == m_cbxTransfertJoint)
        return JointTypeChanged(0, TGradientListing::LoadSelected);
    ResetResults();
    MaterialHint(list);
    if (givesK)
    {
        m_edtKWestergaard->clear();
        KIfActivated();
    }
}

bool TMatbetForm::Apply(const TConcreteReadOutcome& outcome)
{
    const auto picture = [](QLabel* image, const std::optional<TErrorPicture>& state)
    {
        if (!state)
            return;
        image->setVisible(state->shown);
        image->setToolTip(Q(state->hint));
    };
    picture(m_imgUFThicknessError, outcome.foundationPicture);
    picture(m_imgSFThicknessError, outcome.subfoundationPicture);
    if (outcome.ok)
        return true;
    QWidget* control = ControlOf(outcome.control);
    const auto setText = [control](const QString& text)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->isEditable())
            list->setEditText(text);
    };
    if (outcome.emptyControl)
        setText(QString());
    else if (outcome.resetText)
        setText(Q(*outcome.resetText));
    QWidget* focus = control != nullptr && control->isVisible() ? control : nullptr;
    if (outcome.box == TConcreteBox::Error)
        return Refuse(focus, outcome.message);
    // A value the form cannot read is refused like any other entry: never with the icon of a notice.
    if (outcome.box == TConcreteBox::Plain)
        ui::UiServices().Warning(this, Q(outcome.message));
    if (focus != nullptr)
        focus->setFocus();
    return false;
}

bool TMatbetForm::ApplyOrSay(const TConcreteReadOutcome& outcome, std::size_t general)
{
    if (Apply(outcome))
        return true;
    // One box per refusal: the general text only where the reading said nothing of its own (a red picture
    // beside a thickness, or no message at all).
    if (outcome.box == TConcreteBox::None)
        ui::UiServices().Error(this, QText(general));
    return false;
}

// The four readings of the compute and save commands, each stopping at its refusal.
bool TMatbetForm::ReadAll(bool withK)
{
    TStructureRigideCls& s = Structure();
    const auto read = [&](auto reading, std::size_t general)
    { return ApplyOrSay(reading(Entries(), s, Context()), general); };
    if (!read(ReadSlabGeometry, kGeometryError) || !read(ReadSlabMaterials, kMechanicalError) ||
        !read(ReadFoundationThicknesses, kGeometryError) || !read(ReadFoundationMaterials, kMechanicalError))
        return false;
    if (!withK)
        return true;
    lblKWestergaardClick();
    return read(ReadWestergaardK, kGeometryError);
}

// ---- compute ---------------------------------------------------------------------------------------------

void TMatbetForm::btnCalculClick()
{
    ui::Guarded(
        this,
        [this]
        {
            TCasCls& c = Case();
            const bool noTraffic = c.Trafic.HistoType == 0;
            if (noTraffic)
                ui::UiServices().Error(this, QText(kNoTraffic));
            if (!c.Climat.IsSet)
                ui::UiServices().Error(this, QText(kNoClimate));
            if (noTraffic || !c.Climat.IsSet || c.StructType() == TStructureKind::None)
                return;
            ResetResults();
            TComputingCursor cursor(
                {this, m_gbxSurlargeur, m_gbxSol, m_gbxFondationNonLiee, m_gbxBeton, m_gbxSousFondation},
                m_progressBar1);
            if (!ReadAll(true))
                return;
            TStructureRigideCls& s = Structure();
            if (c.GradientThermique.IsUsed && s.AsphaltThickness > 0 && s.LeafConcreteThickness == 0 &&
                s.FoundationThickness == 0 && s.SubfoundationThickness == 0)
                return ui::UiServices().Error(this, QText(kUnrealistic));
            s.IsComplete = 1;
            m_kept.Keep(c);
            m_host.ShowStructureRows(
                std::nullopt, {.valueSentence = MatbetSentence(kRigide), .state = TDesignRowState::Complete});
            ArrangeBoundLayers(s);
            const std::optional<TChosenAdherenceModel> model = m_adherenceModels->Chosen();
            // A model the case keeps that no database holds any more is named on the line above.
            if (!model)
                return ui::UiServices().Error(
                    this, Q(NamedSentence(m_stored.Text(m_cbxAdhModel), Text(kNoAdherenceModel))));
            if (LoadAdherenceModel(model->id, model->name, *m_materials, c.Adherence) != 0)
                return ui::UiServices().Error(this, QText(kAdherenceUnreadable));

            TFormProgress progress(m_progressBar1, m_edtNbrPeriode);
            TComputeConcreteCls computation(m_services.parameters);
            computation.SetTexts(m_services.computeTexts);
            const TComputeTexts& texts = m_services.computeTexts;
            // The scatter of the slab's life gives the failure figures of the design.
            const double sigma =
                WordedRefusals(texts, [&] { return DesignParameter(m_services.parameters, 111); });
            const TConcreteDesignOutcome outcome =
                WordedRefusals(texts,
                               [&] {
                                   return computation.Compute({s, c.Trafic, c.GradientThermique, c.Adherence},
                                                              progress, progress);
                               });
            const bool determined = StoreConcreteFailureFigures(
                s, ConcreteFailureFigures(s.Results(), c.Trafic, s.UserFailureProbability, sigma));
            // Without a median life there is nothing to report: the structure stays not computed.
            s.IsComputed = determined ? 1 : 0;
            WordedRefusals(texts, [&] { CheckConcreteFrost(s, c.Climat, m_services.parameters); });
            ShowResults(outcome.overWidthFound);
            // A slab that cannot carry one truck would otherwise read as a life of 0 years without a
            // word.
            if (!outcome.shortLifeText.empty())
                ui::UiServices().Warning(this, Q(outcome.shortLifeText));
            RunFrostCheck();
            m_kept.Keep(c);
        });
}

void TMatbetForm::RunFrostCheck()
{
    TStructureRigideCls& s = Structure();
    const TConcreteFrost frost = WordedRefusals(
        m_services.computeTexts, [&] { return CheckConcreteFrost(s, Case().Climat, m_services.parameters); });
    m_lblFrostComment->setText(Q(FrostComment(s, Case().Climat, Messages(), Separator())));
    if (frost.resists)
        return;
    if (ui::UiServices().AskYesNoCancel(this, QText(kNotFrostResistant)) != platform::Answer::Yes)
        return;
    TSolutionGeliviteForm window(this);
    window.SetMessages(FrostWindowTexts(Messages()));
    window.ApplyMessages();
    window.LoadFrom(frost.solutions);
    window.exec();
}

// ---- k and G -------------------------------------------------------------------------------------------

void TMatbetForm::lblKWestergaardClick()
{
    ui::Guarded(this,
                [this]
                {
                    m_edtKWestergaard->clear();
                    TStructureRigideCls& s = Structure();
                    const auto fails = [this](std::size_t hint)
                    {
                        m_imgKWestergaardError->setToolTip(QText(hint));
                        m_imgKWestergaardError->show();
                    };
                    if (!Apply(ReadFoundationThicknesses(Entries(), s, Context())))
                        return fails(kGeometryError);
                    m_imgKWestergaardError->hide();
                    if (!Apply(ReadFoundationMaterials(Entries(), s, Context())))
                        return fails(kMechanicalError);
                    m_imgKWestergaardError->hide();
                    s.ComputeWestergaardK();
                    m_edtKWestergaard->setText(Q(FormatFixed(s.WestergaardK, 3, Separator())));
                });
}

void TMatbetForm::btnGPasternakClick()
{
    ui::Guarded(this,
                [this]
                {
                    TStructureRigideCls& s = Structure();
                    if (m_edtKWestergaard->text().isEmpty())
                    {
                        if (!ApplyOrSay(ReadFoundationThicknesses(Entries(), s, Context()), kGeometryError) ||
                            !ApplyOrSay(ReadFoundationMaterials(Entries(), s, Context()), kMechanicalError))
                            return;
                        s.ComputeWestergaardK();
                        m_edtKWestergaard->setText(Q(FormatFixed(s.WestergaardK, 3, Separator())));
                    }
                    // G follows the soil's own k, not the k on top of the foundations.
                    const double shearToReaction =
                        WordedRefusals(m_services.computeTexts,
                                       [this] { return DesignParameter(m_services.parameters, 12); });
                    m_edtGPasternak->setText(Q(FormatFixed(shearToReaction * s.GroundK, 2, Separator())));
                });
}

// ---- reports, save, load ---------------------------------------------------------------------------------

void TMatbetForm::WriteReport(TRigidReportKind kind)
{
    const std::filesystem::path folder = m_services.application.Root() / "reports";
    m_lastReport = WriteConcreteReport(Case(), kind, Messages(), folder, m_services.application.Report(),
                                       RunningSoftware(), Separator(), ReadFactorWordings(m_services.db));
    const TConcreteReportNames names = ConcreteReportNames(Case().ReinforceType, kind, Messages());
    ShowReport(
        this, names.viewerCaption,
        {folder.string() + "/", names.baseName, "", SuggestedReportName(Case().FileName, names.reportType)},
        ReportViewerTexts(Messages()));
}

void TMatbetForm::mnuRapEleHTMLClick()
{
    ui::Guarded(this, [this] { WriteReport(TRigidReportKind::Elementary); });
}

void TMatbetForm::mnuRapDetHTMLClick()
{
    ui::Guarded(this, [this] { WriteReport(TRigidReportKind::Detailed); });
}

void TMatbetForm::mnuSauverStructureClick()
{
    ui::Guarded(this,
                [this]
                {
                    TStructureRigideCls& s = Structure();
                    s.IsComplete = 0;
                    // A refused structure is not saved, and the case keeps the structure it had.
                    if (!ReadAll(false))
                    {
                        PutBackStructure();
                        return;
                    }
                    s.IsComplete = 1;
                    m_kept.Keep(Case());
                    m_host.FileSave();
                });
}

// The case left for another is the one the form found or last entered whole, so that a question to save
// it never writes a structure half read. When no case is opened, the form and its structure stay as the
// engineer left them.
void TMatbetForm::mnuChargerStructureClick()
{
    ui::Guarded(this,
                [this]
                {
                    const TCasCls* before = &Case();
                    TKeptCaseStructure edited;
                    edited.Keep(Case());
                    PutBackStructure();
                    m_host.FileOpen();
                    if (&Case() == before)
                    {
                        edited.PutBack(Case());
                        return ShowStructureState();
                    }
                    m_isActivated = false;
                    FormActivate();
                });
}

bool TMatbetForm::PutBackStructure()
{
    if (!m_kept.PutBack(Case()))
        return false;
    ShowStructureState();
    return true;
}

void TMatbetForm::ShowStructureState()
{
    const bool complete = Structure().IsComplete != 0;
    m_host.ShowStructureRows(std::nullopt,
                             {.valueSentence = MatbetSentence(complete ? kRigide : kRigideRow),
                              .state = complete ? TDesignRowState::Complete : TDesignRowState::Incomplete});
}

void TMatbetForm::done(int result)
{
    ui::Guarded(this, [this] { PutBackStructure(); });
    TLanguageForm::done(result);
}
