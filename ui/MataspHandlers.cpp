// The asphalt structure form's input handlers: the surface-layer block built from the layer types, the
// known-moduli switches, the checks of typed numbers, the foundation and soil choices, the reinforcement
// kind, the surfacing choice and the adherence model editor.
#include "casemodel/untGradientThermique.h"
#include "casemodel/untParametres.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/UpDown.h"
#include "foundation/untDimDB.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/GradientChooser.h"
#include "ui/Matasp.h"
#include "ui/asphalt/AsphaltFormLimits.h"
#include "ui/asphalt/AsphaltFormResults.h"
#include "ui/asphalt/AsphaltListHints.h"
#include "ui/forms/BoundControls.h"
#include "ui/forms/FormBinding.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace
{

// What a material list's item carries: the row's identifier, its material code and whether its binder is
// modified.
constexpr int kIdRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kModifiedBinderRole = Qt::UserRole + 2;

QString S(const std::string& text)
{
    return QString::fromStdString(text);
}

using E = TAsphaltFormEntries;
using B = TBaseEntries;
using C = TAsphaltControl;
using K = TTypedKind;

constexpr TRadioValue<TSoilEntry> kSoilRadios[] = {{"rdnTypeSol", TSoilEntry::ByType},
                                                   {"rdnCBRSol", TSoilEntry::ByCbr},
                                                   {"rdnModuleSol", TSoilEntry::ByModulus}};

// Each control the form reads, once: the entry it fills, the control a refusal of the rules names, and for
// a number typed by the engineer how its text is checked and the controls that caption it. The surface
// rows run from the wearing course; a row's list gives both the chosen item's Id and its text (the name
// kept in the case when it holds none). Several layers may carry the same material caption ("Enr. Bit."):
// a row's refusal names its place too.
const TBinding<E, C> kBindings[] = {
    // Counted by the surfacing choice, not typed: a refusal of the count focuses no control.
    {TextAt<&E::layerCount>(), C::None, "cbxNbrCouchesEnrobe"},
    {TextAtRow<0, &E::thickness>(), C::Thickness1, "edtCoucheUsure",
     Typed(K::Integer, "lblCoucheUsure", "lblTitreHauteurEnrobe").At(kWearingCourseRow)},
    {TextAtRow<1, &E::thickness>(), C::Thickness2, "edtSousCouche1",
     Typed(K::Integer, "lblSousCouche1", "lblTitreHauteurEnrobe").At(kWearingCourseRow + 1)},
    {TextAtRow<2, &E::thickness>(), C::Thickness3, "edtSousCouche2",
     Typed(K::Integer, "lblSousCouche2", "lblTitreHauteurEnrobe").At(kWearingCourseRow + 2)},
    {TextAtRow<3, &E::thickness>(), C::Thickness4, "edtSousCouche3",
     Typed(K::Integer, "lblSousCouche3", "lblTitreHauteurEnrobe").At(kWearingCourseRow + 3)},
    {ItemAtRow<0, &E::materialId, &E::materialName>(), C::Material1, "cbxCoucheUsure"},
    {ItemAtRow<1, &E::materialId, &E::materialName>(), C::Material2, "cbxSousCouche1"},
    {ItemAtRow<2, &E::materialId, &E::materialName>(), C::Material3, "cbxSousCouche2"},
    {ItemAtRow<3, &E::materialId, &E::materialName>(), C::Material4, "cbxSousCouche3"},
    {TextAt<&E::reinforceModulus>(), C::ReinforceModulus, "cbxModuleEnr"},
    {TextAt<&E::reinforceTemperature>(), C::ReinforceTemperature, "edtTempEnr"},
    {TextAt<&E::jointTransfer>(), C::JointTransfer, "cbxJointTransfer"},
    {FlagAt<&E::boundFoundation, &B::byType>(), C::None, "rdnTypeFondationLiee"},
    {TextAt<&E::boundFoundation, &B::name>(), C::BoundFoundationMaterial, "cbxFondationLiee"},
    {TextAt<&E::boundFoundation, &B::modulus>(), C::BoundFoundationModulus, "cbxModuleFondationLiee"},
    {TextAt<&E::boundFoundation, &B::thickness>(), C::BoundFoundationThickness, "edtFondationLiee",
     Typed(K::Integer, "gbxFondationLiee", "lblHauteurFondationLiee")},
    {FlagAt<&E::unboundFoundation, &B::byType>(), C::None, "rdnTypeFondationNonLiee"},
    {TextAt<&E::unboundFoundation, &B::name>(), C::UnboundFoundationMaterial, "cbxFondationNonLiee"},
    {TextAt<&E::unboundFoundation, &B::modulus>(), C::UnboundFoundationModulus, "cbxModuleFondationNonLiee"},
    {TextAt<&E::unboundFoundation, &B::thickness>(), C::UnboundFoundationThickness, "edtFondationNonLiee",
     Typed(K::Integer, "gbxFondationNonLiee", "lblHauteurFondationNonLiee")},
    {FlagAt<&E::subfoundation, &B::byType>(), C::None, "rdnTypeSousFondation"},
    {TextAt<&E::subfoundation, &B::name>(), C::SubfoundationMaterial, "cbxSousFondation"},
    {TextAt<&E::subfoundation, &B::modulus>(), C::SubfoundationModulus, "cbxModuleSousFondation"},
    {TextAt<&E::subfoundation, &B::thickness>(), C::SubfoundationThickness, "edtSousFondation",
     Typed(K::Integer, "gbxSousFondation", "lblHauteurSousFondation")},
    {ChoiceAt<&E::soil, kSoilRadios>(), C::None, "rdnTypeSol"},
    {TextAt<&E::soilName>(), C::SoilMaterial, "cbxTypeSol"},
    {TextAt<&E::soilCbr>(), C::SoilCbr, "edtCBRSol", Typed(K::Integer, "gbxSol", "rdnCBRSol")},
    {TextAt<&E::soilModulus>(), C::SoilModulus, "cbxModuleSol"},
    {TextAt<&E::anisotropy>(), C::Anisotropy, "edtAnisotropie", Typed(K::Real, "gbxSol", "lblAnisotropie")},
    {IndexAt<&E::timesPeriod>(), C::None, "cbxTimesPeriod"},
    {TextAt<&E::failureProbability>(), C::FailureProbability, "edtFailureProbability",
     Typed(K::Real, "lblFailureProbability")},
};

// The text naming a strengthening kind; none for a new design or a Westergaard strengthening. The texts of
// the kinds from an overlay on concrete to an inlay without an existing layer follow their order.
std::optional<std::size_t> ReinforceKindText(TReinforceKind kind)
{
    using K = TReinforceKind;
    switch (kind)
    {
        case K::OverlayOnConcrete:
        case K::OverlayOnAsphalt:
        case K::InlayOnConcrete:
        case K::InlayOnAsphalt:
        case K::InlayWithoutExistingLayer:
            return kOverlayOnConcrete +
                   static_cast<std::size_t>(static_cast<int>(kind) - static_cast<int>(K::OverlayOnConcrete));
        case K::OverlayOnKnownModuliAsphalt:
            return kOverlayOnKnownModuli;
        case K::InlayOnKnownModuliAsphalt:
            return kInlayOnKnownModuli;
        default:
            return std::nullopt;
    }
}

void AddItem(QComboBox* list, const std::string& name, std::int32_t id, int code, bool modifiedBinder)
{
    list->addItem(S((modifiedBinder ? "(*)" : "") + name));
    const int index = list->count() - 1;
    list->setItemData(index, id, kIdRole);
    list->setItemData(index, code, kCodeRole);
    list->setItemData(index, modifiedBinder, kModifiedBinderRole);
}

} // namespace

