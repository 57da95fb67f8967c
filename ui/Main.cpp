#include "ui/Main.h"

#include "casemodel/BackCalculationCls.h"
#include "casemodel/untCas.h"
#include "foundation/AboutTexts.h"
#include "platform/StratovaError.h"
#include "ui/About.h"
#include "ui/GuardedSlot.h"
#include "ui/LanguageForm.h"
#include "ui/QtLanguage.h"
#include "ui/QtText.h"
#include "ui/UiServices.h"
#include "ui/WaitCursor.h"
#include "ui/startup/SentenceTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

namespace
{

// Windows of later work: their commands stay disabled whatever the design state says.
const char* const kCommandsWithoutWindow[] = {
    "mnuTrafics",     "mnuWIMHisto",        "mnuDefaultSimpleHisto", "mnuDetSimpleHisto", "mnuClimat",
    "mnuComputation", "mnuBackCalculation", "mnuDBClimat",           "mnuDBMateriaux",    "mnuDBTrafic",
    "mnuDBFriction",  "mnuGradientData",    "mnuParametres"};

bool HasWindow(const std::string& name)
{
    for (const char* later : kCommandsWithoutWindow)
        if (name == later)
            return false;
    return true;
}

// The state pictures of the overview list: nothing, an open circle, a filled check.
QIcon StateIcon(TMainform::TRowState state)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (state)
    {
        case TMainform::TRowState::Empty:
            break;
        case TMainform::TRowState::Incomplete:
            painter.setPen(QPen(QColor(230, 140, 0), 2));
            painter.drawEllipse(QRectF(2, 2, 12, 12));
            break;
        case TMainform::TRowState::Complete:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 150, 60));
            painter.drawEllipse(QRectF(1, 1, 14, 14));
            painter.setPen(QPen(Qt::white, 2));
            painter.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
            break;
    }
    return QIcon(picture);
}

} // namespace

// What distinguishes the five design-choice commands.
struct TMainform::TDesignChoice
{
    const char* item;
    const char* group; // the menu item checked together with the command's own
    bool rigid;        // structure kind 1; otherwise 2 when below 2
    std::vector<TReinforceKind> accepted;
    TReinforceKind set;
    int row0Value;
    int row0Detail;          // 0: none
    std::array<int, 4> row3; // by structure kind 0..3
};

