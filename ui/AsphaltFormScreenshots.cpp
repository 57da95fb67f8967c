// Pictures of the asphalt structure form over an installed tree, for looking at them:
// stratova-asphalt-screenshots <root>/bin/Stratova <output folder>. On a copy of the tree it makes a
// flexible design in French (the surfacing choice, the form empty, filled and computed), the same case in
// English after a language switch (the form as reopened, then computed again) and back in French (reopened
// with the names the English computation wrote), saving each window
// with grab(), and copies the detailed report of each language beside the pictures. The hints of a layer's
// and of the soil's list are pictured on the whole screen, and the thermal-gradient chooser and the adherence
// model editor as the form opens them. Then an overlay, an inlay and a design with a concrete layer, each
// computed, in English and in French, pictured at the size the form opens on the screen. Message boxes are
// answered by the scripted services, so nothing waits for a click.
#include "casemodel/untCas.h"
#include "editors/qt/AdherenceData.h"
#include "editors/qt/GradientThermique.h"
#include "foundation/qt/ScriptedUiServices.h"
#include "reports/ui/ShowHTML.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"
#include "ui/Matasp.h"
#include "ui/SampleClimate.h"
#include "ui/ScreenshotScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>
#include <deque>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// A traffic of 300 trucks a day over 20 years on three axle loads, and a climate, as the windows of the
// traffic and the climate would leave them.
void FillCase(TCasCls& cas)
{
    TTraficCls& traffic = cas.Trafic;
    traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
    traffic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
    traffic.Name = "Route";
    traffic.Classes = {{.AxleWeight = 80, .Frequency = 50},
                       {.AxleWeight = 100, .Frequency = 35},
                       {.AxleWeight = 130, .Frequency = 15}};
    traffic.CTDNValue = 300;
    traffic.WorkDays = 250;
    traffic.IncreaseRate = 2;
    traffic.LifeExpectancy = 20;
    traffic.AxlesTruckAverage = 2.5;
    traffic.TruckTotal = 300 * 250 * (std::pow(1.02, 20) - 1) / 0.02;
    SetSampleClimate(cas.Climat);
}