void TMataspForm::ConnectHandlers()
{
    GuardTypedNumbers();
    const auto guarded = [this](auto handler) { return [this, handler] { ui::Guarded(this, handler); }; };
    connect(m_bbtnCalcul, &QPushButton::clicked, this, guarded([this] { bbtnCalculClick(); }));
    connect(m_bbtnSortie, &QPushButton::clicked, this, guarded([this] { close(); }));
    connect(m_bbtnOrnierage, &QPushButton::clicked, this, guarded([this] { bbtnOrnierageClick(); }));
    connect(m_btnSurfaceLayerChoice, &QPushButton::clicked, this,
            guarded([this] { btnSurfaceLayerChoiceClick(); }));
    connect(m_btnFrictionModels, &QPushButton::clicked, this, guarded([this] { btnFrictionModelsClick(); }));
    connect(m_mnuSauverStructure, &QAction::triggered, this, guarded([this] { mnuSauverStructureClick(); }));
    connect(m_mnuChargerStructure, &QAction::triggered, this,
            guarded([this] { mnuChargerStructureClick(); }));
    connect(m_mnuConfigHTMLReport, &QAction::triggered, this,
            guarded([this] { mnuConfigHTMLReportClick(); }));
    connect(m_mnuRapEleHTML, &QAction::triggered, this, guarded([this] { mnuRapEleHTMLClick(); }));
    connect(m_mnuRapDetHTML, &QAction::triggered, this, guarded([this] { mnuRapDetHTMLClick(); }));
    ConnectBoundChanges<E, C>(
        *this, kBindings, [this](const char* name) { return BoundControl(name); }, TTextChange::Edited,
        [this](const TBinding<E, C>& binding)
        { ui::Guarded(this, [this, &binding] { BoundControlChanged(binding); }); });
    for (std::size_t r = 0; r < m_rows.size(); ++r)
    {
        TLayerRow& row = m_rows[r];
        connect(row.knownModuli, &QCheckBox::clicked, this,
                guarded([this, r] { KnownModuliClick(static_cast<int>(r)); }));
        row.upDown->OnStep([this] { InvalidateResults(); });
    }
    for (TBaseControls* b : {&m_bound, &m_unbound, &m_sub})
    {
        b->upDown->OnStep([this] { InvalidateResults(); });
        for (QRadioButton* radio : {b->byType, b->byModulus})
            connect(radio, &QRadioButton::clicked, this,
                    guarded(
                        [this, b]
                        {
                            InvalidateResults();
                            ShowBaseEntry(*b);
                        }));
    }
    connect(m_bound.present, &QCheckBox::clicked, this, guarded([this] { chkFondationLieeClick(); }));
    connect(m_unbound.present, &QCheckBox::clicked, this,
            guarded([this] { OptionalBaseClick(m_unbound, 126); }));
    connect(m_sub.present, &QCheckBox::clicked, this, guarded([this] { OptionalBaseClick(m_sub, 130); }));
    for (QRadioButton* radio : {m_rdnTypeSol, m_rdnCBRSol, m_rdnModuleSol})
        connect(radio, &QRadioButton::clicked, this,
                guarded(
                    [this]
                    {
                        InvalidateResults();
                        SoilModeClick();
                    }));
    connect(m_cbxFrictionModels, qOverload<int>(&QComboBox::activated), this,
            guarded(
                [this]
                {
                    m_stored.Forget(m_cbxFrictionModels);
                    InvalidateResults();
                }));
    connect(m_ckxGTH, &QCheckBox::clicked, this, guarded([this] { ckxGTHClick(); }));
    connect(m_cbxGTModels, qOverload<int>(&QComboBox::activated), this,
            guarded([this] { cbxGTModelsClick(); }));
    connect(m_btnChooseGTType, &QPushButton::clicked, this, guarded([this] { btnChooseGTTypeClick(); }));
    connect(m_rdnOverlay, &QRadioButton::clicked, this, guarded([this] { rdnOverlayClick(); }));
    connect(m_rdnInlay, &QRadioButton::clicked, this, guarded([this] { rdnInlayClick(); }));
}

