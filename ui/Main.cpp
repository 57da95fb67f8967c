#include "ui/Main.h"

#include "backcalc/ui/BackCalculationCtl.h"
#include "casemodel/BackCalculationCls.h"
#include "casemodel/untCas.h"
#include "foundation/AboutTexts.h"
#include "foundation/qt/DisabledItemTips.h"
#include "foundation/qt/DocumentOpening.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/QtLanguage.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"
#include "ui/About.h"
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
#include <optional>
#include <utility>

namespace
{

// The designed widths of the overview's caption, value and detail columns.
constexpr int kOverviewColumns = 3;
constexpr std::array<int, kOverviewColumns> kOverviewColumnWidths{130, 150, 300};

using M = TMainformSentence;

// The menu items of the design window's commands.
constexpr std::pair<TDesignCommand, const char*> kCommandItems[] = {
    {TDesignCommand::New, "mnuNouveau"},
    {TDesignCommand::Open, "mnuOuvrir"},
    {TDesignCommand::Modify, "mnuModifier"},
    {TDesignCommand::Save, "mnuEnregistrer"},
    {TDesignCommand::SaveAs, "mnuEnregistrerSous"},
    {TDesignCommand::LogIn, "mnuDBConnection"},
    {TDesignCommand::LogOut, "mnuDBDisconnected"},
    {TDesignCommand::Quit, "mnuQuitter"},
    {TDesignCommand::DatabaseClimate, "mnuDBClimat"},
    {TDesignCommand::DatabaseMaterials, "mnuDBMateriaux"},
    {TDesignCommand::DatabaseTraffic, "mnuDBTrafic"},
    {TDesignCommand::DatabaseAdherence, "mnuDBFriction"},
    {TDesignCommand::DatabaseGradients, "mnuGradientData"},
    {TDesignCommand::DatabaseParameters, "mnuParametres"},
    {TDesignCommand::DatabaseAccess, "mnuAccesToBD"},
    {TDesignCommand::Dimension, "mnuDimension"},
    {TDesignCommand::FlexPavement, "mnuFlexPavement"},
    {TDesignCommand::RigidPavement, "mnuRigidPavement"},
    {TDesignCommand::BackCalculation, "mnuBackCalculation"},
    {TDesignCommand::Reinforce, "mnuReinforce"},
    {TDesignCommand::Westergaard, "mnuWestergaard"},
    {TDesignCommand::Overlay, "mnuOverlay"},
    {TDesignCommand::Inlay, "mnuInlay"},
    {TDesignCommand::TrafficMenu, "mnuTrafics"},
    {TDesignCommand::WeighInMotionHistogram, "mnuWIMHisto"},
    {TDesignCommand::DefaultSimpleHistogram, "mnuDefaultSimpleHisto"},
    {TDesignCommand::DetailedSimpleHistogram, "mnuDetSimpleHisto"},
    {TDesignCommand::Climate, "mnuClimat"},
    {TDesignCommand::Computation, "mnuComputation"},
    {TDesignCommand::HelpHtml, "mnuAideHTML"},
    {TDesignCommand::HelpPdf, "mnuAidePDF"},
    {TDesignCommand::About, "mnuAbout"},
};

// The captions of the menus and their items.
constexpr std::pair<const char*, TMainformSentence> kMenuCaptions[] = {
    {"mnuDBConnection", M::MenuLogIn},
    {"mnuDBDisconnected", M::MenuLogOut},
    {"mnuAccesToBD", M::MenuDatabaseAccess},
    {"mnuWestergaard", M::MenuWestergaard},
    {"mnuLanguage", M::MenuLanguage},
    {"mnuFichier", M::MenuFile},
    {"mnuNouveau", M::MenuNew},
    {"mnuOuvrir", M::MenuOpen},
    {"mnuModifier", M::MenuRename},
    {"mnuEnregistrer", M::MenuSave},
    {"mnuEnregistrerSous", M::MenuSaveAs},
    {"mnuQuitter", M::MenuQuit},
    {"mnuDataBase", M::MenuDatabase},
    {"mnuDBClimat", M::MenuDatabaseClimate},
    {"mnuDBMateriaux", M::MenuDatabaseMaterials},
    {"mnuDBTrafic", M::MenuDatabaseTraffic},
    {"mnuDBFriction", M::MenuDatabaseAdherence},
    {"mnuGradientData", M::MenuDatabaseGradients},
    {"mnuParametres", M::MenuDatabaseParameters},
    {"mnuTrafics", M::MenuTraffic},
    {"mnuDefaultSimpleHisto", M::MenuDefaultSimpleHistogram},
    {"mnuDetSimpleHisto", M::MenuDetailedSimpleHistogram},
    {"mnuWIMHisto", M::MenuWeighInMotionHistogram},
    {"mnuClimat", M::MenuClimate},
    {"mnuComputation", M::MenuComputation},
    {"mnuHelp", M::MenuHelp},
    {"mnuAidePDF", M::MenuHelpPdf},
    {"mnuAideHTML", M::MenuHelpHtml},
    {"mnuAbout", M::MenuAbout},
    {"mnuFunctionality", M::MenuFunctions},
    {"mnuDimension", M::MenuNewDesign},
    {"mnuRigidPavement", M::MenuRigidPavement},
    {"mnuFlexPavement", M::MenuFlexPavement},
    {"mnuBackCalculation", M::MenuBackCalculation},
    {"mnuReinforce", M::MenuStrengthening},
    {"mnuOverlay", M::MenuOverlay},
    {"mnuInlay", M::MenuInlay},
};

constexpr TMainformSentence kRowLabels[kDesignRowCount] = {M::RowStructureType, M::RowTraffic, M::RowClimate,
                                                           M::RowStructure, M::RowBackCalculation};

// The state pictures of the overview list: nothing, an open circle, a filled check.
QIcon StateIcon(TDesignRowState state)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (state)
    {
        case TDesignRowState::Empty:
            break;
        case TDesignRowState::Incomplete:
            painter.setPen(QPen(QColor(230, 140, 0), 2));
            painter.drawEllipse(QRectF(2, 2, 12, 12));
            break;
        case TDesignRowState::Complete:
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

TMainform::TMainform(TStartupSession& session, TConfigINIFileCls& configuration, QWidget* owner)
    : QMainWindow(owner, Qt::Window)
    , m_session(session)
    , m_configuration(&configuration)
    , m_design(configuration.AdministratorMode(), configuration.DisplayConcrete())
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
    auto* tips = new ui::TDisabledItemTips(statusBar(), this);
    bar->installEventFilter(tips);
    const auto menu = [this, tips](QWidget* parent, const char* name)
    {
        auto* m = new QMenu(parent);
        m->installEventFilter(tips);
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
    item(traffic, "mnuDefaultSimpleHisto", true);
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
    Connect("mnuBackCalculation", [this] { mnuBackCalculationClick(); });
    Connect("mnuComputation", [this] { mnuComputationClick(); });
    Connect("mnuDefaultSimpleHisto", [this] { mnuDefaultSimpleHistoClick(); });
    Connect("mnuDetSimpleHisto", [this] { mnuDetSimpleHistoClick(); });
    Connect("mnuWIMHisto", [this] { mnuWIMHistoClick(); });
    Connect("mnuDBTrafic", [this] { mnuDBTraficClick(); });
    Connect("mnuDBFriction", [this] { mnuDBFrictionClick(); });
    Connect("mnuParametres", [this] { mnuParametresClick(); });
    Connect("mnuDBMateriaux", [this] { mnuDBMateriauxClick(); });
    Connect("mnuClimat", [this] { mnuClimatClick(); });
    Connect("mnuDBClimat", [this] { mnuDBClimatClick(); });
    Connect("mnuGradientData", [this] { mnuGradientDataClick(); });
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
    m_ltwViewSelection->setColumnCount(kOverviewColumns);
    m_ltwViewSelection->setHeaderHidden(true);
    m_ltwViewSelection->setRootIsDecorated(false);
    m_ltwViewSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ltwViewSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < kOverviewColumns; ++column)
        m_ltwViewSelection->setColumnWidth(column,
                                           kOverviewColumnWidths.at(static_cast<std::size_t>(column)));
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
    for (int row = 0; row < kDesignRowCount; ++row)
    {
        auto* item = new QTreeWidgetItem(m_ltwViewSelection);
        item->setData(0, Qt::UserRole, static_cast<int>(TRowState::Empty));
        item->setIcon(0, StateIcon(TRowState::Empty));
    }
    m_about = std::make_unique<TAboutForm>(this);
    m_about->LoadPictures(m_session.Application()->ImagesFolder());
    ApplyAdministratorMode(m_configuration->AdministratorMode());

    ui::WaitCursor wait;
    SetStatusPanel(4, S(M::DatabaseEngineVersion) + ToQString(TApplicationCls::GetADOVersion()) +
                          S(M::DatabaseEngineFound));
    // The language of the run: the configured one at the first window, the one last switched to after it,
    // so that the start form and every window of the run speak one language.
    const std::size_t language = m_session.Sentences()->Language() == 1 ? 1 : 0;
    mnuLanguageItemClick(m_languageItems[language]);
    SetStatusPanel(4, S(M::SettingUpCase));
    if (m_session.Parametres() == nullptr)
        throw platform::StratovaError(
            "The design parameters are not loaded: the design window cannot be opened!");
    ReplaceCurrentCase(NewCase(""));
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
            ui::UiServices().Error(this, S(M::DefaultValuesNotOpened));
            return;
        }
        m_defaultDimensionDB = std::move(db);
    }
    catch (const std::exception&)
    {
        ui::UiServices().Error(this, S(M::DefaultValuesOpeningError));
    }
}

