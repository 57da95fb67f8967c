#include "simplified/ui/SimplifiedComputationDBsCtl.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "simplified/ui/CatalogueBrowser.h"
#include "windowtexts/SimplifiedComputationDBsFrmTexts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace
{

// The material categories, by their catalogue ids.
enum TCategory : std::uint8_t
{
    kAsphalt = 0,
    kBoundFoundation = 1,
    kUnboundFoundation = 2,
    kSubFoundation = 3,
    kSoil = 4,
};
enum TCharacterization : std::uint8_t
{
    kClassic = 0,
    kKnownModuli = 1,
};

constexpr int kMargin = 6;
// The item data of a product: its id and its default status.
constexpr int kIdRole = Qt::UserRole;
constexpr int kStatusRole = Qt::UserRole + 1;

std::string Fixed(double value, int decimals)
{
    return FormatFixed(value, decimals, UserDecimalSeparator());
}

// The list without the item at that position; a position past the end removes nothing.
void RemoveAt(TCtrlLinkList& list, std::size_t position)
{
    if (position < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
}

void FillList(QComboBox& box, const TCtrlLinkList& list)
{
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const TCtrlLinkItem& item : list)
        box.addItem(ToQString(item.Text), item.Link.Id);
}

// The id of the chosen item, or none.
std::optional<std::int32_t> ChosenId(const QComboBox& box)
{
    if (box.currentIndex() < 0)
        return std::nullopt;
    return box.currentData().toInt();
}

QTableWidgetItem* ReadOnlyCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

TSimplifiedComputationDBsFrm::TSimplifiedComputationDBsFrm(QWidget* owner,
                                                           TSimplifiedComputationDBCls& catalogue,
                                                           const TLanguageMessages& texts)
    : TLanguageForm(owner, DefaultTexts())
    , m_catalogue(catalogue)
    , m_cbxMaterialTypes(NewList("cbxMaterialTypes"))
    , m_cbxMaterialLevels(NewList("cbxMaterialLevels"))
    , m_cbxMaterialCharactTypes(NewList("cbxMaterialCharactTypes"))
    , m_cbxVisualAppearances(NewList("cbxVisualAppearances"))
    , m_cbxEstimatedAges(NewList("cbxEstimatedAges"))
    , m_lbxMaterialProducts(new QListWidget(this))
    , m_ppmMaterialProduct(new QMenu(this))
    , m_lblStatusDesc(NewLabel("lblStatusDesc"))
    , m_lblEstimatedAgeDesc(NewLabel("lblEstimatedAgeDesc", kEstimatedAge))
    , m_sgdData1(new QTableWidget(this))
    , m_sgdData2(new QTableWidget(this))
    , m_bbtnAddProduct(NewButton("bbtnAddProduct", kAdd))
    , m_bbtnDeleteProduct(NewButton("bbtnDeleteProduct", kDelete))
    , m_bbtnCopyProduct(NewButton("bbtnCopyProduct", kCopy))
    , m_bbtnRenameProduct(NewButton("bbtnRenameProduct", kRename))
    , m_bbtnSave(NewButton("bbtnSave", kSave))
    , m_bbtnCancel(NewButton("bbtnCancel", kCancel))
{
    SetMessages(texts);
    setObjectName(QStringLiteral("SimplifiedComputationDBsFrm"));
    BindCaption(kCaption);
    m_lbxMaterialProducts->setObjectName(QStringLiteral("lbxMaterialProducts"));
    m_lbxMaterialProducts->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ppmMaterialProduct->setObjectName(QStringLiteral("ppmMaterialProduct"));
    m_mnuMPCopy = NewMenuItem("mnuMPCopy", kMenuCopy);
    NewMenuItem("mnuMPSeparator1", kMenuSeparator)->setSeparator(true);
    m_mnuMPRename = NewMenuItem("mnuMPRename", kMenuRename);
    NewMenuItem("mnuMPSeparator2", kMenuSeparator)->setSeparator(true);
    m_mnuMPDelete = NewMenuItem("mnuMPDelete", kMenuDelete);
    m_sgdData1->setObjectName(QStringLiteral("sgdData1"));
    m_sgdData2->setObjectName(QStringLiteral("sgdData2"));
    for (QTableWidget* grid : {m_sgdData1, m_sgdData2})
    {
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->setDefaultSectionSize(100);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    }

    const auto guarded = [this](void (TSimplifiedComputationDBsFrm::*handler)())
    { return [this, handler] { ui::Guarded(this, [this, handler] { (this->*handler)(); }); }; };
    connect(m_cbxMaterialTypes, &QComboBox::currentIndexChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::cbxMaterialTypesChange));
    connect(m_cbxMaterialLevels, &QComboBox::currentIndexChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::cbxMaterialLevelsChange));
    connect(m_cbxMaterialCharactTypes, &QComboBox::currentIndexChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::cbxMaterialCharactTypesChange));
    connect(m_cbxVisualAppearances, &QComboBox::currentIndexChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::cbxVisualAppearancesChange));
    connect(m_cbxEstimatedAges, &QComboBox::currentIndexChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::cbxEstimatedAgesChange));
    connect(m_lbxMaterialProducts, &QListWidget::itemSelectionChanged, this,
            guarded(&TSimplifiedComputationDBsFrm::lbxMaterialProductsClick));
    // The product list is as wide as its longest name (up to a limit), so that names are read whole.
    const auto fitProducts = [this]
    {
        constexpr int kWidestList = 480;
        const int content = m_lbxMaterialProducts->sizeHintForColumn(0) +
                            2 * m_lbxMaterialProducts->frameWidth() +
                            m_lbxMaterialProducts->verticalScrollBar()->sizeHint().width();
        m_lbxMaterialProducts->setMinimumWidth(std::min(content, kWidestList));
    };
    connect(m_lbxMaterialProducts->model(), &QAbstractItemModel::rowsInserted, this, fitProducts);
    connect(m_lbxMaterialProducts, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui::Guarded(this, [this, at] { ppmMaterialProductPopup(at); }); });
    for (QPushButton* edit :
         {m_bbtnAddProduct, m_bbtnDeleteProduct, m_bbtnCopyProduct, m_bbtnRenameProduct, m_bbtnSave})
        connect(edit, &QPushButton::clicked, this, guarded(&TSimplifiedComputationDBsFrm::NotImplemented));
    for (QAction* edit : {m_mnuMPCopy, m_mnuMPRename, m_mnuMPDelete})
        connect(edit, &QAction::triggered, this, guarded(&TSimplifiedComputationDBsFrm::NotImplemented));
    connect(m_bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_lblEstimatedAgeDesc->hide();
    m_cbxEstimatedAges->hide();
    LayOut();
    ClearGrids();
    for (QPushButton* edit :
         {m_bbtnSave, m_bbtnAddProduct, m_bbtnDeleteProduct, m_bbtnCopyProduct, m_bbtnRenameProduct})
        edit->setEnabled(false);
    ReadLists();
    ApplyMessages();
}

