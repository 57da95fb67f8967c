// Pictures of the first windows over an installed tree, for looking at them on a virtual display:
// stratova-screenshots <root>/bin/Stratova <output folder>. It shows the start form, the design window
// with its File and Database menus, the same window in English, the About box and the case-name dialog in
// both languages, the administrator's password dialog, the open dialog, the PDF help's message when its
// manual is missing, the back-calculation window after a fit, the climate windows (the regional map after
// a click, the thermal-gradient chooser, the climate browser and its record editor on a copy, the gradient
// model editor) and the materials browser with its record dialog on a copy, for four families, in both
// languages, saving one picture of the screen for each.
//
// The pictures are always taken from the same state: the tool works on a copy of the installed tree
// without the administrator settings (so never in administrator mode) and without the user's cases and
// reports. Before saving a picture it checks that the window in front is the one the picture names; any
// picture that would show something else makes the tool end with a failure.
#include "backcalc/BCComputation.h"
#include "backcalc/ui/BackCalculationCtl.h"
#include "editors/qt/GradientThermiqueData.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/ShowClimat.h"
#include "foundation/ApplicationCls.h"
#include "foundation/qt/UiServices.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

namespace
{

constexpr int kStepDelayMs = 1200;

// A copy of the installed tree in a known state: everything the program reads, with empty case and report
// folders and no administrator settings.
std::filesystem::path CopyTreeInKnownState(const std::filesystem::path& root,
                                           const std::filesystem::path& copy)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
    {
        const std::string name = entry.path().filename().string();
        if (name == "files" || name == "reports")
            continue;
        fs::copy(entry.path(), copy / name, fs::copy_options::recursive);
    }
    fs::create_directories(copy / "files" / "cases");
    fs::create_directories(copy / "reports");
    if (fs::exists(root / "reports" / "templates"))
        fs::copy(root / "reports" / "templates", copy / "reports" / "templates", fs::copy_options::recursive);
    fs::remove(copy / "config" / "config_admin.ini");
    fs::remove(copy / "config" / "config_admin.ini.aes");
    return copy;
}

// The window in front: an open menu, else the modal window, else the active window.
QWidget* FrontWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return window;
    return nullptr;
}

// A window is named by its object name or by its class (the dialogs that Qt builds itself).
bool IsWindow(const QWidget* window, const char* name)
{
    return window != nullptr && window->isVisible() &&
           (window->objectName() == QLatin1String(name) || window->inherits(name));
}

QString Describe(const QWidget* window)
{
    if (window == nullptr)
        return QStringLiteral("no window");
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className()),
             window->windowTitle());
}

// Saves the screen when the window in front is the one the picture names, and prints the caption of
// that window, which a display without a window manager does not draw. Returns false, saving nothing,
// otherwise.
bool SaveScreen(const QString& file, const char* window)
{
    QApplication::processEvents();
    const QWidget* front = FrontWindow();
    if (!IsWindow(front, window))
    {
        std::cerr << file.toStdString() << ": shows " << Describe(front).toStdString() << " instead of "
                  << window << '\n';
        // No picture of an earlier run stays under that name.
        QFile::remove(file);
        return false;
    }
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
    {
        std::cerr << "cannot save " << file.toStdString() << '\n';
        return false;
    }
    std::cout << file.toStdString() << ": " << front->windowTitle().toStdString() << std::endl;
    return true;
}

void CloseModalWindow()
{
    if (QWidget* window = QApplication::activeModalWidget())
        window->close();
}

