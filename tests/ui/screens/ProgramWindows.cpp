#include "tests/ui/screens/ProgramWindows.h"

#include "backcalc/ui/BackCalculationCtl.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/untCas.h"
#include "casemodel/untRutting.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/CorrectedTrucksDailyNumberCtl.h"
#include "editors/qt/GradientThermique.h"
#include "editors/qt/GradientThermiqueData.h"
#include "editors/qt/MaterialsData.h"
#include "editors/qt/Parametres.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/ShowClimat.h"
#include "editors/qt/Trafic.h"
#include "editors/qt/TraficData.h"
#include "platform/FileIO.h"
#include "reports/ui/ShowHTML.h"
#include "reports/ui/TechnicalNoteEditor.h"
#include "simplified/ui/ImageManagementCtl.h"
#include "simplified/ui/SimplifiedComputationConfCtl.h"
#include "simplified/ui/SimplifiedComputationCtl.h"
#include "simplified/ui/SimplifiedComputationDBsCtl.h"
#include "simplified/ui/SimplifiedComputationText.h"
#include "tableviewer/MainFrmCtl.h"
#include "ui/About.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/ConfigRapHTMLCtl.h"
#include "ui/Matasp.h"
#include "ui/Matbet.h"
#include "ui/RuttingForm.h"
#include "ui/SolutionGelivite.h"
#include "ui/asphalt/MataspText.h"
#include "ui/rutting/RuttingChart.h"
#include "ui/startup/SentenceTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <cctype>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

namespace uitest
{
namespace
{

const std::filesystem::path kData = STRATOVA_DATA_DIR;

using TCommand = std::function<void(TStartedProgram&)>;
using TOpener = std::function<bool(TStartedProgram&, const TInspect&)>;
using TStep = std::function<void(QWidget&)>;

// A window that opens modally on the way, and what the engineer does in it: the step matches the window's
// class.
struct TWay
{
    std::function<bool(QWidget*)> matches;
    TStep act;
};

template <class TWindow>
TWay Through(TStep act)
{
    return {[](QWidget* w) { return qobject_cast<TWindow*>(w) != nullptr; }, std::move(act)};
}

// Runs the command; each modal window of the way gets its step in turn, the last one is inspected and
// closed. A window that does not come within a while, or another that opens instead, is closed, so that
// a wrong way fails the row instead of blocking the suite.
bool FollowWay(TStartedProgram& program, const TCommand& command, std::deque<TWay> way)
{
    bool arrived = false;
    QTimer timer;
    timer.setInterval(5);
    QElapsedTimer waiting;
    waiting.start();
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr)
                             return;
                         if (way.empty() || !way.front().matches(modal))
                         {
                             if (waiting.elapsed() > 8000)
                                 modal->close();
                             return;
                         }
                         const TWay step = way.front();
                         way.pop_front();
                         arrived = way.empty();
                         waiting.restart();
                         timer.stop();
                         timer.start();
                         QApplication::processEvents();
                         step.act(*modal);
                     });
    timer.start();
    command(program);
    return arrived;
}

// The window of the class that the command opens modally, inspected once the engineer did `typed` in it.
template <class TWindow>
TOpener Modal(TCommand command, std::vector<TWay> before = {}, TStep typed = {})
{
    return [command, before, typed](TStartedProgram& program, const TInspect& inspect)
    {
        std::deque<TWay> way(before.begin(), before.end());
        way.push_back(Through<TWindow>(
            [&inspect, typed](QWidget& window)
            {
                if (typed)
                {
                    typed(window);
                    QApplication::processEvents();
                }
                inspect(window);
                window.close();
            }));
        return FollowWay(program, command, std::move(way));
    };
}

