#include "backcalc/ui/BackCalculationCtl.h"

#include "backcalc/ui/BasinChart.h"
#include "casemodel/untParametres.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "foundation/untTypesDB.h"
#include "windowtexts/BackCalculationFrmTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace
{

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kBackCalculationFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

// Numbered parameters of the window's defaults.
constexpr int kPoissonLayer1 = 1;
constexpr int kPoissonLayer2 = 2;
constexpr int kPoissonLayers3And4 = 78;
constexpr int kAdherenceMaximum = 46;

constexpr int kCurviameterRows = 1;
constexpr int kFallingWeightRows = 2;

QString Fixed(double value, int decimals)
{
    return ToQString(FormatFixed(value, decimals, UserDecimalSeparator()));
}

// A stored input shown again as the engineer typed it: rounded to a format's decimals, a pressure of 0.707
// would come back as 0.71 and a new computation would silently use another load.
QString AsTyped(double value)
{
    return ToQString(FormatGeneral15(value, UserDecimalSeparator()));
}

// The iteration limit takes a whole number written with digits only (a sign allowed).
bool IsStrictInteger(const QString& text)
{
    const std::string digits = ToStdString(text.trimmed());
    int value = 0;
    const char* begin = digits.data() + (!digits.empty() && (digits[0] == '+' || digits[0] == '-') ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), value);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
           begin != digits.data() + digits.size();
}

QTableWidgetItem* Cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item == nullptr ? QString() : item->text();
}

// Each column at least as wide as the window's layout sets it and as its heading needs; the grid as
// wide as its columns and tall enough for ten rows, so that neither scroll bar shows.
void FitColumns(QTableWidget* grid, std::initializer_list<int> widths)
{
    int total = 0;
    int column = 0;
    for (const int width : widths)
    {
        const QTableWidgetItem* heading = grid->horizontalHeaderItem(column);
        const int needed =
            heading == nullptr
                ? 0
                : grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading->text()) + 16;
        grid->setColumnWidth(column, std::max(width, needed));
        total += grid->columnWidth(column++);
    }
    grid->setFixedWidth(total + 2 * grid->frameWidth() + 2);
    const int rows = TBCDeflexionsCls::kMaxDeflexions;
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth() + 2);
}

// Keeps the button laid over the heading row of its grid as the grid is resized: 2 pixels in from the
// left and top, 4 pixels narrower than the grid, one heading high.
class THeadingButton : public QObject
{
public:
    THeadingButton(QTableWidget* grid, QPushButton* button)
        : QObject(grid)
        , m_grid(grid)
        , m_button(button)
    {
        grid->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Place();
        return false;
    }

    void Place()
    {
        const int height = std::max(m_grid->horizontalHeader()->height(), m_button->sizeHint().height());
        m_grid->horizontalHeader()->setMinimumHeight(height);
        m_button->setGeometry(2, 2, m_grid->width() - 4, height);
        m_button->raise();
    }

private:
    QTableWidget* m_grid;
    QPushButton* m_button;
};