void TMainform::closeEvent(QCloseEvent* event)
{
    // File > Quit and the window's close box: a changed case is saved, discarded or kept open.
    if (!m_closed && (!MayDropBackCalculation(true) || !MayLeaveCase()))
        return event->ignore();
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

QString TMainform::S(TMainformSentence sentence) const
{
    return ToQString(Sentence(sentence));
}

std::string TMainform::Sentence(TMainformSentence sentence) const
{
    return m_session.Sentences()->GetSentence(SentenceNumber(sentence));
}

void TMainform::ApplyLanguageTexts()
{
    for (int row = 0; row < kDesignRowCount; ++row)
        m_ltwViewSelection->topLevelItem(row)->setText(0, S(kRowLabels[row]));
    FitOverviewColumns();
    for (const auto& [name, sentence] : kMenuCaptions)
        Action(name)->setText(S(sentence));
    SetStatusPanel(0, S(M::VersionPrefix) + ToQString(TApplicationCls::GetFileVersion()));
    m_captionTitle = Sentence(M::CaptionTitle);
    m_captionSeparator = Sentence(M::CaptionSeparator);
    SetStatusPanel(1, ToQString(m_session.Application()->ReleaseDate()));
    SetStatusPanel(2, ToQString(m_session.Sentences()->LanguageFolder()));
    // The mode's word in the new language, as the mode is shown.
    SetStatusPanel(3, m_configuration->AdministratorMode() ? S(M::AdministratorPanel) : QString());
    SetStatusPanel(5, m_configuration->DisplayLanguageCodes() ? S(M::SentenceCodesShown) : QString());
    ShowDesignState();
    // Rows unchanged since they were shown still hold the words of the former language.
    for (int row = 0; row < kDesignRowCount; ++row)
        ShowRow(static_cast<TRow>(row));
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

void TMainform::ShowDesignState()
{
    for (const auto& [command, name] : kCommandItems)
    {
        QAction* action = m_actions.at(name);
        // What the design asks for stays readable, also for a command whose window does not exist yet.
        action->setProperty("commandOn", m_design.IsAskedFor(command));
        action->setEnabled(m_design.IsEnabled(command));
        action->setVisible(m_design.IsVisible(command));
        if (action->isCheckable())
            action->setChecked(m_design.IsChecked(command));
        action->setStatusTip(TDesignState::IsAvailable(command) ? QString() : S(M::CommandNotAvailableYet));
    }
    for (int row = 0; row < kDesignRowCount; ++row)
        if (m_shownRowRevisions.at(static_cast<std::size_t>(row)) !=
            m_design.RowRevision(static_cast<TRow>(row)))
            ShowRow(static_cast<TRow>(row));
}

// ---- overview -----------------------------------------------------------------------------------------

void TMainform::ShowRow(TRow row)
{
    const TDesignRowContent& content = m_design.Row(row);
    const auto text = [this](int sentence)
    { return ToQString(m_session.Sentences()->GetSentence(sentence)); };
    QTreeWidgetItem* item = m_ltwViewSelection->topLevelItem(static_cast<int>(row));
    item->setText(1, content.valueSentence != 0 ? text(content.valueSentence) : ToQString(content.valueText));
    item->setText(2, content.detailSentence != 0 ? text(content.detailSentence) : QString());
    item->setData(0, Qt::UserRole, static_cast<int>(content.state));
    item->setIcon(0, StateIcon(content.state));
    m_shownRowRevisions.at(static_cast<std::size_t>(row)) = m_design.RowRevision(row);
    FitOverviewColumns();
}

void TMainform::FitOverviewColumns()
{
    // The captions and values are bold and differ in length between languages and designs: each column is
    // as wide as its longest text (never narrower than designed), and every text is also its cell's hint,
    // for a window too narrow to show all of it.
    for (int column = 0; column < kOverviewColumns; ++column)
    {
        for (int row = 0; row < kDesignRowCount; ++row)
        {
            QTreeWidgetItem* item = m_ltwViewSelection->topLevelItem(row);
            item->setToolTip(column, item->text(column));
        }
        m_ltwViewSelection->resizeColumnToContents(column);
        m_ltwViewSelection->setColumnWidth(
            column, std::max(kOverviewColumnWidths.at(static_cast<std::size_t>(column)),
                             m_ltwViewSelection->columnWidth(column)));
    }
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

void TMainform::Choose(TDesignChoice choice)
{
    if (m_design.Choose(choice, *m_currentCase, m_configuration->DisplayConcrete()))
        ShowDesignState();
}

void TMainform::mnuRigidPavementClick()
{
    Choose(TDesignChoice::RigidPavement);
}

void TMainform::mnuFlexPavementClick()
{
    Choose(TDesignChoice::FlexPavement);
}

void TMainform::mnuWestergaardClick()
{
    Choose(TDesignChoice::Westergaard);
}

void TMainform::mnuOverlayClick()
{
    Choose(TDesignChoice::Overlay);
}

void TMainform::mnuInlayClick()
{
    Choose(TDesignChoice::Inlay);
}

void TMainform::mnuComputationClick()
{
    if (m_currentCase->Trafic.TrafficType == 0)
        return ui::UiServices().Error(this, S(M::NoTraffic));
    if (!m_currentCase->Climat.IsSet)
        return ui::UiServices().Error(this, S(M::NoClimate));
    if (m_currentCase->StructType() == TStructureKind::None)
        return ui::UiServices().Error(this, S(M::NoStructureType));
    OpenStructureForm();
}

void TMainform::mnuBackCalculationClick()
{
    const auto deviceRows = [this](std::vector<TLoadByDevice>& rows)
    {
        TDimensionDB* db = m_session.DimensionDB();
        return db == nullptr ? -1 : db->LoadLoadsByDevice(0, TDBRequestKind::rkAll, rows);
    };
    TBackCalculationFrm window(m_currentCase->BackCalculations, this, *m_session.Parametres(), *m_deflexions,
                               deviceRows);
    window.SetMessages(SentenceTexts(*m_session.Sentences(), "TBackCalculationFrm"));
    window.ApplyMessages();
    window.exec();
    m_backCalculationNotSavedTold = false;
    m_design.BackCalculationClosed(*m_currentCase);
    ShowDesignState();
}

bool TMainform::MayDropBackCalculation(bool closingWindow)
{
    const bool moduli = m_currentCase && !m_currentCase->BackCalculations.IsEmpty();
    const bool measurement = closingWindow && m_deflexions && m_deflexions->Deflexions.Count() > 0;
    if (!moduli && !measurement)
        return true;
    if (ui::UiServices().AskYesNo(
            this, S(closingWindow ? M::BackCalculationLostWithWindow : M::BackCalculationLostWithCase)) !=
        platform::Answer::Yes)
        return false;
    // Told already: a save on the way out says nothing more of it.
    m_backCalculationNotSavedTold = true;
    return true;
}

void TMainform::TellBackCalculationNotSaved()
{
    if (m_backCalculationNotSavedTold || m_currentCase->BackCalculations.IsEmpty())
        return;
    m_backCalculationNotSavedTold = true;
    ui::UiServices().Info(this, S(M::BackCalculationNotSaved));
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
    SetStatusPanel(4, S(M::OpeningDesignDatabase));
    // The new design database replaces the current one only once it is open: a language whose database
    // does not open leaves the program as it was, in the language it had.
    std::optional<TMainformSentence> failure;
    try
    {
        if (m_session.SwitchDesignDatabase(sentences.LanguageFolder(), DeriveDatabasePassword(keySource)) !=
            0)
            failure = M::DesignDatabaseNotOpened;
    }
    catch (const std::exception&)
    {
        failure = M::DesignDatabaseOpeningError;
    }
    if (failure)
    {
        sentences.SetLanguage(previous);
        SetStatusPanel(4, {});
        throw platform::StratovaError(Sentence(*failure));
    }
    ApplyLanguageTexts();
    ui::ApplyQtLanguage(sentences.Language());
    if (m_session.OnLanguageChanged)
        m_session.OnLanguageChanged();
    for (QAction* language : m_languageItems)
        language->setChecked(language == item);
    m_session.Application()->SetLanguageImagesFolder(m_session.Application()->ImagesFolder() /
                                                     sentences.LanguageFolder() / "");
    m_primaryKeySource = keySource;
    m_otherLanguageDimensionDB.reset();
    SetStatusPanel(2, ToQString(sentences.LanguageFolder()));
    SetStatusPanel(4, {});
}

void TMainform::mnuAidePDFClick()
{
    const std::filesystem::path pdf = m_session.Application()->FolderUnderRoot(kHelpFolder) /
                                      m_session.Sentences()->LanguageFolder() / kExpertHelpDocument;
    ui::OpenDocument(this, pdf,
                     {S(M::PdfHelpNotOpened) + "\n\n" + ToQString(pdf.string()), S(M::PdfHelpNotOpened)},
                     m_session.Sentences()->Language());
}

void TMainform::mnuAboutClick()
{
    m_about->SetMessages(SentenceTexts(*m_session.Sentences(), "TAboutForm"));
    m_about->SetLanguage(m_session.Sentences()->Language());
    m_about->ApplyMessages();
    m_about->exec();
}