// An overlay, an inlay and a design with a concrete layer in the current language, each computed and
// pictured as the form opens on the screen (no resizing to its contents), with the concrete group shown.
void AddDesignSteps(std::deque<TScreenshotStep>& steps, const fs::path& output, const std::string& language,
                    ui::TScriptedUiServices& services)
{
    struct TDesign
    {
        const char* name;
        void (TMainform::*choose)();
        const char* picture;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, int>> chosen = {}; // list, item
        bool reported = false;                                // the detailed report pictured in the viewer
    };
    const std::vector<TDesign> designs = {
        {"overlay",
         &TMainform::mnuOverlayClick,
         "N_1_3",
         {{"edtCoucheUsure", "60"}, {"edtSousCouche1", "220"}}},
        {"inlay", &TMainform::mnuInlayClick, "N_2_3", {{"edtCoucheUsure", "60"}, {"edtSousCouche1", "120"}}},
        {"concrete-layer",
         &TMainform::mnuFlexPavementClick,
         "N_5_3",
         {{"edtCoucheUsure", "60"}, {"edtSousCouche1", "220"}}},
        // 40 mm of asphalt on 220 mm of the weakest concrete over a cement-bound base and a sub-base, on the
        // softest soil: the concrete's life governs, the soil left out.
        {"concrete-governs",
         &TMainform::mnuFlexPavementClick,
         "N_5_3",
         {{"edtCoucheUsure", "40"},
          {"edtSousCouche1", "220"},
          {"edtFondationLiee", "200"},
          {"edtSousFondation", "300"}},
         {{"cbxSousCouche1", 0}, {"cbxTypeSol", 0}},
         true},
    };
    for (const TDesign& design : designs)
    {
        const std::string file = "asphalt-form-" + std::string(design.name) + "-" + language + ".png";
        steps.push_back(When<TMainform>(
            [&services, design](TMainform& w)
            {
                // The computed case's changes are dropped: No to the question whether to save them.
                services.QueueAnswer(platform::Answer::No);
                services.QueueInput(QStringLiteral("Empty"));
                w.mnuNouveauClick();
                (w.*design.choose)();
                FillCase(w.CurrentCase());
                w.mnuComputationClick();
            }));
        steps.push_back(When<TChoiceSurfaceFrm>(
            [design](TChoiceSurfaceFrm& w)
            {
                if (auto* picture = w.findChild<TImageSurface*>(design.picture))
                    picture->Click();
                w.findChild<QPushButton*>("btnOk")->click();
            }));
        steps.push_back(When<TMataspForm>(
            [output, file, design, language](TMataspForm& w)
            {
                for (const auto& [list, item] : design.chosen)
                    if (auto* combo = w.findChild<QComboBox*>(list);
                        combo != nullptr && combo->count() > item)
                    {
                        combo->setCurrentIndex(item);
                        emit combo->activated(item);
                    }
                for (const auto& [field, text] : design.typed)
                    Type(w, field, text);
                for (const char* modulus :
                     {"cbxModuleEnr", "cbxModuleFondationNonLiee", "cbxModuleSousFondation", "cbxModuleSol",
                      "cbxModuleFondationLiee"})
                    if (auto* list = w.findChild<QComboBox*>(modulus);
                        list != nullptr && list->currentText().isEmpty())
                        list->setEditText(QStringLiteral("5000"));
                if (auto* soil = w.findChild<QComboBox*>("cbxModuleSol"))
                    soil->setEditText(QStringLiteral("50"));
                if (auto* temperature = w.findChild<QLineEdit*>("edtTempEnr"))
                    temperature->setText(QStringLiteral("15"));
                w.findChild<QPushButton*>("bbtnCalcul")->click();
                // The concrete group, below the surface layers, scrolled into view when it is shown.
                auto* concrete = w.findChild<QWidget*>("gbxConcrete");
                if (auto* layers = w.findChild<QScrollArea*>("scbLayers");
                    layers != nullptr && !concrete->isHidden())
                    layers->ensureWidgetVisible(concrete);
                QApplication::processEvents();
                w.grab().save(QString::fromStdString((output / file).string()));
                if (design.reported)
                {
                    w.findChild<QAction*>("mnuRapDetHTML")->trigger();
                    if (fs::exists(w.LastReport()))
                        fs::copy_file(w.LastReport(),
                                      output /
                                          ("report-" + std::string(design.name) + "-" + language + ".html"),
                                      fs::copy_options::overwrite_existing);
                }
                w.close();
            }));
        if (design.reported)
            steps.push_back(When<TfrmWebBrowser>(
                [output, design, language](TfrmWebBrowser& w) {
                    SaveViewerPicture(
                        w, output / ("viewer-" + std::string(design.name) + "-" + language + ".png"));
                }));
    }
}
} // namespace

