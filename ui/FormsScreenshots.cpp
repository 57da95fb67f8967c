// Pictures of what the design window and the asphalt form tell of an opened case, with the program's own
// message boxes, for looking at them: stratova-forms-screenshots <root>/bin/Stratova <output folder>
// <case file>. On a copy of the installed tree, in French then in English: the case opened (the warning of
// what the database lacks), its form, the Compute refused, the form closed and opened again; the
// thermal-gradient model editor with a model being changed, on the whole screen; at the end the start form
// in the language last chosen. Each box is pictured, then closed by its first button (No for a question).
#include "editors/qt/GradientThermiqueData.h"
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"
#include "ui/ChoiceSurfaceCtl.h"
#include "ui/Matasp.h"
#include "ui/ScreenshotScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: stratova-forms-screenshots <root>/bin/Stratova <output folder> <case file>\n";
        return 2;
    }
    const fs::path output = fs::absolute(argv[2]);
    fs::create_directories(output);
    QApplication application(argc, argv);
    QTemporaryDir copy;
    const fs::path root = fs::path(copy.path().toStdString()) / "tree";
    const fs::path installed = fs::canonical(argv[1]);
    fs::copy(installed.parent_path().parent_path(), root, fs::copy_options::recursive);
    const fs::path cas = root / "files" / "cases" / fs::path(argv[3]).filename();
    fs::copy_file(argv[3], cas, fs::copy_options::overwrite_existing);
    platform::WriteFileAtomically(fs::path(cas.string() + ".chk"),
                                  Tmd5Cls::DigestToHex(Tmd5Cls().DigestFile(cas).digest) + "\r\n");
    TShotServices services;
    services.file = QString::fromStdString(cas.string());
    ui::ScopedUiServices scope{services};
    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
    environment.ProgramFile = root / "bin" / installed.filename();
    TMainChoiceFrm start(std::move(environment));
    if (start.StartupFailed())
        return 1;
    start.show();

    const auto save = [&output](QWidget& w, const std::string& name)
    {
        QApplication::processEvents();
        w.grab().save(QString::fromStdString((output / name).string()));
    };
    std::deque<TScreenshotStep> steps;
    // A box pictured under that name; a question on the way (the case changed since it was opened, by the
    // other language's rows it writes) is answered No first.
    const std::function<TScreenshotStep(const std::string&)> box = [&](const std::string& name)
    {
        return When<QMessageBox>(
            [&, name](QMessageBox& b)
            {
                if (b.button(QMessageBox::No) != nullptr && name.rfind("opening-warning", 0) == 0)
                {
                    steps.push_front(box(name));
                    return b.button(QMessageBox::No)->click();
                }
                save(b, name);
                // A question is answered No: nothing is saved on the way.
                if (QAbstractButton* no = b.button(QMessageBox::No))
                    return no->click();
                b.buttons().front()->click();
            });
    };
    const auto language = [&](const std::string& l, const char* menu)
    {
        return std::deque<TScreenshotStep>{
            When<TMainform>(
                [menu](TMainform& w)
                {
                    w.Action(menu)->trigger();
                    w.Action("mnuOuvrir")->trigger();
                }),
            box("opening-warning-" + l + ".png"),
            When<TMainform>([](TMainform& w) { w.Action("mnuComputation")->trigger(); }),
            When<TMataspForm>(
                [&save, l](TMataspForm& w)
                {
                    save(w, "form-opened-" + l + ".png");
                    w.findChild<QPushButton*>("bbtnCalcul")->click();
                }),
            box("compute-refused-" + l + ".png"),
            When<TMataspForm>([](TMataspForm& w) { w.findChild<QPushButton*>("bbtnSortie")->click(); }),
            When<TMainform>(
                [&save, l](TMainform& w)
                {
                    save(w, "design-window-after-" + l + ".png");
                    w.Action("mnuComputation")->trigger();
                }),
            When<QDialog>(
                [&save, l](QDialog& w)
                {
                    // The form, never the surfacing choice of a new case.
                    save(w, (qobject_cast<TMataspForm*>(&w) != nullptr ? "form-reopened-" : "NOT-THE-FORM-") +
                                l + ".png");
                    w.close();
                }),
            When<TMainform>([](TMainform& w) { w.Action("mnuGradientData")->trigger(); }),
            When<TfrmGradientThermiqueData>(
                [&output, &save, l](TfrmGradientThermiqueData& w)
                {
                    w.findChild<QListWidget*>("lbxGTModels")->setCurrentRow(0);
                    w.findChild<QPushButton*>("btnModifier")->click();
                    SaveScreenPicture(output / ("gradient-editor-modify-screen-" + l + ".png"));
                    save(w, "gradient-editor-modify-" + l + ".png");
                    w.findChild<QPushButton*>("btnQuitter")->click();
                    w.findChild<QPushButton*>("btnSortir")->click();
                }),
        };
    };
    steps = {When<TMainChoiceFrm>(
        [&start](TMainChoiceFrm& w)
        {
            start.Session().Configuration()->SetAdministratorMode(true);
            w.findChild<QPushButton*>("bbtnOk")->click();
        })};
    for (auto& step : language("fr", "mnuFrancais"))
        steps.push_back(step);
    for (auto& step : language("en", "mnuEnglish"))
        steps.push_back(step);
    steps.push_back(When<TMainform>([](TMainform& w) { w.Action("mnuQuitter")->trigger(); }));
    steps.push_back(When<TMainChoiceFrm>([&save](TMainChoiceFrm& w) { save(w, "start-form-en.png"); }));
    PlayScreenshotSteps(steps, start);
    return steps.empty() ? 0 : 1;
}