// ---- results and the overview ---------------------------------------------------------------------------

TDesignRowContent TMataspForm::StructureRow(TDesignRowState state)
{
    return {.valueSentence = MataspSentence(IsSemiRigid() ? kSemiRigidName : kFlexibleName), .state = state};
}

std::optional<TDesignRowContent> TMataspForm::StructureTypeRow()
{
    const TReinforceKind kind = Case().ReinforceType;
    const auto row = [](std::size_t value, std::size_t detail)
    {
        return TDesignRowContent{.valueSentence = MataspSentence(value),
                                 .detailSentence = detail == 0 ? 0 : MataspSentence(detail),
                                 .state = TDesignRowState::Complete};
    };
    if (kind == TReinforceKind::NewPavement)
        return row(kNewDesign, 0);
    if (const std::optional<std::size_t> kindText = ReinforceKindText(kind))
        return row(kReinforcement, *kindText);
    return std::nullopt;
}

void TMataspForm::InvalidateResults(bool activationCopy)
{
    if (m_isActivated && !activationCopy)
    {
        if (TAsphaltStructureCls* structure = Structure())
        {
            structure->IsComplete = false;
            structure->IsComputed = false;
        }
        m_host.ShowStructureRows(StructureTypeRow(), StructureRow(TDesignRowState::Incomplete));
    }
    for (QLineEdit* field :
         {m_edtNbrPoidsLourds, m_edtFinalFailProbHVCount, m_edtProbRupt, m_edtFinalFailProbYearCount})
        field->clear();
    m_lblSGFailureComment->clear();
    m_lblFrostComment->clear();
    m_mnuRapHTML->setEnabled(false);
    m_bbtnOrnierage->setEnabled(false);
}

// ---- the surface-layer block ------------------------------------------------------------------------------