TLanguageMessages TSimplifiedComputationDBsFrm::DefaultTexts()
{
    const auto& table = windowtexts::kSimplifiedComputationDBsFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

QComboBox* TSimplifiedComputationDBsFrm::NewList(const char* objectName)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(objectName));
    return list;
}

QAction* TSimplifiedComputationDBsFrm::NewMenuItem(const char* objectName, std::size_t text)
{
    auto* item = new QAction(m_ppmMaterialProduct);
    item->setObjectName(QString::fromLatin1(objectName));
    m_ppmMaterialProduct->addAction(item);
    OnApplyMessages([this, item, text] { item->setText(ToQString(Message(text))); });
    return item;
}

void TSimplifiedComputationDBsFrm::LayOut()
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto* topGrid = new QGridLayout(top);
    topGrid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    const std::pair<const char*, std::size_t> topLabels[] = {
        {"lblMaterialTypeDesc", kMaterialType},
        {"lblMaterialLevelDesc", kMaterialLevel},
        {"lblMaterialCharactTypeDesc", kCharacterization}};
    QComboBox* topLists[] = {m_cbxMaterialTypes, m_cbxMaterialLevels, m_cbxMaterialCharactTypes};
    for (int column = 0; column < 3; ++column)
    {
        topGrid->addWidget(NewLabel(topLabels[column].first, topLabels[column].second), 0, column);
        topGrid->addWidget(topLists[column], 1, column);
        topGrid->setColumnStretch(column, 1);
    }

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("pnlLeft"));
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(kMargin, 0, 0, 0);
    leftGrid->addWidget(NewLabel("lblMaterialProductDesc", kProduct), 0, 0, 1, 2);
    leftGrid->addWidget(m_lbxMaterialProducts, 1, 0, 1, 2);
    leftGrid->addWidget(m_bbtnAddProduct, 2, 0);
    leftGrid->addWidget(m_bbtnRenameProduct, 2, 1);
    leftGrid->addWidget(m_bbtnDeleteProduct, 3, 0);
    leftGrid->addWidget(m_lblStatusDesc, 3, 1);
    leftGrid->addWidget(m_bbtnCopyProduct, 4, 0);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("pnlClient"));
    auto* clientGrid = new QGridLayout(client);
    clientGrid->setContentsMargins(0, 0, kMargin, 0);
    clientGrid->addWidget(NewLabel("lblVisualAppearanceDesc", kVisualAppearance), 0, 0);
    clientGrid->addWidget(m_lblEstimatedAgeDesc, 0, 1);
    clientGrid->addWidget(m_cbxVisualAppearances, 1, 0);
    clientGrid->addWidget(m_cbxEstimatedAges, 1, 1);
    clientGrid->addWidget(m_sgdData1, 2, 0);
    clientGrid->addWidget(m_sgdData2, 2, 1);
    clientGrid->setColumnStretch(0, 1);
    clientGrid->setColumnStretch(1, 1);
    clientGrid->setRowStretch(2, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(kMargin, 0, kMargin, kMargin);
    bottomRow->addWidget(m_bbtnSave);
    bottomRow->addStretch();
    bottomRow->addWidget(m_bbtnCancel);

    auto* middle = new QHBoxLayout;
    middle->addWidget(left, 2);
    middle->addWidget(client, 5);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addLayout(middle, 1);
    layout->addWidget(bottom);
    // Wider than the 692 x 341 pixels of old, so that both grids show their columns and the product
    // names are read whole.
    resize(900, 380);
}

