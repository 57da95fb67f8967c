#pragma once
// Every window of the program, opened as an engineer opens it, on a started program with the shipped
// sentences and reference data: the design window and each window it opens, the structure forms in each
// design kind, the reference data editors, the simplified method's windows and Tablisk.
#include "tests/ui/UiTestSupport.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace uitest
{

// A program started in a language (0 French, 1 English) on a fresh installed tree, its design window
// open as the start form's OK opens it, shown over the screen's free area.
class TStartedProgram
{
public:
    explicit TStartedProgram(int language);
    ~TStartedProgram();

    int Language() const { return m_language; }
    TMainChoiceFrm& Start() { return *m_start; }
    TMainform& Design() { return *m_design; }
    TStartupSession& Session() { return m_start->Session(); }
    ui::TScriptedUiServices& Ui() { return m_ui; }
    const TInstalledTree& Tree() const { return m_tree; }

private:
    int m_language;
    TInstalledTree m_tree;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TMainChoiceFrm> m_start;
    std::unique_ptr<TMainform> m_design;
};

// A command button of a window and whether it is enabled when the window opens.
struct TCommandButton
{
    const char* name;
    bool enabled;
};

using TInspect = std::function<void(QWidget& window)>;

// One window: how it opens on a started program (running `inspect` on it while it is open and closing it
// afterwards; false when it did not open) and its command buttons.
struct TProgramWindow
{
    std::string name;
    std::function<bool(TStartedProgram&, const TInspect&)> open;
    std::vector<TCommandButton> commands;
};

const std::vector<TProgramWindow>& ProgramWindows();

// One window in one language (0 French, 1 English): the parameter of a test that opens a single window, so
// that each window is a test of its own and a failure names it.
struct TWindowInLanguage
{
    const TProgramWindow* window;
    int language;
};

// The started program in the language that the window tests of this test program share: started on first use
// and kept for the next window in the same language, as an engineer goes from window to window; a program in
// the other language is closed first. StopSharedProgram() closes it, before the application object goes.
TStartedProgram& SharedProgram(int language);
void StopSharedProgram();

// Every window in French, then every window in English.
std::vector<TWindowInLanguage> WindowsInBothLanguages();

// The window's name as a test's name: its letters and digits, any other run of characters one "_".
std::string TestNameOf(const std::string& windowName);
std::string TestNameOf(const TWindowInLanguage& param);

// Failures name the window and its language.
void PrintTo(const TWindowInLanguage& param, std::ostream* os);

} // namespace uitest