bool TMataspForm::HasExistingLayer()
{
    switch (Case().ReinforceType)
    {
        case TReinforceKind::OverlayOnConcrete:
        case TReinforceKind::OverlayOnAsphalt:
        case TReinforceKind::InlayOnConcrete:
        case TReinforceKind::InlayOnAsphalt:
        case TReinforceKind::OverlayOnKnownModuliAsphalt:
        case TReinforceKind::InlayOnKnownModuliAsphalt:
            return true;
        default:
            return false;
    }
}

void TMataspForm::cbxNbrCouchesEnrobeChange()
{
    InvalidateResults();
    const bool existing = HasExistingLayer();
    for (TLayerRow& row : m_rows)
        row.knownModuli->hide();
    int n = 0;
    if (!m_hasLayerSelection)
    {
        for (std::size_t r = 0; r < m_rows.size(); ++r)
            m_rows[r].label->setText(Q(kWearingCourseRow + r));
        m_lblTitreTypeEnrobe->hide();
        m_lblTitreHauteurEnrobe->hide();
        m_gbxConcrete->hide();
    }
    else
    {
        n = ApplyLayerTypes();
        for (int i = 0; i < n; ++i)
        {
            const TSurfaceLayerMaterial material = m_layerTypes.GetItem(i).Material();
            TLayerRow& row = m_rows.at(static_cast<std::size_t>(n - 1 - i));
            row.label->setText(Q(IsConcreteMaterial(material) ? kConcreteRowLabel
                                 : HasKnownModuli(material)   ? kKnownModuliRowLabel
                                                              : kAsphaltRowLabel));
            row.knownModuli->setVisible(OffersKnownModuliChoice(material));
        }
        m_gbxConcrete->setVisible(m_layerTypes.HasConcreteLayer());
        if (m_layerTypes.HasConcreteLayer())
        {
            m_ckxGTH->setChecked(Case().GradientThermique.IsUsed);
            ckxGTHClick();
        }
        else
            Case().GradientThermique.Clear();
        m_lblTitreTypeEnrobe->setVisible(!(n == 1 && existing));
        m_lblTitreHauteurEnrobe->show();
    }
    for (int r = 0; r < 4; ++r)
    {
        TLayerRow& row = m_rows.at(static_cast<std::size_t>(r));
        const bool shown = r < n;
        const bool existingRow = existing && r == n - 1;
        row.label->setVisible(shown);
        row.thickness->setVisible(shown);
        row.upDown->setVisible(shown);
        row.type->setVisible(shown && !existingRow);
        if (!shown)
            row.knownModuli->hide();
    }
    // The existing layer's modulus (and, for asphalt, its measurement temperature) in the deepest row.
    auto* grid = static_cast<QGridLayout*>(m_gbxEnrobe->layout());
    if (existing && n > 0)
    {
        grid->addWidget(m_existingLayer, n + 1, 1);
        const TSurfaceLayerMaterial material = m_layerTypes.GetItem(0).Material();
        const bool asphalt = IsExistingMaterial(material) && !IsConcreteMaterial(material);
        m_lblTempEnr->setVisible(asphalt);
        m_edtTempEnr->setVisible(asphalt);
        m_existingLayer->show();
    }
    else
        m_existingLayer->hide();
    bool anyKnownModuli = false;
    for (const TLayerRow& row : m_rows)
        anyKnownModuli = anyKnownModuli || !row.knownModuli->isHidden();
    m_lblHMAsphaltCheckBoxes->setVisible(anyKnownModuli);
    m_lblHMAsphaltComment->setVisible(anyKnownModuli);
}

int TMataspForm::ApplyLayerTypes()
{
    const int n = std::min(m_layerTypes.Count(), static_cast<int>(m_rows.size()));
    for (int i = 0; i < n; ++i)
        ConfigureSurfaceLayer(m_rows.at(static_cast<std::size_t>(n - 1 - i)),
                              m_layerTypes.GetItem(i).Material());
    return n;
}

void TMataspForm::FillTypeList(QComboBox* list, TSurfaceLayerMaterial material)
{
    list->clear();
    m_stored.Forget(list);
    const int code = static_cast<int>(material);
    using M = TSurfaceLayerMaterial;
    switch (material)
    {
        case M::CatalogueWearingCourse:
            for (const auto& row : m_tables.wearingCourses)
                AddItem(list, row.Nom, row.Id, code, row.RheoData);
            break;
        case M::CatalogueLowerLayer:
            for (const auto& row : m_tables.lowerLayers)
                AddItem(list, row.Nom, row.Id, code, row.RheoData);
            break;
        case M::NewConcrete:
            for (const auto& row : m_tables.concretes)
                AddItem(list, row.Nom, row.Id, code, false);
            break;
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
            for (const auto& mix : material == M::KnownModuliWearingCourse
                                       ? m_tables.knownModuliWearingCourses
                                       : m_tables.knownModuliLowerLayers)
                AddItem(list, mix.Name, mix.Id, code, false);
            break;
        default:
            break;
    }
}

