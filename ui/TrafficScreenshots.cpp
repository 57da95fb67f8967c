// Pictures of the detailed simple histogram's traffic window refusing a working-day count that is no number,
// with the program's own boxes, for looking at them: stratova-traffic-screenshots <root>/bin/Stratova
// <output folder> <case file> <picture suffix>. On a copy of the installed tree, in French then in English:
// the case opened (any box on the way pictured and closed), the traffic window with "nan" typed into the
// working days, Tab, the refusal over the window on the whole screen, and the window once the box is closed.
#include "editors/qt/Trafic.h"
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"
#include "ui/ScreenshotScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "usage: stratova-traffic-screenshots <root>/bin/Stratova <output folder> <case file> "
                     "<picture suffix>\n";
        return 2;
    }
    const fs::path output = fs::absolute(argv[2]);
    const std::string suffix = argv[4];
    fs::create_directories(output);
    QApplication application(argc, argv);
    QTemporaryDir copy;
    const fs::path root = fs::path(copy.path().toStdString()) / "tree";
    const fs::path installed = fs::canonical(argv[1]);
    fs::copy(installed.parent_path().parent_path(), root, fs::copy_options::recursive);
    fs::remove(root / "config" / "config_admin.ini.aes");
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

    const auto name = [&output, &suffix](const std::string& l, const std::string& what)
    { return output / ("traffic-" + l + "-" + suffix + "-" + what + ".png"); };
    std::deque<TScreenshotStep> steps;
    int boxes = 0;
    // Boxes on the way (the opening warning, a question answered No) are pictured and closed until the
    // design window is in front again, then the action is taken there.
    const std::function<TScreenshotStep(const std::string&, std::function<void(TMainform&)>)> inDesign =
        [&](const std::string& l, std::function<void(TMainform&)> action)
    {
        return TScreenshotStep{[](QWidget* w) {
                                   return qobject_cast<QMessageBox*>(w) != nullptr ||
                                          qobject_cast<TMainform*>(w) != nullptr;
                               },
                               [&, l, action](QWidget* w)
                               {
                                   if (auto* box = qobject_cast<QMessageBox*>(w))
                                   {
                                       steps.push_front(inDesign(l, action));
                                       box->grab().save(QString::fromStdString(
                                           name(l, "on-the-way-box-" + std::to_string(++boxes)).string()));
                                       if (QAbstractButton* no = box->button(QMessageBox::No))
                                           return no->click();
                                       return box->buttons().front()->click();
                                   }
                                   action(*qobject_cast<TMainform*>(w));
                               }};
    };
    const auto language = [&](const std::string& l, const char* menu)
    {
        return std::deque<TScreenshotStep>{
            inDesign(l,
                     [menu](TMainform& w)
                     {
                         w.Action(menu)->trigger();
                         w.Action("mnuOuvrir")->trigger();
                     }),
            inDesign(l, [](TMainform& w) { w.Action("mnuDetSimpleHisto")->trigger(); }),
            When<TfrmTrafic>(
                [&, l](TfrmTrafic& w)
                {
                    SaveScreenPicture(name(l, "1-opened"));
                    auto* days = w.findChild<QLineEdit*>("edtNombreJoursOuvrables");
                    w.activateWindow();
                    days->setFocus();
                    days->selectAll();
                    days->insert("nan"); // typed over what the field held
                    SaveScreenPicture(name(l, "2-typed"));
                    // Tab, as the engineer leaves the field: the refusal opens over the window.
                    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                    QApplication::sendEvent(days, &tab);
                }),
            When<QMessageBox>(
                [&, l](QMessageBox& b)
                {
                    SaveScreenPicture(name(l, "3-refused"));
                    b.buttons().front()->click();
                }),
            When<TfrmTrafic>(
                [&, l](TfrmTrafic& w)
                {
                    SaveScreenPicture(name(l, "4-after-the-box"));
                    w.findChild<QPushButton*>("btnAccepter")->click();
                }),
            When<QMessageBox>(
                [&, l](QMessageBox& b)
                {
                    SaveScreenPicture(name(l, "5-accept-refused"));
                    b.buttons().front()->click();
                }),
            When<TfrmTrafic>([](TfrmTrafic& w) { w.reject(); }),
        };
    };
    steps = {When<TMainChoiceFrm>([](TMainChoiceFrm& w) { w.findChild<QPushButton*>("bbtnOk")->click(); })};
    for (auto& step : language("fr", "mnuFrancais"))
        steps.push_back(step);
    for (auto& step : language("en", "mnuEnglish"))
        steps.push_back(step);
    steps.push_back(inDesign("end", [](TMainform& w) { w.Action("mnuQuitter")->trigger(); }));
    PlayScreenshotSteps(steps, start);
    return steps.empty() ? 0 : 1;
}