// The window of the class that a button or menu item of another modal window opens.
template <class TOuter, class TWindow>
TOpener Inside(TCommand command, const char* item, std::vector<TWay> before = {})
{
    return [command, item, before](TStartedProgram& program, const TInspect& inspect)
    {
        std::deque<TWay> way(before.begin(), before.end());
        way.push_back(Through<TOuter>(
            [item](QWidget& outer)
            {
                if (auto* button = outer.findChild<QPushButton*>(QString::fromLatin1(item)))
                    button->click();
                else if (auto* action = outer.findChild<QAction*>(QString::fromLatin1(item)))
                    action->trigger();
                outer.close();
            }));
        way.push_back(Through<TWindow>(
            [&inspect](QWidget& window)
            {
                inspect(window);
                window.close();
            }));
        return FollowWay(program, command, std::move(way));
    };
}

// A window made by the test as its opener makes it, shown over the design window.
TOpener Shown(std::function<std::unique_ptr<QWidget>(TStartedProgram&)> make)
{
    return [make](TStartedProgram& program, const TInspect& inspect)
    {
        const std::unique_ptr<QWidget> window = make(program);
        window->show();
        QApplication::processEvents();
        inspect(*window);
        window->close();
        return true;
    };
}

// A new asphalt design asks for its surfacing first: a wearing course on a base course.
const std::vector<TWay> kSurfacingChosen = {Through<TChoiceSurfaceFrm>(
    [](QWidget& window)
    {
        if (auto* picture = window.findChild<TImageSurface*>(QStringLiteral("N_4_3")))
            picture->Click();
        window.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    })};

// An overlay on existing concrete: the existing layer is concrete, under a base course and a wearing course.
const std::vector<TWay> kSurfacingOnConcrete = {Through<TChoiceSurfaceFrm>(
    [](QWidget& window)
    {
        auto* concrete = window.findChild<QRadioButton*>(QStringLiteral("rdnELConcrete"));
        EXPECT_TRUE(concrete != nullptr && concrete->isEnabled()) << "the concrete module offers concrete";
        if (concrete != nullptr && !concrete->isChecked())
            concrete->click();
        auto* picture = window.findChild<TImageSurface*>(QStringLiteral("N_1_4_3"));
        EXPECT_NE(picture, nullptr) << "the overlay of a base course and a wearing course on concrete";
        if (picture != nullptr)
            picture->Click();
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("btnOk"));
        EXPECT_TRUE(ok->isEnabled()) << "a surfacing is chosen";
        ok->click();
    })};

// The surfacing left for later: the form opens without its layers.
const std::vector<TWay> kSurfacingLeft = {Through<TChoiceSurfaceFrm>(
    [](QWidget& window) { window.findChild<QPushButton*>(QStringLiteral("btnBack"))->click(); })};