void TMataspForm::ConfigureSurfaceLayer(TLayerRow& row, TSurfaceLayerMaterial material)
{
    try
    {
        if (IsListedMaterial(material))
            FillTypeList(row.type, material);
        const std::optional<TLimitParameters> numbers = SurfaceLayerLimitParameters(material);
        if (!numbers)
            return;
        const TUpDownLimits limits = ReadUpDownLimits(m_services.parameters, *numbers, Messages());
        if (IsListedMaterial(material) && row.type->count() > 0)
        {
            row.type->setCurrentIndex(0);
            UpdateListHint(row.type);
        }
        row.upDown->SetLimits(limits.minimum, limits.maximum);
        row.upDown->SetPosition(limits.position);
        row.upDown->SetIncrement(limits.increment);
        row.knownModuli->setChecked(HasKnownModuli(material));
    }
    catch (const platform::StratovaError& error)
    {
        ui::UiServices().Error(this, QString::fromUtf8(error.what()));
    }
}

void TMataspForm::UpdateListHint(QComboBox* list)
{
    const TAsphaltListHints hints(m_tables, m_services.db, m_services.parameters, Messages(),
                                  UserDecimalSeparator());
    const std::string name = list->currentText().toStdString();
    std::string hint;
    if (list == m_bound.type)
        hint = hints.BoundFoundation(name);
    else if (list == m_unbound.type)
        hint = hints.UnboundFoundation(name);
    else if (list == m_sub.type)
        hint = hints.Subfoundation(name);
    else if (list == m_cbxTypeSol)
        hint = hints.Soil(name);
    else if (list == m_cbxJointTransfer)
        hint = hints.JointType(name);
    else if (list == m_bound.modulus)
        hint = hints.BoundFoundationByModulus();
    else if (list == m_unbound.modulus)
        hint = hints.UnboundFoundationByModulus();
    else if (list == m_sub.modulus)
        hint = hints.SubfoundationByModulus();
    else if (list->currentIndex() >= 0)
        hint = hints.SurfaceLayer(list->currentData(kCodeRole).toInt(), list->currentData(kIdRole).toInt());
    list->setToolTip(S(hint).replace(QLatin1Char(kHintBreak), QLatin1Char('\n')));
}

void TMataspForm::KnownModuliClick(int r)
{
    if (!m_isActivated)
        return;
    const int n = m_layerTypes.Count();
    const int index = n - 1 - r;
    if (index < 0 || index >= n)
        return;
    TLayerRow& row = m_rows.at(static_cast<std::size_t>(r));
    const bool checked = row.knownModuli->isChecked();
    // A shown type list is a new layer's; the existing layer to strengthen has none.
    const bool existing = row.type->isHidden();
    const TSurfaceLayerMaterial material = KnownModuliChoice(existing, r == 0, checked);
    m_layerTypes.SetCode(index, static_cast<int>(material));
    if (!existing)
        row.label->setText(Q(checked ? kKnownModuliRowLabel : kAsphaltRowLabel));
    InvalidateResults();
    if (!existing)
        ConfigureSurfaceLayer(row, material);
}

// ---- typed numbers -------------------------------------------------------------------------------------

// Each field the binding table declares a typed number, named by the captions it gives.
void TMataspForm::GuardTypedNumbers()
{
    m_typedNumbers.GuardBound<E, C>(
        kBindings, [this](const char* name) { return BoundControl(name); },
        [this](std::size_t entry) { return T(entry); });
}

TTypedNumberWords TMataspForm::TypedNumberWords() const
{
    return {T(kFormatError), T(kMustBeInteger), T(kMustBeReal)};
}

void TMataspForm::NumberChanged(QLineEdit* field)
{
    InvalidateResults();
    m_typedNumbers.Check(field);
}