void TSimplifiedComputationDBsFrm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    m_lblStatusDesc->clear();
}

void TSimplifiedComputationDBsFrm::ReadList(const std::function<void(TCtrlLinkList&)>& read,
                                            TCtrlLinkList& list)
{
    list.clear();
    if (!ui::Guarded(this, [&] { read(list); }))
        list.clear();
}

void TSimplifiedComputationDBsFrm::ReadLists()
{
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetMaterials(list); }, m_categories);
    FillList(*m_cbxMaterialTypes, m_categories);
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetMaterialLevels(list); }, m_levels);
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetMaterialCharacterizationTypes(list); },
             m_characterizations);
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetVisualAppearanceTerms(list); }, m_appearances);
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetAgeTerms(list); }, m_ages);
    FillList(*m_cbxEstimatedAges, m_ages);
    ReadList([this](TCtrlLinkList& list) { m_catalogue.GetDefaultStatusTerms(list); }, m_statuses);
    m_bbtnSave->setEnabled(!m_categories.empty() && !m_levels.empty() && !m_characterizations.empty() &&
                           !m_appearances.empty() && !m_ages.empty());
}

// The first category and the first age are chosen once, when the window first shows.
void TSimplifiedComputationDBsFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    ui::Guarded(this,
                [this]
                {
                    {
                        const QSignalBlocker quiet(m_cbxMaterialTypes);
                        m_cbxMaterialTypes->setCurrentIndex(m_cbxMaterialTypes->count() > 0 ? 0 : -1);
                    }
                    cbxMaterialTypesChange();
                    {
                        const QSignalBlocker quiet(m_cbxEstimatedAges);
                        m_cbxEstimatedAges->setCurrentIndex(m_cbxEstimatedAges->count() > 0 ? 0 : -1);
                    }
                    cbxEstimatedAgesChange();
                });
}