// In the form, its surfacing chosen for an overlay on existing asphalt (the existing layer under a base
// course and a wearing course), then the existing layer's measured modulus and temperature typed, as the
// engineer types them: the layer groups grow wider once the form is open.
void ChooseOverlayAndTypeItsModulus(QWidget& form)
{
    WhenModal(
        []
        {
            QWidget* chooser = QApplication::activeModalWidget();
            if (qobject_cast<TChoiceSurfaceFrm*>(chooser) == nullptr)
                return;
            if (auto* picture = chooser->findChild<TImageSurface*>(QStringLiteral("N_2_4_3")))
                picture->Click();
            chooser->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
    if (auto* choice = form.findChild<QPushButton*>(QStringLiteral("btnSurfaceLayerChoice")))
        choice->click();
    QApplication::processEvents();
    if (auto* modulus = form.findChild<QComboBox*>(QStringLiteral("cbxModuleEnr")); modulus != nullptr)
    {
        modulus->lineEdit()->selectAll();
        modulus->lineEdit()->insert(QStringLiteral("4500"));
    }
    if (auto* temperature = form.findChild<QLineEdit*>(QStringLiteral("edtTempEnr")); temperature != nullptr)
    {
        temperature->selectAll();
        temperature->insert(QStringLiteral("15"));
    }
}

// In the back-calculation window, from its default structure and moduli, a basin measured under 50 kN on a
// 300 mm plate typed in and computed within `loops` iterations: the results grow the window's grids.
TStep ComputeAMeasuredBasin(const char* loops)
{
    return [loops](QWidget& window)
    {
        const auto type = [&window](const char* name, const QString& text)
        {
            if (auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(name)))
                field->setText(text);
        };
        type("edtLoopsNumber", QString::fromLatin1(loops));
        type("edtRadius", QStringLiteral("150"));
        type("edtPressure", QStringLiteral("0.707"));
        const int positions[] = {0, 200, 300, 450, 600, 900, 1200, 1500, 1800};
        const int readings[] = {420, 330, 280, 215, 165, 105, 72, 52, 40};
        if (auto* count = window.findChild<QComboBox*>(QStringLiteral("cbxCaptorsNr")))
        {
            const int nine = count->findText(QString::number(std::size(readings)));
            count->setCurrentIndex(nine);
            emit count->activated(nine);
        }
        if (auto* grid = window.findChild<QTableWidget*>(QStringLiteral("sgdDeflectionPositions")))
            for (int row = 0; row < grid->rowCount() && row < static_cast<int>(std::size(readings)); ++row)
            {
                grid->item(row, 1)->setText(QString::number(positions[row]));
                grid->item(row, 3)->setText(QString::number(readings[row]));
            }
        if (auto* compute = window.findChild<QPushButton*>(QStringLiteral("bbtnComputation")))
            compute->click();
        // Then the engineer scrolls down to the moduli found.
        auto* body = window.findChild<QScrollArea*>(QStringLiteral("scbBody"));
        auto* results = window.findChild<QWidget*>(QStringLiteral("gbxEstimatedModuli"));
        if (body != nullptr && results != nullptr)
        {
            QApplication::processEvents();
            body->ensureWidgetVisible(results, 0, 0);
        }
    };
}

// The case ready for its structure form: traffic, climate and the design kind of the command.
TCommand Design(const char* kind, bool concreteModule)
{
    return [kind, concreteModule](TStartedProgram& program)
    {
        TMainform& design = program.Design();
        program.Session().Configuration()->SetDisplayConcrete(concreteModule);
        TCasCls& cas = design.CurrentCase();
        cas.Trafic.TrafficType = 2;
        cas.Climat.IsSet = true;
        design.Action(kind)->trigger();
    };
}

TCommand StructureForm(const char* kind, bool concreteModule)
{
    return [kind, concreteModule](TStartedProgram& program)
    {
        Design(kind, concreteModule)(program);
        program.Design().mnuComputationClick();
    };
}

// The detailed traffic input opened on a case whose traffic was edited from a model, its corrected number
// computed for three lanes of 3.00 m to 3.50 m at 40 to 60 km/h with a few buses.
void OpenEditedTraffic(TStartedProgram& program)
{
    TMainform& design = program.Design();
    design.Action("mnuFlexPavement")->trigger();
    TTraficCls& traffic = design.CurrentCase().Trafic;
    traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
    traffic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
    traffic.Name = "Route (modifié)";
    traffic.TrucksByDay = 2000;
    traffic.WorkDays = 250;
    traffic.IncreaseRate = 2.0;
    traffic.LifeExpectancy = 20;
    traffic.AxlesTruckAverage = 2.5;
    traffic.CTDNParamsId = 0;
    traffic.CTDNValue = 2900;
    traffic.CTDNCsrCsValue = 2900;
    traffic.CTDNCrValue = 2400;
    traffic.CTDNParams.DailyStandardBusCount = 30;
    traffic.CTDNParams.DailyArticulatedBusCount = 10;
    traffic.CTDNParams.LaneNumberId = 3;
    traffic.CTDNParams.LaneWidthId = 2;
    traffic.CTDNParams.DimSpeedId = 3;
    traffic.Classes = {{.AxleWeight = 130, .Frequency = 100}};
    design.mnuDetSimpleHistoClick();
}

TCommand Trigger(const char* action)
{
    return [action](TStartedProgram& program) { program.Design().Action(action)->trigger(); };
}

TLanguageMessages Texts(TStartedProgram& program, const char* window)
{
    return SentenceTexts(*program.Session().Sentences(), window);
}

// Twenty years of rut depths of four layers.
const TRuttingCls& RutTable()
{
    static const TRuttingCls table = []
    {
        TRuttingCls t;
        t.SetSize(20, 6);
        for (int row = 0; row < 20; ++row)
        {
            const double year = row + 1;
            const double d[4] = {3.5 * std::sqrt(year), 2.5 * std::sqrt(year), 1.5 * std::sqrt(year),
                                 0.8 * std::sqrt(year)};
            t.SetRutDepth(row, 0, year);
            for (int c = 0; c < 4; ++c)
                t.SetRutDepth(row, c + 1, d[c]);
            t.SetRutDepth(row, 5, d[0] + d[1] + d[2] + d[3]);
        }
        return t;
    }();
    return table;
}

std::unique_ptr<QWidget> RuttingChart(TStartedProgram& program)
{
    auto chart = std::make_unique<TRuttingForm>(4, &program.Design(), "Route", program.Tree().Root(),
                                                RutTable(), TStructureKind::Flexible);
    chart->SetMessages(rutting::RuttingTextsFromAsphaltForm(Texts(program, "TMataspForm")));
    chart->ApplyMessages();
    return chart;
}

std::unique_ptr<QWidget> ReportViewer(TStartedProgram& program)
{
    const std::filesystem::path report = program.Tree().Root() / "reports" / "ruttingCS.html";
    std::filesystem::create_directories(report.parent_path());
    platform::WriteFileAtomically(report, "<html><body><h1>Route</h1><p>1 2 3</p></body></html>");
    auto viewer = std::make_unique<TfrmWebBrowser>(program.Session().Sentences()->GetSentence(134), report,
                                                   TViewerOptions{.saveAllowed = true}, &program.Design());
    viewer->SetMessages(Texts(program, "TfrmWebBrowser"));
    viewer->ApplyMessages();
    return viewer;
}

std::unique_ptr<QWidget> FrostSolutions(TStartedProgram& program)
{
    auto window = std::make_unique<TSolutionGeliviteForm>(&program.Design());
    window->SetMessages(FrostSolutionTexts(Texts(program, "TMataspForm")));
    window->ApplyMessages();
    return window;
}

std::unique_ptr<QWidget> Tablisk(TStartedProgram&)
{
    return std::make_unique<TMainFrm>(QStringList{});
}

// The simplified method's catalogue, read in the program's language, kept for the windows shown on it.
TSimplifiedComputationDBCls& Catalogue(TStartedProgram& program)
{
    static std::unique_ptr<TSimplifiedComputationDBCls> catalogue;
    catalogue = std::make_unique<TSimplifiedComputationDBCls>();
    catalogue->SetMessages(Texts(program, "TSimplifiedComputationDBCls"));
    catalogue->LoadFromFile(program.Tree().Root() / "database" / "simplified_computation.xml");
    catalogue->SetLanguage(static_cast<std::uint8_t>(program.Language()));
    return *catalogue;
}

std::unique_ptr<QWidget> CatalogueBrowser(TStartedProgram& program)
{
    return std::make_unique<TSimplifiedComputationDBsFrm>(&program.Start(), Catalogue(program),
                                                          Texts(program, "TSimplifiedComputationDBsFrm"));
}

[[maybe_unused]] std::unique_ptr<QWidget> JustificationEditor(TStartedProgram& program)
{
    const TLanguageMessages method = Texts(program, "TSimplifiedComputationFrm");
    static std::vector<std::string> note;
    note = {method.at(kSCJustificationList)};
    auto editor = std::make_unique<TTechnicalNoteEditorFrm>(
        TNoteEditorArgs{.caption = method.at(kSCJustificationCaption),
                        .prompt = method.at(kSCJustificationList),
                        .helpDocument = {}},
        note, &program.Start());
    editor->SetMessages({method.at(0), method.at(kSCEditorOk), method.at(kSCEditorQuit),
                         method.at(kSCTechnicalNote + 3), method.at(kSCTechnicalNote + 4),
                         method.at(kSCTechnicalNote + 5)});
    editor->SetLanguage(static_cast<std::uint8_t>(program.Language()));
    editor->ApplyMessages();
    return editor;
}

// The start form's classic branch.
void ClassicMode(TStartedProgram& program)
{
    program.Start().findChild<QRadioButton*>("rbnMCClassic")->setChecked(true);
    program.Start().findChild<QPushButton*>("bbtnOk")->click();
}

// The confirmation window filled in, and Next.
const std::vector<TWay> kProjectConfirmed = {Through<TSimplifiedComputationConfFrm>(
    [](QWidget& confirmation)
    {
        confirmation.findChild<QCheckBox*>("ckxConfirmation")->click();
        confirmation.findChild<QLineEdit*>("edtPName")->setText("Route 12");
        confirmation.findChild<QLineEdit*>("edtPDesigner")->setText("A. Engineer");
        auto* next = confirmation.findChild<QPushButton*>("btnNext");
        next->setEnabled(true);
        next->click();
    })};

// The design window, with the rows of a design kind when one is given.
TOpener DesignWindow(const char* kind, bool concreteModule)
{
    return [kind, concreteModule](TStartedProgram& program, const TInspect& inspect)
    {
        if (kind != nullptr)
            Design(kind, concreteModule)(program);
        QApplication::processEvents();
        inspect(program.Design());
        return true;
    };
}

std::vector<TProgramWindow> BuildWindows()
{
    const auto classic = [](TStartedProgram& program) { ClassicMode(program); };
    const auto design = [](void (TMainform::*command)())
    { return [command](TStartedProgram& p) { (p.Design().*command)(); }; };
    return {
        {"design window", DesignWindow(nullptr, true), {}},
        {"design window, new pavement", DesignWindow("mnuFlexPavement", true), {}},
        {"design window, overlay on asphalt", DesignWindow("mnuOverlay", false), {}},
        {"about box", Modal<TAboutForm>(design(&TMainform::mnuAboutClick)), {{"bbtnClose", true}}},
        {"climate map", Modal<TRegionalMapForm>(design(&TMainform::mnuClimatClick)), {}},
        {"climate browser", Modal<TfrmShowClimat>(Trigger("mnuDBClimat")), {}},
        {"materials editor", Modal<TMaterialsDataform>(Trigger("mnuDBMateriaux")), {}},
        {"traffic models editor", Modal<TfrmTraficData>(Trigger("mnuDBTrafic")), {}},
        {"adherence models editor", Modal<TfrmAdherence>(Trigger("mnuDBFriction")), {}},
        {"thermal-gradient models editor",
         Modal<TfrmGradientThermiqueData>(design(&TMainform::mnuGradientDataClick)),
         {}},
        // Changing a model shows the name and the buttons that end the change above the values.
        {"thermal-gradient models editor, a model being changed",
         Modal<TfrmGradientThermiqueData>(design(&TMainform::mnuGradientDataClick), {},
                                          [](QWidget& editor)
                                          {
                                              editor.findChild<QListWidget*>("lbxGTModels")->setCurrentRow(0);
                                              editor.findChild<QPushButton*>("btnCopier")->click();
                                          }),
         {{"btnSauver", true}, {"btnQuitter", true}}},
        {"traffic input, detailed histogram",
         Modal<TfrmTrafic>(design(&TMainform::mnuDetSimpleHistoClick)),
         {}},
        {"traffic input, weigh-in-motion", Modal<TfrmTrafic>(design(&TMainform::mnuWIMHistoClick)), {}},
        {"corrected daily trucks, reopened on the case's choices",
         Inside<TfrmTrafic, TCorrectedTrucksDailyNumberFrm>(OpenEditedTraffic, "btnCDTNCompute"),
         {{"bbtnBSave", true}, {"bbtnBCancel", true}}},
        {"rutting chart", Shown(RuttingChart), {}},
        {"report viewer", Shown(ReportViewer), {}},
        {"frost solutions", Shown(FrostSolutions), {{"btnSortie", true}}},
        {"surfacing choice",
         Modal<TChoiceSurfaceFrm>(StructureForm("mnuFlexPavement", true)),
         {{"btnOk", false}, {"btnBack", true}}},
        {"report options",
         Inside<TMataspForm, TConfigRapHTML>(StructureForm("mnuFlexPavement", true), "mnuConfigHTMLReport",
                                             kSurfacingChosen),
         {{"btnOk", true}}},
        {"simplified method, confirmation",
         Modal<TSimplifiedComputationConfFrm>(classic),
         {{"btnNext", false}}},
        {"simplified method, photos",
         Inside<TSimplifiedComputationConfFrm, TImageManagementFrm>(classic, "btnLoadPhoto"),
         {}},
        {"simplified method, its window",
         Modal<TSimplifiedComputationFrm>(classic, kProjectConfirmed),
         {{"btnExit", true}}},
        {"simplified method, catalogue browser", Shown(CatalogueBrowser), {}},
        {"Tablisk", Shown(Tablisk), {}},
        {"parameters editor", Modal<TfrmParametres>(Trigger("mnuParametres")), {{"btnSortir", true}}},
        {"thermal-gradient chooser",
         Inside<TMatbetForm, TGradientThermiqueForm>(StructureForm("mnuRigidPavement", true),
                                                     "btnChooseGTType"),
         {{"bbtnAccept", true}, {"btnSortir", true}}},
        {"back-calculation",
         Modal<TBackCalculationFrm>(design(&TMainform::mnuBackCalculationClick)),
         {{"bbtnComputation", true}, {"bbtnSortie", true}}},
        // The structure forms, in each design kind, and the windows they open.
        {"adherence editor of a form",
         Inside<TMataspForm, TfrmAdherence>(StructureForm("mnuFlexPavement", true), "btnFrictionModels",
                                            kSurfacingChosen),
         {}},
        // The asphalt structure form in each design kind.
        {"asphalt form, new pavement",
         Modal<TMataspForm>(StructureForm("mnuFlexPavement", true), kSurfacingChosen),
         {{"bbtnCalcul", true}, {"bbtnSortie", true}}},
        {"asphalt form, inlay",
         Modal<TMataspForm>(StructureForm("mnuInlay", true), kSurfacingChosen),
         {{"bbtnCalcul", true}, {"bbtnSortie", true}}},
        {"asphalt form, overlay on asphalt",
         Modal<TMataspForm>(StructureForm("mnuOverlay", false), kSurfacingChosen),
         {{"bbtnCalcul", true}, {"bbtnSortie", true}}},
        {"asphalt form, overlay on asphalt, modulus typed",
         Modal<TMataspForm>(StructureForm("mnuOverlay", false), kSurfacingLeft,
                            ChooseOverlayAndTypeItsModulus),
         {{"bbtnCalcul", true}, {"bbtnSortie", true}}},
        {"asphalt form, overlay on concrete",
         Modal<TMataspForm>(StructureForm("mnuOverlay", true), kSurfacingOnConcrete),
         {{"bbtnCalcul", true}, {"bbtnSortie", true}}},
        // The concrete structure form in each design kind.
        {"concrete form, new pavement",
         Modal<TMatbetForm>(StructureForm("mnuRigidPavement", true)),
         {{"btnCalcul", true}, {"bbtnSortir", true}}},
        {"concrete form, Westergaard",
         Modal<TMatbetForm>(StructureForm("mnuWestergaard", true)),
         {{"btnCalcul", true}, {"bbtnSortir", true}}},
        // Last, as a computation leaves its layers in the case for the structure forms: the back-calculation
        // window with its results, converged, and stopped at a low iteration limit (with its warning).
        {"back-calculation, a basin computed",
         Modal<TBackCalculationFrm>(design(&TMainform::mnuBackCalculationClick), {},
                                    ComputeAMeasuredBasin("10")),
         {{"bbtnComputation", true}, {"bbtnSortie", true}}},
        {"back-calculation, stopped at its iteration limit",
         Modal<TBackCalculationFrm>(design(&TMainform::mnuBackCalculationClick), {},
                                    ComputeAMeasuredBasin("2")),
         {{"bbtnComputation", true}, {"bbtnSortie", true}}},
    };
}

} // namespace