// The one reaction of the controls the binding table holds: any change clears the results; a typed number
// is checked, a material list forgets the name the case kept and shows the chosen row's hint, and a
// modulus typed while the case is copied in changes nothing.
void TMataspForm::BoundControlChanged(const TBinding<TAsphaltFormEntries, TAsphaltControl>& binding)
{
    QWidget* control = BoundControl(binding.objectName);
    if (auto* field = qobject_cast<QLineEdit*>(control))
    {
        if (!binding.typed.kind)
            return InvalidateResults();
        NumberChanged(field);
        if (field == m_edtFailureProbability)
            UpdateFailureProbabilityLabel();
        return;
    }
    auto* list = qobject_cast<QComboBox*>(control);
    if (list == nullptr)
        return;
    if (list->isEditable())
    {
        if (m_isActivated)
            InvalidateResults();
        return;
    }
    if (std::holds_alternative<TIndexField<E>>(binding.field))
        return InvalidateResults();
    m_stored.Forget(list);
    InvalidateResults();
    UpdateListHint(list);
}

// ---- foundations and soil --------------------------------------------------------------------------------

void TMataspForm::chkFondationLieeClick()
{
    const bool on = m_bound.present->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_bound.byType), static_cast<QWidget*>(m_bound.byModulus),
                             static_cast<QWidget*>(m_bound.type), static_cast<QWidget*>(m_bound.modulus),
                             static_cast<QWidget*>(m_bound.thicknessLabel),
                             static_cast<QWidget*>(m_bound.thickness), static_cast<QWidget*>(m_bound.upDown)})
        control->setEnabled(on);
    TCasCls& cas = Case();
    const TStructureKind kind = on ? TStructureKind::SemiRigid : TStructureKind::Flexible;
    if ((on && cas.StructType() == TStructureKind::Flexible) ||
        (!on && cas.StructType() == TStructureKind::SemiRigid))
    {
        cas.SetStructureType(kind);
        Structure()->ReinforceType = cas.ReinforceType;
    }
    ApplyAdministratorRights(m_services.administrator);
    InvalidateResults();
}

void TMataspForm::ApplyAdministratorRights(bool administrator)
{
    const bool bound = m_bound.present->isChecked();
    m_bound.byModulus->setEnabled(administrator && bound);
    m_bound.modulus->setEnabled(administrator && bound);
    if (!administrator && m_bound.byModulus->isChecked())
    {
        m_bound.byType->setChecked(true);
        ShowBaseEntry(m_bound);
    }
}

void TMataspForm::OptionalBaseClick(TBaseControls& base, int defaultParameter)
{
    const bool on = base.present->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(base.byType), static_cast<QWidget*>(base.byModulus),
                             static_cast<QWidget*>(base.type), static_cast<QWidget*>(base.modulus),
                             static_cast<QWidget*>(base.thicknessLabel),
                             static_cast<QWidget*>(base.thickness), static_cast<QWidget*>(base.upDown)})
        control->setEnabled(on);
    if (on && base.thickness->text() == QStringLiteral("0"))
        base.thickness->setText(
            QString::number(static_cast<int>(m_services.parameters.GetValue(defaultParameter))));
    if (!on)
        base.thickness->setText(QStringLiteral("0"));
    InvalidateResults();
}

void TMataspForm::ShowBaseEntry(TBaseControls& base)
{
    base.type->setVisible(base.byType->isChecked());
    base.modulus->setVisible(!base.byType->isChecked());
}

void TMataspForm::SoilModeClick()
{
    m_soilByCbr = m_rdnCBRSol->isChecked();
    m_cbxTypeSol->setVisible(m_rdnTypeSol->isChecked());
    m_cbxModuleSol->setVisible(m_rdnModuleSol->isChecked());
    m_edtCBRSol->setVisible(m_soilByCbr);
    m_udnCBRSol->setVisible(m_soilByCbr);
}

// ---- reinforcement and surfacing --------------------------------------------------------------------------

void TMataspForm::SetReinforceCaption(std::size_t prefix, std::size_t kindText)
{
    const std::string caption = ReinforceCaption(T(prefix), T(kindText));
    setWindowTitle(S(caption));
    m_lblTypeStructure->setText(S(StructureLabel(caption)));
}

void TMataspForm::rdnOverlayClick()
{
    if (m_gbxReinforceTypes->isHidden())
        return;
    TCasCls& cas = Case();
    const TReinforceKind kind = cas.ReinforceType;
    if (kind != TReinforceKind::OverlayOnConcrete && kind != TReinforceKind::OverlayOnAsphalt &&
        kind != TReinforceKind::OverlayOnKnownModuliAsphalt)
    {
        ChangeReinforceType(cas, m_services.displayConcrete ? TReinforceKind::OverlayOnConcrete
                                                            : TReinforceKind::OverlayOnAsphalt);
        m_kept.Forget(); // the structure now describes another strengthening
        m_hasLayerSelection = false;
        m_cbxNbrCouchesEnrobe->setCurrentIndex(-1);
        cbxNbrCouchesEnrobeChange();
    }
    const TReinforceKind now = cas.ReinforceType;
    SetReinforceCaption(kRenforcementPrefix, ReinforceKindText(now).value_or(kOverlayOnKnownModuli));
    InvalidateResults();
    m_host.ShowReinforcementChoice(TDesignChoice::Overlay);
}