TMainform::TMainform(TStartupSession& session, TConfigINIFileCls& configuration, QWidget* owner)
    : QMainWindow(owner, Qt::Window)
    , m_session(session)
    , m_configuration(&configuration)
{
    setObjectName(QStringLiteral("Mainform"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreateMenus();
    CreateOverview();
    CreateStatusBar();
    try
    {
        FormCreate();
    }
    catch (const std::exception& e)
    {
        // The creation's wait cursor is already gone with its scope; a cursor set by the opener stays.
        m_creationFailed = true;
        ui::UiServices().Error(this, ToQString(e.what()));
        FormClose();
    }
}

TMainform::~TMainform()
{
    FormClose();
}

void TMainform::Run()
{
    if (m_creationFailed)
        return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_closedLoop = &loop;
    // At the desktop's left and top, over the whole work area, also where no window manager maximises.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    loop.exec();
    m_closedLoop = nullptr;
}

// ---- creation -----------------------------------------------------------------------------------------

void TMainform::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto menu = [this](QWidget* parent, const char* name)
    {
        auto* m = new QMenu(parent);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        m_actions[name] = m->menuAction();
        return m;
    };
    const auto item = [this](QWidget* parent, const char* name, bool checkable = false)
    {
        auto* a = new QAction(parent);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        parent->addAction(a);
        m_actions[name] = a;
        return a;
    };

    QMenu* file = menu(bar, "mnuFichier");
    bar->addMenu(file);
    item(file, "mnuNouveau");
    item(file, "mnuOuvrir");
    file->addSeparator();
    item(file, "mnuModifier");
    file->addSeparator();
    item(file, "mnuEnregistrer");
    item(file, "mnuEnregistrerSous");
    file->addSeparator();
    item(file, "mnuDBConnection", true);
    item(file, "mnuDBDisconnected");
    file->addSeparator();
    item(file, "mnuQuitter");

    bar->addMenu(menu(bar, "mnuLanguage"));

    QMenu* data = menu(bar, "mnuDataBase");
    bar->addMenu(data);
    for (const char* name : {"mnuDBClimat", "mnuDBMateriaux", "mnuDBTrafic", "mnuDBFriction",
                             "mnuGradientData", "mnuParametres", "mnuAccesToBD"})
        item(data, name);

    QMenu* functionality = menu(bar, "mnuFunctionality");
    bar->addMenu(functionality);
    QMenu* dimension = menu(functionality, "mnuDimension");
    dimension->menuAction()->setCheckable(true);
    functionality->addMenu(dimension);
    item(dimension, "mnuFlexPavement", true);
    item(dimension, "mnuRigidPavement", true);
    item(functionality, "mnuBackCalculation", true);
    QMenu* reinforce = menu(functionality, "mnuReinforce");
    reinforce->menuAction()->setCheckable(true);
    functionality->addMenu(reinforce);
    item(reinforce, "mnuWestergaard", true);
    item(reinforce, "mnuOverlay", true);
    item(reinforce, "mnuInlay", true);

    QMenu* traffic = menu(bar, "mnuTrafics");
    bar->addMenu(traffic);
    item(traffic, "mnuWIMHisto", true);
    item(traffic, "mnuDefaultSimpleHisto", true)->setVisible(false);
    item(traffic, "mnuDetSimpleHisto", true);
    item(bar, "mnuClimat");
    item(bar, "mnuComputation");
    QMenu* help = menu(bar, "mnuHelp");
    bar->addMenu(help);
    item(help, "mnuAideHTML");
    item(help, "mnuAidePDF");
    item(bar, "mnuAbout");

    Connect("mnuNouveau", [this] { mnuNouveauClick(); });
    Connect("mnuOuvrir", [this] { mnuOuvrirClick(false); });
    Connect("mnuModifier", [this] { mnuModifierClick(); });
    Connect("mnuEnregistrer", [this] { mnuEnregistrerClick(); });
    Connect("mnuEnregistrerSous", [this] { mnuEnregistrerSousClick(); });
    Connect("mnuDBConnection", [this] { mnuDBConnectionClick(); });
    Connect("mnuDBDisconnected", [this] { mnuDBDisconnectedClick(); });
    Connect("mnuQuitter", [this] { close(); });
    Connect("mnuAccesToBD", [this] { mnuAccesToBDClick(); });
    Connect("mnuFlexPavement", [this] { mnuFlexPavementClick(); });
    Connect("mnuRigidPavement", [this] { mnuRigidPavementClick(); });
    Connect("mnuWestergaard", [this] { mnuWestergaardClick(); });
    Connect("mnuOverlay", [this] { mnuOverlayClick(); });
    Connect("mnuInlay", [this] { mnuInlayClick(); });
    Connect("mnuComputation", [this] { mnuComputationClick(); });
    Connect("mnuAidePDF", [this] { mnuAidePDFClick(); });
    Connect("mnuAbout", [this] { mnuAboutClick(); });
}

void TMainform::Connect(const char* name, std::function<void()> handler)
{
    QAction* action = m_actions.at(name);
    connect(action, &QAction::triggered, this,
            [this, action, handler = std::move(handler)]
            {
                // Qt flips a checkable item before the handler runs; the handlers set check marks themselves.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                ui::Guarded(this, handler);
            });
}

void TMainform::CreateOverview()
{
    m_ltwViewSelection = new QTreeWidget(this);
    m_ltwViewSelection->setObjectName(QStringLiteral("ltwViewSelection"));
    m_ltwViewSelection->setColumnCount(3);
    m_ltwViewSelection->setHeaderHidden(true);
    m_ltwViewSelection->setRootIsDecorated(false);
    m_ltwViewSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ltwViewSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ltwViewSelection->setColumnWidth(0, 130);
    m_ltwViewSelection->setColumnWidth(1, 150);
    m_ltwViewSelection->setColumnWidth(2, 300);
    QFont bold = m_ltwViewSelection->font();
    bold.setBold(true);
    m_ltwViewSelection->setFont(bold);
    QPalette navy = m_ltwViewSelection->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    m_ltwViewSelection->setPalette(navy);
    setCentralWidget(m_ltwViewSelection);
}

void TMainform::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbrMain"));
    bar->setFixedHeight(20);
    bar->setSizeGripEnabled(false);
    const std::array<int, kStatusPanelCount> widths{100, 70, 40, 80, 200, 50};
    for (int i = 0; i < kStatusPanelCount; ++i)
    {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("sbrMainPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(widths[static_cast<std::size_t>(i)]);
        // The first four are centred; a text wider than its panel widens it rather than being cut.
        if (i < 4)
            panel->setAlignment(Qt::AlignCenter);
        bar->addWidget(panel, i == 4 ? 1 : 0);
        m_statusPanels[static_cast<std::size_t>(i)] = panel;
    }
}

void TMainform::FormCreate()
{
    Action("mnuAideHTML")->setVisible(false);
    m_languageItems =
        FillLanguageMenu(*qobject_cast<QMenu*>(Action("mnuLanguage")->parent()), *m_session.Sentences());
    for (QAction* language : m_languageItems)
    {
        language->setCheckable(true);
        m_actions[ToStdString(language->objectName())] = language;
        connect(language, &QAction::triggered, this,
                [this, language]
                {
                    language->setChecked(!language->isChecked());
                    ui::Guarded(this, [this, language] { mnuLanguageItemClick(language); });
                });
    }
    for (int row = 0; row < 5; ++row)
    {
        auto* item = new QTreeWidgetItem(m_ltwViewSelection);
        item->setData(0, Qt::UserRole, static_cast<int>(TRowState::Empty));
        item->setIcon(0, StateIcon(TRowState::Empty));
    }
    m_about = std::make_unique<TAboutForm>(this);
    for (const char* name : {"mnuNouveau", "mnuOuvrir", "mnuModifier", "mnuEnregistrerSous"})
        Enable(name, true);
    Enable("mnuEnregistrer", false);
    DisableDesignMenus();
    ApplyAdministratorMode(m_configuration->AdministratorMode());
    Enable("mnuRigidPavement", m_configuration->DisplayConcrete());

    ui::WaitCursor wait;
    SetStatusPanel(4, S(53) + ToQString(TApplicationCls::GetADOVersion()) + S(54));
    const std::size_t language = m_configuration->Language() == 1 ? 1 : 0;
    mnuLanguageItemClick(m_languageItems[language]);
    SetStatusPanel(4, S(60));
    if (m_session.Parametres() == nullptr)
        throw platform::StratovaError(
            "The design parameters are not loaded: the design window cannot be opened!");
    m_currentCase = NewCase("");
    SetStatusPanel(4, {});
    m_secondaryKeySource = m_about->BuildSecondaryKeySource();
    OpenDefaultValuesDatabase();
    SetCaption();
    m_deflexions = std::make_unique<TBCLoad_Deflexions>();
}

void TMainform::OpenDefaultValuesDatabase()
{
    try
    {
        auto db = std::make_unique<TDimensionDB>();
        if (db->Open(m_session.Application()->DatabaseFolder() / kDefaultValuesDatabaseFile,
                     DeriveDatabasePassword(m_secondaryKeySource)) != 0)
        {
            ui::UiServices().Error(this, S(63));
            return;
        }
        m_defaultDimensionDB = std::move(db);
    }
    catch (const std::exception&)
    {
        ui::UiServices().Error(this, S(64));
    }
}

void TMainform::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    if (m_closedLoop != nullptr)
        m_closedLoop->quit();
}