int main(int argc, char** argv)
{
    const std::optional<fs::path> outputFolder = ScreenshotOutput(argc, argv, "stratova-asphalt-screenshots");
    if (!outputFolder)
        return 2;
    const fs::path& output = *outputFolder;
    QApplication application(argc, argv);
    TScreenshotProgram program(fs::canonical(argv[1]));
    if (program.StartupFailed())
        return 1;
    TMainChoiceFrm& start = program.Start();
    ui::TScriptedUiServices& services = program.Services();

    const auto save = [&output](QWidget& w, const char* name) { SaveWindowPicture(w, output / name); };
    const auto report = [&output](TMataspForm& w, const char* name)
    {
        w.findChild<QAction*>("mnuRapDetHTML")->trigger();
        if (fs::exists(w.LastReport()))
            fs::copy_file(w.LastReport(), output / name, fs::copy_options::overwrite_existing);
    };
    TMainform* design = nullptr;
    std::deque<TScreenshotStep> steps = {
        When<TMainChoiceFrm>([](TMainChoiceFrm& w) { w.findChild<QPushButton*>("bbtnOk")->click(); }),
        When<TMainform>(
            [&design](TMainform& w)
            {
                design = &w;
                w.mnuFlexPavementClick();
                FillCase(w.CurrentCase());
                w.mnuComputationClick();
            }),
        When<TChoiceSurfaceFrm>(
            [&save](TChoiceSurfaceFrm& w)
            {
                save(w, "surfacing-choice-fr.png");
                w.findChild<TImageSurface*>("N_4_3")->Click();
                w.findChild<QPushButton*>("btnOk")->click();
            }),
        When<TMataspForm>(
            [&save, &report, &output](TMataspForm& w)
            {
                save(w, "asphalt-form-empty-fr.png");
                Type(w, "edtCoucheUsure", "60");
                Type(w, "edtSousCouche1", "120");
                w.findChild<QCheckBox*>("chkFondationNonLiee")->click();
                Type(w, "edtFondationNonLiee", "300");
                save(w, "asphalt-form-filled-fr.png");
                for (const char* list :
                     {"cbxCoucheUsure", "cbxSousCouche1", "cbxTypeSol", "cbxFondationNonLiee"})
                    SaveHintPicture(*w.findChild<QComboBox*>(list),
                                    output / ("asphalt-hint-" + std::string(list) + "-fr.png"));
                w.findChild<QPushButton*>("btnFrictionModels")->click();
                w.btnChooseGTTypeClick();
                w.findChild<QPushButton*>("bbtnCalcul")->click();
                save(w, "asphalt-form-computed-fr.png");
                report(w, "report-fr.html");
                w.close();
            }),
        When<TfrmAdherence>(
            [&save](TfrmAdherence& w)
            {
                save(w, "adherence-editor-from-asphalt-fr.png");
                w.close();
            }),
        When<TGradientThermiqueForm>(
            [&save](TGradientThermiqueForm& w)
            {
                save(w, "gradient-chooser-from-asphalt-fr.png");
                w.findChild<QPushButton*>("bbtnAccept")->click();
            }),
        When<TfrmWebBrowser>([&output](TfrmWebBrowser& w)
                             { SaveViewerPicture(w, output / "report-viewer-fr.png"); }),
        When<TMainform>(
            [](TMainform& w)
            {
                w.Action("mnuEnglish")->trigger();
                w.mnuComputationClick();
            }),
        When<TMataspForm>(
            [&save, &report, &output](TMataspForm& w)
            {
                // The French names of the case's materials stand for their English rows.
                save(w, "asphalt-form-reopened-en.png");
                for (const char* list : {"cbxCoucheUsure", "cbxFondationNonLiee"})
                    SaveHintPicture(*w.findChild<QComboBox*>(list),
                                    output / ("asphalt-hint-" + std::string(list) + "-en.png"));
                w.btnChooseGTTypeClick();
                w.findChild<QPushButton*>("bbtnCalcul")->click();
                save(w, "asphalt-form-computed-en.png");
                report(w, "report-en.html");
                w.close();
            }),
        When<TGradientThermiqueForm>(
            [&save](TGradientThermiqueForm& w)
            {
                save(w, "gradient-chooser-from-asphalt-en.png");
                w.close();
            }),
        When<TfrmWebBrowser>([&output](TfrmWebBrowser& w)
                             { SaveViewerPicture(w, output / "report-viewer-en.png"); }),
        When<TMainform>(
            [](TMainform& w)
            {
                w.Action("mnuFrancais")->trigger();
                w.mnuComputationClick();
            }),
        When<TMataspForm>(
            [&save](TMataspForm& w)
            {
                // Computed in English, the case now keeps English names: back in French they stand for the
                // French rows.
                save(w, "asphalt-form-reopened-fr.png");
                w.close();
            }),
        When<TMainform>(
            [&services](TMainform& w)
            {
                w.Action("mnuEnglish")->trigger();
                // The computed case's changes are dropped: No to the question whether to save them.
                services.QueueAnswer(platform::Answer::No);
                services.QueueInput(QStringLiteral("Empty"));
                w.mnuNouveauClick();
                w.mnuFlexPavementClick();
                FillCase(w.CurrentCase());
                w.mnuComputationClick();
            }),
        When<TChoiceSurfaceFrm>(
            [&save](TChoiceSurfaceFrm& w)
            {
                save(w, "surfacing-choice-en.png");
                w.findChild<TImageSurface*>("N_3")->Click();
                w.findChild<QPushButton*>("btnOk")->click();
            }),
        When<TMataspForm>(
            [&save](TMataspForm& w)
            {
                save(w, "asphalt-form-empty-en.png");
                w.close();
            }),
    };
    AddDesignSteps(steps, output, "en", services);
    steps.push_back(When<TMainform>([](TMainform& w) { w.Action("mnuFrancais")->trigger(); }));
    AddDesignSteps(steps, output, "fr", services);
    steps.push_back(When<TMainform>([](TMainform& w) { w.close(); }));
    PlayScreenshotSteps(steps, start);
    ListAnsweredBoxes(services);
    (void)design;
    return steps.empty() ? 0 : 1;
}