// Runs an action each time a widget is resized.
class TResizeWatch : public QObject
{
public:
    TResizeWatch(QWidget* watched, std::function<void()> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

TBackCalculationFrm::TBackCalculationFrm(TBackCalculationCls& backCalculations, QWidget* owner,
                                         const TParametresCls& parametres, TBCLoad_Deflexions& measurement,
                                         TDeviceRowsReader deviceRows)
    : TLanguageForm(owner, DefaultTexts())
    , m_backCalculations(backCalculations)
    , m_parametres(parametres)
    , m_measurement(measurement)
    , m_deviceRows(std::move(deviceRows))
    , m_numbers(UserDecimalSeparator())
{
    setObjectName(QStringLiteral("BackCalculationFrm"));
    BindCaption(kCaption);
    CreateControls();
    LayOut();
    Connect();
    FormCreate();
    ApplyMessages();
}

TBackCalculationFrm::~TBackCalculationFrm() = default;

// ---- controls -------------------------------------------------------------------------------------------

void TBackCalculationFrm::CreateControls()
{
    const auto edit = [this](const QString& name)
    {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        return field;
    };
    const auto readOnly = [](QLineEdit* field)
    {
        field->setReadOnly(true);
        QPalette face = field->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        field->setPalette(face);
    };
    m_cbxLayersNumber = new QComboBox(this);
    m_cbxLayersNumber->setObjectName(QStringLiteral("cbxLayersNumber"));
    m_edtLoopsNumber = edit(QStringLiteral("edtLoopsNumber"));
    for (int i = 0; i < kLayers; ++i)
    {
        const QString n = QString::number(i + 1);
        m_edtModulus[i] = edit(QStringLiteral("edtModulus") + n);
        m_ckxModulusKnown[i] = new QCheckBox(this);
        m_ckxModulusKnown[i]->setObjectName(QStringLiteral("ckxModulusKnown") + n);
        m_edtEvEh[i] = edit(QStringLiteral("edtEvEh") + n);
        m_edtPoissonCoef[i] = edit(QStringLiteral("edtPoissonCoef") + n);
        m_lblLayer[i] =
            NewLabel(("lblLayer" + std::to_string(i + 1)).c_str(), 10 + static_cast<std::size_t>(i));
        if (i < kLayers - 1)
        {
            m_edtThickness[i] = edit(QStringLiteral("edtThickness") + n);
            m_edtFriction[i] = edit(QStringLiteral("edtFriction") + n);
        }
    }
    readOnly(m_edtEvEh[0]);
    readOnly(m_edtEvEh[1]);
    m_lblStructureComments = NewLabel("lblStructureComments");
    m_lblStructureComments->setStyleSheet(QStringLiteral("color: red;"));

    m_rdnCurviameter = new QRadioButton(this);
    m_rdnCurviameter->setObjectName(QStringLiteral("rdnCurviameter"));
    BindText(m_rdnCurviameter, 15);
    m_rdnFWD = new QRadioButton(this);
    m_rdnFWD->setObjectName(QStringLiteral("rdnFWD"));
    BindText(m_rdnFWD, 16);
    auto* devices = new QButtonGroup(this);
    devices->addButton(m_rdnCurviameter);
    devices->addButton(m_rdnFWD);
    m_cbxLoadByDeviceType = new QComboBox(this);
    m_cbxLoadByDeviceType->setObjectName(QStringLiteral("cbxLoadByDeviceType"));
    m_cbxLoadByDeviceType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_edtRadius = edit(QStringLiteral("edtRadius"));
    m_edtPressure = edit(QStringLiteral("edtPressure"));
    m_edtLoadDistanceX = edit(QStringLiteral("edtLoadDistanceX"));
    m_edtLoadDistanceY = edit(QStringLiteral("edtLoadDistanceY"));

    m_cbxCaptorsNr = new QComboBox(this);
    m_cbxCaptorsNr->setObjectName(QStringLiteral("cbxCaptorsNr"));
    const auto grid = [this](const char* name, int columns)
    {
        auto* table = new QTableWidget(0, columns, this);
        table->setObjectName(QString::fromLatin1(name));
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        return table;
    };
    m_sgdDeflectionPositions = grid("sgdDeflectionPositions", 4);
    m_sgdAreaModuli = grid("sgdAreaModuli", 1);
    m_sgdAreaModuli->setHorizontalHeaderLabels({QString()});
    m_btnAreaModuliComputation = NewButton("btnAreaModuliComputation", 30);
    m_btnAreaModuliComputation->setParent(m_sgdAreaModuli);
    m_btnAreaModuliComputation->show();
    new THeadingButton(m_sgdAreaModuli, m_btnAreaModuliComputation);
    m_sgdEstimatedModuli = grid("sgdEstimatedModuli", 3);
    m_sgdEstimatedModuli->setRowCount(1);
    m_sgdEstimatedModuli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sgdEstimatedModuli->setFixedHeight(m_sgdEstimatedModuli->verticalHeader()->defaultSectionSize() * 2 +
                                         8);
    m_edtCriterion = edit(QStringLiteral("edtCriterion"));
    m_edtDiffAverage = edit(QStringLiteral("edtDiffAverage"));
    m_edtLoopsNr = edit(QStringLiteral("edtLoopsNr"));
    for (QLineEdit* shown : {m_edtCriterion, m_edtDiffAverage, m_edtLoopsNr})
        readOnly(shown);
    m_memCriterions = new QPlainTextEdit(this);
    m_memCriterions->setObjectName(QStringLiteral("memCriterions"));
    m_memCriterions->setReadOnly(true);
    m_memCriterions->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memCriterions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memCriterions->setFixedHeight(m_memCriterions->fontMetrics().lineSpacing() * 4 +
                                    2 * static_cast<int>(m_memCriterions->document()->documentMargin()) +
                                    2 * m_memCriterions->frameWidth() + 4);
    m_sgdDeflResults = grid("sgdDeflResults", 3);
    m_sgdDeflResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_chart = new TBasinChart(this);
    m_chart->setMinimumSize(kChartWidth, kChartHeight);
    m_bbtnComputation = NewButton("bbtnComputation", 24);
    m_bbtnSortie = NewButton("bbtnSortie", 48);

    for (QTableWidget* fitted : {m_sgdDeflectionPositions, m_sgdAreaModuli, m_sgdDeflResults})
    {
        fitted->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fitted->horizontalHeader()->setStretchLastSection(true);
    }
    m_sgdEstimatedModuli->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TBackCalculationFrm::LayOut()
{
    TFormLayout layout(this);
    // The structure, the load and the results scroll on a small screen; the commands stay in view.
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    auto* structure = new QFrame(this);
    structure->setObjectName(QStringLiteral("pnlStructure"));
    structure->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QGridLayout(structure);
    auto* counts = new QHBoxLayout;
    counts->addWidget(NewLabel("lblLayersNumber", 3));
    counts->addWidget(m_cbxLayersNumber);
    counts->addSpacing(24);
    counts->addWidget(NewLabel("lblLoopsNumber", 2));
    counts->addWidget(m_edtLoopsNumber);
    counts->addStretch(1);
    rows->addLayout(counts, 0, 0, 1, 7);
    const std::pair<const char*, std::size_t> headings[] = {{"lblModulus", 4},   {"lblModulusKnown", 5},
                                                            {"lblEvEh", 6},      {"lblPoissonCoef", 7},
                                                            {"lblThickness", 8}, {"lblFriction", 9}};
    int column = 1;
    for (const auto& [name, entry] : headings)
    {
        QLabel* heading = NewLabel(name, entry);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        rows->addWidget(heading, 1, column++);
    }
    for (int i = 0; i < kLayers; ++i)
    {
        rows->addWidget(m_lblLayer[i], i + 2, 0);
        rows->addWidget(m_edtModulus[i], i + 2, 1);
        rows->addWidget(m_ckxModulusKnown[i], i + 2, 2, Qt::AlignCenter);
        rows->addWidget(m_edtEvEh[i], i + 2, 3);
        rows->addWidget(m_edtPoissonCoef[i], i + 2, 4);
        if (i < kLayers - 1)
        {
            rows->addWidget(m_edtThickness[i], i + 2, 5);
            rows->addWidget(m_edtFriction[i], i + 2, 6);
        }
    }
    rows->addWidget(m_lblStructureComments, kLayers + 2, 0, 1, 7);
    bodyLayout->addWidget(structure);

    auto* middle = new QWidget(this);
    auto* middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    auto* device = new QGroupBox(this);
    device->setObjectName(QStringLiteral("gbxDevice"));
    BindText(device, 14);
    auto* deviceRows = new QGridLayout(device);
    deviceRows->addWidget(m_rdnCurviameter, 0, 0);
    deviceRows->addWidget(m_rdnFWD, 0, 1);
    deviceRows->addWidget(m_cbxLoadByDeviceType, 1, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> loads[] = {{"lblRadius", m_edtRadius},
                                                        {"lblPressure", m_edtPressure},
                                                        {"lblLoadDistanceX", m_edtLoadDistanceX},
                                                        {"lblLoadDistanceY", m_edtLoadDistanceY}};
    for (std::size_t k = 0; k < std::size(loads); ++k)
    {
        deviceRows->addWidget(NewLabel(loads[k].first, 17 + k), static_cast<int>(k) + 2, 0);
        deviceRows->addWidget(loads[k].second, static_cast<int>(k) + 2, 1);
    }
    deviceRows->setRowStretch(6, 1);
    middleRow->addWidget(device, 1);

    auto* sensors = new QGroupBox(this);
    sensors->setObjectName(QStringLiteral("gbxDeflectionPositions"));
    BindText(sensors, 21);
    auto* sensorRows = new QGridLayout(sensors);
    auto* count = new QHBoxLayout;
    count->addWidget(NewLabel("lblCaptorsNr", 22));
    count->addWidget(m_cbxCaptorsNr);
    count->addStretch(1);
    sensorRows->addLayout(count, 0, 0, 1, 2);
    sensorRows->addWidget(NewLabel("lblDeflPositions", 23), 1, 0);
    QLabel* areaModuli = NewLabel("lblAreaModuli", 29);
    areaModuli->setWordWrap(true);
    sensorRows->addWidget(areaModuli, 1, 1);
    sensorRows->addWidget(m_sgdDeflectionPositions, 2, 0);
    sensorRows->addWidget(m_sgdAreaModuli, 2, 1);
    middleRow->addWidget(sensors, 0);
    bodyLayout->addWidget(middle);

    auto* results = new QFrame(this);
    results->setObjectName(QStringLiteral("pnlResults"));
    results->setFrameShape(QFrame::StyledPanel);
    m_results = new QGridLayout(results);
    auto* estimated = new QGroupBox(this);
    estimated->setObjectName(QStringLiteral("gbxEstimatedModuli"));
    BindText(estimated, 31);
    auto* estimatedRows = new QGridLayout(estimated);
    estimatedRows->addWidget(m_sgdEstimatedModuli, 0, 0, 1, 2);
    estimatedRows->addWidget(NewLabel("lblEstModuliComments", 32), 1, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> shown[] = {
        {"lblCriterion", m_edtCriterion}, {"lblDiffAverage", m_edtDiffAverage}, {"lblLoopsNr", m_edtLoopsNr}};
    const std::size_t shownEntries[] = {40, 38, 39};
    for (std::size_t k = 0; k < std::size(shown); ++k)
    {
        estimatedRows->addWidget(NewLabel(shown[k].first, shownEntries[k]), static_cast<int>(k) + 2, 0);
        estimatedRows->addWidget(shown[k].second, static_cast<int>(k) + 2, 1);
    }
    estimatedRows->addWidget(m_memCriterions, 5, 0, 1, 2);
    estimatedRows->setRowStretch(6, 1);
    m_results->addWidget(estimated, 0, 0);
    auto* deflections = new QGroupBox(this);
    deflections->setObjectName(QStringLiteral("gbxDeflectionResults"));
    BindText(deflections, 37);
    auto* deflectionRow = new QHBoxLayout(deflections);
    deflectionRow->addWidget(m_sgdDeflResults, 0);
    m_results->addWidget(deflections, 0, 1);
    m_results->setColumnStretch(2, 1);
    PlaceChart(true);
    bodyLayout->addWidget(results, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scbBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    layout.Add(scroll);
    layout.Layout()->setStretchFactor(scroll, 1);
    layout.Buttons({nullptr, m_bbtnComputation, m_bbtnSortie});
    m_bbtnComputation->setDefault(true);
    m_body = body;
    m_scroll = scroll;
    new TResizeWatch(scroll->viewport(), [this] { PlaceChart(ChartFitsBeside()); });
}

// The chart beside the computed deflections, or under the results on a screen too narrow to draw it whole
// there: a basin squeezed beside them would cut its axis title and legend.
void TBackCalculationFrm::PlaceChart(bool beside)
{
    if (m_results->indexOf(m_chart) >= 0 && beside == m_chartBeside)
        return;
    m_chartBeside = beside;
    m_results->removeWidget(m_chart);
    if (beside)
        m_results->addWidget(m_chart, 0, 2);
    else
        m_results->addWidget(m_chart, 1, 0, 1, 3);
}

bool TBackCalculationFrm::ChartFitsBeside() const
{
    const QWidget* panel = m_results->parentWidget();
    const QMargins margins = m_results->contentsMargins();
    const int beside = m_results->itemAtPosition(0, 0)->widget()->minimumSizeHint().width() +
                       m_results->itemAtPosition(0, 1)->widget()->minimumSizeHint().width() + kBesideWidth +
                       2 * m_results->horizontalSpacing() + margins.left() + margins.right() +
                       panel->width() - panel->contentsRect().width();
    return m_scroll->viewport()->width() >= beside;
}

// Opened at the size of everything, as its texts and grids stand when it is first shown, where the screen has
// room: at least as wide as its widest row beside a vertical scroll bar. The base fits it to a smaller
// screen.
void TBackCalculationFrm::showEvent(QShowEvent* event)
{
    if (!m_sized)
    {
        m_sized = true;
        PlaceChart(true);
        const QSize everything = m_body->sizeHint().expandedTo(m_body->minimumSizeHint()) +
                                 QSize(m_scroll->verticalScrollBar()->sizeHint().width() +
                                           std::max(0, kBesideWidth - m_chart->minimumWidth()),
                                       0);
        resize(sizeHint() + everything - m_scroll->sizeHint());
    }
    TLanguageForm::showEvent(event);
}

void TBackCalculationFrm::Connect()
{
    const auto guarded = [this](std::function<void()> handler)
    { return [this, handler = std::move(handler)] { ui::Guarded(this, handler); }; };
    // User choices only: the handlers of programmatic changes are called where they must run.
    connect(m_cbxLayersNumber, &QComboBox::activated, this, guarded([this] { cbxLayersNumberChange(); }));
    connect(m_cbxLoadByDeviceType, &QComboBox::activated, this,
            guarded([this] { cbxLoadByDeviceTypeChange(); }));
    connect(m_cbxCaptorsNr, &QComboBox::activated, this, guarded([this] { cbxCaptorsNrChange(); }));
    connect(m_rdnCurviameter, &QRadioButton::clicked, this, guarded([this] { rdnCurviameterClick(); }));
    connect(m_rdnFWD, &QRadioButton::clicked, this, guarded([this] { rdnFWDClick(); }));
    for (int i = 0; i < kLayers; ++i)
        connect(m_ckxModulusKnown[i], &QCheckBox::clicked, this,
                guarded([this, i] { ckxModulusKnownClick(i + 1); }));
    // Every text change, typed or set, is checked and clears results that no longer match.
    std::vector<QLineEdit*> fields = {m_edtLoopsNumber, m_edtRadius, m_edtPressure, m_edtLoadDistanceX,
                                      m_edtLoadDistanceY};
    for (int i = 0; i < kLayers; ++i)
    {
        fields.insert(fields.end(), {m_edtModulus[i], m_edtEvEh[i], m_edtPoissonCoef[i]});
        if (i < kLayers - 1)
            fields.insert(fields.end(), {m_edtThickness[i], m_edtFriction[i]});
    }
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textChanged, this, guarded([this, field] { FieldChange(field); }));
    connect(m_sgdDeflectionPositions, &QTableWidget::cellChanged, this, guarded([this] { ClearResults(); }));
    connect(m_bbtnComputation, &QPushButton::clicked, this, guarded([this] { bbtnComputationClick(); }));
    connect(m_btnAreaModuliComputation, &QPushButton::clicked, this,
            guarded([this] { btnAreaModuliComputationClick(); }));
    connect(m_bbtnSortie, &QPushButton::clicked, this, [this] { accept(); });
}

// ---- opening --------------------------------------------------------------------------------------------

void TBackCalculationFrm::FormCreate()
{
    m_edtLoopsNumber->setText(QStringLiteral("10"));
    {
        const QSignalBlocker blocker(m_cbxLayersNumber);
        m_cbxLayersNumber->addItems({QStringLiteral("3"), QStringLiteral("4")});
        m_cbxLayersNumber->setCurrentIndex(0);
    }
    cbxLayersNumberChange();
    const char* moduli[] = {"15000", "5000", "1000", "60"};
    for (int i = 0; i < kLayers; ++i)
    {
        m_edtModulus[i]->setText(QString::fromLatin1(moduli[i]));
        m_ckxModulusKnown[i]->setChecked(false);
    }
    m_edtEvEh[0]->setText(Fixed(1.0, 2));
    m_edtEvEh[1]->setText(Fixed(1.0, 2));
    const int poisson[] = {kPoissonLayer1, kPoissonLayer2, kPoissonLayers3And4, kPoissonLayers3And4};
    const char* thicknesses[] = {"100", "200", "300"};
    for (int i = 0; i < kLayers; ++i)
    {
        m_edtPoissonCoef[i]->setText(Fixed(m_parametres.GetValue(poisson[i]), 2));
        m_resets.emplace_back(m_edtPoissonCoef[i], m_edtPoissonCoef[i]->text());
        m_resets.emplace_back(m_edtModulus[i],
                              i == 3 ? QStringLiteral("50") : QString::fromLatin1(moduli[i]));
        m_resets.emplace_back(m_edtEvEh[i], QStringLiteral("1"));
        if (i < kLayers - 1)
        {
            m_edtThickness[i]->setText(QString::fromLatin1(thicknesses[i]));
            m_edtFriction[i]->setText(Fixed(m_parametres.GetValue(kAdherenceMaximum), 2));
            m_resets.emplace_back(m_edtThickness[i], m_edtThickness[i]->text());
            m_resets.emplace_back(m_edtFriction[i], m_edtFriction[i]->text());
        }
    }
    for (QLineEdit* load : {m_edtRadius, m_edtPressure, m_edtLoadDistanceX, m_edtLoadDistanceY})
        m_resets.emplace_back(load, QStringLiteral("0"));

    m_rdnFWD->setChecked(true);
    rdnFWDClick();
    if (m_cbxLoadByDeviceType->count() >= 3)
    {
        {
            const QSignalBlocker blocker(m_cbxLoadByDeviceType);
            m_cbxLoadByDeviceType->setCurrentIndex(2);
        }
        cbxLoadByDeviceTypeChange();
    }
    if (HoldsStoredBackCalculation())
        ShowStoredBackCalculation();
}

bool TBackCalculationFrm::HoldsStoredBackCalculation() const
{
    return m_backCalculations.Count() == 3 || m_backCalculations.Count() == 4;
}

// The starting moduli and the measurement of the last computation, its results not shown.
void TBackCalculationFrm::ShowStoredBackCalculation()
{
    const int n = m_backCalculations.Count();
    {
        const QSignalBlocker blocker(m_cbxLayersNumber);
        m_cbxLayersNumber->setCurrentIndex(m_cbxLayersNumber->findText(QString::number(n)));
    }
    cbxLayersNumberChange();
    for (int i = 0; i < n; ++i)
    {
        const TBCLayerCls& layer = m_backCalculations.GetLayer(i);
        m_edtModulus[i]->setText(AsTyped(layer.Modulus));
        if (layer.ModulusKnown)
        {
            m_ckxModulusKnown[i]->setChecked(true);
            ckxModulusKnownClick(i + 1);
        }
        m_edtEvEh[i]->setText(AsTyped(layer.EvEh));
        m_edtPoissonCoef[i]->setText(AsTyped(layer.PoissonRatio));
        if (i < n - 1)
        {
            m_edtThickness[i]->setText(AsTyped(layer.Thickness));
            m_edtFriction[i]->setText(AsTyped(layer.Adherence));
        }
    }
    if (m_measurement.Deflexions.Count() > 0)
        m_edtLoopsNumber->setText(QString::number(m_measurement.MaxLoops));
    if (m_measurement.DeviceKind == static_cast<std::uint8_t>(TBCDeviceKind::Curviameter))
    {
        m_rdnCurviameter->setChecked(true);
        rdnCurviameterClick();
    }
    else
    {
        m_rdnFWD->setChecked(true);
        rdnFWDClick();
    }
    {
        const QSignalBlocker blocker(m_cbxLoadByDeviceType);
        m_cbxLoadByDeviceType->setCurrentIndex(m_measurement.DeviceTypeIndex);
    }
    cbxLoadByDeviceTypeChange();
    // A measurement that a refused surface-moduli command cleared holds no load and no sensor: the
    // device's load, the default iteration limit and sensors stay, not zeros a computation would refuse.
    if (m_measurement.Deflexions.Count() == 0)
    {
        SelectSensorCount(0);
        return;
    }
    m_edtRadius->setText(AsTyped(m_measurement.Radius));
    m_edtPressure->setText(AsTyped(m_measurement.Pressure));
    m_edtLoadDistanceX->setText(AsTyped(m_measurement.LoadX));
    m_edtLoadDistanceY->setText(AsTyped(m_measurement.LoadY));
    SelectSensorCount(m_measurement.Deflexions.Count());
}

// ---- texts ----------------------------------------------------------------------------------------------

QString TBackCalculationFrm::Text(std::size_t entry) const
{
    return ToQString(Message(entry));
}

void TBackCalculationFrm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    QStringList criteria;
    for (std::size_t k = 0; k < 4; ++k)
        criteria << Text(kCriterionLines + k);
    m_memCriterions->setPlainText(criteria.join(QLatin1Char('\n')));
    int widest = 0;
    for (const QString& line : criteria)
        widest = std::max(widest, m_memCriterions->fontMetrics().horizontalAdvance(line));
    m_memCriterions->setMinimumWidth(widest +
                                     2 * static_cast<int>(m_memCriterions->document()->documentMargin()) +
                                     2 * m_memCriterions->frameWidth() + 8);
    m_sgdDeflectionPositions->setHorizontalHeaderLabels({Text(25), Text(26), Text(27), Text(28)});
    m_sgdDeflResults->setHorizontalHeaderLabels({Text(45), Text(46), Text(47)});
    // The widths of the window's layout, widened for headings that need more.
    FitColumns(m_sgdDeflectionPositions, {54, 62, 62, 94});
    FitColumns(m_sgdAreaModuli, {std::max(70, m_btnAreaModuliComputation->sizeHint().width())});
    FitColumns(m_sgdDeflResults, {60, 155, 95});
    m_lblStructureComments->setText(Text(m_known.Limit() == 2 ? kRemarkFourLayers : kRemarkThreeLayers));
    ShowEstimatedHeadings();
    ShowDeviceHint();
    m_chart->SetTexts(Text(kMeasuredBasin), Text(kComputedBasin), Text(kDistanceAxis), Text(kDeflectionAxis));
}

void TBackCalculationFrm::ShowEstimatedHeadings()
{
    QStringList headings;
    for (int i = 0; i < m_sgdEstimatedModuli->columnCount(); ++i)
        headings << Text(kFixedModulusHeading + 2 * static_cast<std::size_t>(i) +
                         (m_known.IsTicked(i + 1) ? 0 : 1));
    m_sgdEstimatedModuli->setHorizontalHeaderLabels(headings);
    FitEstimatedModuli();
}

// The columns share the grid's width; the grid is kept wide enough for the widest heading or modulus in
// every column, so that no modulus is cut ("1…" for 12345678).
void TBackCalculationFrm::FitEstimatedModuli()
{
    const QFontMetrics cells = m_sgdEstimatedModuli->fontMetrics();
    const QFontMetrics headings = m_sgdEstimatedModuli->horizontalHeader()->fontMetrics();
    int widest = 0;
    for (int c = 0; c < m_sgdEstimatedModuli->columnCount(); ++c)
    {
        if (const QTableWidgetItem* heading = m_sgdEstimatedModuli->horizontalHeaderItem(c))
            widest = std::max(widest, headings.horizontalAdvance(heading->text()));
        widest = std::max(widest, cells.horizontalAdvance(CellText(m_sgdEstimatedModuli, 0, c)));
    }
    const int column = widest + 16;
    m_sgdEstimatedModuli->horizontalHeader()->setMinimumSectionSize(column);
    m_sgdEstimatedModuli->setMinimumWidth(column * m_sgdEstimatedModuli->columnCount() +
                                          2 * m_sgdEstimatedModuli->frameWidth() + 2);
}

// ---- handlers -------------------------------------------------------------------------------------------

void TBackCalculationFrm::ClearResults()
{
    for (int c = 0; c < m_sgdEstimatedModuli->columnCount(); ++c)
        m_sgdEstimatedModuli->setItem(0, c, Cell({}, false));
    for (QLineEdit* shown : {m_edtCriterion, m_edtDiffAverage, m_edtLoopsNr})
        shown->clear();
    for (int r = 0; r < m_sgdDeflResults->rowCount(); ++r)
        for (int c = 1; c <= 2; ++c)
            m_sgdDeflResults->setItem(r, c, Cell({}, false));
    for (int r = 0; r < m_sgdAreaModuli->rowCount(); ++r)
        m_sgdAreaModuli->setItem(r, 0, Cell({}, false));
    m_chart->Clear();
}

void TBackCalculationFrm::cbxLayersNumberChange()
{
    ClearResults();
    const int layers = m_numbers.StringToInteger(ToStdString(m_cbxLayersNumber->currentText()));
    if (m_numbers.ErrorCode() != TRegionalSettings::Code::Done || (layers != 3 && layers != 4))
        return;
    const bool four = layers == 4;
    m_lblStructureComments->setText(Text(four ? kRemarkFourLayers : kRemarkThreeLayers));
    for (QWidget* fourth :
         {static_cast<QWidget*>(m_lblLayer[3]), static_cast<QWidget*>(m_edtModulus[3]),
          static_cast<QWidget*>(m_ckxModulusKnown[3]), static_cast<QWidget*>(m_edtEvEh[3]),
          static_cast<QWidget*>(m_edtPoissonCoef[3]), static_cast<QWidget*>(m_edtThickness[2]),
          static_cast<QWidget*>(m_edtFriction[2])})
        fourth->setVisible(four);
    // Ev/Eh can be typed for the subgrade only, and starts again at 1 with every layer count.
    m_edtEvEh[2]->setReadOnly(four);
    QPalette face = m_edtEvEh[2]->palette();
    face.setColor(QPalette::Base, four ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    m_edtEvEh[2]->setPalette(face);
    m_edtEvEh[2]->setText(Fixed(1.0, 2));
    m_edtEvEh[3]->setText(Fixed(1.0, 2));
    m_sgdEstimatedModuli->setColumnCount(layers);
    m_known.SetLayerCount(layers);
    ShowKnownModuli();
}

void TBackCalculationFrm::ckxModulusKnownClick(int box)
{
    ClearResults();
    if (m_ckxModulusKnown[box - 1]->isChecked())
        m_known.Tick(box);
    else
        m_known.Untick(box);
    ShowKnownModuli();
}

// The boxes as the ticks stand: a tick the limit refused is taken back, and the boxes that cannot be
// ticked any more are disabled.
void TBackCalculationFrm::ShowKnownModuli()
{
    for (int box = 1; box <= kLayers; ++box)
    {
        QCheckBox* check = m_ckxModulusKnown[box - 1];
        const QSignalBlocker blocker(check);
        check->setChecked(m_known.IsTicked(box));
        check->setEnabled(m_known.IsEnabled(box));
    }
    ShowEstimatedHeadings();
}

void TBackCalculationFrm::rdnCurviameterClick()
{
    ClearResults();
    FillDeviceList(kCurviameterRows);
    FillSensorCounts(true);
}

void TBackCalculationFrm::rdnFWDClick()
{
    ClearResults();
    FillDeviceList(kFallingWeightRows);
    FillSensorCounts(false);
}

void TBackCalculationFrm::FillDeviceList(int kind)
{
    {
        const QSignalBlocker blocker(m_cbxLoadByDeviceType);
        m_cbxLoadByDeviceType->clear();
        std::vector<TLoadByDevice> rows;
        if (m_deviceRows && m_deviceRows(rows) == 0)
            for (const TLoadByDevice& row : rows)
                if (row.DeviceKind == kind)
                    m_cbxLoadByDeviceType->addItem(ToQString(row.Name));
        m_cbxLoadByDeviceType->setCurrentIndex(m_cbxLoadByDeviceType->count() > 0 ? 0 : -1);
    }
    cbxLoadByDeviceTypeChange();
}

void TBackCalculationFrm::FillSensorCounts(bool curviameter)
{
    const TBCSensorCountRange range = SensorCountRange(m_parametres, curviameter);
    {
        const QSignalBlocker blocker(m_cbxCaptorsNr);
        m_cbxCaptorsNr->clear();
        for (int count = range.smallest; count <= range.largest; ++count)
            m_cbxCaptorsNr->addItem(QString::number(count));
        const int byDefault = m_cbxCaptorsNr->findText(QString::number(range.byDefault));
        m_cbxCaptorsNr->setCurrentIndex(byDefault >= 0 ? byDefault : (m_cbxCaptorsNr->count() > 0 ? 0 : -1));
    }
    cbxCaptorsNrChange();
}

// The item that reads the count; the device's default count when the list has no such item.
void TBackCalculationFrm::SelectSensorCount(int count)
{
    int item = m_cbxCaptorsNr->findText(QString::number(count));
    if (item < 0)
    {
        const TBCSensorCountRange range = SensorCountRange(m_parametres, m_rdnCurviameter->isChecked());
        item = m_cbxCaptorsNr->findText(QString::number(range.byDefault));
    }
    {
        const QSignalBlocker blocker(m_cbxCaptorsNr);
        m_cbxCaptorsNr->setCurrentIndex(item);
    }
    cbxCaptorsNrChange();
}

void TBackCalculationFrm::cbxLoadByDeviceTypeChange()
{
    ClearResults();
    m_device.reset();
    std::vector<TLoadByDevice> rows;
    if (m_cbxLoadByDeviceType->currentIndex() >= 0 && m_deviceRows && m_deviceRows(rows) == 0)
        for (const TLoadByDevice& row : rows)
        {
            if (ToQString(row.Name) != m_cbxLoadByDeviceType->currentText())
                continue;
            m_device = std::make_unique<TLoadByDevice>(row);
            const TBCDeviceLoad load = DeviceLoad(row);
            if (!load.known)
                continue;
            m_edtRadius->setText(Fixed(load.radius, 2));
            m_edtPressure->setText(Fixed(load.pressure, 2));
            m_edtLoadDistanceX->setText(Fixed(load.x, 0));
            m_edtLoadDistanceY->setText(Fixed(load.y, 0));
        }
    ShowDeviceHint();
}

void TBackCalculationFrm::ShowDeviceHint()
{
    QString hint;
    if (m_device && (m_device->DeviceKind == kCurviameterRows || m_device->DeviceKind == kFallingWeightRows))
    {
        const bool curviameter = m_device->DeviceKind == kCurviameterRows;
        hint = ToQString(m_device->Name) + QStringLiteral(" :\n") +
               Text(curviameter ? kAxleLoadHint : kPlateLoadHint) + Fixed(m_device->Load, 0) +
               QLatin1Char('\n') + Text(curviameter ? kPressureHint : kRadiusHint) +
               Fixed(curviameter ? m_device->Pressure : m_device->Radius, 2) + QLatin1Char('\n') +
               Text(kLoadXHint) + Fixed(m_device->X, 0) + QLatin1Char('\n') + Text(kLoadYHint) +
               Fixed(m_device->Y, 0);
    }
    m_cbxLoadByDeviceType->setToolTip(hint);
}

void TBackCalculationFrm::cbxCaptorsNrChange()
{
    ClearResults();
    int count = 0;
    if (m_cbxCaptorsNr->currentIndex() >= 0)
    {
        count = m_numbers.StringToInteger(ToStdString(m_cbxCaptorsNr->currentText()));
        if (m_numbers.ErrorCode() != TRegionalSettings::Code::Done)
        {
            count = 0;
            ui::UiServices().Error(this, Text(kSensorCountError));
        }
    }
    const std::vector<TBCSensorRow> rows = SensorRows(count, HoldsStoredBackCalculation(), m_measurement);
    const int shown = static_cast<int>(rows.size());
    const QSignalBlocker blocker(m_sgdDeflectionPositions);
    for (QTableWidget* grid : {m_sgdDeflectionPositions, m_sgdAreaModuli, m_sgdDeflResults})
        grid->setRowCount(shown);
    for (int r = 0; r < shown; ++r)
    {
        const TBCSensorRow& row = rows[static_cast<std::size_t>(r)];
        m_sgdDeflectionPositions->setItem(r, 0, Cell(QString::number(r + 1), false));
        m_sgdDeflectionPositions->setItem(r, 1, Cell(AsTyped(row.x), true));
        m_sgdDeflectionPositions->setItem(r, 2, Cell(AsTyped(row.y), true));
        m_sgdDeflectionPositions->setItem(r, 3, Cell(AsTyped(row.deflection), true));
        m_sgdDeflResults->setItem(r, 0, Cell(QString::number(r + 1), false));
        m_sgdDeflResults->setItem(r, 1, Cell({}, false));
        m_sgdDeflResults->setItem(r, 2, Cell({}, false));
        m_sgdAreaModuli->setItem(r, 0, Cell({}, false));
    }
}

void TBackCalculationFrm::FieldChange(QLineEdit* field)
{
    ClearResults();
    try
    {
        const QString text = field->text();
        bool readable = true;
        if (field == m_edtLoopsNumber)
            readable = text.trimmed().isEmpty() || IsStrictInteger(text);
        else
        {
            m_numbers.StringToFloat(ToStdString(text));
            readable = m_numbers.ErrorCode() == TRegionalSettings::Code::Done ||
                       m_numbers.ErrorCode() == TRegionalSettings::Code::Empty;
        }
        if (readable)
            return;
        const bool loops = field == m_edtLoopsNumber;
        ui::UiServices().Error(this, Text(loops ? kNotAnInteger : kNotAReal));
        QString reset = QStringLiteral("10");
        for (const auto& [checked, text] : m_resets)
            if (checked == field)
                reset = text;
        field->setText(reset);
    }
    catch (const std::exception&)
    {
        ui::UiServices().Info(this, Text(kInitialisationError));
    }
}

// ---- commands -------------------------------------------------------------------------------------------

TBCStructureFields TBackCalculationFrm::StructureFields() const
{
    TBCStructureFields fields;
    fields.layerCount = ToStdString(m_cbxLayersNumber->currentText());
    for (std::size_t i = 0; i < kLayers; ++i)
    {
        fields.modulus[i] = ToStdString(m_edtModulus[i]->text());
        fields.evEh[i] = ToStdString(m_edtEvEh[i]->text());
        fields.poisson[i] = ToStdString(m_edtPoissonCoef[i]->text());
        if (i < kLayers - 1)
        {
            fields.thickness[i] = ToStdString(m_edtThickness[i]->text());
            fields.adherence[i] = ToStdString(m_edtFriction[i]->text());
        }
    }
    fields.known = m_known.Ticks();
    return fields;
}

TBCLoadFields TBackCalculationFrm::LoadFields() const
{
    TBCLoadFields fields;
    fields.maxLoops = ToStdString(m_edtLoopsNumber->text());
    fields.curviameter = m_rdnCurviameter->isChecked();
    fields.deviceIndex = m_cbxLoadByDeviceType->currentIndex();
    fields.radius = ToStdString(m_edtRadius->text());
    fields.pressure = ToStdString(m_edtPressure->text());
    fields.loadX = ToStdString(m_edtLoadDistanceX->text());
    fields.loadY = ToStdString(m_edtLoadDistanceY->text());
    for (int r = 0; r < m_sgdDeflectionPositions->rowCount(); ++r)
        fields.sensors.push_back({ToStdString(CellText(m_sgdDeflectionPositions, r, 1)),
                                  ToStdString(CellText(m_sgdDeflectionPositions, r, 2)),
                                  ToStdString(CellText(m_sgdDeflectionPositions, r, 3))});
    return fields;
}

// The reason of a failed or refused run, with the sensors it names; when the sensor at fault is one of the
// run's reference sensors, the reason says which sensors those are.
QString TBackCalculationFrm::FailureReason(const TBCComputationResult& result) const
{
    const int code = static_cast<int>(result.failure);
    if (result.failure == TBCFailure::LoadNotPositive)
        return LoadFieldReason(result.failureSubject.loadField == TBCLoadField::Radius
                                   ? TBCLoadInputField::Radius
                                   : TBCLoadInputField::Pressure,
                               TBCLoadInputFault::NotPositive);
    std::size_t entry = 0;
    if (code >= 1 && code <= kFailureReasonCount)
        entry = kFailureReasons + static_cast<std::size_t>(code - 1);
    else if (code > kFailureReasonCount && code <= kFailureReasonCount + kReadingReasonCount)
        entry = kReadingReasons + static_cast<std::size_t>(code - kFailureReasonCount - 1);
    else
        return {};
    const TBCFailureSubject& subject = result.failureSubject;
    QStringList references;
    for (const int sensor : subject.referenceSensors)
        references << QString::number(sensor);
    QString reason = Text(entry);
    if (!references.isEmpty())
        reason += QLatin1Char(' ') + Text(kReferenceSensors);
    reason.replace(QStringLiteral("%1"), QString::number(subject.sensor));
    reason.replace(QStringLiteral("%2"), QString::number(subject.otherSensor));
    reason.replace(QStringLiteral("%3"), Fixed(subject.bound, 0));
    reason.replace(QStringLiteral("%4"), references.join(QStringLiteral(", ")));
    return reason;
}

// The sensor and the column of the grid whose value does not read as a number, for a reader's code that
// names one.
QString TBackCalculationFrm::UnreadableSensorReason(int code) const
{
    const TBCUnreadableSensorValue value = UnreadableSensorValue(code);
    if (value.sensor == 0)
        return {};
    const QTableWidgetItem* heading =
        m_sgdDeflectionPositions->horizontalHeaderItem(static_cast<int>(value.column));
    QString reason = Text(kUnreadableSensorValue);
    reason.replace(QStringLiteral("%1"), QString::number(value.sensor));
    reason.replace(QStringLiteral("%2"), heading == nullptr ? QString() : heading->text());
    return reason;
}

// A field of the load named by its caption, with what is wrong with it.
QString TBackCalculationFrm::LoadFieldReason(TBCLoadInputField field, TBCLoadInputFault fault) const
{
    std::size_t caption = 0;
    switch (field)
    {
        case TBCLoadInputField::MaxLoops:
            caption = 2;
            break;
        case TBCLoadInputField::Radius:
            caption = 17;
            break;
        case TBCLoadInputField::Pressure:
            caption = 18;
            break;
        case TBCLoadInputField::LoadX:
            caption = 19;
            break;
        case TBCLoadInputField::LoadY:
            caption = 20;
            break;
        case TBCLoadInputField::None:
            return {};
    }
    if (fault == TBCLoadInputFault::None)
        return {};
    QString reason = Text(kLoadFieldUnreadable + static_cast<std::size_t>(fault) - 1);
    reason.replace(QStringLiteral("%1"), Text(caption));
    return reason;
}

// The reason of a refused load or sensor reading: the field of the load, or the sensor and column.
QString TBackCalculationFrm::LoadReason(int code) const
{
    const TBCLoadRefusal refusal = LoadRefusal(code);
    if (refusal.field != TBCLoadInputField::None)
        return LoadFieldReason(refusal.field, refusal.fault);
    return UnreadableSensorReason(code);
}

// A refusal's text, followed on the next line by its reason when there is one.
QString TBackCalculationFrm::WithReason(std::size_t entry, const QString& reason) const
{
    return reason.isEmpty() ? Text(entry) : Text(entry) + QLatin1Char('\n') + reason;
}

void TBackCalculationFrm::bbtnComputationClick()
{
    TBCComputationResult result;
    {
        ui::WaitCursor wait;
        ClearResults();
        result = ComputationCommand(StructureFields(), LoadFields(), m_parametres, m_numbers,
                                    m_backCalculations, m_measurement);
        if (result.step == TBCCommandStep::Done)
            ShowResults(result);
    }
    switch (result.step)
    {
        case TBCCommandStep::StructureRefused:
            return ui::UiServices().Error(this, Text(kStructureRefused));
        case TBCCommandStep::LoadRefused:
            return ui::UiServices().Error(this, WithReason(kLoadRefused, LoadReason(result.code)));
        case TBCCommandStep::SurfaceModuliFailed:
            return ui::UiServices().Error(this, Text(kSurfaceModuliFailed));
        case TBCCommandStep::RunFailed:
            return ui::UiServices().Error(this, WithReason(kRunFailed, FailureReason(result)));
        case TBCCommandStep::Done:
            break;
    }
    if (!result.kept || m_backCalculations.IterationLimitReached)
        ui::UiServices().Warning(
            this, UnsettledWarning(result) + QStringLiteral("\n\n") + Text(40) + QStringLiteral(" ") +
                      Text(kCriterionLines + static_cast<std::size_t>(m_measurement.Criterion) - 1));
}

// Why the moduli of a run are not kept, or kept marked: unsuitable moduli, two equal moduli off the
// readings, or criterion 3 (the iteration limit, no step lowering the misfit, a modulus stiffer than any
// material).
QString TBackCalculationFrm::UnsettledWarning(const TBCComputationResult& result) const
{
    if (!result.kept)
        return Text(kNotConverged);
    if (static_cast<TBCCriterion>(m_measurement.Criterion) == TBCCriterion::TwoEqualModuli)
        return Text(kTwoEqualModuliKept);
    switch (result.unsettled)
    {
        case TBCUnsettled::StifferThanAnyMaterial:
        {
            const double modulus = result.moduli.at(static_cast<std::size_t>(result.stiffLayer - 1));
            return Text(kStiffModulusKept)
                .replace(QStringLiteral("%1"), QString::number(result.stiffLayer))
                .replace(QStringLiteral("%2"),
                         ToQString(FormatEstimatedModulus(modulus, UserDecimalSeparator())));
        }
        case TBCUnsettled::NoDescent:
            return Text(kNoDescentKept);
        case TBCUnsettled::IterationLimit:
        case TBCUnsettled::None:
            break;
    }
    return Text(kIterationLimitKept);
}

void TBackCalculationFrm::ShowResults(const TBCComputationResult& result)
{
    const char separator = UserDecimalSeparator();
    m_sgdEstimatedModuli->setColumnCount(result.layerCount);
    ShowEstimatedHeadings();
    for (int i = 0; i < result.layerCount; ++i)
        m_sgdEstimatedModuli->setItem(
            0, i,
            Cell(ToQString(FormatEstimatedModulus(result.moduli[static_cast<std::size_t>(i)], separator)),
                 false));
    FitEstimatedModuli();
    m_edtDiffAverage->setText(Fixed(m_measurement.AverageDifference, 2));
    m_edtLoopsNr->setText(QString::number(m_measurement.LoopsDone));
    m_edtCriterion->setText(QString::number(m_measurement.Criterion));
    std::vector<TBasinChart::TPoint> measured;
    std::vector<TBasinChart::TPoint> computed;
    for (int j = 0; j < m_measurement.Deflexions.Count() && j < m_sgdDeflResults->rowCount(); ++j)
    {
        const TBCDeflexionCls& sensor = m_measurement.Deflexions.GetDeflexion(j);
        const double fitted = FittedDeflection(m_measurement, sensor);
        m_sgdDeflResults->setItem(j, 1, Cell(Fixed(sensor.ComputedDeflection, 1), false));
        m_sgdDeflResults->setItem(j, 2, Cell(Fixed(fitted - sensor.ComputedDeflection, 2), false));
        const double distance = std::hypot(sensor.X - m_measurement.LoadX, sensor.Y - m_measurement.LoadY);
        measured.push_back({distance, fitted});
        computed.push_back({distance, sensor.ComputedDeflection});
    }
    ShowSurfaceModuli();
    m_chart->Show(measured, computed);
}

void TBackCalculationFrm::ShowSurfaceModuli()
{
    for (int j = 0; j < m_measurement.Deflexions.Count() && j < m_sgdAreaModuli->rowCount(); ++j)
        m_sgdAreaModuli->setItem(
            j, 0, Cell(Fixed(m_measurement.Deflexions.GetDeflexion(j).SurfaceModulus, 0), false));
}

void TBackCalculationFrm::btnAreaModuliComputationClick()
{
    TBCComputationResult result;
    {
        ui::WaitCursor wait;
        ClearResults();
        result = SurfaceModuliCommand(LoadFields(), m_numbers, m_measurement);
        if (result.step == TBCCommandStep::Done)
            ShowSurfaceModuli();
    }
    if (result.step == TBCCommandStep::LoadRefused)
        ui::UiServices().Error(this, WithReason(kLoadRefusedAlone, LoadReason(result.code)));
    else if (result.step == TBCCommandStep::SurfaceModuliFailed)
        ui::UiServices().Error(this, WithReason(kSurfaceModuliFailedAlone, FailureReason(result)));
}