void TMainform::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    m_deflexions.reset();
    if (m_defaultDimensionDB && m_defaultDimensionDB->Connected())
        m_defaultDimensionDB->Close();
    m_defaultDimensionDB.reset();
    m_currentCase.reset();
    m_about.reset();
}

// ---- texts ----------------------------------------------------------------------------------------------

QString TMainform::S(int n) const
{
    return ToQString(Sentence(n));
}

std::string TMainform::Sentence(int n) const
{
    return m_session.Sentences()->GetSentence(n);
}

void TMainform::ApplyLanguageTexts()
{
    for (int row = 0; row < 5; ++row)
        m_ltwViewSelection->topLevelItem(row)->setText(0, S(3 + row));
    // The captions are bold and differ in length between languages: the first column fits the longest.
    m_ltwViewSelection->resizeColumnToContents(0);
    m_ltwViewSelection->setColumnWidth(0, std::max(130, m_ltwViewSelection->columnWidth(0)));
    const std::pair<const char*, int> items[] = {{"mnuDBConnection", 8},
                                                 {"mnuDBDisconnected", 9},
                                                 {"mnuAccesToBD", 10},
                                                 {"mnuWestergaard", 11},
                                                 {"mnuLanguage", 13},
                                                 {"mnuFichier", 16},
                                                 {"mnuNouveau", 17},
                                                 {"mnuOuvrir", 18},
                                                 {"mnuModifier", 19},
                                                 {"mnuEnregistrer", 20},
                                                 {"mnuEnregistrerSous", 21},
                                                 {"mnuQuitter", 22},
                                                 {"mnuDataBase", 23},
                                                 {"mnuDBClimat", 24},
                                                 {"mnuDBMateriaux", 25},
                                                 {"mnuDBTrafic", 26},
                                                 {"mnuDBFriction", 27},
                                                 {"mnuGradientData", 28},
                                                 {"mnuParametres", 29},
                                                 {"mnuTrafics", 30},
                                                 {"mnuDefaultSimpleHisto", 31},
                                                 {"mnuDetSimpleHisto", 32},
                                                 {"mnuWIMHisto", 33},
                                                 {"mnuClimat", 34},
                                                 {"mnuComputation", 35},
                                                 {"mnuHelp", 36},
                                                 {"mnuAidePDF", 37},
                                                 {"mnuAideHTML", 38},
                                                 {"mnuAbout", 39},
                                                 {"mnuFunctionality", 40},
                                                 {"mnuDimension", 41},
                                                 {"mnuRigidPavement", 42},
                                                 {"mnuFlexPavement", 43},
                                                 {"mnuBackCalculation", 44},
                                                 {"mnuReinforce", 45},
                                                 {"mnuOverlay", 46},
                                                 {"mnuInlay", 47}};
    for (const auto& [name, sentence] : items)
        Action(name)->setText(S(sentence));
    SetStatusPanel(0, S(12) + ToQString(TApplicationCls::GetFileVersion()));
    m_captionTitle = Sentence(14);
    m_captionSeparator = Sentence(15);
    SetStatusPanel(1, ToQString(m_session.Application()->ReleaseDate()));
    SetStatusPanel(2, ToQString(m_session.Sentences()->LanguageFolder()));
    SetStatusPanel(5, m_configuration->DisplayLanguageCodes() ? S(1196) : QString());
}