// A four-layer back-calculation in the window in front: the basin of a known pavement under its plate,
// read to 0.1 µm with about 1 µm of reading noise, fitted from the window's default moduli.
void FitAMeasuredBasin()
{
    auto* window = qobject_cast<TBackCalculationFrm*>(QApplication::activeModalWidget());
    if (window == nullptr)
        return;
    const auto set = [window](const QString& name, const QString& text)
    {
        if (auto* field = window->findChild<QLineEdit*>(name))
            field->setText(text);
    };
    auto* layers = window->findChild<QComboBox*>(QStringLiteral("cbxLayersNumber"));
    layers->setCurrentIndex(layers->findText(QStringLiteral("4")));
    emit layers->activated(layers->currentIndex());
    const double moduli[] = {9000.0, 4000.0, 300.0, 50.0};
    const double thicknesses[] = {80.0, 200.0, 300.0};
    TBackCalculationCls pavement;
    for (int i = 0; i < 4; ++i)
    {
        auto layer = std::make_unique<TBCLayerCls>();
        layer->Modulus = moduli[i];
        layer->PoissonRatio = 0.35;
        layer->EvEh = 1.0;
        layer->Thickness = i < 3 ? thicknesses[i] : 0.0;
        layer->Adherence = i < 3 ? 1.0 : 0.0;
        pavement.AddLayer(std::move(layer));
        set(QStringLiteral("edtPoissonCoef%1").arg(i + 1), QStringLiteral("0.35"));
        if (i < 3)
            set(QStringLiteral("edtThickness%1").arg(i + 1), QString::number(thicknesses[i]));
    }
    auto* sensors = window->findChild<QTableWidget*>(QStringLiteral("sgdDeflectionPositions"));
    TBCLoad_Deflexions measurement;
    measurement.Radius = window->findChild<QLineEdit*>(QStringLiteral("edtRadius"))
                             ->text()
                             .replace(QLatin1Char(','), QLatin1Char('.'))
                             .toDouble();
    measurement.Pressure = window->findChild<QLineEdit*>(QStringLiteral("edtPressure"))
                               ->text()
                               .replace(QLatin1Char(','), QLatin1Char('.'))
                               .toDouble();
    for (int r = 0; r < sensors->rowCount(); ++r)
    {
        auto sensor = std::make_unique<TBCDeflexionCls>();
        sensor->X = sensors->item(r, 1)->text().toDouble();
        measurement.Deflexions.AddDeflexion(std::move(sensor));
    }
    const double noise[] = {1.0, -0.8, 0.6, -1.0, 0.4, 0.9, -0.5, 0.7, -0.3, 0.2};
    const auto basin = TBCComputation(pavement, measurement).ComputeBasin();
    for (int r = 0; r < sensors->rowCount(); ++r)
        sensors->item(r, 3)->setText(
            QString::number(1000.0 * basin[static_cast<std::size_t>(r)] + noise[r], 'f', 1));
    window->bbtnComputationClick();
}

