// The design window's back-calculation command: the window opens on the case's layers and the design
// window's measurement, in the window's language, and the overview row says whether the case keeps
// back-calculated moduli once it closes.
#include "tests/ui/DesignWindowFixture.h"

#include "backcalc/ui/BackCalculationCtl.h"
#include "casemodel/untCas.h"
#include "tests/backcalc/BackCalculationFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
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
    // The test tree's parameters are their own numbers, parameter n in the row named "Pn": give the
    // window's the shipped values, and the design databases of both languages three plates and a
    // curviameter, before the program starts.
    void SetUp() override
    {
        const std::string shipped =
            "UPDATE Parametres SET Valeur = CASE Nom "
            "WHEN 'P1' THEN 0.35 WHEN 'P2' THEN 0.35 WHEN 'P78' THEN 0.35 WHEN 'P41' THEN 0.15 "
            "WHEN 'P42' THEN 0.5 WHEN 'P43' THEN 1 WHEN 'P44' THEN 3 WHEN 'P45' THEN 0 WHEN 'P46' THEN 1 "
            "WHEN 'P79' THEN 4 WHEN 'P80' THEN 10 WHEN 'P81' THEN 4 WHEN 'P82' THEN 10 WHEN 'P83' THEN 10 "
            "WHEN 'P84' THEN 7 ELSE Valeur END;"
            "INSERT INTO LoadsByDevice VALUES (1, 'Plaque 300 mm, 50 kN', 2, 50, 0.707, 150, 0, 0, 0, 10),"
            "(2, 'Plaque 450 mm, 50 kN', 2, 50, 0.314, 225, 0, 0, 0, 10),"
            "(3, 'Plaque 300 mm, 65 kN', 2, 65, 0.920, 150, 0, 0, 0, 10),"
            "(4, 'Curviamètre 130 kN', 1, 130, 0.70, 121.6, 0, 175, 0, 10);";
        m_tree.RunOnDesignDatabase(shipped);
        m_tree.RunOnEnglishDesignDatabase(shipped);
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

// The test tree's sentence n in English.
QString EnglishPhrase(int n)
{
    return QStringLiteral("Sentence %1").arg(n);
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
        {"a computation that asks for a modulus below 1 N/mm²",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             QTableWidget* sensors = w.findChild<QTableWidget*>("sgdDeflectionPositions");
             for (int r = 0; r < sensors->rowCount(); ++r)
                 sensors->item(r, 3)->setText(
                     QString::number(100.0 * sensors->item(r, 3)->text().toDouble()));
             Compute(w);
         },
         State::Empty, 0},
        {"a computation stopped at the iteration limit",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             Set(w, "edtLoopsNumber", "1");
             Compute(w);
         },
         State::Complete, 3},
        {"a converging computation again",
         [](TBackCalculationFrm& w)
         {
             FillAConvergingComputation(w);
             Set(w, "edtLoopsNumber", "10");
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
    // Criterion 4 (text 79, "4 = ...") keeps nothing; criterion 3 (text 93, "3 = ...") keeps its moduli.
    const QString criterion = QStringLiteral("\n\n") + Phrase(189 + 40) + QLatin1Char(' ');
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              (QStringList{Phrase(1665) + criterion + Phrase(189 + 44),
                           Phrase(1990) + criterion + Phrase(189 + 43)}));
}

// No case file keeps back-calculated moduli: a save says so once, leaving the case asks before they go (No
// keeps the case), and closing the window asks before the moduli and the measurement go.
TEST_F(BackCalculationCommand, BackCalculationDataAreNeverLostWithoutAWord)
{
    using Kind = ui::TScriptedUiServices::Kind;
    m_window->mnuFlexPavementClick();
    Run(
        [](TBackCalculationFrm& w)
        {
            FillAConvergingComputation(w);
            Compute(w);
        });
    ASSERT_EQ(m_window->CurrentCase().BackCalculations.Count(), 3);
    m_ui.Clear();
    m_ui.QueueFile(QString::fromStdString((m_tree.CasesFolder() / "Moduli.dca").string()));
    m_window->mnuEnregistrerSousClick();
    m_ui.QueueAnswer(platform::Answer::Yes); // the file replaced
    m_window->mnuEnregistrerClick();
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(m_ui.Texts(Kind::Info),
              QStringList{Phrase(SentenceNumber(TMainformSentence::BackCalculationNotSaved))})
        << "told at the first save only";

    m_ui.Clear();
    m_window->mnuNouveauClick(); // answered No
    m_window->mnuOuvrirClick(false);
    EXPECT_EQ(m_ui.Texts(Kind::Question),
              (QStringList{Phrase(SentenceNumber(TMainformSentence::BackCalculationLostWithCase)),
                           Phrase(SentenceNumber(TMainformSentence::BackCalculationLostWithCase))}));
    EXPECT_EQ(m_window->CurrentCase().BackCalculations.Count(), 3);
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Moduli");

    m_ui.Clear();
    m_window->close(); // answered No
    EXPECT_EQ(m_ui.Texts(Kind::Question),
              QStringList{Phrase(SentenceNumber(TMainformSentence::BackCalculationLostWithWindow))});
    ASSERT_EQ(m_window->CurrentCase().BackCalculations.Count(), 3) << "the window stays open on its case";
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_ui.QueueInput("Autre");
    m_window->mnuNouveauClick();
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Autre");
    EXPECT_EQ(m_window->CurrentCase().BackCalculations.Count(), 0);

    // The design window keeps the measurement for the next case: closing it still asks.
    m_ui.Clear();
    m_window->close();
    EXPECT_EQ(m_ui.Texts(Kind::Question),
              QStringList{Phrase(SentenceNumber(TMainformSentence::BackCalculationLostWithWindow))});
}