void TMainform::SetCaption()
{
    setWindowTitle(ToQString(m_captionTitle + m_captionSeparator + m_currentCase->CaseName()));
}

void TMainform::SetStatusPanel(int panel, const QString& text)
{
    m_statusPanels.at(static_cast<std::size_t>(panel))->setText(text);
}

QString TMainform::StatusPanel(int panel) const
{
    return m_statusPanels.at(static_cast<std::size_t>(panel))->text();
}

// ---- menu items ---------------------------------------------------------------------------------------

QAction* TMainform::Action(const std::string& name) const
{
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second;
}

void TMainform::Check(const char* name, bool checked)
{
    QAction* action = m_actions.at(name);
    action->setCheckable(true);
    action->setChecked(checked);
}

bool TMainform::IsChecked(const char* name) const
{
    return m_actions.at(name)->isChecked();
}

void TMainform::Enable(const char* name, bool enabled)
{
    QAction* action = m_actions.at(name);
    // The state the design asks for stays readable; a command whose window does not exist yet stays off.
    action->setProperty("commandOn", enabled);
    action->setEnabled(enabled && HasWindow(name));
}

// ---- overview -----------------------------------------------------------------------------------------

void TMainform::SetRow(TRow row, const QString& value, const QString& detail, TRowState state)
{
    QTreeWidgetItem* item = m_ltwViewSelection->topLevelItem(static_cast<int>(row));
    item->setText(1, value);
    item->setText(2, detail);
    SetRowState(row, state);
}

void TMainform::SetRowState(TRow row, TRowState state)
{
    QTreeWidgetItem* item = m_ltwViewSelection->topLevelItem(static_cast<int>(row));
    item->setData(0, Qt::UserRole, static_cast<int>(state));
    item->setIcon(0, StateIcon(state));
}

void TMainform::ClearRow(TRow row)
{
    SetRow(row, {}, {}, TRowState::Empty);
}

QString TMainform::RowValue(TRow row) const
{
    return m_ltwViewSelection->topLevelItem(static_cast<int>(row))->text(1);
}

QString TMainform::RowDetail(TRow row) const
{
    return m_ltwViewSelection->topLevelItem(static_cast<int>(row))->text(2);
}

TMainform::TRowState TMainform::RowState(TRow row) const
{
    return static_cast<TRowState>(
        m_ltwViewSelection->topLevelItem(static_cast<int>(row))->data(0, Qt::UserRole).toInt());
}

// ---- design choice ------------------------------------------------------------------------------------

void TMainform::ResetDesignChoice()
{
    for (const char* name : {"mnuDimension", "mnuRigidPavement", "mnuFlexPavement", "mnuBackCalculation",
                             "mnuReinforce", "mnuWestergaard", "mnuOverlay", "mnuInlay"})
        Check(name, false);
    for (TRow row : {TRow::StructureType, TRow::Structure, TRow::BackCalculation})
        ClearRow(row);
    DisableDesignMenus();
}