void TSimplifiedComputationDBsFrm::cbxMaterialTypesChange()
{
    m_category = kNoCategory;
    m_level = kNoLevel;
    m_characterization = kNoCharacterization;
    const std::optional<std::int32_t> category = ChosenId(*m_cbxMaterialTypes);
    if (!category)
        return;
    m_category = static_cast<std::uint8_t>(*category);
    FillCategoryLists();
}

// The catalogue's lists keep, for each category, the entries that apply to it: removals by position,
// each in the list the previous one left.
void TSimplifiedComputationDBsFrm::FillCategoryLists()
{
    struct TRemovals
    {
        std::vector<std::size_t> levels;
        std::vector<std::size_t> characterizations;
        std::vector<std::size_t> appearances;
    };
    TRemovals removals;
    switch (m_category)
    {
        case kAsphalt:
            removals = {{2}, {}, {0, 2}};
            break;
        case kBoundFoundation:
            removals = {{0, 0}, {1}, {0}};
            break;
        case kUnboundFoundation:
        case kSubFoundation:
            removals = {{0, 0}, {1}, {0, 1}};
            break;
        case kSoil:
            removals = {{0, 0}, {1}, {1, 1, 1}};
            break;
        default:
            return;
    }
    const auto kept = [](TCtrlLinkList list, const std::vector<std::size_t>& positions)
    {
        for (const std::size_t position : positions)
            RemoveAt(list, position);
        return list;
    };
    FillList(*m_cbxMaterialLevels, kept(m_levels, removals.levels));
    FillList(*m_cbxMaterialCharactTypes, kept(m_characterizations, removals.characterizations));
    FillList(*m_cbxVisualAppearances, kept(m_appearances, removals.appearances));
    for (auto [list, handler] :
         {std::pair{m_cbxMaterialLevels, &TSimplifiedComputationDBsFrm::cbxMaterialLevelsChange},
          std::pair{m_cbxMaterialCharactTypes, &TSimplifiedComputationDBsFrm::cbxMaterialCharactTypesChange},
          std::pair{m_cbxVisualAppearances, &TSimplifiedComputationDBsFrm::cbxVisualAppearancesChange}})
    {
        {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        }
        (this->*handler)();
    }
}

void TSimplifiedComputationDBsFrm::cbxMaterialLevelsChange()
{
    const std::optional<std::int32_t> level = ChosenId(*m_cbxMaterialLevels);
    m_level = level ? static_cast<std::uint8_t>(*level) : kNoLevel;
    if (level)
        RefreshProducts();
}

void TSimplifiedComputationDBsFrm::cbxMaterialCharactTypesChange()
{
    const std::optional<std::int32_t> characterization = ChosenId(*m_cbxMaterialCharactTypes);
    m_characterization =
        characterization ? static_cast<std::uint8_t>(*characterization) : kNoCharacterization;
    if (characterization)
        RefreshProducts();
}

void TSimplifiedComputationDBsFrm::cbxVisualAppearancesChange()
{
    const std::optional<std::int32_t> appearance = ChosenId(*m_cbxVisualAppearances);
    m_appearance = appearance ? static_cast<std::uint8_t>(*appearance) : kNoAppearance;
    if (appearance)
        ShowCharacteristics();
}

void TSimplifiedComputationDBsFrm::cbxEstimatedAgesChange()
{
    const std::optional<std::int32_t> age = ChosenId(*m_cbxEstimatedAges);
    m_age = age ? *age : kNoAge;
    if (age)
        ShowCharacteristics();
}

