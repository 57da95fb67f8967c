// Pictures of the concrete structure form over an installed tree, for looking at them:
// stratova-concrete-screenshots <root>/bin/Stratova <output folder>. On a copy of the tree it makes a
// concrete design in French (the form empty, filled with other adherence and gradient models than the first,
// the gradients adjusted in the chooser, computed, the elementary and detailed reports in the viewer, the
// design window's overview, the form reopened) and the same case in English after a language switch (the
// overview, the form as reopened, its model accepted again in the chooser, computed again, the reports;
// the form is pictured before and after each Accept of the chooser), saving each window with grab(), and
// copies the reports folder beside the pictures; the adherence model editor as the form opens it in both
// languages. Message boxes are answered by the scripted services, so
// nothing waits for a click; the boxes shown are listed on the standard output.
#include "casemodel/untCas.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/GradientThermique.h"
#include "foundation/qt/ScriptedUiServices.h"
#include "reports/ui/ShowHTML.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"
#include "ui/Matasp.h"
#include "ui/Matbet.h"
#include "ui/RuttingForm.h"
#include "ui/SampleClimate.h"
#include "ui/ScreenshotScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <deque>
#include <filesystem>
#include <iostream>

namespace
{

namespace fs = std::filesystem;

// Selects the first item of the list that starts with the text, as a click in the list would.
void Choose(QWidget& window, const char* list, const QString& start)
{
    auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(list));
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(start))
        {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            return;
        }
    std::cerr << "no item " << start.toStdString() << " in " << list << '\n';
}

// A motorway traffic of 1,000 trucks a day over 30 years on three axle loads, and the sample climate with
// its ground water at 3 m, as the windows of the traffic and the climate would leave them.
void FillCase(TCasCls& cas)
{
    TTraficCls& traffic = cas.Trafic;
    traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
    traffic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
    traffic.Name = "Autoroute";
    traffic.Classes = {{.AxleWeight = 60, .Frequency = 40},
                       {.AxleWeight = 100, .Frequency = 35},
                       {.AxleWeight = 130, .Frequency = 25}};
    traffic.CTDNValue = 1000;
    traffic.TrucksByDay = 1000;
    traffic.WorkDays = 250;
    traffic.IncreaseRate = 2;
    traffic.LifeExpectancy = 30;
    traffic.AxlesTruckAverage = 4;
    traffic.TruckTotal = 1000 * 250 * (std::pow(1.02, 30) - 1) / 0.02;
    SetSampleClimate(cas.Climat);
    cas.Climat.WaterslickDepth = 3000;
}

