// What every window shares: guarded handlers, the language menu, the translatable text table of a window
// and the grid column helpers.
#include "tests/support/QtTestSupport.h"

#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/HintDelays.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/StringGridTools.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

TLanguagesMgrCls TwoLanguages(std::vector<std::string> columns)
{
    TLanguagesMgrCls sentences(0);
    // Sentence 1 names each language in that language.
    sentences.SetSentences({{7, "Français", "English"}}, std::move(columns));
    return sentences;
}

class TTwoTextForm : public TLanguageForm
{
public:
    TTwoTextForm()
        : TLanguageForm(nullptr, {kWrongMessageTableText, "Titre"})
    {
    }
    void ApplyMessages() override { setWindowTitle(QString::fromStdString(Message(1))); }
};

} // namespace

class WindowTools : public ::testing::Test
{
protected:
    WindowTools() { TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

TEST_F(WindowTools, AFailingHandlerShowsItsTextAndLeavesTheWindowUsable)
{
    QWidget window;
    const struct
    {
        const char* failure;
        std::function<void()> handler;
    } cases[] = {
        {"with a wait cursor guard",
         [&window]
         {
             ui::WaitCursor wait;
             window.setEnabled(false);
             throw platform::StratovaError("The case cannot be read!");
         }},
        {"with a cursor set by hand",
         [&window]
         {
             QApplication::setOverrideCursor(Qt::WaitCursor);
             window.setEnabled(false);
             throw std::runtime_error("The case cannot be read!");
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.failure);
        m_ui.Clear();
        EXPECT_FALSE(ui::Guarded(&window, c.handler));
        EXPECT_EQ(m_ui.Errors(), QStringList{"The case cannot be read!"});
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(ui::Guarded(&window, [] {}));
}

TEST_F(WindowTools, BusinessMessagesReachTheInstalledServices)
{
    platform::ShowError("Error opening of the database!");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Error opening of the database!"});
}

TEST_F(WindowTools, AWrongLengthTextTableShowsMessageZeroAndChangesNothing)
{
    TTwoTextForm form;
    for (const TLanguageMessages& offered : {TLanguageMessages{"one"}, TLanguageMessages{"a", "b", "c"}})
    {
        m_ui.Clear();
        form.SetMessages(offered);
        EXPECT_EQ(m_ui.Errors(), QStringList{kWrongMessageTableText});
        EXPECT_EQ(form.Message(1), "Titre");
    }
    form.SetMessages({"Wrong table!", "Title"});
    form.ApplyMessages();
    EXPECT_EQ(form.windowTitle(), "Title");
}

TEST_F(WindowTools, TheLanguageMenuGetsBothLanguagesFirst)
{
    QMenu menu;
    menu.addAction("Other item")->setObjectName("mnuOther");
    const auto items = FillLanguageMenu(menu, TwoLanguages({"ID", "Francais", "English"}));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0], items[0]);
    EXPECT_EQ(actions[0]->objectName(), "mnuFrancais");
    EXPECT_EQ(actions[0]->text(), "Français");
    EXPECT_EQ(actions[0]->data().toInt(), 0);
    EXPECT_EQ(actions[1]->objectName(), "mnuEnglish");
    EXPECT_EQ(actions[1]->text(), "English");
    EXPECT_EQ(actions[1]->data().toInt(), 1);
    EXPECT_EQ(actions[2]->objectName(), "mnuOther");

    QMenu untouched;
    EXPECT_THROW(FillLanguageMenu(untouched, TwoLanguages({"ID", "Francais"})), platform::StratovaError);
    EXPECT_TRUE(untouched.actions().isEmpty());
}

TEST_F(WindowTools, AStretchedColumnFillsTheGridUpToTheMargin)
{
    QTableWidget grid(3, 3);
    grid.resize(400, 200);
    grid.verticalHeader()->hide();
    grid.show();
    for (int c = 0; c < 3; ++c)
        grid.setColumnWidth(c, 60);

    StretchGridColumn(grid, 1, 10);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), 400 - 10);
    EXPECT_EQ(grid.columnWidth(0), 60);

    // Already full: nothing changes.
    grid.setColumnWidth(1, 300);
    StretchGridColumn(grid, 2, 10);
    EXPECT_EQ(grid.columnWidth(1), 300);
    EXPECT_EQ(grid.columnWidth(2), 60);

    // With the vertical scroll bar showing, the margin counts twice.
    grid.setColumnWidth(1, 60);
    grid.setRowCount(100);
    QApplication::processEvents();
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    StretchGridColumn(grid, 1, 10);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), 400 - 20);
}

TEST_F(WindowTools, ColumnsFitTheirTitlesPlusTheMargin)
{
    QTableWidget grid(2, 2);
    grid.setItem(0, 0, new QTableWidgetItem("Épaisseur (cm)"));
    grid.setItem(0, 1, new QTableWidgetItem("E"));
    FitGridColumnsToTitles(grid, 8);
    EXPECT_EQ(grid.columnWidth(0), TextWidthInFont("Épaisseur (cm)", grid.font()) + 8);
    EXPECT_GT(grid.columnWidth(0), grid.columnWidth(1));
}

TEST_F(WindowTools, HintsShowAfterAQuarterSecondAndHideAfterSixSeconds)
{
    ui::ApplyHintDelays(TestApplication());
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    QLabel plain;
    plain.setToolTip("Épaisseur de la couche");
    QLabel own;
    own.setToolTip("Module");
    own.setToolTipDuration(2000);
    for (QLabel* label : {&plain, &own})
    {
        QHelpEvent hint(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(label, &hint);
    }
    EXPECT_EQ(plain.toolTipDuration(), 6000);
    // A control that sets its own duration keeps it.
    EXPECT_EQ(own.toolTipDuration(), 2000);
}
