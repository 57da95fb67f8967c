#pragma once
// A started program over a fresh installed tree, and design windows opened on it as the start form's OK
// opens them (without their modal loop, so that tests drive their commands directly).
#include "tests/ui/UiTestSupport.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QAction>
#include <gtest/gtest.h>
#include <memory>

namespace uitest
{

inline QString Phrase(int n)
{
    return QString::fromStdString(FrenchSentence(n));
}

class DesignWindowTest : public ::testing::Test
{
protected:
    DesignWindowTest() { TestApplication(); }

    void SetUp() override
    {
        m_start = std::make_unique<TMainChoiceFrm>(m_tree.Environment());
        ASSERT_FALSE(m_start->StartupFailed());
        m_window = OpenWindow();
        ASSERT_FALSE(m_window->CreationFailed());
        m_ui.Clear();
    }

    std::unique_ptr<TMainform> OpenWindow()
    {
        return std::make_unique<TMainform>(m_start->Session(), *m_start->Session().Configuration(),
                                           m_start.get());
    }

    // Whether the design state asks for the command, whether or not its window exists yet.
    bool CommandOn(const char* name) const { return m_window->Action(name)->property("commandOn").toBool(); }
    bool Checked(const char* name) const { return m_window->Action(name)->isChecked(); }

    TInstalledTree m_tree;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TMainChoiceFrm> m_start;
    std::unique_ptr<TMainform> m_window;
};

} // namespace uitest
