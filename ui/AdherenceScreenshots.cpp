// Pictures of the adherence model editor over an installed tree, for looking at them:
// stratova-adherence-screenshots <root>/bin/Stratova <output folder>. On a copy of the tree it adds a
// model with four interface kinds to the design database of each language, opens the editor from the
// design window's Database menu and saves it with a ten-kind model selected, with the four-kind model
// selected, and while copying the four-kind model, first in French, then in English after a language
// switch. Message boxes are answered by the scripted services, so nothing waits for a click.
#include "editors/qt/AdherenceData.h"
#include "foundation/qt/ScriptedUiServices.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"
#include "ui/ScreenshotScript.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <deque>
#include <filesystem>
#include <iostream>

namespace
{

namespace fs = std::filesystem;

// A model of four interface kinds (asphalt over bound foundation, asphalt over asphalt, asphalt over
// unbound foundation, bound over unbound foundation), written row by row as an older database may hold it.
bool AddFourKindModel(TDimensionDB& db, const std::string& name)
{
    std::int32_t modelId = 0;
    if (db.NextFreeId("ModelAdherence", modelId) != 0 ||
        db.SaveModelAdherence(TDBRequestKind::rkAppend, {modelId, name, false, 0}) != 0)
        return false;
    const std::pair<int, double> kinds[] = {{2, 0.9}, {4, 1.0}, {6, 1.0}, {9, 0.8}};
    for (const auto& [kind, newBond] : kinds)
    {
        TTypeADH row{0, modelId, kind};
        TACoucheADH entries{};
        for (int c = 1; c <= kAdherenceClasses; ++c)
            entries[static_cast<std::size_t>(c)] = {0, 10.0 * c, newBond - 0.15 * (c - 1)};
        if (db.NextFreeId("TypeAdherence", row.Id) != 0 ||
            db.SaveTypeAdherence(TDBRequestKind::rkAppend, row) != 0 ||
            db.SaveAdherenceCouches(row.Id, TDBRequestKind::rkAppend, entries) != 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<fs::path> outputFolder =
        ScreenshotOutput(argc, argv, "stratova-adherence-screenshots");
    if (!outputFolder)
        return 2;
    const fs::path& output = *outputFolder;
    QApplication application(argc, argv);
    TScreenshotProgram program(fs::canonical(argv[1]));
    if (program.StartupFailed())
        return 1;
    TMainChoiceFrm& start = program.Start();
    ui::TScriptedUiServices& services = program.Services();

    bool planted = true;
    const auto save = [&output](QWidget& w, const std::string& name) { SaveWindowPicture(w, output / name); };
    const auto pictures = [&save](const std::string& language)
    {
        return [&save, language](TfrmAdherence& w)
        {
            auto* models = w.findChild<QListWidget*>("lbxModelsADH");
            models->setCurrentRow(0);
            save(w, "adherence-10-kinds-" + language + ".png");
            models->setCurrentRow(models->count() - 1);
            save(w, "adherence-4-kinds-" + language + ".png");
            w.findChild<QPushButton*>("btnCopier")->click();
            save(w, "adherence-copy-" + language + ".png");
            w.findChild<QPushButton*>("btnQuit")->click();
            w.findChild<QPushButton*>("btnSortir")->click();
        };
    };
    std::deque<TScreenshotStep> steps = {
        When<TMainChoiceFrm>([](TMainChoiceFrm& w) { w.findChild<QPushButton*>("bbtnOk")->click(); }),
        When<TMainform>(
            [&](TMainform& w)
            {
                w.Action("mnuFrancais")->trigger();
                planted = planted && AddFourKindModel(*start.Session().DimensionDB(), "Quatre interfaces");
                w.Action("mnuDBFriction")->trigger();
            }),
        When<TfrmAdherence>(pictures("fr")),
        When<TMainform>(
            [&](TMainform& w)
            {
                w.Action("mnuEnglish")->trigger();
                planted = planted && AddFourKindModel(*start.Session().DimensionDB(), "Four interfaces");
                w.Action("mnuDBFriction")->trigger();
            }),
        When<TfrmAdherence>(pictures("en")),
        When<TMainform>([](TMainform& w) { w.close(); }),
    };
    PlayScreenshotSteps(steps, start);
    ListAnsweredBoxes(services);
    if (!planted)
        std::cerr << "the four-kind model could not be added\n";
    return steps.empty() && planted ? 0 : 1;
}