void TMainform::DisableDesignMenus()
{
    for (const char* name : {"mnuTrafics", "mnuClimat", "mnuComputation"})
        Enable(name, false);
}

void TMainform::UncheckTrafficMenus()
{
    for (const char* name : {"mnuDefaultSimpleHisto", "mnuDetSimpleHisto", "mnuWIMHisto"})
        Check(name, false);
}

void TMainform::EnableComputationWhenReady()
{
    Enable("mnuComputation", m_currentCase->Trafic.TrafficType > 0 && m_currentCase->Climat.IsSet);
}

void TMainform::ApplyDesignChoice(const TDesignChoice& choice)
{
    if (IsChecked(choice.item))
        return;
    TCasCls& cas = *m_currentCase;
    if (choice.rigid && cas.StructType() != TStructureKind::Rigid)
        cas.SetStructureType(TStructureKind::Rigid);
    if (!choice.rigid && static_cast<int>(cas.StructType()) < 2)
        cas.SetStructureType(TStructureKind::SemiRigid);
    if (std::find(choice.accepted.begin(), choice.accepted.end(), cas.ReinforceType) == choice.accepted.end())
    {
        cas.ReinforceType = choice.set;
        if (TStructureRigideCls* rigid = cas.Rigide())
        {
            rigid->ReinforceType = static_cast<int>(choice.set);
            rigid->IsComplete = 0;
        }
        for (TAsphaltStructureCls* asphalt : {static_cast<TAsphaltStructureCls*>(cas.SemiRigide()),
                                              static_cast<TAsphaltStructureCls*>(cas.Souple())})
            if (asphalt != nullptr)
            {
                asphalt->ReinforceType = choice.set;
                asphalt->IsComplete = false;
            }
    }
    ResetDesignChoice();
    Check(choice.group, true);
    Check(choice.item, true);
    DisableDesignMenus();
    Enable("mnuTrafics", true);
    Enable("mnuClimat", true);

    const int reinforce = static_cast<int>(cas.ReinforceType);
    int detail = choice.row0Detail;
    if (detail != 0 && std::string_view(choice.item) == "mnuOverlay")
        detail = reinforce == 2 ? 112 : 113;
    if (detail != 0 && std::string_view(choice.item) == "mnuInlay")
        detail = 117 + std::clamp(reinforce, 4, 6) - 4;
    SetRow(TRow::StructureType, S(choice.row0Value), detail != 0 ? S(detail) : QString(),
           TRowState::Complete);
    const int kind = static_cast<int>(cas.StructType());
    const int row3 = choice.row3.at(static_cast<std::size_t>(std::clamp(kind, 0, 3)));
    bool complete = false;
    if (const TStructureRigideCls* rigid = cas.Rigide(); rigid != nullptr && kind == 1)
        complete = rigid->IsComplete != 0;
    if (const TStructureSemiRigideCls* semi = cas.SemiRigide(); semi != nullptr && kind == 2)
        complete = semi->IsComplete;
    if (const TStructureSoupleCls* flexible = cas.Souple(); flexible != nullptr && kind == 3)
        complete = flexible->IsComplete;
    SetRow(TRow::Structure, row3 != 0 ? S(row3) : QString(), {},
           complete ? TRowState::Complete : TRowState::Incomplete);
    EnableComputationWhenReady();
}

void TMainform::mnuRigidPavementClick()
{
    ApplyDesignChoice({"mnuRigidPavement",
                       "mnuDimension",
                       true,
                       {TReinforceKind::NewPavement},
                       TReinforceKind::NewPavement,
                       103,
                       0,
                       {0, 104, 104, 104}});
}

void TMainform::mnuFlexPavementClick()
{
    ApplyDesignChoice({"mnuFlexPavement",
                       "mnuDimension",
                       false,
                       {TReinforceKind::NewPavement},
                       TReinforceKind::NewPavement,
                       105,
                       0,
                       {0, 0, 106, 107}});
}

void TMainform::mnuWestergaardClick()
{
    ApplyDesignChoice({"mnuWestergaard",
                       "mnuReinforce",
                       true,
                       {TReinforceKind::WestergaardStrengthening},
                       TReinforceKind::WestergaardStrengthening,
                       108,
                       109,
                       {0, 110, 110, 110}});
}