void TSimplifiedComputationDBsFrm::RefreshProducts()
{
    ClearGrids();
    m_productId = kNoProduct;
    m_productStatus = kNoStatus;
    {
        const QSignalBlocker quiet(m_lbxMaterialProducts);
        m_lbxMaterialProducts->clear();
    }
    m_lblStatusDesc->clear();
    for (QPushButton* edit : {m_bbtnAddProduct, m_bbtnDeleteProduct, m_bbtnCopyProduct, m_bbtnRenameProduct})
        edit->setEnabled(false);
    if (m_category == kNoCategory || m_level == kNoLevel || m_characterization == kNoCharacterization)
        return;
    m_bbtnAddProduct->setEnabled(true);
    const auto add = [this](const std::string& name, std::int32_t id, std::uint8_t status)
    {
        auto* item = new QListWidgetItem(ToQString(name), m_lbxMaterialProducts);
        item->setData(kIdRole, id);
        item->setData(kStatusRole, status);
    };
    const QSignalBlocker quiet(m_lbxMaterialProducts);
    if (m_category == kAsphalt)
    {
        TLayerList mixes;
        m_catalogue.GetAsphaltProducts(m_level, m_characterization, kNoStatus, mixes);
        for (const TLayerListItem& mix : mixes)
            add(mix.Text, mix.Layer.Id, mix.Layer.Status);
        return;
    }
    TCtrlLinkList products;
    switch (m_category)
    {
        case kBoundFoundation:
            m_catalogue.GetBoundFoundationNames(products);
            break;
        case kUnboundFoundation:
            m_catalogue.GetUnboundFoundationNames(products);
            break;
        case kSubFoundation:
            m_catalogue.GetSubFoundationNames(products);
            break;
        default:
            m_catalogue.GetSoilNames(products);
            break;
    }
    for (const TCtrlLinkItem& product : products)
        add(product.Text, product.Link.Id, product.Link.Status);
}

void TSimplifiedComputationDBsFrm::lbxMaterialProductsClick()
{
    for (QPushButton* edit : {m_bbtnDeleteProduct, m_bbtnCopyProduct, m_bbtnRenameProduct})
        edit->setEnabled(false);
    const QList<QListWidgetItem*> chosen = m_lbxMaterialProducts->selectedItems();
    if (chosen.isEmpty())
    {
        m_productId = kNoProduct;
        m_productStatus = kNoStatus;
        return;
    }
    m_productId = chosen.front()->data(kIdRole).toInt();
    m_productStatus = static_cast<std::uint8_t>(chosen.front()->data(kStatusRole).toInt());
    m_lblStatusDesc->setText(m_productStatus < m_statuses.size() ? ToQString(m_statuses[m_productStatus].Text)
                                                                 : QString());
    const bool editable = m_productStatus == kEditableStatus;
    m_bbtnDeleteProduct->setEnabled(editable);
    m_bbtnRenameProduct->setEnabled(editable);
    m_bbtnCopyProduct->setEnabled(true);
    ShowCharacteristics();
}

void TSimplifiedComputationDBsFrm::ppmMaterialProductPopup(const QPoint& at)
{
    m_mnuMPCopy->setEnabled(m_bbtnCopyProduct->isEnabled());
    m_mnuMPRename->setEnabled(m_bbtnRenameProduct->isEnabled());
    m_mnuMPDelete->setEnabled(m_bbtnDeleteProduct->isEnabled());
    m_ppmMaterialProduct->popup(m_lbxMaterialProducts->viewport()->mapToGlobal(at));
}

void TSimplifiedComputationDBsFrm::NotImplemented()
{
    ui::UiServices().Info(this, ToQString(Message(kNotImplemented)));
}

void TSimplifiedComputationDBsFrm::ShowCharacteristics()
{
    if (m_category == kNoCategory || m_level == kNoLevel || m_characterization == kNoCharacterization ||
        m_appearance == kNoAppearance || m_age == kNoAge || m_productId == kNoProduct ||
        m_productStatus == kNoStatus)
        return;
    const TTermValues key = {std::to_string(m_appearance), std::to_string(m_age)};
    bool shown = false;
    try
    {
        switch (m_category)
        {
            case kAsphalt:
                shown = ShowAsphaltCharacteristics(key);
                break;
            case kBoundFoundation:
                shown = ShowBoundFoundationCharacteristics(key);
                break;
            case kUnboundFoundation:
                shown = ShowUnboundCharacteristics(&TSimplifiedComputationDBCls::GetUnboundFoundations,
                                                   TDBRequestKind::rkFondation, key);
                break;
            case kSubFoundation:
                shown = ShowUnboundCharacteristics(&TSimplifiedComputationDBCls::GetSubFoundations,
                                                   TDBRequestKind::rkSousFondation, key);
                break;
            case kSoil:
                shown = ShowSoilCharacteristics(key);
                break;
            default:
                break;
        }
    }
    catch (const std::exception&)
    {
        // A product without characteristics for this appearance and age shows none.
        shown = false;
    }
    if (!shown)
        ClearGrids();
}