// A dowelled slab of 230 mm of C35/45 on 150 mm of lean concrete and 200 mm of unbound foundation.
// Each language's design database names its materials in that language.
void FillForm(TMatbetForm& w, bool english)
{
    w.findChild<QRadioButton*>("rdnClasseResistanceBeton")->click();
    Choose(w, "cbxClResistanceBeton",
           english ? QStringLiteral("Concrete C35/45") : QStringLiteral("Béton C35/45"));
    Type(w, "edtHauteurBeton", "230");
    Choose(w, "cbxTransfertJoint",
           english ? QStringLiteral("Dowelled joint") : QStringLiteral("Joint goujonné"));
    if (w.findChild<QCheckBox*>("chkEnrobe")->isChecked())
        w.findChild<QCheckBox*>("chkEnrobe")->click();
    if (!w.findChild<QCheckBox*>("chkFondationLiee")->isChecked())
        w.findChild<QCheckBox*>("chkFondationLiee")->click();
    Type(w, "edtHauteurFondationLiee", "150");
    if (!w.findChild<QCheckBox*>("chkFondationNonLiee")->isChecked())
        w.findChild<QCheckBox*>("chkFondationNonLiee")->click();
    Type(w, "edtHauteurFondation", "200");
    if (w.findChild<QCheckBox*>("chkSousFondation")->isChecked())
        w.findChild<QCheckBox*>("chkSousFondation")->click();
    Choose(w, "cbxTypeSol",
           english ? QStringLiteral("Medium soil") : QStringLiteral("Sol moyennement portant"));
    Type(w, "edtFailureProbability", "5");
    ChooseFirstWhereEmpty(w, {"cbxTypeBetonMaigre", "cbxTypeFondation", "cbxTypeSsFondation"});
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<fs::path> outputFolder =
        ScreenshotOutput(argc, argv, "stratova-concrete-screenshots");
    if (!outputFolder)
        return 2;
    const fs::path& output = *outputFolder;
    QApplication application(argc, argv);
    TScreenshotProgram program(fs::canonical(argv[1]));
    if (program.StartupFailed())
        return 1;
    TMainChoiceFrm& start = program.Start();
    ui::TScriptedUiServices& services = program.Services();
    const fs::path& root = program.Root();

    // The forms at the size they open on the screen, as the engineer sees them; the other windows at theirs.
    const auto save = [&output](QWidget& w, const std::string& name)
    {
        if (qobject_cast<TMatbetForm*>(&w) == nullptr)
            return SaveWindowPicture(w, output / name);
        QApplication::processEvents();
        w.grab().save(QString::fromStdString((output / name).string()));
    };
    // A report command runs the viewer modally: the next step pictures it, then this one goes on.
    const auto report = [&output](TMatbetForm& w, const char* command, const std::string& name)
    {
        w.findChild<QAction*>(command)->trigger();
        if (fs::exists(w.LastReport()))
            fs::copy_file(w.LastReport(), output / name, fs::copy_options::overwrite_existing);
    };
    const auto viewer = [&output](const std::string& name) {
        return When<TfrmWebBrowser>([&output, name](TfrmWebBrowser& w)
                                    { SaveViewerPicture(w, output / name); });
    };
    const auto adherence = [&save](const std::string& name)
    {
        return When<TfrmAdherence>(
            [&save, name](TfrmAdherence& w)
            {
                save(w, name);
                w.close();
            });
    };
    const auto computeAndReport = [&](TMatbetForm& w, const std::string& language)
    {
        w.findChild<QPushButton*>("btnCalcul")->click();
        for (const auto& box : services.Boxes())
            std::cerr << "box after computing: " << box.text.toStdString() << std::endl;
        save(w, "concrete-form-computed-" + language + ".png");
        report(w, "mnuRapEleHTML", "report-elementary-" + language + ".html");
        report(w, "mnuRapDetHTML", "report-detailed-" + language + ".html");
        w.close();
    };
    // A flexible structure of three asphalt layers computed, then its rut prediction.
    const auto rutting = [&](const std::string& language)
    {
        return When<TMataspForm>(
            [&, language](TMataspForm& w)
            {
                if (w.findChild<QCheckBox*>("chkFondationLiee")->isChecked())
                    w.findChild<QCheckBox*>("chkFondationLiee")->click();
                Type(w, "edtCoucheUsure", "50");
                Type(w, "edtSousCouche1", "80");
                Type(w, "edtSousCouche2", "100");
                if (!w.findChild<QCheckBox*>("chkFondationNonLiee")->isChecked())
                    w.findChild<QCheckBox*>("chkFondationNonLiee")->click();
                Type(w, "edtFondationNonLiee", "300");
                // A structure saved in the other language names materials this database does not hold.
                ChooseFirstWhereEmpty(w, {"cbxCoucheUsure", "cbxSousCouche1", "cbxSousCouche2",
                                          "cbxFondationNonLiee", "cbxSousFondation", "cbxTypeSol"});
                w.findChild<QPushButton*>("bbtnCalcul")->click();
                save(w, "asphalt-form-computed-" + language + ".png");
                w.findChild<QPushButton*>("bbtnOrnierage")->click();
                w.close();
            });
    };
    const auto chart = [&](const std::string& language)
    {
        return When<TRuttingForm>(
            [&, language](TRuttingForm& w)
            {
                QApplication::processEvents();
                w.grab().save(
                    QString::fromStdString((output / ("rutting-chart-" + language + ".png")).string()));
                w.findChild<QAction*>("mnuRapport")->trigger();
                w.close();
            });
    };
    std::deque<TScreenshotStep> steps = {
        When<TMainChoiceFrm>([](TMainChoiceFrm& w) { w.findChild<QPushButton*>("bbtnOk")->click(); }),
        When<TMainform>(
            [](TMainform& w)
            {
                w.mnuRigidPavementClick();
                FillCase(w.CurrentCase());
                w.mnuComputationClick();
            }),
        When<TMatbetForm>(
            [&](TMatbetForm& w)
            {
                save(w, "concrete-form-empty-fr.png");
                FillForm(w, false);
                // Not the first models: the bonded interfaces that come apart, and the motorway's gradients
                // adjusted in the chooser.
                Choose(w, "cbxAdhModel", QStringLiteral("Interfaces"));
                save(w, "concrete-form-before-gradient-fr.png");
                w.findChild<QPushButton*>("btnChooseGTType")->click();
                save(w, "concrete-form-filled-fr.png");
                w.findChild<QPushButton*>("btnAdhDefault")->click();
                computeAndReport(w, "fr");
            }),
        When<TGradientThermiqueForm>(
            [&](TGradientThermiqueForm& w)
            {
                Choose(w, "cbxGTModels", QStringLiteral("Chaussée autoroutière"));
                Type(w, "edtCSup1", "0,03");
                save(w, "gradient-chooser-fr.png");
                w.findChild<QPushButton*>("bbtnAccept")->click();
            }),
        adherence("adherence-editor-from-concrete-fr.png"),
        viewer("viewer-elementary-fr.png"),
        viewer("viewer-detailed-fr.png"),
        When<TMainform>(
            [&](TMainform& w)
            {
                save(w, "design-window-fr.png");
                w.mnuComputationClick();
            }),
        // Reopened on the computed case: its chosen models, the adjusted gradients marked, and its results.
        When<TMatbetForm>(
            [&](TMatbetForm& w)
            {
                save(w, "concrete-form-reopened-fr.png");
                w.close();
            }),
        When<TMainform>(
            [&](TMainform& w)
            {
                w.Action("mnuEnglish")->trigger();
                save(w, "design-window-en.png");
                w.mnuComputationClick();
            }),
        When<TMatbetForm>(
            [&](TMatbetForm& w)
            {
                save(w, "concrete-form-reopened-en.png");
                // The French names of the materials are not in the English database: chosen again.
                FillForm(w, true);
                // The case's adjusted model accepted again as it stands: the joint type and its factor stay.
                save(w, "concrete-form-before-gradient-en.png");
                w.findChild<QPushButton*>("btnChooseGTType")->click();
                save(w, "concrete-form-after-gradient-en.png");
                w.findChild<QPushButton*>("btnAdhDefault")->click();
                computeAndReport(w, "en");
            }),
        When<TGradientThermiqueForm>(
            [&](TGradientThermiqueForm& w)
            {
                save(w, "gradient-chooser-en.png");
                w.findChild<QPushButton*>("bbtnAccept")->click();
            }),
        adherence("adherence-editor-from-concrete-en.png"),
        viewer("viewer-elementary-en.png"),
        viewer("viewer-detailed-en.png"),
        When<TMainform>(
            [&](TMainform& w)
            {
                save(w, "design-window-computed-en.png");
                w.mnuFlexPavementClick();
                w.mnuComputationClick();
            }),
        When<TChoiceSurfaceFrm>(
            [](TChoiceSurfaceFrm& w)
            {
                w.findChild<TImageSurface*>("N_4_4_3")->Click();
                w.findChild<QPushButton*>("btnOk")->click();
            }),
        rutting("en"),
        chart("en"),
        viewer("viewer-rutting-en.png"),
        When<TMainform>(
            [](TMainform& w)
            {
                w.Action("mnuFrancais")->trigger();
                w.mnuComputationClick();
            }),
        rutting("fr"),
        chart("fr"),
        viewer("viewer-rutting-fr.png"),
        When<TMainform>(
            [&](TMainform& w)
            {
                fs::copy(root / "reports", output / "reports",
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                w.close();
            }),
    };
    PlayScreenshotSteps(steps, start);
    ListAnsweredBoxes(services);
    return steps.empty() ? 0 : 1;
}