// A click on the map of the window in front, at the point of the picture, as the mouse gives it.
void ClickTheMap(QPoint at)
{
    QWidget* window = QApplication::activeModalWidget();
    auto* picture = window != nullptr ? window->findChild<QLabel*>(QStringLiteral("Image1")) : nullptr;
    if (picture == nullptr)
        return;
    const QPointF local(at);
    QMouseEvent press(QEvent::MouseButtonPress, local, picture->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, picture->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
}

// Chooses the row of the list of the window in front.
void ChooseRow(const char* list, int row)
{
    if (QWidget* window = QApplication::activeModalWidget())
        if (auto* widget = window->findChild<QListWidget*>(QString::fromLatin1(list)))
            widget->setCurrentRow(row);
}

// Chooses the item of the drop-down list of the window in front, as a user's click does.
void ChooseItem(const char* list, int item)
{
    if (QWidget* window = QApplication::activeModalWidget())
        if (auto* widget = window->findChild<QComboBox*>(QString::fromLatin1(list)))
        {
            widget->setCurrentIndex(item);
            emit widget->activated(item);
        }
}

// Clicks the row of the grid of the window in front.
void ChooseGridRow(const char* grid, int row)
{
    if (QWidget* window = QApplication::activeModalWidget())
        if (auto* view = window->findChild<QTableView*>(QString::fromLatin1(grid)))
            if (view->model() != nullptr)
                view->setCurrentIndex(view->model()->index(row, 0));
}

// Clicks a button or triggers a menu item of the window in front.
void Press(const char* name)
{
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
        return;
    if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
    else if (auto* action = window->findChild<QAction*>(QString::fromLatin1(name)))
        action->trigger();
}

// Runs the steps one after the other; the next step is planned before a step runs, because a step that
// opens a modal window returns only once that window closes.
void RunSteps(QObject* context, std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t next)
{
    if (next >= steps->size())
        return;
    QTimer::singleShot(kStepDelayMs, context,
                       [context, steps, next]
                       {
                           RunSteps(context, steps, next + 1);
                           (*steps)[next]();
                       });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
    {
        std::cerr << "usage: stratova-screenshots <root>/bin/Stratova <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QTemporaryDir copy;
    std::filesystem::path program;
    try
    {
        const std::filesystem::path installed = std::filesystem::absolute(argv[1]);
        program =
            CopyTreeInKnownState(TApplicationCls::FindRootFolder(installed), copy.path().toStdString()) /
            "bin" / installed.filename();
    }
    catch (const std::exception& e)
    {
        std::cerr << "cannot copy the installed tree: " << e.what() << '\n';
        return 1;
    }

    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    ui::TUiUserMessages messages;
    platform::InstallUserMessages(&messages);
    TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
    environment.ProgramFile = program;
    TMainChoiceFrm form(std::move(environment));
    if (form.StartupFailed())
        return 1;
    form.show();

    int wrongPictures = 0;
    const auto window = [&form] { return form.findChild<TMainform*>(); };
    const auto trigger = [window](const char* item)
    {
        if (TMainform* w = window())
            w->Action(item)->trigger();
    };
    const auto shot = [&folder, &wrongPictures](const char* name, const char* shows)
    {
        return [&folder, &wrongPictures, name, shows]
        {
            if (!SaveScreen(folder + name, shows))
                ++wrongPictures;
        };
    };
    const auto menu = [window](const char* name) -> QMenu*
    {
        TMainform* w = window();
        return w != nullptr ? qobject_cast<QMenu*>(w->Action(name)->parent()) : nullptr;
    };
    const auto popUp = [window, menu](const char* name)
    {
        return [window, menu, name]
        {
            // Under its title in the menu bar, as a click on the title opens it.
            if (QMenu* m = menu(name))
            {
                const QMenuBar* bar = window()->menuBar();
                m->popup(bar->mapToGlobal(bar->actionGeometry(m->menuAction()).bottomLeft()));
            }
        };
    };
    const auto closeMenu = [menu](const char* name)
    {
        return [menu, name]
        {
            if (QMenu* m = menu(name))
                m->hide();
        };
    };
    auto steps = std::make_shared<std::vector<std::function<void()>>>(std::vector<std::function<void()>>{
        shot("/start-form.png", "MainChoiceFrm"),
        [&form] { form.findChild<QPushButton*>(QStringLiteral("bbtnOk"))->click(); },
        shot("/design-window.png", "Mainform"),
        popUp("mnuFichier"),
        shot("/file-menu.png", "mnuFichier"),
        closeMenu("mnuFichier"),
        popUp("mnuDataBase"),
        shot("/database-menu.png", "mnuDataBase"),
        closeMenu("mnuDataBase"),
        [trigger] { trigger("mnuEnglish"); },
        shot("/design-window-english.png", "Mainform"),
        [trigger] { trigger("mnuAbout"); },
        shot("/about-english.png", "AboutForm"),
        CloseModalWindow,
        [trigger] { trigger("mnuNouveau"); },
        shot("/new-case-english.png", "frmAcquisitionDialog"),
        CloseModalWindow,
        [trigger] { trigger("mnuFrancais"); },
        [trigger] { trigger("mnuAbout"); },
        shot("/about-french.png", "AboutForm"),
        CloseModalWindow,
        [trigger] { trigger("mnuModifier"); },
        shot("/rename-case-french.png", "frmAcquisitionDialog"),
        CloseModalWindow,
        [trigger] { trigger("mnuDBConnection"); },
        shot("/administrator-log-in.png", "frmAcquisitionDialog"),
        CloseModalWindow,
        [trigger] { trigger("mnuOuvrir"); },
        shot("/open-case.png", "QFileDialog"),
        CloseModalWindow,
        // The message of a manual that cannot be opened: a viewer the desktop would start is no window of
        // the program's to picture.
        [&copy]
        {
            std::filesystem::remove(std::filesystem::path(copy.path().toStdString()) / "help" / "Francais" /
                                    "Expert_Help.pdf");
        },
        [trigger] { trigger("mnuAidePDF"); },
        shot("/pdf-help-missing.png", "QMessageBox"),
        CloseModalWindow,
        [trigger] { trigger("mnuBackCalculation"); },
        FitAMeasuredBasin,
        shot("/back-calculation-french.png", "BackCalculationFrm"),
        CloseModalWindow,
        [trigger] { trigger("mnuEnglish"); },
        [trigger] { trigger("mnuBackCalculation"); },
        FitAMeasuredBasin,
        shot("/back-calculation-english.png", "BackCalculationFrm"),
        CloseModalWindow,
    });
    // The climate windows of a concrete design, in English (the language in use) and then in French.
    for (const char* language : {"english", "french"})
    {
        const QString suffix = QStringLiteral("-%1.png").arg(QString::fromLatin1(language));
        const auto picture = [&folder, &wrongPictures, suffix](const char* name, const char* shows)
        {
            return [&folder, &wrongPictures, suffix, name, shows]
            {
                if (!SaveScreen(folder + QString::fromLatin1(name) + suffix, shows))
                    ++wrongPictures;
            };
        };
        const std::vector<std::function<void()>> climate = {
            [window]
            {
                if (TMainform* w = window())
                    w->mnuRigidPavementClick();
            },
            [trigger] { trigger("mnuClimat"); },
            [] { ClickTheMap(QPoint(450, 30)); },
            picture("/regional-map", "RegionalMapForm"),
            [] { Press("mnuThermalGradient"); },
            picture("/gradient-chooser", "GradientThermiqueForm"),
            CloseModalWindow,
            CloseModalWindow,
            [trigger] { trigger("mnuDBClimat"); },
            [] { ChooseRow("lbxVilles", 3); },
            picture("/climate-browser", "frmShowClimat"),
            [] { Press("btnCopier"); },
            picture("/climate-record", "ClimatDataForm"),
            CloseModalWindow,
            CloseModalWindow,
            [window]
            {
                if (TMainform* w = window())
                    w->mnuGradientDataClick();
            },
            [] { ChooseRow("lbxGTModels", 0); },
            picture("/gradient-editor", "frmGradientThermiqueData"),
            CloseModalWindow,
            [trigger, language]
            {
                if (std::string_view(language) == "english")
                    trigger("mnuFrancais");
            },
        };
        steps->insert(steps->end(), climate.begin(), climate.end());
    }
    // The materials browser on four families and the record dialog of one record of each, in French
    // (the language in use) and then in English.
    for (const char* language : {"french", "english"})
    {
        const QString suffix = QStringLiteral("-%1.png").arg(QString::fromLatin1(language));
        const auto picture = [&folder, &wrongPictures, suffix](std::string name, const char* shows)
        {
            return [&folder, &wrongPictures, suffix, name, shows]
            {
                if (!SaveScreen(folder + QString::fromStdString(name) + suffix, shows))
                    ++wrongPictures;
            };
        };
        std::vector<std::function<void()>> materials = {[trigger] { trigger("mnuDBMateriaux"); }};
        struct TFamilyShot
        {
            const char* name;
            int family;       // its place in the list
            const char* grid; // the grid of the record opened
        };
        for (const TFamilyShot& family :
             {TFamilyShot{"asphalt", 0, "sgdMDCData1"}, TFamilyShot{"concrete", 1, "sgdMDCData2"},
              TFamilyShot{"soil", 5, "sgdMDCData1"}, TFamilyShot{"known-moduli", 6, "sgdMDCData1"}})
            materials.insert(materials.end(),
                             {[family] { ChooseItem("cbxChoix", family.family); },
                              [family] { ChooseGridRow(family.grid, 0); },
                              picture(std::string("/materials-") + family.name, "MaterialsDataform"),
                              [] { Press("btnCopier"); },
                              picture(std::string("/material-record-") + family.name, "frmChangeMaterials"),
                              CloseModalWindow});
        materials.insert(materials.end(), {CloseModalWindow, [trigger, language]
                                           {
                                               if (std::string_view(language) == "french")
                                                   trigger("mnuEnglish");
                                           }});
        steps->insert(steps->end(), materials.begin(), materials.end());
    }
    steps->insert(steps->end(), {CloseModalWindow, [&form] { form.close(); }});
    RunSteps(&form, steps, 0);
    const int result = QApplication::exec();
    platform::InstallUserMessages(nullptr);
    if (wrongPictures > 0)
    {
        std::cerr << wrongPictures << " picture(s) would not show the window they name\n";
        return 1;
    }
    return result;
}