bool TSimplifiedComputationDBsFrm::ShowAsphaltCharacteristics(const TTermValues& key)
{
    if (m_characterization == kClassic)
    {
        TClassicAsphaltCls mix;
        m_catalogue.GetClassicAsphalts(m_productId, key, m_level, mix);
        FillProperties({{kBinder, Fixed(mix.BinderInMass, 2)},
                        {kVoids, Fixed(mix.VoidsInVol, 2)},
                        {kPenetration, Fixed(mix.Penetration, 2)},
                        {kRingAndBall, Fixed(mix.RandBTemp, 2)},
                        {kRheology, mix.RheoData != 0 ? "1" : "0"},
                        {kFrequency, Fixed(mix.LoadingFrequency, 2)},
                        {kPoisson, Fixed(mix.PoissonRatio, 2)}},
                       kRheology);
        std::vector<std::vector<std::string>> rows;
        int position = 0;
        for (const TCATempValueCls& value : mix.TemperatureValues)
            rows.push_back({TemperatureLabel(position++, value.Temperature), Fixed(value.ReductionFactor, 2),
                            Fixed(value.ReliabilityIndicator, 0)});
        FillTemperatures({kReductionFactor, kReliability}, rows);
        return true;
    }
    if (m_characterization == kKnownModuli)
    {
        TKnownModuliAsphaltCls mix;
        m_catalogue.GetKnownModuliAsphaltValues(m_productId, key, m_level, mix);
        FillProperties(
            {{kFrequency, Fixed(mix.LoadingFrequency, 2)}, {kPoisson, Fixed(mix.PoissonRatio, 2)}});
        std::vector<std::vector<std::string>> rows;
        for (int position = 0; position < mix.Values.Count(); ++position)
        {
            const THMAValueCls& value = mix.Values.GetValue(position);
            rows.push_back({TemperatureLabel(position, value.Temperature), Fixed(value.Modulus, 0),
                            Fixed(value.ReductionFactor, 2), Fixed(value.ReliabilityIndicator, 0)});
        }
        FillTemperatures({kModulus, kReductionFactor, kReliability}, rows);
        return true;
    }
    return false;
}

bool TSimplifiedComputationDBsFrm::ShowBoundFoundationCharacteristics(const TTermValues& key)
{
    std::vector<TFondationL> records;
    m_catalogue.GetBoundFoundations(m_productId, TDBRequestKind::rkFondation, key, records);
    if (records.empty())
        return false;
    const TFondationL& record = records.front();
    FillProperties({{kModulus, Fixed(record.Modulus, 0)},
                    {kTensileStrength, Fixed(record.TensileStrength, 2)},
                    {kCrackModulus, Fixed(record.CrackModulus, 0)},
                    {kPoisson, Fixed(record.PoissonCoefficient, 1)},
                    {kCrackPoisson, Fixed(record.CrackPoissonCoefficient, 1)},
                    {kReliability, Fixed(record.ReliabilityIndicator, 0)}});
    return true;
}

template <class Table>
bool TSimplifiedComputationDBsFrm::ShowUnboundCharacteristics(TUnboundRecords<Table> get, TDBRequestKind kind,
                                                              const TTermValues& key)
{
    std::vector<TUnboundRecord<Table>> records;
    (m_catalogue.*get)(m_productId, kind, key, records);
    if (records.empty())
        return false;
    const TUnboundRecord<Table>& record = records.front();
    FillProperties({{kModulus, Fixed(record.Modulus, 0)},
                    {kPoisson, Fixed(record.PoissonCoefficient, 1)},
                    {kReliability, Fixed(record.ReliabilityIndicator, 0)}});
    return true;
}

