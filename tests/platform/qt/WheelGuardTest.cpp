#include "tests/support/QtTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

// The application exists before the fixture's windows.
struct TApplicationFirst
{
    TApplicationFirst() { TestApplication(); }
};

// A long form in a scroll area, as the structure forms are on a small screen: a field that holds the focus,
// then one control of each kind that the wheel would change, then enough fields to scroll.
class WheelGuard : public ::testing::Test, private TApplicationFirst
{
protected:
    void SetUp() override
    {
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        column->addWidget(m_field);
        m_list->addItems({"Grave non traitée", "Sable de sous-fondation sur sol CBR 10", "Sol CBR 3"});
        column->addWidget(m_list);
        m_editableList->setEditable(true);
        m_editableList->addItems({"1000", "2000", "3000"});
        column->addWidget(m_editableList);
        m_spin->setRange(0, 500);
        m_spin->setValue(120);
        column->addWidget(m_spin);
        m_slider->setRange(0, 10);
        m_slider->setValue(5);
        column->addWidget(m_slider);
        m_tabs->addTab("1");
        m_tabs->addTab("2");
        column->addWidget(m_tabs);
        for (int k = 0; k < 40; ++k)
            column->addWidget(new QLineEdit(form));
        m_area.setWidget(form);
        m_area.resize(300, 200);
        m_area.show();
        QApplication::processEvents();
        m_area.activateWindow();
        m_field->setFocus();
        QApplication::processEvents();
    }

    struct Control
    {
        const char* name;
        QWidget* widget;
        std::function<int()> value;
    };
    std::vector<Control> Controls()
    {
        return {{"list", m_list, [this] { return m_list->currentIndex(); }},
                {"editable list", m_editableList, [this] { return m_editableList->currentIndex(); }},
                {"spin box", m_spin, [this] { return m_spin->value(); }},
                {"slider", m_slider, [this] { return m_slider->value(); }},
                {"tab bar", m_tabs, [this] { return m_tabs->currentIndex(); }}};
    }

    QScrollArea m_area;
    QLineEdit* m_field = new QLineEdit;
    QComboBox* m_list = new QComboBox;
    QComboBox* m_editableList = new QComboBox;
    QSpinBox* m_spin = new QSpinBox;
    QSlider* m_slider = new QSlider(Qt::Horizontal);
    QTabBar* m_tabs = new QTabBar;
};

} // namespace

// Turning the wheel over a control without the focus changes nothing and scrolls the form instead; the
// control does not take the focus from the wheel either.
TEST_F(WheelGuard, TheWheelOverAControlWithoutTheFocusScrollsTheFormAndChangesNothing)
{
    for (const Control& control : Controls())
    {
        SCOPED_TRACE(control.name);
        const int before = control.value();
        const int scrolled = m_area.verticalScrollBar()->value();
        TurnWheel(control.widget);
        TurnWheel(control.widget, 1);
        TurnWheel(control.widget);
        EXPECT_EQ(control.value(), before);
        EXPECT_FALSE(control.widget->hasFocus());
        EXPECT_GT(m_area.verticalScrollBar()->value(), scrolled);
    }
}

// The engineer who gave a list or a spin box the focus may still turn its value with the wheel.
TEST_F(WheelGuard, AControlWithTheFocusTakesTheWheel)
{
    m_list->setFocus();
    TurnWheel(m_list);
    EXPECT_EQ(m_list->currentIndex(), 1);
    m_spin->setFocus();
    TurnWheel(m_spin, 1);
    EXPECT_EQ(m_spin->value(), 121);
}