void TMataspForm::rdnInlayClick()
{
    if (m_gbxReinforceTypes->isHidden())
        return;
    TCasCls& cas = Case();
    const TReinforceKind kind = cas.ReinforceType;
    if (kind != TReinforceKind::InlayOnConcrete && kind != TReinforceKind::InlayOnAsphalt &&
        kind != TReinforceKind::InlayWithoutExistingLayer &&
        kind != TReinforceKind::InlayOnKnownModuliAsphalt)
    {
        ChangeReinforceType(cas, TReinforceKind::InlayOnAsphalt);
        m_kept.Forget();
        m_hasLayerSelection = false;
        m_cbxNbrCouchesEnrobe->setCurrentIndex(-1);
        cbxNbrCouchesEnrobeChange();
    }
    const TReinforceKind now = cas.ReinforceType;
    SetReinforceCaption(kRenforcementPrefix, now == TReinforceKind::InlayOnConcrete  ? kInlayConcrete
                                             : now == TReinforceKind::InlayOnAsphalt ? kInlayAsphalt
                                             : now == TReinforceKind::InlayWithoutExistingLayer
                                                 ? kOverlayOnConcrete + 4
                                                 : kInlayOnKnownModuli);
    InvalidateResults();
    m_host.ShowReinforcementChoice(TDesignChoice::Inlay);
}

void TMataspForm::btnSurfaceLayerChoiceClick()
{
    TLayerTypes chosen;
    chosen.ParseCode(m_layerTypes.Code());
    TCasCls& cas = Case();
    TReinforceKind kind = cas.ReinforceType;
    const TReinforceKind before = kind;
    TChoiceSurfaceFrm window(
        this, m_services.application.LanguageImagesFolder(), m_services.displayConcrete, chosen, kind,
        Structure() != nullptr ? Structure()->MaxSurfaceLayerCount : TAsphaltStructureCls::kMaxSurfaceLayers);
    window.SetMessages(SurfacingChoiceTexts(Messages()));
    window.ApplyMessages();
    const bool accepted = window.exec() == TChoiceSurfaceFrm::kAccepted;
    if (accepted)
    {
        if (kind != cas.ReinforceType)
        {
            ChangeReinforceType(cas, kind);
            m_kept.Forget();
        }
        m_layerTypes = chosen;
        m_hasLayerSelection = m_layerTypes.Count() > 0;
        m_cbxNbrCouchesEnrobe->setCurrentIndex(m_layerTypes.Count() - 1);
        cbxNbrCouchesEnrobeChange();
    }
    const TReinforceKind now = cas.ReinforceType;
    const std::optional<std::size_t> kindText = ReinforceKindText(now);
    if (!kindText)
        return;
    std::size_t prefix = kReinforcement;
    std::optional<std::size_t> label;
    if (accepted && m_layerTypes.Count() > 0)
    {
        const TSurfaceLayerMaterial top = m_layerTypes.GetItem(m_layerTypes.Count() - 1).Material();
        if (IsExistingMaterial(top))
        {
            prefix = kResidualLife;
            label = top == TSurfaceLayerMaterial::ExistingConcrete  ? kLifeConcrete
                    : top == TSurfaceLayerMaterial::ExistingAsphalt ? kLifeAsphalt
                                                                    : kLifeKnownModuli;
        }
    }
    const std::string caption = ReinforceCaption(T(prefix), T(*kindText));
    setWindowTitle(S(caption));
    const bool overlay = now == TReinforceKind::OverlayOnConcrete ||
                         now == TReinforceKind::OverlayOnAsphalt ||
                         now == TReinforceKind::OverlayOnKnownModuliAsphalt;
    if (overlay && now != before)
        m_cbxModuleEnr->setEditText(QString());
    m_lblTypeStructure->setText(label ? Q(*label) : S(StructureLabel(caption)));
}

bool TMataspForm::ModifiedBinderShown()
{
    for (const TLayerRow& row : m_rows)
        if (!row.type->isHidden() && row.type->currentIndex() >= 0 &&
            row.type->currentData(kModifiedBinderRole).toBool())
            return true;
    return false;
}

