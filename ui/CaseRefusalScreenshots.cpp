// Pictures of the design window refusing case files, with the program's own boxes, for looking at them:
// stratova-case-refusal-screenshots <root>/bin/Stratova <output folder> <case file>... On a copy of the
// installed tree, in French then in English, each case file is opened and its refusal pictured on the whole
// screen and alone ("refusal-<file>-<language>.png", "refusal-box-<file>-<language>.png").
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"
#include "ui/ScreenshotScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::cerr << "usage: stratova-case-refusal-screenshots <root>/bin/Stratova <output folder> <case "
                     "file>...\n";
        return 2;
    }
    const fs::path output = fs::absolute(argv[2]);
    fs::create_directories(output);
    QApplication application(argc, argv);
    QTemporaryDir copy;
    const fs::path root = fs::path(copy.path().toStdString()) / "tree";
    const fs::path installed = fs::canonical(argv[1]);
    fs::copy(installed.parent_path().parent_path(), root, fs::copy_options::recursive);
    std::vector<fs::path> cases;
    for (int k = 3; k < argc; ++k)
    {
        const fs::path cas = root / "files" / "cases" / fs::path(argv[k]).filename();
        fs::copy_file(argv[k], cas, fs::copy_options::overwrite_existing);
        platform::WriteFileAtomically(fs::path(cas.string() + ".chk"),
                                      Tmd5Cls::DigestToHex(Tmd5Cls().DigestFile(cas).digest) + "\r\n");
        cases.push_back(cas);
    }
    TShotServices services;
    ui::ScopedUiServices scope{services};
    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
    environment.ProgramFile = root / "bin" / installed.filename();
    TMainChoiceFrm start(std::move(environment));
    if (start.StartupFailed())
        return 1;
    start.show();

    std::deque<TScreenshotStep> steps;
    // The refusal pictured on the whole screen and alone, then closed; a question on the way is answered No.
    const std::function<TScreenshotStep(const std::string&)> refusal = [&](const std::string& name)
    {
        return When<QMessageBox>(
            [&, name](QMessageBox& b)
            {
                if (QAbstractButton* no = b.button(QMessageBox::No))
                {
                    steps.push_front(refusal(name));
                    return no->click();
                }
                SaveScreenPicture(output / ("refusal-" + name));
                b.grab().save(QString::fromStdString((output / ("refusal-box-" + name)).string()));
                b.buttons().front()->click();
            });
    };
    steps = {When<TMainChoiceFrm>(
        [&start](TMainChoiceFrm& w)
        {
            start.Session().Configuration()->SetAdministratorMode(true);
            w.findChild<QPushButton*>("bbtnOk")->click();
        })};
    for (const auto& [language, menu] : {std::pair{"fr", "mnuFrancais"}, std::pair{"en", "mnuEnglish"}})
        for (const fs::path& cas : cases)
        {
            steps.push_back(When<TMainform>(
                [&services, cas, menu](TMainform& w)
                {
                    w.Action(menu)->trigger();
                    services.file = QString::fromStdString(cas.string());
                    w.Action("mnuOuvrir")->trigger();
                }));
            steps.push_back(refusal(cas.stem().string() + "-" + language + ".png"));
        }
    steps.push_back(When<TMainform>([](TMainform& w) { w.Action("mnuQuitter")->trigger(); }));
    PlayScreenshotSteps(steps, start);
    return steps.empty() ? 0 : 1;
}
