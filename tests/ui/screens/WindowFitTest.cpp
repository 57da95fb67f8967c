// Every window of the program on a 1024 x 600 and on a 1366 x 768 screen, in both languages: the window
// with a usual frame around it stays on the screen's free area, its forms scroll up and down only (never
// sideways), and its command buttons are in sight (inside the window, not cut by a group or a page, not in a
// part that must be scrolled to) and enabled as they should be when it opens. Each window in each language is
// a test of its own. With STRATOVA_SHOTS_DIR set, a picture of each window is
// saved there.
#include "tests/ui/screens/ProgramWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

// What a window manager adds around a window it frames, at least: a title bar and borders. The offscreen
// platform frames nothing.
constexpr QSize kUsualFrame{16, 40};

std::string Describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// The window's outer rectangle once framed; a maximised window is the free area itself.
QRect Framed(const QWidget& window)
{
    if (window.isMaximized() || window.isFullScreen())
        return window.frameGeometry();
    QRect outer = window.frameGeometry();
    const QSize frame = (outer.size() - window.size()).expandedTo(kUsualFrame);
    outer.setSize(window.size() + frame);
    return outer;
}

// Why a widget of the window is not wholly in sight; empty when it is.
std::string OutOfSight(const QWidget& widget, const QWidget& window)
{
    if (!widget.isVisible())
        return "hidden";
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) != nullptr)
            return "in a part that scrolls";
    QRect seen(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget())
    {
        const QRect area(parent->mapTo(&window, QPoint(0, 0)), parent->size());
        if (!area.contains(seen))
            return "cut by " + parent->objectName().toStdString() + " (" + Describe(area) + ") at " +
                   Describe(seen);
    }
    if (!window.rect().contains(seen))
        return "outside the window at " + Describe(seen);
    return {};
}

void SavePicture(QWidget& window, const std::string& name, int language)
{
    const char* folder = std::getenv("STRATOVA_SHOTS_DIR");
    if (folder == nullptr)
        return;
    std::string file = name + (language == 0 ? "_fr" : "_en") + ".png";
    for (char& c : file)
        if (c == ' ' || c == ',')
            c = '_';
    std::filesystem::create_directories(folder);
    window.grab().save(QString::fromStdString((std::filesystem::path(folder) / file).string()));
}

void CheckFits(QWidget& window, const TProgramWindow& row, int language)
{
    SavePicture(window, row.name, language);
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Framed(window)))
        << "framed at " << Describe(Framed(window)) << " on " << Describe(available);
    for (const TCommandButton& command : row.commands)
    {
        SCOPED_TRACE(command.name);
        const auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(command.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(OutOfSight(*button, window), "");
        EXPECT_EQ(button->isEnabled(), command.enabled);
    }
    // The design window's overview shows every caption and value whole.
    if (const auto* overview = window.findChild<QTreeWidget*>(QStringLiteral("ltwViewSelection")))
    {
        const QAbstractItemView& view = *overview;
        for (int column = 0; column < overview->columnCount(); ++column)
        {
            EXPECT_GE(overview->columnWidth(column), view.sizeHintForColumn(column))
                << "overview column " << column;
            for (int row = 0; row < overview->topLevelItemCount(); ++row)
                EXPECT_EQ(overview->topLevelItem(row)->toolTip(column),
                          overview->topLevelItem(row)->text(column));
        }
    }
    // A form that scrolls does so up and down only: its widest row fits the screen's width.
    for (const QScrollArea* area : window.findChildren<QScrollArea*>())
    {
        const int wide = area->widget() != nullptr ? area->widget()->minimumSizeHint().width() : 0;
        EXPECT_FALSE(area->isVisible() && area->horizontalScrollBar()->isVisible())
            << "sideways scroll in " << area->objectName().toStdString() << ": " << wide << " px in "
            << area->viewport()->width();
    }
    // The concrete form's inputs scroll up and down only: both columns side by side fit the screen's width.
    if (row.name.starts_with("concrete form"))
    {
        for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>())
        {
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->objectName().toStdString();
        }
    }
    // Tables and lists show their columns whole: none scrolls sideways, or cuts a column where its
    // sideways scroll bar is turned off.
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
    {
        if (!view->isVisible())
            continue;
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0)
            << "sideways scroll in " << view->objectName().toStdString() << ": "
            << view->horizontalScrollBar()->maximum() << " px beyond its " << view->viewport()->width();
    }
    // A short list (a model's few joint types) shows all its items without scrolling.
    for (const QListView* list : window.findChildren<QListView*>())
    {
        if (list->isVisible() && list->model() != nullptr && list->model()->rowCount() <= 3)
        {
            EXPECT_EQ(list->verticalScrollBar()->maximum(), 0)
                << list->objectName().toStdString() << " shows part of its " << list->model()->rowCount();
        }
    }
    // The concrete form's lists of names drop down as wide as their longest name.
    if (row.name.starts_with("concrete form"))
    {
        for (const QComboBox* combo : window.findChildren<QComboBox*>())
        {
            if (!combo->isEditable() && combo->count() > 0)
            {
                EXPECT_GE(combo->view()->minimumWidth(), combo->view()->sizeHintForColumn(0))
                    << combo->objectName().toStdString();
            }
        }
    }
    // No button that shows is cut, wherever it lies outside a part that scrolls.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    {
        if (!button->isVisible())
            continue;
        const std::string why = OutOfSight(*button, window);
        if (why != "in a part that scrolls")
        {
            EXPECT_EQ(why, "") << button->objectName().toStdString() << " \"" << button->text().toStdString()
                               << "\"";
        }
    }
}

} // namespace

class WindowFit : public testing::TestWithParam<TWindowInLanguage>
{
protected:
    static void TearDownTestSuite() { StopSharedProgram(); }
};

TEST_P(WindowFit, FitsTheScreenWithItsCommandsInSight)
{
    const auto [row, language] = GetParam();
    TStartedProgram& program = SharedProgram(language);
    const bool opened =
        row->open(program, [row, language](QWidget& window) { CheckFits(window, *row, language); });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFit, testing::ValuesIn(WindowsInBothLanguages()),
                         [](const auto& info) { return TestNameOf(info.param); });
