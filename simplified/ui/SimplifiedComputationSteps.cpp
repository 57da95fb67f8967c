// The steps 2 and 3 of the simplified method's window (the milling, the new layers and their rows) and
// the changes of page, with the checks that guard leaving a step.
#include "simplified/ui/SimplifiedComputationCtl.h"

#include "casemodel/pictures/SimplifiedStructureDrawing.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/UpDown.h"
#include "foundation/untDimDB.h"
#include "simplified/LayerSteps.h"
#include "simplified/SimplifiedTexts.h"
#include "simplified/StepValidation.h"
#include "simplified/TechnicalNoteChecks.h"
#include "simplified/ui/ChoiceLists.h"
#include "simplified/ui/SimplifiedComputationText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace simplifiedui;

namespace
{

constexpr const char* kALLayerDesc = "lblALLayerDesc";
constexpr const char* kALMaterialTypes = "cbxALLayerMaterialTypes";
constexpr const char* kALKnownModuli = "ckxALLayerKnownModuli";
constexpr const char* kALProductTypes = "cbxALLayerProductTypes";
constexpr const char* kALThickness = "edtALLayerThickness";
constexpr const char* kALThicknessUpDown = "udnALLayerThickness";
constexpr const char* kALThicknessChoice = "cbxALLayerThickness";

constexpr int kMaterialAsphalt = 0;
constexpr int kExistingPage = 0;
constexpr int kRemovalPage = 1;
constexpr int kAddingPage = 2;

QLabel* NewPicture(QWidget* parent, const char* name)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

} // namespace

QWidget* TSimplifiedComputationFrm::CreateRemovalPage()
{
    m_tstRemovingLayers = new QWidget;
    m_tstRemovingLayers->setObjectName(QStringLiteral("tstRemovingLayers"));
    QWidget* page = m_tstRemovingLayers;
    const auto label = [this, page](const char* name, std::size_t text)
    {
        auto* l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        BindText(l, text);
        return l;
    };
    m_cbxRLNr = NewChoice(page, QStringLiteral("cbxRLNr"), 50);
    auto* last = new QGroupBox(page);
    last->setObjectName(QStringLiteral("rgpRLLastLayer"));
    BindText(last, kSCLastLayer);
    m_rgpRLLastLayer = new QButtonGroup(last);
    auto* items = new QHBoxLayout(last);
    for (int i = 0; i < 2; ++i)
    {
        auto* item = new QRadioButton(last);
        item->setObjectName(QStringLiteral("rgpRLLastLayer%1").arg(i));
        BindText(item, i == 0 ? kSCTotally : kSCPartly);
        m_rgpRLLastLayer->addButton(item, i);
        items->addWidget(item);
    }
    m_lblRLRemainingThicknessDesc = label("lblRLRemainingThicknessDesc", kSCRemainingThickness);
    m_edtRLRemainingThickness = new QLineEdit(page);
    m_edtRLRemainingThickness->setObjectName(QStringLiteral("edtRLRemainingThickness"));
    m_edtRLRemainingThickness->setFixedWidth(60);
    m_imgRLExistingLayers = NewPicture(page, "imgRLExistingLayers");
    m_imgRLRemovingLayers = NewPicture(page, "imgRLRemovingLayers");

    auto* count = new QHBoxLayout;
    count->addWidget(label("lblRLNrDesc", kSCRemovedCount));
    count->addWidget(m_cbxRLNr);
    count->addStretch();
    auto* removal = new QHBoxLayout;
    removal->addWidget(last);
    removal->addSpacing(10);
    removal->addWidget(m_lblRLRemainingThicknessDesc);
    removal->addWidget(m_edtRLRemainingThickness);
    removal->addStretch();
    auto* pictures = new QGridLayout;
    pictures->addWidget(label("lblRLExistingLayersImgDesc", kSCExistingPicture), 0, 0);
    pictures->addWidget(label("lblRLRemovingLayersImgDesc", kSCMilledPicture), 0, 1);
    pictures->addWidget(m_imgRLExistingLayers, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    pictures->addWidget(m_imgRLRemovingLayers, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    pictures->setColumnMinimumWidth(0, 400);
    pictures->setColumnStretch(2, 1);
    auto* content = new QVBoxLayout;
    content->addLayout(pictures);
    content->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(count);
    layout->addLayout(removal);
    layout->addSpacing(10);
    layout->addWidget(ScrollingContent(content, "sbxRLContent"), 1);

    connect(m_cbxRLNr, &QComboBox::activated, this,
            [this] { ui::Guarded(this, [this] { cbxRLNrChange(); }); });
    connect(m_rgpRLLastLayer, &QButtonGroup::idClicked, this,
            [this] { ui::Guarded(this, [this] { rgpRLLastLayerClick(); }); });
    connect(m_edtRLRemainingThickness, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [this] { edtRLRemainingThicknessChange(); }); });
    return page;
}