void TMainform::mnuOverlayClick()
{
    ApplyDesignChoice({"mnuOverlay",
                       "mnuReinforce",
                       false,
                       {TReinforceKind::OverlayOnConcrete, TReinforceKind::OverlayOnAsphalt},
                       m_configuration->DisplayConcrete() ? TReinforceKind::OverlayOnConcrete
                                                          : TReinforceKind::OverlayOnAsphalt,
                       111,
                       112,
                       {0, 0, 114, 115}});
}

void TMainform::mnuInlayClick()
{
    ApplyDesignChoice({"mnuInlay",
                       "mnuReinforce",
                       false,
                       {TReinforceKind::InlayOnConcrete, TReinforceKind::InlayOnAsphalt,
                        TReinforceKind::InlayWithoutExistingLayer},
                       TReinforceKind::InlayOnAsphalt,
                       116,
                       117,
                       {0, 0, 120, 121}});
}

void TMainform::mnuComputationClick()
{
    if (m_currentCase->Trafic.TrafficType == 0)
        return ui::UiServices().Error(this, S(128));
    if (!m_currentCase->Climat.IsSet)
        return ui::UiServices().Error(this, S(129));
    if (m_currentCase->StructType() == TStructureKind::None)
        return ui::UiServices().Error(this, S(130));
    // The structure forms join here once they exist; until then the command stays disabled.
}

void TMainform::ShowTrafficRow()
{
    UncheckTrafficMenus();
    const int type = m_currentCase->Trafic.TrafficType;
    const char* const items[] = {"mnuDefaultSimpleHisto", "mnuDetSimpleHisto", "mnuWIMHisto"};
    if (type >= 1 && type <= 3)
    {
        Check(items[type - 1], true);
        SetRow(TRow::Traffic, S(79 + type), {}, TRowState::Complete);
    }
    else if (type > 0)
        SetRowState(TRow::Traffic, TRowState::Complete);
    else
        ClearRow(TRow::Traffic);
}

void TMainform::ShowClimateRow()
{
    if (m_currentCase->Climat.IsSet)
        SetRow(TRow::Climate, ToQString(m_currentCase->Climat.Name), {}, TRowState::Complete);
    else
        ClearRow(TRow::Climate);
}

// ---- language, help, About ----------------------------------------------------------------------------

void TMainform::mnuLanguageItemClick(QAction* item)
{
    if (item == nullptr)
        return;
    TLanguagesMgrCls& sentences = *m_session.Sentences();
    const std::uint8_t previous = sentences.Language();
    sentences.SetLanguage(TLanguagesMgrCls::LanguageFromTag(item->data().toInt()));
    const std::string keySource = m_about->BuildPrimaryKeySource();
    SetStatusPanel(4, S(57));
    // The new design database replaces the current one only once it is open: a language whose database
    // does not open leaves the program as it was, in the language it had.
    int sentence = 0;
    try
    {
        if (m_session.SwitchDesignDatabase(sentences.LanguageFolder(), DeriveDatabasePassword(keySource)) !=
            0)
            sentence = 58;
    }
    catch (const std::exception&)
    {
        sentence = 59;
    }
    if (sentence != 0)
    {
        sentences.SetLanguage(previous);
        SetStatusPanel(4, {});
        throw platform::StratovaError(Sentence(sentence));
    }
    ApplyLanguageTexts();
    ui::ApplyQtLanguage(sentences.Language());
    for (QAction* language : m_languageItems)
        language->setChecked(language == item);
    m_session.Application()->SetLanguageImagesFolder(m_session.Application()->ImagesFolder() /
                                                     sentences.LanguageFolder() / "");
    m_primaryKeySource = keySource;
    SetStatusPanel(2, ToQString(sentences.LanguageFolder()));
    SetStatusPanel(4, {});
}

void TMainform::mnuAidePDFClick()
{
    const std::filesystem::path pdf = m_session.Application()->FolderUnderRoot(kHelpFolder) /
                                      m_session.Sentences()->LanguageFolder() / kExpertHelpDocument;
    // A missing document is a failure even where the desktop would start a viewer that then complains.
    if (!std::filesystem::exists(pdf) ||
        !ui::UiServices().OpenUrl(QUrl::fromLocalFile(ToQString(pdf.string()))))
        ui::UiServices().Info(this, S(135));
}

void TMainform::mnuAboutClick()
{
    m_about->SetMessages(SentenceTexts(*m_session.Sentences(), "TAboutForm"));
    m_about->SetLanguage(m_session.Sentences()->Language());
    m_about->ApplyMessages();
    m_about->exec();
}
