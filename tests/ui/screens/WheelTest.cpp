// Every window of the program: turning the mouse wheel over a list, a spin box or a tab bar that the
// engineer has not given the focus changes nothing (the wheel scrolls the window instead), so that scrolling
// a long form never changes a layer's material on the way. Each window is a test of its own.
#include "tests/ui/screens/ProgramWindows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

// What a turn of the wheel would change, and the value it has.
int ValueOf(const QWidget& control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentIndex();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        return spin->text().toInt() * 1000 + spin->text().size();
    return qobject_cast<const QTabBar*>(&control)->currentIndex();
}

// The names of the window's controls that a few turns of the wheel changed.
std::vector<std::string> ChangedByTheWheel(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(control) != nullptr ||
             qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
             qobject_cast<QTabBar*>(control) != nullptr) &&
            control->isVisible() && control->isEnabled() && !control->hasFocus())
            controls.push_back(control);
    std::vector<std::string> changed;
    for (QWidget* control : controls)
    {
        // Down, then up: a value at one end of its range moves the other way only.
        const int before = ValueOf(*control);
        bool moved = false;
        for (int direction : {-1, 1})
        {
            for (int turn = 0; turn < 2; ++turn)
                TurnWheel(control, direction);
            moved = moved || ValueOf(*control) != before;
        }
        if (moved)
            changed.push_back(control->objectName().toStdString());
    }
    return changed;
}

// The wheel turns the same way in either language: French only.
std::vector<TWindowInLanguage> EveryWindowInFrench()
{
    std::vector<TWindowInLanguage> windows;
    for (const TProgramWindow& window : ProgramWindows())
        windows.push_back({&window, 0});
    return windows;
}

} // namespace

class WindowWheel : public testing::TestWithParam<TWindowInLanguage>
{
protected:
    static void TearDownTestSuite() { StopSharedProgram(); }
};

TEST_P(WindowWheel, TakesNoValueFromTheWheelOverAControlWithoutTheFocus)
{
    const TProgramWindow& row = *GetParam().window;
    TStartedProgram& program = SharedProgram(GetParam().language);
    std::vector<std::string> changed;
    const bool opened =
        row.open(program, [&changed](QWidget& window) { changed = ChangedByTheWheel(window); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(changed, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowWheel, testing::ValuesIn(EveryWindowInFrench()),
                         [](const auto& info) { return TestNameOf(info.param); });
