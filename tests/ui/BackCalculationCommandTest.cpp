// The design window's back-calculation command: the window opens on the case's layers and the design
// window's measurement, in the window's language, and the overview row says whether the case keeps
// back-calculated moduli once it closes.
#include "tests/ui/DesignWindowFixture.h"

#include "backcalc/ui/BackCalculationCtl.h"
#include "casemodel/untCas.h"
#include "tests/backcalc/BackCalculationFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

using namespace uitest;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

namespace
{

class BackCalculationCommand : public DesignWindowTest
{
protected:
    // The test tree's parameters are their own numbers: give the window's the shipped values, and the
    // design database three plates and a curviameter, before the program starts.
    void SetUp() override
    {
        m_tree.RunOnDesignDatabase(
            "UPDATE Parametres SET Valeur = CASE Id WHEN 1 THEN 0.35 WHEN 2 THEN 0.35 WHEN 78 THEN 0.35 "
            "WHEN 41 THEN 0.15 WHEN 42 THEN 0.5 WHEN 43 THEN 1 WHEN 44 THEN 3 WHEN 45 THEN 0 WHEN 46 THEN 1 "
            "WHEN 79 THEN 4 WHEN 80 THEN 10 WHEN 81 THEN 4 WHEN 82 THEN 10 WHEN 83 THEN 10 WHEN 84 THEN 7 "
            "ELSE Valeur END;"
            "INSERT INTO LoadsByDevice VALUES (1, 'Plaque 300 mm, 50 kN', 2, 50, 0.707, 150, 0, 0, 0, 10),"
            "(2, 'Plaque 450 mm, 50 kN', 2, 50, 0.314, 225, 0, 0, 0, 10),"
            "(3, 'Plaque 300 mm, 65 kN', 2, 65, 0.920, 150, 0, 0, 0, 10),"
            "(4, 'Curviamètre 130 kN', 1, 130, 0.70, 121.6, 0, 175, 0, 10);");
        DesignWindowTest::SetUp();
    }

    // Runs the command, doing `inside` in the window before closing it with its Return button.
    void Run(const std::function<void(TBackCalculationFrm&)>& inside)
    {
        bool opened = false;
        WhenModal(
            [&]
            {
                auto* window = qobject_cast<TBackCalculationFrm*>(QApplication::activeModalWidget());
                if (window == nullptr)
                    return;
                opened = true;
                inside(*window);
                window->findChild<QPushButton*>("bbtnSortie")->click();
            });
        m_window->Action("mnuBackCalculation")->trigger();
        EXPECT_TRUE(opened);
    }
};

void Set(TBackCalculationFrm& window, const char* field, const QString& text)
{
    window.findChild<QLineEdit*>(field)->setText(text);
}

// The basin of a known pavement under the shipped 65 kN plate, from starting moduli that converge.
void FillAConvergingComputation(TBackCalculationFrm& window)
{
    const std::vector<bctest::TLayer> pavement = {
        {6000.0, 0.35, 100.0}, {400.0, 0.35, 200.0}, {60.0, 0.35, 0.0}};
    QComboBox* devices = window.findChild<QComboBox*>("cbxLoadByDeviceType");
    ASSERT_EQ(devices->currentIndex(), 2);
    ASSERT_EQ(window.findChild<QLineEdit*>("edtPressure")->text(), "0.92");
    QTableWidget* sensors = window.findChild<QTableWidget*>("sgdDeflectionPositions");
    std::vector<double> x;
    for (int r = 0; r < sensors->rowCount(); ++r)
        x.push_back(sensors->item(r, 1)->text().toDouble());
    const std::vector<double> basin = bctest::BasinMicrons(pavement, x, 150.0, 0.92);
    for (int r = 0; r < sensors->rowCount(); ++r)
        sensors->item(r, 3)->setText(QString::number(basin[static_cast<std::size_t>(r)], 'f', 2));
    const char* starts[] = {"3000", "150", "30"};
    for (int i = 0; i < 3; ++i)
    {
        Set(window, ("edtModulus" + std::to_string(i + 1)).c_str(), starts[i]);
        Set(window, ("edtPoissonCoef" + std::to_string(i + 1)).c_str(), "0.35");
    }
}

void Compute(TBackCalculationFrm& window)
{
    window.findChild<QPushButton*>("bbtnComputation")->click();
}

} // namespace

TEST_F(BackCalculationCommand, TheRowIsCompleteOnlyWhileTheCaseKeepsBackCalculatedModuli)
{
    ASSERT_TRUE(m_window->Action("mnuBackCalculation")->isEnabled());
    struct Step
    {
        const char* name;
        std::function<void(TBackCalculationFrm&)> inside;
        State row;
        int layers;
    };
    const Step steps[] = {
        {"closed without computing", [](TBackCalculationFrm&) {}, State::Empty, 0},
        {"a computation that converges",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             Compute(w);
         },
         State::Complete, 3},
        {"reopened and closed", [](TBackCalculationFrm&) {}, State::Complete, 3},
        {"a computation that does not converge",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             Set(w, "edtModulus1", "15000");
             Set(w, "edtModulus2", "5000");
             Set(w, "edtModulus3", "1000");
             Compute(w);
         },
         State::Empty, 0},
        {"a converging computation again",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             Compute(w);
         },
         State::Complete, 3},
        {"a refused structure",
         [](TBackCalculationFrm& w)
         {
             Set(w, "edtThickness1", "0");
             Compute(w);
         },
         State::Empty, 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        Run(step.inside);
        EXPECT_EQ(m_window->RowState(Row::BackCalculation), step.row);
        EXPECT_EQ(m_window->CurrentCase().BackCalculations.Count(), step.layers);
    }
    // The window spoke the design window's language: its texts came from the sentence table.
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(189 + 69)});
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning).size(), 1);
}