TStartedProgram::TStartedProgram(int language)
    : m_language(language)
{
    TestApplication();
    m_tree.UseShippedSentences();
    m_tree.UseShippedDesignData();
    // The pictures the build draws (logos, the regional map, the surfacing pictures), as installed.
    const std::filesystem::path pictures =
        std::filesystem::path(STRATOVA_BUILT_TREE) / "templates" / "images";
    std::filesystem::create_directories(m_tree.Root() / "templates");
    std::filesystem::copy(pictures, m_tree.Root() / "templates" / "images",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kData / "database" / "simplified_computation.xml",
                               m_tree.Root() / "database" / "simplified_computation.xml");
    std::filesystem::create_directories(m_tree.Root() / "reports");
    std::filesystem::copy(kData / "reports" / "templates", m_tree.Root() / "reports" / "templates",
                          std::filesystem::copy_options::recursive);
    if (language == 1)
    {
        std::string config = platform::ReadFileBytes(m_tree.Config());
        config.replace(config.find("Language=0"), 10, "Language=1");
        platform::WriteFileAtomically(m_tree.Config(), config);
        m_tree.WriteCompanion();
    }
    m_start = std::make_unique<TMainChoiceFrm>(m_tree.Environment());
    if (m_start->StartupFailed())
        throw std::runtime_error("the program did not start");
    m_start->show();
    m_design = std::make_unique<TMainform>(Session(), *Session().Configuration(), m_start.get());
    if (m_design->CreationFailed())
        throw std::runtime_error("the design window did not open");
    // As the start form's OK shows it: over the whole free area of the screen.
    m_design->setGeometry(m_design->screen()->availableGeometry());
    m_design->showMaximized();
    QApplication::processEvents();
}