QWidget* TSimplifiedComputationFrm::CreateAddingPage()
{
    m_tstAddingLayers = new QWidget;
    m_tstAddingLayers->setObjectName(QStringLiteral("tstAddingLayers"));
    QWidget* page = m_tstAddingLayers;
    const auto label = [this, page](const char* name, std::size_t text)
    {
        auto* l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        BindText(l, text);
        return l;
    };
    m_cbxALLayerNr = NewChoice(page, QStringLiteral("cbxALLayerNr"), 50);
    m_btnALAnalyze = new QPushButton(page);
    m_btnALAnalyze->setObjectName(QStringLiteral("btnALAnalyze"));
    BindText(m_btnALAnalyze, kSCAnalyze);
    m_imgALRemovingLayers = NewPicture(page, "imgALRemovingLayers");
    m_imgALFinalStructure = NewPicture(page, "imgALFinalStructure");

    auto* count = new QHBoxLayout;
    count->addWidget(label("lblALLayerNrDesc", kSCNewLayerCount));
    count->addWidget(m_cbxALLayerNr);
    count->addStretch();
    count->addWidget(m_btnALAnalyze);
    m_newRows = new QGridLayout;
    m_newRows->setHorizontalSpacing(10);
    m_newRows->addWidget(label("lblALLayerMaterialTypeDesc", kSCMaterialHeader), 0, 1);
    QLabel* knownModuli = label("lblALLayerKnownModuliDesc", kSCKnownModuliMark);
    knownModuli->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    m_newRows->addWidget(knownModuli, 0, 2);
    m_newRows->addWidget(label("lblALLayerProductTypeDesc", kSCProductHeader), 0, 3);
    m_newRows->addWidget(label("lblALLayerThicknessDesc", kSCThicknessHeader), 0, 4, 1, 3);
    m_newRows->setColumnStretch(7, 1);
    QLabel* rheo = label("lblALRheoComment", kSCModifiedBinderComment);
    QLabel* bitMix = label("lblALLayerBitMixComment", kSCKnownModuliComment);
    bitMix->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    auto* pictures = new QGridLayout;
    pictures->addWidget(label("lblALRemovingLayersImgDesc", kSCMilledPicture2), 0, 0);
    pictures->addWidget(label("lblALFinalStructureImgDesc", kSCFinalPicture), 0, 1);
    pictures->addWidget(m_imgALRemovingLayers, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    pictures->addWidget(m_imgALFinalStructure, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    pictures->setColumnMinimumWidth(0, 400);
    pictures->setColumnStretch(2, 1);
    auto* content = new QVBoxLayout;
    content->addLayout(m_newRows);
    content->addWidget(rheo);
    content->addWidget(bitMix);
    content->addSpacing(10);
    content->addLayout(pictures);
    content->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(count);
    layout->addWidget(ScrollingContent(content, "sbxALContent"), 1);

    connect(m_cbxALLayerNr, &QComboBox::activated, this,
            [this] { ui::Guarded(this, [this] { cbxALLayerNrChange(); }); });
    connect(m_btnALAnalyze, &QPushButton::clicked, this, &TSimplifiedComputationFrm::btnALAnalyzeClick);
    return page;
}

// ---- step 2 -------------------------------------------------------------------------------------------

void TSimplifiedComputationFrm::cbxRLNrChange()
{
    InputChanged();
    // "Partly" needs a layer to mill; with none removed it is not offered.
    const bool partial = PartialRemovalAllowed(RemovedLayerCount());
    m_rgpRLLastLayer->button(1)->setEnabled(partial);
    if (!m_isActivated && partial)
        return;
    if (m_rgpRLLastLayer->checkedId() != 0)
    {
        m_rgpRLLastLayer->button(0)->setChecked(true);
        rgpRLLastLayerClick();
    }
    if (!m_isActivated)
        return;
    DrawMilledStructure();
    RefillNewLayerCount();
}

void TSimplifiedComputationFrm::rgpRLLastLayerClick()
{
    const bool partly = m_rgpRLLastLayer->checkedId() == 1;
    m_lblRLRemainingThicknessDesc->setEnabled(partly);
    m_edtRLRemainingThickness->setEnabled(partly);
    if (!partly)
        m_edtRLRemainingThickness->setText(QStringLiteral("0"));
    if (!m_isActivated)
        return;
    InputChanged();
    RefillNewLayerCount();
}

void TSimplifiedComputationFrm::edtRLRemainingThicknessChange()
{
    if (!m_isActivated)
        return;
    InputChanged();
    DrawMilledStructure();
}

void TSimplifiedComputationFrm::RefillNewLayerCount()
{
    FillNumbers(
        m_cbxALLayerNr, 0,
        NewLayerCountMaximum(ExistingLayerCount(), RemovedLayerCount(), m_rgpRLLastLayer->checkedId()));
    Select(m_cbxALLayerNr, 0);
    cbxALLayerNrChange();
}

// ---- step 3 -------------------------------------------------------------------------------------------

void TSimplifiedComputationFrm::cbxALLayerNrChange()
{
    InputChanged();
    const int count = NewLayerCount();
    const std::vector<TNewRowEntries> entered =
        m_isActivated ? NewRowEntries() : std::vector<TNewRowEntries>();
    FreeRows(m_tstAddingLayers, {kALLayerDesc, kALMaterialTypes, kALKnownModuli, kALProductTypes,
                                 kALThickness, kALThicknessUpDown, kALThicknessChoice});
    if (m_isActivated)
    {
        m_case.NewLayers.Clear();
        for (int row = 1; row <= count; ++row)
            m_case.NewLayers.Add(EmptyNewLayer(row));
    }
    BuildNewRows(count);
    if (!m_isActivated)
        return;
    TMaterialTypeArray types;
    m_case.DefaultMaterialTypes(count, types);
    ApplyNewLayerTypes(types);
    KeepNewRowEntries(entered);
    DrawResultStructure();
}

std::vector<TSimplifiedComputationFrm::TNewRowEntries> TSimplifiedComputationFrm::NewRowEntries() const
{
    std::vector<TNewRowEntries> entries;
    const auto control = [this](const char* prefix, int row)
    { return m_tstAddingLayers->findChild<QWidget*>(RowName(prefix, row)); };
    for (int row = 1;; ++row)
    {
        const auto* material = qobject_cast<QComboBox*>(control(kALMaterialTypes, row));
        const auto* knownModuli = qobject_cast<QCheckBox*>(control(kALKnownModuli, row));
        const auto* product = qobject_cast<QComboBox*>(control(kALProductTypes, row));
        const auto* thickness = qobject_cast<QLineEdit*>(control(kALThickness, row));
        if (material == nullptr || knownModuli == nullptr || product == nullptr || thickness == nullptr)
            return entries;
        entries.push_back(
            {material->currentIndex(), knownModuli->isChecked(), product->currentText(), thickness->text()});
    }
}

void TSimplifiedComputationFrm::KeepNewRowEntries(const std::vector<TNewRowEntries>& entries)
{
    std::vector<bool> taken(entries.size(), false);
    for (int row = 1; row <= NewLayerCount(); ++row)
    {
        const int material = RowControl<QComboBox>(m_tstAddingLayers, kALMaterialTypes, row)->currentIndex();
        std::size_t k = 0;
        while (k < entries.size() && (taken[k] || entries[k].material != material))
            ++k;
        if (k == entries.size())
            continue;
        taken[k] = true;
        const TNewRowEntries& entry = entries[k];
        if (material == kMaterialAsphalt && entry.knownModuli)
        {
            RowControl<QCheckBox>(m_tstAddingLayers, kALKnownModuli, row)->setChecked(true);
            ckxALLayerKnownModuliClick(row);
        }
        auto* product = RowControl<QComboBox>(m_tstAddingLayers, kALProductTypes, row);
        if (const int item = product->findText(entry.product); item >= 0 && item != product->currentIndex())
        {
            product->setCurrentIndex(item);
            cbxALLayerProductTypeChange(row);
        }
        // A thickness that did not read as a whole number was refused when typed: the row keeps its default.
        m_numberParser.StringToInteger(ToStdString(entry.thickness));
        if (m_numberParser.ErrorCode() != TRegionalSettings::Code::Done)
            continue;
        auto* fixed = RowControl<QComboBox>(m_tstAddingLayers, kALThicknessChoice, row);
        if (!fixed->isHidden())
        {
            if (const int item = fixed->findText(entry.thickness); item >= 0)
            {
                fixed->setCurrentIndex(item);
                cbxALLayerThicknessChange(row);
            }
        }
        else
            RowControl<QLineEdit>(m_tstAddingLayers, kALThickness, row)->setText(entry.thickness);
    }
}

void TSimplifiedComputationFrm::BuildNewRows(int count)
{
    QWidget* page = m_tstAddingLayers;
    for (int row = 1; row <= count; ++row)
    {
        auto* label = new QLabel(ToQString(T(kSCLayer)) + ' ' + QString::number(row), page);
        label->setObjectName(RowName(kALLayerDesc, row));
        QComboBox* material = NewChoice(page, RowName(kALMaterialTypes, row), 160);
        FillChoice(material, m_materialTypes);
        Select(material, 0);
        auto* knownModuli = new QCheckBox(page);
        knownModuli->setObjectName(RowName(kALKnownModuli, row));
        QComboBox* product = NewChoice(page, RowName(kALProductTypes, row), 250);
        auto* thickness = new QLineEdit(page);
        thickness->setObjectName(RowName(kALThickness, row));
        thickness->setFixedWidth(45);
        auto* upDown = new TUpDown(thickness, ToStdString(RowName(kALThicknessUpDown, row)).c_str(), page);
        QComboBox* fixed = NewChoice(page, RowName(kALThicknessChoice, row), 50);
        fixed->hide();
        int column = 0;
        for (QWidget* control :
             std::initializer_list<QWidget*>{label, material, knownModuli, product, thickness, upDown, fixed})
        {
            control->setProperty("tag", row);
            m_newRows->addWidget(control, row, column++);
        }
        for (QWidget* control : std::initializer_list<QWidget*>{label, material, product, thickness, upDown})
            control->show();

        connect(material, &QComboBox::activated, this,
                [this, row] { ui::Guarded(this, [this, row] { cbxALLayerMaterialTypeChange(row); }); });
        connect(knownModuli, &QCheckBox::clicked, this,
                [this, row] { ui::Guarded(this, [this, row] { ckxALLayerKnownModuliClick(row); }); });
        connect(product, &QComboBox::activated, this,
                [this, row] { ui::Guarded(this, [this, row] { cbxALLayerProductTypeChange(row); }); });
        connect(fixed, &QComboBox::activated, this,
                [this, row] { ui::Guarded(this, [this, row] { cbxALLayerThicknessChange(row); }); });
        connect(thickness, &QLineEdit::textChanged, this,
                [this, row] { ui::Guarded(this, [this, row] { edtALLayerThicknessChange(row); }); });
        upDown->OnStep([] {});
    }
}

void TSimplifiedComputationFrm::ApplyNewLayerTypes(const TMaterialTypeArray& types)
{
    if (types.empty())
        return;
    if (types.size() > 7)
        throw platform::StratovaError(T(kSCLayerCountWrong));
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        const int row = static_cast<int>(i) + 1;
        Select(RowControl<QComboBox>(m_tstAddingLayers, kALMaterialTypes, row), static_cast<int>(types[i]));
        cbxALLayerMaterialTypeChange(row);
    }
}

TMaterialLayerCls& TSimplifiedComputationFrm::NewLayer(int row)
{
    return m_case.NewLayers.GetItem(row - 1);
}

void TSimplifiedComputationFrm::cbxALLayerMaterialTypeChange(int row)
{
    InputChanged();
    auto* material = RowControl<QComboBox>(m_tstAddingLayers, kALMaterialTypes, row);
    auto* knownModuli = RowControl<QCheckBox>(m_tstAddingLayers, kALKnownModuli, row);
    const bool asphalt = material->currentIndex() == kMaterialAsphalt;
    if (m_isActivated)
    {
        SetNewLayerMaterial(NewLayer(row), material->currentIndex(), ToStdString(material->currentText()));
        DrawResultStructure();
    }
    knownModuli->setVisible(asphalt);
    knownModuli->setChecked(false);
    ckxALLayerKnownModuliClick(row);
}

void TSimplifiedComputationFrm::ckxALLayerKnownModuliClick(int row)
{
    InputChanged();
    const int material = RowControl<QComboBox>(m_tstAddingLayers, kALMaterialTypes, row)->currentIndex();
    const bool knownModuli = material == kMaterialAsphalt &&
                             RowControl<QCheckBox>(m_tstAddingLayers, kALKnownModuli, row)->isChecked();
    auto* product = RowControl<QComboBox>(m_tstAddingLayers, kALProductTypes, row);
    product->clear();
    TDimensionDB& db = m_services.db;
    const auto addNamed = [product](const std::string& name, std::int32_t id)
    { product->addItem(ToQString(name), id); };
    if (material == kMaterialAsphalt && knownModuli)
    {
        std::vector<TKnownModuliAsphaltCls> mixes;
        if (db.LoadKnownModuliAsphaltList(row == 1, mixes) == 0)
            for (const TKnownModuliAsphaltCls& mix : mixes)
            {
                addNamed(mix.Name, mix.Id);
                product->setItemData(product->count() - 1, true, kKnownModuliRole);
            }
    }
    else if (material == kMaterialAsphalt)
    {
        const auto addMix = [&](const auto& mix)
        {
            addNamed(mix.RheoData ? T(kSCModifiedBinderMark) + mix.Nom : mix.Nom, mix.Id);
            product->setItemData(product->count() - 1, mix.RheoData, kModifiedBinderRole);
        };
        // Whatever the reader delivered, also when it failed part way.
        if (row == 1)
        {
            std::vector<TCouchesREnrobe> mixes;
            db.LoadCouchesRoulEnrobe(0, TDBRequestKind::rkAll, mixes);
            for (const auto& mix : mixes)
                addMix(mix);
        }
        else
        {
            std::vector<TSousCouchesEnrobe> mixes;
            db.LoadSousCouchesEnrobe(0, TDBRequestKind::rkAll, mixes);
            for (const auto& mix : mixes)
                addMix(mix);
        }
    }
    else if (material == 1)
    {
        std::vector<TFondationL> rows;
        db.LoadFondationLiee(0, TDBRequestKind::rkAll, rows);
        for (const auto& r : rows)
            addNamed(r.Nom, r.Id);
    }
    else if (material == 2)
    {
        std::vector<TFondationNL> rows;
        db.LoadFondationNonLiee(0, TDBRequestKind::rkAll, rows);
        for (const auto& r : rows)
            addNamed(r.Nom, r.Id);
    }
    else if (material == 3)
    {
        std::vector<TSousFondation> rows;
        db.LoadSousFondation(0, TDBRequestKind::rkAll, rows);
        for (const auto& r : rows)
            addNamed(r.Nom, r.Id);
    }
    SetThicknessSpinBounds(RowControl<TUpDown>(m_tstAddingLayers, kALThicknessUpDown, row),
                           NewRowBoundKind(material, row, knownModuli), product);
    if (product->count() > 0)
    {
        product->setCurrentIndex(0);
        cbxALLayerProductTypeChange(row);
    }
    if (m_isActivated)
        NewLayer(row).KnownModuli = knownModuli ? 1 : 0;
}

void TSimplifiedComputationFrm::cbxALLayerProductTypeChange(int row)
{
    InputChanged();
    const int material = RowControl<QComboBox>(m_tstAddingLayers, kALMaterialTypes, row)->currentIndex();
    auto* product = RowControl<QComboBox>(m_tstAddingLayers, kALProductTypes, row);
    auto* upDown = RowControl<TUpDown>(m_tstAddingLayers, kALThicknessUpDown, row);
    auto* thickness = RowControl<QLineEdit>(m_tstAddingLayers, kALThickness, row);
    auto* fixed = RowControl<QComboBox>(m_tstAddingLayers, kALThicknessChoice, row);
    const std::int32_t productId = ChosenId(product, T(kSCChooseValue) + T(kSCProductHeader));
    const std::vector<std::string> allowed = material == kMaterialAsphalt
                                                 ? AllowedThicknessItems(ToStdString(product->currentText()))
                                                 : std::vector<std::string>{};
    // A product laid only in fixed thicknesses offers them instead of a free thickness.
    thickness->setVisible(allowed.empty());
    upDown->setVisible(allowed.empty());
    fixed->setVisible(!allowed.empty());
    if (!allowed.empty())
    {
        fixed->clear();
        for (const std::string& value : allowed)
            fixed->addItem(ToQString(value));
        fixed->setCurrentIndex(0);
        cbxALLayerThicknessChange(row);
    }
    if (m_isActivated)
    {
        TMaterialLayerCls& layer = NewLayer(row);
        layer.ProductName = ToStdString(product->currentText());
        layer.ProductId = productId;
    }
}

void TSimplifiedComputationFrm::cbxALLayerThicknessChange(int row)
{
    RowControl<QLineEdit>(m_tstAddingLayers, kALThickness, row)
        ->setText(RowControl<QComboBox>(m_tstAddingLayers, kALThicknessChoice, row)->currentText());
}

void TSimplifiedComputationFrm::edtALLayerThicknessChange(int row)
{
    InputChanged();
    if (!m_isActivated)
        return;
    const std::string text = ToStdString(RowControl<QLineEdit>(m_tstAddingLayers, kALThickness, row)->text());
    const std::int32_t thickness = m_numberParser.StringToInteger(text);
    if (m_numberParser.ErrorCode() != TRegionalSettings::Code::Done)
        throw platform::StratovaError(FillMarks(T(kSCNewThicknessNotWhole), {std::to_string(row), text}));
    NewLayer(row).Thickness = thickness;
    DrawResultStructure();
}

// ---- pages --------------------------------------------------------------------------------------------

void TSimplifiedComputationFrm::pclStepsCurrentChanged(int page)
{
    if (page == m_currentPage)
        return;
    // The tab bar has already moved: it goes back at once, so that the page being left stays in view while
    // its check runs and shows a refusal, and moves on only once the check passed.
    const int leaving = m_currentPage;
    {
        const QSignalBlocker blocker(m_pclSteps);
        m_pclSteps->setCurrentIndex(leaving);
    }
    bool allowed = false;
    ui::Guarded(this, [&] { allowed = pclStepsChanging(leaving, page); });
    if (!allowed)
        return;
    {
        const QSignalBlocker blocker(m_pclSteps);
        m_pclSteps->setCurrentIndex(page);
    }
    m_currentPage = page;
    ui::Guarded(this, [&] { pclStepsChange(page); });
}

bool TSimplifiedComputationFrm::GoToStep(int page)
{
    m_pclSteps->setCurrentIndex(page);
    return m_pclSteps->currentIndex() == page;
}

bool TSimplifiedComputationFrm::pclStepsChanging(int leaving, int entering)
{
    if (leaving == kExistingPage)
        LeaveExistingStep();
    // Going from the first step straight to the last passes the milling as it stands on its page, so that
    // the new layers are laid on the structure the window shows.
    if (leaving == kRemovalPage || (leaving == kExistingPage && entering == kAddingPage))
        LeaveRemovalStep();
    return true;
}

void TSimplifiedComputationFrm::pclStepsChange(int page)
{
    if (page == kRemovalPage)
    {
        QImage existing;
        DrawExistingStructure(m_case, existing, font());
        ShowDrawing(m_imgRLExistingLayers, existing);
        DrawMilledStructure();
    }
    else if (page == kAddingPage)
    {
        QImage milled;
        DrawCaseMilledStructure(m_case, milled, font());
        ShowDrawing(m_imgALRemovingLayers, milled);
        DrawResultStructure();
    }
}

void TSimplifiedComputationFrm::DrawMilledStructure()
{
    QImage milled;
    ::DrawMilledStructure(m_case, RemovedLayerCount(), m_rgpRLLastLayer->checkedId(),
                          RemainingThicknessShown(), milled, font());
    ShowDrawing(m_imgRLRemovingLayers, milled);
}

void TSimplifiedComputationFrm::DrawResultStructure()
{
    QImage result;
    ::DrawResultStructure(m_case, result, font());
    ShowDrawing(m_imgALFinalStructure, result);
}

void TSimplifiedComputationFrm::ShowDrawing(QLabel* picture, const QImage& drawing)
{
    picture->setPixmap(QPixmap::fromImage(drawing));
    picture->setFixedSize(drawing.size());
}

int TSimplifiedComputationFrm::RemainingThicknessShown()
{
    // A thickness still being typed draws as none.
    const std::int32_t thickness =
        m_numberParser.StringToInteger(ToStdString(m_edtRLRemainingThickness->text()));
    return m_numberParser.ErrorCode() == TRegionalSettings::Code::Done ? thickness : 0;
}

void TSimplifiedComputationFrm::LeaveExistingStep()
{
    const auto term = [](const QComboBox* choice)
    {
        TTermChoice chosen;
        chosen.Chosen = choice->currentIndex() >= 0;
        chosen.Id = chosen.Chosen ? choice->currentData(kIdRole).toInt() : 0;
        return chosen;
    };
    TExistingStepInput input;
    QWidget* page = m_tstExistingLayers;
    for (int row = 1; row <= ExistingLayerCount(); ++row)
    {
        auto* material = RowControl<QComboBox>(page, "cbxELLayerMaterialTypes", row);
        auto* choose = RowControl<QCheckBox>(page, "ckxELLayerProductChoose", row);
        auto* product = RowControl<QComboBox>(page, "cbxELLayerProductTypes", row);
        auto* appearance = RowControl<QComboBox>(page, "cbxELLayerVisualAppearances", row);
        auto* thickness = RowControl<QLineEdit>(page, "edtELLayerThickness", row);
        auto* age = RowControl<QComboBox>(page, "cbxELLayerEstimatedAges", row);
        TExistingRowInput r;
        r.MaterialIndex = material->currentIndex();
        r.MaterialText = ToStdString(material->currentText());
        r.UsesWearingCourseList = choose->isChecked();
        r.ProductChosen = product->currentIndex() >= 0;
        r.ProductId = r.ProductChosen ? product->currentData(kIdRole).toInt() : 0;
        r.ProductKnownModuli = r.ProductChosen && product->currentData(kKnownModuliRole).toBool();
        r.ProductName = ToStdString(product->currentText());
        r.VisualAppearance = term(appearance);
        r.ThicknessText = ToStdString(thickness->text());
        r.AgeIndex = age->currentIndex();
        r.AgeTermId = r.AgeIndex >= 0 ? age->currentData(kIdRole).toInt() : 0;
        r.AgeText = ToStdString(age->currentText());
        input.Rows.push_back(r);
    }
    input.DailyTrucksText = ToStdString(m_edtELCurrentDailyTruckNr->text());
    input.BaseAdherence = term(m_cbxELABitMixBaseVisualApp);
    input.Crack = term(m_cbxELVIFailure);
    input.Crazing = term(m_cbxELVICrazing);
    input.Rutting = term(m_cbxELVIRutting);
    input.StandingWater = term(m_cbxELACStandingWater);
    input.SoilByCBR = m_rdnELGCBR->isChecked();
    input.CBRText = ToStdString(m_edtELGCBR->text());
    ValidateExistingStep(input, m_case, m_services.parameters);
}

void TSimplifiedComputationFrm::LeaveRemovalStep()
{
    TRemovalStepInput input;
    input.RemovedLayerCount = RemovedLayerCount();
    input.LastLayerRemoval = m_rgpRLLastLayer->checkedId();
    input.RemainingThicknessText = ToStdString(m_edtRLRemainingThickness->text());
    ValidateRemovalStep(input, m_case);
}

void TSimplifiedComputationFrm::UpdateNetworkTraffic(const std::string& text)
{
    ::UpdateNetworkTraffic(text, m_case);
    m_lblELNetworkTrafficComment->setText(
        ToQString(T(kSCNetwork) + NetworkCategoryName(m_case.NetworkTraffic)));
}
