// Every command of the design window's menus either does something a user can see or is disabled,
// saying that it is not available yet.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTreeWidget>

#include <set>
#include <string>
#include <vector>

using namespace uitest;

namespace
{

// The commands whose window is not part of the program yet.
// clang-format off
const std::set<std::string> kAwaitingTheirWindow = {
};
// clang-format on

std::string Name(const QAction* action)
{
    return action->objectName().toStdString();
}

// The menu items a user can reach, in menu order: the items of enabled, visible menus.
void CollectItems(const QList<QAction*>& actions, std::vector<QAction*>& items)
{
    for (QAction* action : actions)
    {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (action->menu() != nullptr)
            CollectItems(action->menu()->actions(), items);
        else
            items.push_back(action);
    }
}

// Counts the close events of the window.
class TCloseCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
    int closes = 0;
};

class DesignWindowMenus : public DesignWindowTest
{
protected:
    // Everything a command could change that a user sees, but the check mark of `except`, which Qt flips
    // on any checkable item whether or not a command runs behind it.
    QStringList Snapshot(const QAction* except) const
    {
        QStringList seen;
        for (const QAction* action : m_window->findChildren<QAction*>())
            seen << action->objectName() + action->text() + QString::number(action->isEnabled()) +
                        QString::number(action->isVisible()) +
                        QString::number(action != except && action->isChecked());
        for (int row = 0; row < 5; ++row)
        {
            const QTreeWidgetItem* item = m_window->Overview()->topLevelItem(row);
            seen << item->text(0) + item->text(1) + item->text(2) + item->data(0, Qt::UserRole).toString();
        }
        seen << m_window->windowTitle();
        for (int panel = 0; panel < TMainform::kStatusPanelCount; ++panel)
            seen << m_window->StatusPanel(panel);
        return seen;
    }

    // A case ready for every command: traffic, climate, a design choice and a file, in French, in
    // administrator mode.
    void Prepare()
    {
        if (!Checked("mnuFrancais"))
            m_window->Action("mnuFrancais")->trigger();
        m_start->Session().Configuration()->SetAdministratorMode(true);
        m_window->ApplyAdministratorMode(true);
        TCasCls& cas = m_window->CurrentCase();
        cas.Trafic.TrafficType = 2;
        cas.Climat.IsSet = true;
        if (!Checked("mnuFlexPavement"))
            m_window->mnuFlexPavementClick();
        if (!m_window->Action("mnuEnregistrer")->isEnabled())
        {
            m_ui.QueueFile(QString::fromStdString((m_tree.CasesFolder() / "ready.dca").string()));
            m_window->mnuEnregistrerSousClick();
        }
        m_ui.Clear();
    }
};

} // namespace

TEST_F(DesignWindowMenus, EveryEnabledCommandDoesSomething)
{
    Prepare();
    std::vector<QAction*> items;
    CollectItems(m_window->menuBar()->actions(), items);
    ASSERT_GT(items.size(), 10u);
    // Quit last: nothing is left to try after it.
    std::stable_partition(items.begin(), items.end(),
                          [](const QAction* a) { return Name(a) != "mnuQuitter"; });
    TCloseCounter closes;
    m_window->installEventFilter(&closes);
    for (QAction* item : items)
    {
        Prepare();
        // An item that carries its check mark is a choice already made (the current language, the design
        // chosen): choosing it again does nothing, as it should.
        if (!item->isEnabled() || !item->isVisible() || (item->isCheckable() && item->isChecked()))
            continue;
        SCOPED_TRACE(Name(item));
        const QStringList before = Snapshot(item);
        m_ui.QueueFile(QString::fromStdString((m_tree.Root() / "no such folder" / "x.dca").string()));
        bool modal = false;
        WhenModal(
            [&modal]
            {
                if (QWidget* dialog = QApplication::activeModalWidget())
                {
                    modal = true;
                    dialog->close();
                }
            });
        const int closesBefore = closes.closes;
        item->trigger();
        QApplication::processEvents();
        const bool responded = modal || !m_ui.Boxes().empty() || !m_ui.ProposedNames().isEmpty() ||
                               !m_ui.OpenedUrls().isEmpty() || !m_ui.StartedPrograms().empty() ||
                               closes.closes != closesBefore ||
                               (closes.closes == 0 && Snapshot(item) != before);
        EXPECT_TRUE(responded) << Name(item) << " is enabled and does nothing";
    }
    EXPECT_EQ(closes.closes, 1);
}

// A command whose window does not exist yet is disabled, whatever the case, and its status tip says so in
// the window's language; the others have no such tip.
TEST_F(DesignWindowMenus, CommandsWithoutTheirWindowAreDisabledAndSaySo)
{
    Prepare();
    for (const char* language : {"mnuEnglish", "mnuFrancais"})
    {
        m_window->Action(language)->trigger();
        const QString tip = std::string_view(language) == "mnuEnglish" ? "Sentence 1649" : Phrase(1649);
        for (const QAction* action : m_window->findChildren<QAction*>())
        {
            if (action->objectName().isEmpty() || action->isSeparator())
                continue;
            SCOPED_TRACE(Name(action) + " in " + language);
            const bool awaiting = kAwaitingTheirWindow.count(Name(action)) != 0;
            EXPECT_EQ(action->statusTip(), awaiting ? tip : QString());
            if (awaiting)
            {
                EXPECT_FALSE(action->isEnabled());
            }
        }
    }
    // Hovering an item shows its tip in the status bar: none for a command whose window exists (every
    // command of the Database menu now).
    m_window->show();
    QMenuBar* bar = m_window->menuBar();
    const auto hover = [](QWidget* widget, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QApplication::processEvents();
    };
    bar->setActiveAction(m_window->Action("mnuDataBase"));
    QApplication::processEvents();
    auto* database = qobject_cast<QMenu*>(m_window->Action("mnuDataBase")->parent());
    ASSERT_NE(database, nullptr);
    for (const char* item : {"mnuDBMateriaux", "mnuDBFriction"})
    {
        hover(database, database->actionGeometry(m_window->Action(item)).center());
        EXPECT_NE(m_window->statusBar()->currentMessage(), Phrase(1649)) << item;
    }
    database->close();
}