// The engineer's path in English: Functionality > Back-calculation, a four-layer pavement with the
// surface modulus known, the basin read under the 65 kN plate, Compute; the moduli found are shown, and
// once the window is closed the case holds them for the design forms, the fixed one as given, while the
// design window keeps the measurement for the next opening.
TEST_F(BackCalculationCommand, AFitInEnglishReachesTheCaseWithItsFixedModulusAsGiven)
{
    m_window->Action("mnuEnglish")->trigger();
    const std::vector<bctest::TLayer> pavement = {
        {9000.0, 0.35, 80.0}, {4000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}};
    std::vector<QString> typed;
    Run(
        [&](TBackCalculationFrm& w)
        {
            EXPECT_EQ(w.windowTitle(), EnglishPhrase(189 + 1));
            auto* layers = w.findChild<QComboBox*>("cbxLayersNumber");
            layers->setCurrentIndex(layers->findText("4"));
            emit layers->activated(layers->currentIndex());
            const char* starts[] = {"9000", "5000", "1000", "60"};
            for (int i = 0; i < 4; ++i)
            {
                Set(w, ("edtModulus" + std::to_string(i + 1)).c_str(), starts[i]);
                Set(w, ("edtPoissonCoef" + std::to_string(i + 1)).c_str(), "0.35");
            }
            Set(w, "edtThickness1", "80");
            Set(w, "edtThickness2", "200");
            Set(w, "edtThickness3", "300");
            w.findChild<QCheckBox*>("ckxModulusKnown1")->click();
            QTableWidget* sensors = w.findChild<QTableWidget*>("sgdDeflectionPositions");
            std::vector<double> x;
            for (int r = 0; r < sensors->rowCount(); ++r)
                x.push_back(sensors->item(r, 1)->text().toDouble());
            const std::vector<double> basin = bctest::BasinMicrons(pavement, x, 150.0, 0.92);
            for (std::size_t r = 0; r < basin.size(); ++r)
            {
                const QString reading = QString::number(basin[r], 'f', 2);
                sensors->item(static_cast<int>(r), 3)->setText(reading);
                // Shown again as typed.
                typed.push_back(reading);
            }
            Compute(w);
            ASSERT_TRUE(m_ui.Boxes().empty()) << m_ui.Boxes().front().text.toStdString();

            auto* moduli = w.findChild<QTableWidget*>("sgdEstimatedModuli");
            EXPECT_EQ(moduli->horizontalHeaderItem(0)->text(), EnglishPhrase(189 + 54)); // "E1(*)"
            EXPECT_EQ(moduli->item(0, 0)->text(), "9000");
            for (int i = 1; i < 4; ++i)
            {
                SCOPED_TRACE(i);
                const double shown = moduli->item(0, i)->text().toDouble();
                const double truth = pavement[static_cast<std::size_t>(i)].modulus;
                // The readings were typed to 0.01 µm.
                EXPECT_NEAR(shown, truth, 5e-3 * truth);
            }
            EXPECT_EQ(w.findChild<QLineEdit*>("edtCriterion")->text(), "1");
            // "1 = Convergence reached" heads the criteria.
            EXPECT_TRUE(w.findChild<QPlainTextEdit*>("memCriterions")
                            ->toPlainText()
                            .startsWith(EnglishPhrase(189 + 41)));
        });
    EXPECT_EQ(m_window->RowState(Row::BackCalculation), State::Complete);

    const TBackCalculationCls& kept = m_window->CurrentCase().BackCalculations;
    ASSERT_EQ(kept.Count(), 4);
    EXPECT_TRUE(kept.GetLayer(0).ModulusKnown);
    EXPECT_EQ(kept.GetLayer(0).ComputedModulus, 9000.0);
    for (int i = 1; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FALSE(kept.GetLayer(i).ModulusKnown);
        const double truth = pavement[static_cast<std::size_t>(i)].modulus;
        EXPECT_NEAR(kept.GetLayer(i).ComputedModulus, truth, 5e-3 * truth);
    }

    // Opened again: the pavement and the readings as entered, ready for another fit.
    Run(
        [&](TBackCalculationFrm& w)
        {
            EXPECT_EQ(w.findChild<QComboBox*>("cbxLayersNumber")->currentText(), "4");
            EXPECT_TRUE(w.findChild<QCheckBox*>("ckxModulusKnown1")->isChecked());
            EXPECT_EQ(w.findChild<QLineEdit*>("edtModulus1")->text(), "9000");
            EXPECT_EQ(w.findChild<QLineEdit*>("edtThickness1")->text(), "80");
            QTableWidget* sensors = w.findChild<QTableWidget*>("sgdDeflectionPositions");
            ASSERT_EQ(static_cast<std::size_t>(sensors->rowCount()), typed.size());
            for (int r = 0; r < sensors->rowCount(); ++r)
                EXPECT_EQ(sensors->item(r, 3)->text(), typed[static_cast<std::size_t>(r)]);
        });
    EXPECT_EQ(m_window->RowState(Row::BackCalculation), State::Complete);
    EXPECT_TRUE(m_ui.Boxes().empty());
}