// ---- the controls into the entries, and a refusal back to its control ------------------------------------

QWidget* TMataspForm::BoundControl(const char* objectName) const
{
    auto* control = findChild<QWidget*>(QString::fromLatin1(objectName));
    if (control == nullptr)
        throw std::logic_error(std::string("The asphalt form has no control ") + objectName + ".");
    return control;
}

TAsphaltFormEntries TMataspForm::ReadEntries()
{
    const auto listOf = [this](const char* name)
    { return qobject_cast<const QComboBox*>(BoundControl(name)); };
    TControlReader read;
    read.text = [this, listOf](const char* name) -> std::string
    {
        if (const auto* edit = qobject_cast<const QLineEdit*>(BoundControl(name)))
            return edit->text().toStdString();
        const QComboBox* list = listOf(name);
        // The count list holds its items from the start: it counts once a surfacing was chosen.
        if (list == nullptr || (list == m_cbxNbrCouchesEnrobe && !m_hasLayerSelection))
            return {};
        return m_stored.Text(list);
    };
    read.checked = [this](const char* name)
    {
        const auto* button = qobject_cast<const QAbstractButton*>(BoundControl(name));
        return button != nullptr && button->isChecked();
    };
    read.index = [listOf](const char* name)
    {
        const QComboBox* list = listOf(name);
        return list != nullptr ? list->currentIndex() : -1;
    };
    read.itemId = [listOf](const char* name) -> std::optional<std::int32_t>
    {
        const QComboBox* list = listOf(name);
        if (list == nullptr || list->currentIndex() < 0)
            return std::nullopt;
        return list->currentData(kIdRole).toInt();
    };
    return ReadBoundEntries<TAsphaltFormEntries, TAsphaltControl>(kBindings, read);
}

QWidget* TMataspForm::ControlOf(TAsphaltControl control)
{
    const auto* binding = BindingOf<TAsphaltFormEntries, TAsphaltControl>(kBindings, control);
    return binding != nullptr ? BoundControl(binding->objectName) : nullptr;
}

// ---- adherence models -------------------------------------------------------------------------------------

void TMataspForm::btnFrictionModelsClick()
{
    if (m_adherenceModels->Edit(this, {m_services.db, m_services.defaultDb, m_services.administrator},
                                AdherenceEditorTexts(Messages())))
        InvalidateResults();
}

// ---- thermal gradient
// ---------------------------------------------------------------------------------------

void TMataspForm::ckxGTHClick()
{
    InvalidateResults();
    const bool used = m_ckxGTH->isChecked();
    m_cbxGTModels->setEnabled(used);
    m_btnChooseGTType->setEnabled(used);
    if (!used)
    {
        m_lblGTHModified->hide();
        return;
    }
    // A model the case uses stays as it is, the values the engineer adjusted in the chooser included;
    // otherwise the list's first model is taken.
    const TGradientThermiqueCls& gradient = Case().GradientThermique;
    const std::optional<int> chosen =
        gradient.IsUsed ? m_stored.Find(GradientModelRows(), gradient.Name) : std::nullopt;
    if (chosen && *chosen < m_cbxGTModels->count())
    {
        m_cbxGTModels->setCurrentIndex(*chosen);
        m_lblGTHModified->setText(gradient.IsModified ? Q(kGradientModified) : QString());
        m_lblGTHModified->setVisible(gradient.IsModified);
        return;
    }
    if (m_cbxGTModels->count() > 0)
        m_cbxGTModels->setCurrentIndex(0);
    cbxGTModelsClick();
}

void TMataspForm::cbxGTModelsClick()
{
    InvalidateResults();
    m_lblGTHModified->hide();
    if (m_cbxGTModels->currentIndex() < 0)
        return;
    std::optional<TGradientThermiqueCls> model;
    try
    {
        model = LoadStoredGradientModel(m_services.db, m_cbxGTModels->currentText().toStdString());
    }
    catch (const std::exception&)
    {
        ui::UiServices().Error(this, Q(kDatabaseReadError));
        return;
    }
    if (!model)
    {
        ui::UiServices().Warning(this, Q(kGradientHeaderError));
        return;
    }
    Case().GradientThermique = std::move(*model);
}

void TMataspForm::btnChooseGTTypeClick()
{
    if (ChooseGradientModel(this, {m_services.application.Root(), m_services.db, m_services.administrator},
                            Case().GradientThermique, GradientChooserTexts(Messages()), Language()))
        ckxGTHClick();
}