TStartedProgram::~TStartedProgram()
{
    m_design.reset();
}

const std::vector<TProgramWindow>& ProgramWindows()
{
    static const std::vector<TProgramWindow> windows = BuildWindows();
    return windows;
}

namespace
{
std::unique_ptr<TStartedProgram>& Shared()
{
    static std::unique_ptr<TStartedProgram> program;
    return program;
}
} // namespace

TStartedProgram& SharedProgram(int language)
{
    std::unique_ptr<TStartedProgram>& program = Shared();
    if (program == nullptr || program->Language() != language)
    {
        program.reset();
        program = std::make_unique<TStartedProgram>(language);
    }
    return *program;
}

void StopSharedProgram()
{
    Shared().reset();
}

std::vector<TWindowInLanguage> WindowsInBothLanguages()
{
    std::vector<TWindowInLanguage> all;
    for (int language : {0, 1})
        for (const TProgramWindow& window : ProgramWindows())
            all.push_back({&window, language});
    return all;
}

std::string TestNameOf(const std::string& windowName)
{
    std::string name;
    for (char c : windowName)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

std::string TestNameOf(const TWindowInLanguage& param)
{
    return TestNameOf(param.window->name) + (param.language == 0 ? "_in_French" : "_in_English");
}

void PrintTo(const TWindowInLanguage& param, std::ostream* os)
{
    *os << param.window->name << (param.language == 0 ? " in French" : " in English");
}

} // namespace uitest