bool TSimplifiedComputationDBsFrm::ShowSoilCharacteristics(const TTermValues& key)
{
    std::vector<TSol> records;
    m_catalogue.GetSoils(m_productId, TDBRequestKind::rkSol, key, records);
    if (records.empty())
        return false;
    FillProperties({{kModulus, Fixed(records.front().Modulus, 0)},
                    {kPoisson, Fixed(records.front().PoissonCoefficient, 2)},
                    {kReactionModulus, Fixed(records.front().WestergaardK, 2)}});
    return true;
}

std::string TSimplifiedComputationDBsFrm::TemperatureLabel(int position, double temperature) const
{
    return Message(kTemperatureT) + std::to_string(position) + Message(kTemperatureEquals) +
           Fixed(temperature, 0) + Message(kTemperatureUnit);
}

// One row per property under the heading of the value column; the rheology row shows a check box, ticked
// unless its value is "0", that no click changes.
void TSimplifiedComputationDBsFrm::FillProperties(const std::vector<TGridRow>& rows,
                                                  std::size_t rheologyLabel)
{
    m_sgdData1->clear();
    m_sgdData1->setColumnCount(2);
    m_sgdData1->setRowCount(static_cast<int>(rows.size()) + 1);
    m_sgdData1->setColumnWidth(0, 130);
    m_sgdData1->setColumnWidth(1, 80);
    m_sgdData1->setItem(0, 0, ReadOnlyCell({}));
    m_sgdData1->setItem(0, 1, ReadOnlyCell(ToQString(Message(kValue))));
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const int row = static_cast<int>(index) + 1;
        m_sgdData1->setItem(row, 0, ReadOnlyCell(ToQString(Message(rows[index].label))));
        QTableWidgetItem* value = ReadOnlyCell(ToQString(rows[index].value));
        if (rheologyLabel != 0 && rows[index].label == rheologyLabel)
        {
            value->setCheckState(rows[index].value == "0" ? Qt::Unchecked : Qt::Checked);
            value->setText({});
        }
        m_sgdData1->setItem(row, 1, value);
    }
    // A label longer in one language than the column is shown whole.
    m_sgdData1->resizeColumnToContents(0);
    m_sgdData1->setColumnWidth(0, std::max(130, m_sgdData1->columnWidth(0)));
    m_sgdData2->hide();
}

void TSimplifiedComputationDBsFrm::FillTemperatures(const std::vector<std::size_t>& headings,
                                                    const std::vector<std::vector<std::string>>& rows)
{
    m_sgdData2->clear();
    m_sgdData2->setColumnCount(static_cast<int>(headings.size()) + 1);
    m_sgdData2->setRowCount(static_cast<int>(rows.size()) + 1);
    m_sgdData2->setColumnWidth(0, 80);
    m_sgdData2->setItem(0, 0, ReadOnlyCell({}));
    for (std::size_t column = 0; column < headings.size(); ++column)
    {
        m_sgdData2->setColumnWidth(static_cast<int>(column) + 1, 120);
        m_sgdData2->setItem(0, static_cast<int>(column) + 1,
                            ReadOnlyCell(ToQString(Message(headings[column]))));
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            m_sgdData2->setItem(static_cast<int>(row) + 1, static_cast<int>(column),
                                ReadOnlyCell(ToQString(rows[row][column])));
    m_sgdData2->show();
}

void TSimplifiedComputationDBsFrm::ClearGrids()
{
    for (QTableWidget* grid : {m_sgdData1, m_sgdData2})
    {
        grid->clear();
        grid->setRowCount(2);
        grid->setColumnCount(2);
    }
    m_sgdData2->hide();
}

void ShowCatalogueBrowser(QWidget* owner, TSimplifiedComputationDBCls& catalogue,
                          const TLanguageMessages& texts)
{
    TSimplifiedComputationDBsFrm window(owner, catalogue, texts);
    window.exec();
}

void ShowCatalogueBrowser(QWidget* owner, TSimplifiedComputationDBCls& catalogue)
{
    ShowCatalogueBrowser(owner, catalogue, TSimplifiedComputationDBsFrm::DefaultTexts());
}
