// The back-calculation window driven through its controls, found by their object names: what
// it shows when it opens, how the device and the fixed moduli change it, what a computation leaves in the
// case's layers and in the measurement, and what a reopened window shows.
#include "backcalc/ui/BackCalculationCtl.h"
#include "backcalc/ui/BasinChart.h"
#include "casemodel/untParametres.h"
#include "foundation/untTypesDB.h"

#include "tests/backcalc/BackCalculationFixture.h"
#include "tests/support/QtTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace uitest;

namespace
{

// The shipped values of the parameters the window reads.
TParametresCls ShippedParameters()
{
    TParametresCls parameters(150);
    const std::pair<int, double> values[] = {{1, 0.20},  {2, 0.35}, {78, 0.35}, {41, 0.15}, {42, 0.50},
                                             {43, 1.0},  {44, 3.0}, {45, 0.0},  {46, 1.0},  {79, 4.0},
                                             {80, 10.0}, {81, 4.0}, {82, 10.0}, {83, 10.0}, {84, 7.0}};
    for (const auto& [number, value] : values)
        parameters.SetValue(number, value);
    return parameters;
}

std::vector<TLoadByDevice> Devices()
{
    const auto row = [](const char* name, int kind, double load, double pressure, double radius, double y)
    {
        TLoadByDevice device;
        device.Name = name;
        device.DeviceKind = kind;
        device.Load = load;
        device.Pressure = pressure;
        device.Radius = radius;
        device.Y = y;
        return device;
    };
    return {row("Plaque de 300 mm, 50 kN", 2, 50.0, 0.707, 150.0, 0.0),
            row("Plaque de 450 mm, 50 kN", 2, 50.0, 0.314, 225.0, 0.0),
            row("Plaque de 300 mm, 65 kN", 2, 65.0, 0.920, 150.0, 0.0),
            row("Curviamètre, essieu de 130 kN", 1, 130.0, 0.70, 121.6, 175.0)};
}

const std::vector<bctest::TLayer> kPavement = {
    {6000.0, 0.20, 100.0}, {400.0, 0.35, 200.0}, {60.0, 0.35, 0.0}};

class BackCalculationWindow : public ::testing::Test
{
protected:
    BackCalculationWindow() { TestApplication(); }

    std::unique_ptr<TBackCalculationFrm> Open()
    {
        return std::make_unique<TBackCalculationFrm>(m_layers, nullptr, m_parameters, m_measurement,
                                                     [](std::vector<TLoadByDevice>& rows)
                                                     {
                                                         rows = Devices();
                                                         return 0;
                                                     });
    }

    template <class Control>
    static Control* Find(const TBackCalculationFrm& window, const QString& name)
    {
        auto* control = window.findChild<Control*>(name);
        if (control == nullptr)
            ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    static QString Text(const TBackCalculationFrm& window, const QString& name)
    {
        return Find<QLineEdit>(window, name)->text();
    }
    static void Type(const TBackCalculationFrm& window, const QString& name, const QString& text)
    {
        Find<QLineEdit>(window, name)->setText(text);
    }
    // A choice of the user in a list.
    static void Choose(const TBackCalculationFrm& window, const char* list, const QString& item)
    {
        QComboBox* combo = Find<QComboBox>(window, list);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static QTableWidget* Grid(const TBackCalculationFrm& window, const char* name)
    {
        return Find<QTableWidget>(window, name);
    }
    static QString Cell(const TBackCalculationFrm& window, const char* grid, int row, int column)
    {
        const QTableWidgetItem* item = Grid(window, grid)->item(row, column);
        return item == nullptr ? QString() : item->text();
    }
    static void TypeCell(const TBackCalculationFrm& window, int row, int column, const QString& text)
    {
        Grid(window, "sgdDeflectionPositions")->item(row, column)->setText(text);
    }
    static void TypeReadings(const TBackCalculationFrm& window, const std::vector<double>& readings)
    {
        for (std::size_t r = 0; r < readings.size(); ++r)
            TypeCell(window, static_cast<int>(r), 3, QString::number(readings[r], 'f', 2));
    }
    static void Compute(const TBackCalculationFrm& window)
    {
        Find<QPushButton>(window, "bbtnComputation")->click();
    }
    static QString Heading(const TBackCalculationFrm& window, const char* grid, int column)
    {
        return Grid(window, grid)->horizontalHeaderItem(column)->text();
    }

    // The window set for the pavement's basin under the 65 kN plate, starting from moduli it converges from.
    void SetForThePavement(const TBackCalculationFrm& window)
    {
        Choose(window, "cbxLoadByDeviceType", "Plaque de 300 mm, 65 kN");
        const std::vector<double> x = {0, 300, 600, 900, 1200, 1500, 1800};
        TypeReadings(window, bctest::BasinMicrons(kPavement, x, 150.0, 0.92));
        const char* starts[] = {"3000", "150", "30"};
        for (int i = 0; i < 3; ++i)
        {
            Type(window, "edtModulus" + QString::number(i + 1), starts[i]);
            Type(window, "edtPoissonCoef" + QString::number(i + 1),
                 QString::number(kPavement[i].poisson, 'f', 2));
        }
        Type(window, "edtThickness1", "100");
        Type(window, "edtThickness2", "200");
    }

    TParametresCls m_parameters = ShippedParameters();
    TBackCalculationCls m_layers;
    TBCLoad_Deflexions m_measurement;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

} // namespace

TEST_F(BackCalculationWindow, OpensWithTheDefaultsOfAnEmptyBackCalculation)
{
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Calcul inverse");
    EXPECT_EQ(Find<QComboBox>(*window, "cbxLayersNumber")->currentText(), "3");
    EXPECT_EQ(Text(*window, "edtLoopsNumber"), "10");
    const char* moduli[] = {"15000", "5000", "1000", "60"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(*window, "edtModulus" + QString::number(i + 1)), moduli[i]);
    EXPECT_TRUE(Find<QLineEdit>(*window, "edtModulus4")->isHidden());
    EXPECT_TRUE(Find<QLineEdit>(*window, "edtThickness3")->isHidden());
    EXPECT_TRUE(Find<QLineEdit>(*window, "edtEvEh1")->isReadOnly());
    EXPECT_FALSE(Find<QLineEdit>(*window, "edtEvEh3")->isReadOnly());
    EXPECT_EQ(Text(*window, "edtPoissonCoef1"), "0.20");
    EXPECT_EQ(Text(*window, "edtPoissonCoef3"), "0.35");
    EXPECT_EQ(Text(*window, "edtFriction2"), "1.00");
    EXPECT_EQ(Find<QLabel>(*window, "lblStructureComments")->text(), "Remarque : 1 module peut être fixé");

    EXPECT_TRUE(Find<QRadioButton>(*window, "rdnFWD")->isChecked());
    QComboBox* devices = Find<QComboBox>(*window, "cbxLoadByDeviceType");
    EXPECT_EQ(devices->count(), 3);
    EXPECT_EQ(devices->currentText(), "Plaque de 300 mm, 65 kN");
    EXPECT_EQ(Text(*window, "edtRadius"), "150.00");
    EXPECT_EQ(Text(*window, "edtPressure"), "0.92"); // 65000 / (π 150²), not the row's own pressure
    EXPECT_TRUE(devices->toolTip().contains("Charge (kN): 65"));

    EXPECT_EQ(Find<QComboBox>(*window, "cbxCaptorsNr")->currentText(), "7");
    QTableWidget* sensors = Grid(*window, "sgdDeflectionPositions");
    ASSERT_EQ(sensors->rowCount(), 7);
    const char* defaults[] = {"302", "265", "237", "211", "188", "167", "148"};
    for (int r = 0; r < 7; ++r)
    {
        EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", r, 0), QString::number(r + 1));
        EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", r, 1), QString::number(300 * r));
        EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", r, 3), defaults[r]);
    }
    EXPECT_EQ(Grid(*window, "sgdDeflResults")->rowCount(), 7);
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 0), "E1");
    EXPECT_EQ(Grid(*window, "sgdEstimatedModuli")->columnCount(), 3);
}

TEST_F(BackCalculationWindow, AnotherDeviceBringsItsLoadAndSensorCounts)
{
    const auto window = Open();
    Find<QRadioButton>(*window, "rdnCurviameter")->click();
    QComboBox* devices = Find<QComboBox>(*window, "cbxLoadByDeviceType");
    ASSERT_EQ(devices->count(), 1);
    EXPECT_EQ(Text(*window, "edtRadius"), "121.57"); // sqrt(130000 / (4 π 0.70))
    EXPECT_EQ(Text(*window, "edtPressure"), "0.70");
    EXPECT_EQ(Text(*window, "edtLoadDistanceY"), "175");
    EXPECT_TRUE(devices->toolTip().contains("Charge par essieu (kN): 130"));
    EXPECT_EQ(Find<QComboBox>(*window, "cbxCaptorsNr")->currentText(), "10");
    EXPECT_EQ(Grid(*window, "sgdDeflectionPositions")->rowCount(), 10);
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 9, 3), "80");

    Find<QRadioButton>(*window, "rdnFWD")->click();
    Choose(*window, "cbxLoadByDeviceType", "Plaque de 450 mm, 50 kN");
    EXPECT_EQ(Text(*window, "edtRadius"), "225.00");
    EXPECT_EQ(Text(*window, "edtPressure"), "0.31");
    Choose(*window, "cbxCaptorsNr", "4");
    EXPECT_EQ(Grid(*window, "sgdAreaModuli")->rowCount(), 4);
    EXPECT_TRUE(m_ui.Boxes().empty());
}

// A text that is not a number is refused at once and the field takes back its reset text; an emptied
// field waits for the computation.
TEST_F(BackCalculationWindow, FieldsRefuseWhatIsNotANumber)
{
    const auto window = Open();
    struct Case
    {
        const char* field;
        const char* typed;
        const char* shown;
        const char* box;
    };
    const Case cases[] = {
        {"edtModulus4", "6o", "50", "Erreur du format de donnée! Ce champ doit être un réel."},
        {"edtModulus1", "", "", nullptr},
        {"edtFriction1", "x", "1.00", "Erreur du format de donnée! Ce champ doit être un réel."},
        {"edtRadius", "1e2", "0", "Erreur du format de donnée! Ce champ doit être un réel."},
        {"edtLoopsNumber", "12.5", "10", "Erreur du format de donnée! Ce champ doit être un entier."},
        {"edtLoopsNumber", "25", "25", nullptr},
        {"edtThickness2", "250,5", "250,5", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field + std::string(" = ") + c.typed);
        m_ui.Clear();
        Type(*window, c.field, c.typed);
        EXPECT_EQ(Text(*window, c.field), c.shown);
        if (c.box == nullptr)
            EXPECT_TRUE(m_ui.Boxes().empty());
        else
            EXPECT_EQ(m_ui.Errors(), QStringList{c.box});
    }
}

// One fixed modulus of three layers, two of four: a box beyond the limit cannot be ticked, and three
// layers keep only the upper tick.
TEST_F(BackCalculationWindow, FixedModulusBoxesKeepToTheLayerCountsLimit)
{
    const auto window = Open();
    Choose(*window, "cbxLayersNumber", "4");
    EXPECT_EQ(Find<QLabel>(*window, "lblStructureComments")->text(),
              "Remarque : 2 modules peuvent être fixés");
    EXPECT_TRUE(Find<QLineEdit>(*window, "edtEvEh3")->isReadOnly());
    Find<QCheckBox>(*window, "ckxModulusKnown2")->click();
    Find<QCheckBox>(*window, "ckxModulusKnown3")->click();
    EXPECT_FALSE(Find<QCheckBox>(*window, "ckxModulusKnown1")->isEnabled());
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 1), "E2(*)");
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 2), "E3(*)");

    Choose(*window, "cbxLayersNumber", "3");
    EXPECT_TRUE(Find<QCheckBox>(*window, "ckxModulusKnown2")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*window, "ckxModulusKnown3")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*window, "ckxModulusKnown3")->isEnabled());
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 2), "E3");
    Find<QCheckBox>(*window, "ckxModulusKnown2")->click();
    EXPECT_TRUE(Find<QCheckBox>(*window, "ckxModulusKnown3")->isEnabled());
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 1), "E2");
}

TEST_F(BackCalculationWindow, ASuccessfulComputationFillsTheCaseAndShowsTheFit)
{
    const auto window = Open();
    SetForThePavement(*window);
    Compute(*window);
    ASSERT_TRUE(m_ui.Boxes().empty()) << m_ui.Boxes().front().text.toStdString();

    ASSERT_EQ(m_layers.Count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const double truth = kPavement[static_cast<std::size_t>(i)].modulus;
        // The readings were typed to 0.01 µm.
        EXPECT_NEAR(m_layers.GetLayer(i).ComputedModulus, truth, 2e-3 * truth);
        EXPECT_EQ(Cell(*window, "sgdEstimatedModuli", 0, i),
                  QString::number(std::lround(m_layers.GetLayer(i).ComputedModulus)));
    }
    EXPECT_EQ(m_measurement.Deflexions.Count(), 7);
    EXPECT_EQ(Text(*window, "edtCriterion"), "1");
    EXPECT_FALSE(Text(*window, "edtLoopsNr").isEmpty());
    EXPECT_EQ(Text(*window, "edtDiffAverage"), "0.00");
    for (int r = 0; r < 7; ++r)
    {
        EXPECT_FALSE(Cell(*window, "sgdDeflResults", r, 1).isEmpty());
        EXPECT_FALSE(Cell(*window, "sgdAreaModuli", r, 0).isEmpty());
    }
    const auto* chart = window->findChild<TBasinChart*>("chtBasins");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->MeasuredCount(), 7);
    EXPECT_EQ(chart->ComputedCount(), 7);

    // Any change of an input clears the results that no longer match it.
    Type(*window, "edtThickness1", "110");
    EXPECT_TRUE(Text(*window, "edtCriterion").isEmpty());
    EXPECT_TRUE(Cell(*window, "sgdDeflResults", 0, 1).isEmpty());
    EXPECT_EQ(chart->MeasuredCount(), 0);
}

// A reopened window shows the starting moduli and fixed boxes of the last computation with its load and
// sensors as they were typed (rounded, a pressure of 0.707 would come back as 0.71 and a new computation
// would use another load), and no results.
TEST_F(BackCalculationWindow, AReopenedWindowShowsTheStoredBackCalculation)
{
    {
        const auto window = Open();
        Choose(*window, "cbxLayersNumber", "4");
        const char* starts[] = {"8000", "4000", "300", "60"};
        for (int i = 0; i < 4; ++i)
            Type(*window, "edtModulus" + QString::number(i + 1), starts[i]);
        Find<QCheckBox>(*window, "ckxModulusKnown2")->click();
        Type(*window, "edtPressure", "0.707");
        Type(*window, "edtRadius", "150.25");
        Choose(*window, "cbxCaptorsNr", "5");
        const double readings[] = {410.0, 290.5, 201.0, 150.0, 121.0};
        for (int r = 0; r < 5; ++r)
        {
            TypeCell(*window, r, 1, QString::number(250 * r));
            TypeCell(*window, r, 3, QString::number(readings[r]));
        }
        Compute(*window);
        const QStringList warnings = m_ui.Texts(ui::TScriptedUiServices::Kind::Warning);
        ASSERT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().front().toStdString();
        ASSERT_TRUE(warnings.isEmpty()) << warnings.front().toStdString();
        ASSERT_EQ(m_layers.Count(), 4);
    }
    const auto window = Open();
    EXPECT_EQ(Find<QComboBox>(*window, "cbxLayersNumber")->currentText(), "4");
    EXPECT_EQ(Find<QLabel>(*window, "lblStructureComments")->text(),
              "Remarque : 2 modules peuvent être fixés");
    EXPECT_EQ(Text(*window, "edtModulus1"), "8000");
    EXPECT_EQ(Text(*window, "edtModulus2"), "4000");
    EXPECT_TRUE(Find<QCheckBox>(*window, "ckxModulusKnown2")->isChecked());
    EXPECT_EQ(Heading(*window, "sgdEstimatedModuli", 1), "E2(*)");
    EXPECT_EQ(Find<QComboBox>(*window, "cbxCaptorsNr")->currentText(), "5");
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 4, 1), "1000");
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 1, 3), "290.5");
    EXPECT_EQ(Text(*window, "edtPressure"), "0.707");
    EXPECT_EQ(Text(*window, "edtRadius"), "150.25");
    EXPECT_TRUE(Text(*window, "edtCriterion").isEmpty());
    EXPECT_TRUE(Cell(*window, "sgdEstimatedModuli", 0, 0).isEmpty());

    // More sensors than stored: the rows beyond go on at 300 mm steps, to be read.
    Choose(*window, "cbxCaptorsNr", "7");
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 6, 1), "1600");
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 6, 3), "0");
}

// The curviameter's readings enter the fit halved: the difference column compares with half the typed
// value, a reopened window shows the typed values, and computing again from them, untouched, gives the
// same moduli.
TEST_F(BackCalculationWindow, CurviameterReadingsAreHalvedOnceAcrossReopenings)
{
    const std::vector<double> x = {0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700};
    std::vector<double> typed = bctest::BasinMicrons(kPavement, x, 121.57, 0.70, 175.0);
    for (double& reading : typed)
        reading = std::round(2.0 * reading * 100.0) / 100.0;
    std::vector<double> first;
    for (int opening = 1; opening <= 3; ++opening)
    {
        SCOPED_TRACE("opening " + std::to_string(opening));
        const auto window = Open();
        if (opening == 1)
        {
            Find<QRadioButton>(*window, "rdnCurviameter")->click();
            TypeReadings(*window, typed);
            const char* starts[] = {"3000", "150", "30"};
            for (int i = 0; i < 3; ++i)
            {
                Type(*window, "edtModulus" + QString::number(i + 1), starts[i]);
                Type(*window, "edtPoissonCoef" + QString::number(i + 1),
                     QString::number(kPavement[static_cast<std::size_t>(i)].poisson, 'f', 2));
            }
        }
        else
        {
            EXPECT_TRUE(Find<QRadioButton>(*window, "rdnCurviameter")->isChecked());
            for (std::size_t r = 0; r < typed.size(); ++r)
                EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", static_cast<int>(r), 3),
                          QString::number(typed[r], 'g', 15));
        }
        Compute(*window);
        ASSERT_TRUE(m_ui.Boxes().empty()) << m_ui.Boxes().front().text.toStdString();
        ASSERT_EQ(m_layers.Count(), 3);
        for (int i = 0; i < 3; ++i)
        {
            if (opening == 1)
                first.push_back(m_layers.GetLayer(i).ComputedModulus);
            EXPECT_NEAR(m_layers.GetLayer(i).ComputedModulus, kPavement[static_cast<std::size_t>(i)].modulus,
                        2e-3 * kPavement[static_cast<std::size_t>(i)].modulus);
            EXPECT_NEAR(m_layers.GetLayer(i).ComputedModulus, first[static_cast<std::size_t>(i)],
                        1e-6 * first[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(m_measurement.Deflexions.GetDeflexion(0).Deflection, typed[0]);
        // Half the typed reading against the computed deflection: about 0.
        EXPECT_NEAR(Cell(*window, "sgdDeflResults", 0, 2).toDouble(), 0.0, 0.01);
    }
}

// Every refusal and failure shows its text, naming the sensor where one is at fault, and leaves no layers
// in the case; a run whose update asks for a modulus below 1 N/mm² shows its moduli with a warning and
// keeps none.
TEST_F(BackCalculationWindow, RefusalsAndUnsuitableRunsLeaveNoLayersInTheCase)
{
    struct Case
    {
        const char* name;
        std::function<void(const TBackCalculationFrm&)> change;
        ui::TScriptedUiServices::Kind kind;
        QString text;
        bool resultsShown;
    };
    using K = ui::TScriptedUiServices::Kind;
    const QString failed = QStringLiteral("Erreur d'exécution du calcul inverse!\n");
    const Case cases[] = {
        {"adherence above parameter 46", [](const TBackCalculationFrm& w) { Type(w, "edtFriction2", "1.2"); },
         K::Error, "Erreur de format de donnée pour la structure!", false},
        {"a reading that is not a number", [](const TBackCalculationFrm& w) { TypeCell(w, 1, 3, "2l5"); },
         K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\nLa valeur de la colonne « "
         "Déflexions(µm) » "
         "du capteur 2 ne se lit pas comme un nombre.",
         false},
        {"a zero reading", [](const TBackCalculationFrm& w) { TypeCell(w, 2, 3, "0"); }, K::Error,
         failed + "La déflexion mesurée au capteur 3 est nulle ou négative : une chaussée s'enfonce sous une "
                  "charge. Vérifiez la déflexion du capteur 3.",
         false},
        {"a zero reading at a reference sensor", [](const TBackCalculationFrm& w) { TypeCell(w, 0, 3, "0"); },
         K::Error,
         failed +
             "La déflexion mesurée au capteur 1 est nulle ou négative : une chaussée s'enfonce sous une "
             "charge. Vérifiez la déflexion du capteur 1. Le capteur 1 est l'un des capteurs de référence "
             "du calcul (capteurs 1, 2, 7), qui règlent ses perturbations.",
         false},
        {"a reading typed with extra digits",
         [](const TBackCalculationFrm& w) { TypeCell(w, 0, 3, "999999999999"); }, K::Error,
         failed +
             "La déflexion du capteur 1 dépasse 276000 µm, ce que fléchirait sous cette charge un sol de "
             "1 N/mm², le plus souple que le calcul inverse admette : aucune chaussée ne la donne. "
             "Vérifiez la déflexion du capteur 1 et son unité (µm). Le capteur 1 est l'un des capteurs de "
             "référence du calcul (capteurs 1, 2, 7), qui règlent ses perturbations.",
         false},
        // "1e12" is a number: beyond what any pavement deflects, as the run says of 999999999999.
        {"a reading typed as 1e12", [](const TBackCalculationFrm& w) { TypeCell(w, 0, 3, "1e12"); }, K::Error,
         failed +
             "La déflexion du capteur 1 dépasse 276000 µm, ce que fléchirait sous cette charge un sol de "
             "1 N/mm², le plus souple que le calcul inverse admette : aucune chaussée ne la donne. "
             "Vérifiez la déflexion du capteur 1 et son unité (µm). Le capteur 1 est l'un des capteurs de "
             "référence du calcul (capteurs 1, 2, 7), qui règlent ses perturbations.",
         false},
        // A load no basin comes from is refused before any fit, naming its field.
        {"a pressure of 0", [](const TBackCalculationFrm& w) { Type(w, "edtPressure", "0"); }, K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\n« Pression (N/mm²) » doit être "
         "supérieur à 0.",
         false},
        {"a pressure below 0", [](const TBackCalculationFrm& w) { Type(w, "edtPressure", "-0.92"); },
         K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\n« Pression (N/mm²) » doit être "
         "supérieur à 0.",
         false},
        {"a radius of 0", [](const TBackCalculationFrm& w) { Type(w, "edtRadius", "0"); }, K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\n« Rayon (mm) » doit être "
         "supérieur à 0.",
         false},
        {"a load x below 0", [](const TBackCalculationFrm& w) { Type(w, "edtLoadDistanceX", "-5"); },
         K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\n« Coord. x (mm) » ne peut pas être "
         "négatif.",
         false},
        {"an iteration limit of 0", [](const TBackCalculationFrm& w) { Type(w, "edtLoopsNumber", "0"); },
         K::Error,
         "Erreur de format de donnée pour la charge ou les déflections!\n« Nombre maximum d'itérations » "
         "doit "
         "être supérieur à 0.",
         false},
        {"four free moduli on four sensors",
         [](const TBackCalculationFrm& w)
         {
             Choose(w, "cbxLayersNumber", "4");
             Choose(w, "cbxCaptorsNr", "4");
         },
         K::Error,
         failed +
             "Il faut au moins un capteur de plus que de modules à calculer : fixez un module ou ajoutez "
             "des capteurs.",
         false},
        {"sensor 5 reading more than sensor 4",
         [](const TBackCalculationFrm& w)
         { TypeCell(w, 4, 3, QString::number(Cell(w, "sgdDeflectionPositions", 3, 3).toDouble() + 20.0)); },
         K::Error,
         failed +
             "Le capteur 5 mesure plus que le capteur 4, plus proche de la charge : un bassin de déflexion "
             "décroît avec la distance. Vérifiez la position et la déflexion du capteur 5.",
         false},
        {"a basin rising with distance",
         [](const TBackCalculationFrm& w)
         {
             for (int r = 0; r < 7; ++r)
                 TypeCell(w, r, 3, QString::number(100 + 10 * r));
         },
         K::Error,
         failed + "Le bassin croît avec la distance : le capteur 7, le plus éloigné de la charge, mesure au "
                  "moins autant que le capteur 1, le plus proche. Vérifiez les positions et les déflexions "
                  "des capteurs.",
         false},
        {"every sensor at the load centre",
         [](const TBackCalculationFrm& w)
         {
             for (int r = 0; r < 7; ++r)
                 TypeCell(w, r, 1, "0");
         },
         K::Error,
         failed + "Les capteurs 1 et 2 sont à la même position mais mesurent des déflexions différentes. "
                  "Vérifiez leurs positions et leurs déflexions.",
         false},
        {"a basin asking for a subgrade below 1 N/mm²",
         [](const TBackCalculationFrm& w)
         {
             const std::vector<bctest::TLayer> sunk = {
                 kPavement[0], kPavement[1], {0.5, kPavement[2].poisson, 0.0}};
             TypeReadings(w, bctest::BasinMicrons(sunk, {0, 300, 600, 900, 1200, 1500, 1800}, 150.0, 0.92));
         },
         K::Warning,
         "Le calcul inverse n'a pas convergé : les modules obtenus sont affichés mais ne sont pas retenus "
         "pour le dimensionnement. Modifiez les modules de départ ou le nombre maximum d'itérations.\n\n"
         "Critère 4 = Modules estimés inappropriés",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto window = Open();
        SetForThePavement(*window);
        Compute(*window);
        ASSERT_TRUE(m_ui.Boxes().empty());
        ASSERT_FALSE(m_layers.IsEmpty());
        c.change(*window);
        m_ui.Clear();
        Compute(*window);
        EXPECT_EQ(m_ui.Texts(c.kind), QStringList{c.text});
        EXPECT_TRUE(m_layers.IsEmpty());
        EXPECT_EQ(Text(*window, "edtCriterion").isEmpty(), !c.resultsShown);
        EXPECT_EQ(Cell(*window, "sgdEstimatedModuli", 0, 1).isEmpty(), !c.resultsShown);
        m_ui.Clear();
    }
}

// A run stopped at the iteration limit keeps its moduli in the case, marked, with a warning that says so;
// the next run that converges removes the mark.
TEST_F(BackCalculationWindow, ARunStoppedAtTheIterationLimitKeepsItsModuliWithAWarning)
{
    const auto window = Open();
    SetForThePavement(*window);
    Type(*window, "edtLoopsNumber", "1");
    Compute(*window);
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(
        m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
        QStringList{"Le calcul inverse s'est arrêté au nombre maximum d'itérations : les modules obtenus "
                    "sont retenus, mais l'ajustement n'était pas stabilisé. Vérifiez la différence "
                    "moyenne avant de les utiliser.\n\nCritère 3 = Ajustement non stabilisé"});
    ASSERT_EQ(m_layers.Count(), 3);
    EXPECT_TRUE(m_layers.IterationLimitReached);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_GT(m_layers.GetLayer(i).ComputedModulus, 0.0);
        EXPECT_EQ(Cell(*window, "sgdEstimatedModuli", 0, i),
                  QString::number(m_layers.GetLayer(i).ComputedModulus, 'f', 0));
    }
    EXPECT_EQ(Text(*window, "edtCriterion"), "3");
    // The passes made, never more than the limit.
    EXPECT_EQ(Text(*window, "edtLoopsNr"), "1");

    m_ui.Clear();
    Type(*window, "edtLoopsNumber", "10");
    Compute(*window);
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(m_layers.Count(), 3);
    EXPECT_FALSE(m_layers.IterationLimitReached);
}

// A fit that gives a layer a modulus stiffer than any pavement material is no established fit, however close
// to the readings: its moduli stay in the case marked, and the warning names the layer and the modulus. Here
// 34 mm of asphalt over a cement-bound base, read to ±1 µm, settles at some 83,000 N/mm² for the asphalt.
TEST_F(BackCalculationWindow, AModulusStifferThanAnyMaterialIsShownWithAWarning)
{
    const auto window = Open();
    Choose(*window, "cbxLoadByDeviceType", "Plaque de 300 mm, 65 kN");
    Choose(*window, "cbxLayersNumber", "4");
    const char* poisson[] = {"0.35", "0.25", "0.35", "0.35"};
    for (int i = 0; i < 4; ++i)
        Type(*window, "edtPoissonCoef" + QString::number(i + 1), poisson[i]);
    Type(*window, "edtThickness1", "34");
    Type(*window, "edtThickness2", "287");
    Type(*window, "edtThickness3", "379");
    TypeReadings(*window, {315.87, 247.52, 199.43, 162.97, 132.56, 110.24, 92.39});
    Compute(*window);
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    ASSERT_EQ(m_layers.Count(), 4);
    EXPECT_TRUE(m_layers.IterationLimitReached);
    const double stiff = m_layers.GetLayer(0).ComputedModulus;
    EXPECT_GT(stiff, TBCComputation::kStiffestMaterial);
    EXPECT_LE(m_measurement.AverageDifference, TBCComputation::kReadingResolution);
    EXPECT_EQ(Text(*window, "edtCriterion"), "3");
    EXPECT_EQ(
        m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
        QStringList{"Le calcul inverse donne à la couche 1 un module de " + QString::number(stiff, 'f', 0) +
                    " N/mm², plus raide que tout matériau de chaussée : même proche des déflexions "
                    "mesurées, cet ajustement n'est pas établi. Les modules obtenus sont retenus ; "
                    "vérifiez-les ou modifiez les modules de départ avant de les utiliser.\n\nCritère 3 = "
                    "Ajustement non stabilisé"});
}

// A run that stops on two equal moduli (a perturbation that vanished) without fitting the readings is no
// established fit: its moduli stay in the case marked, with the warning of an unsettled run.
TEST_F(BackCalculationWindow, TwoEqualModuliOffTheReadingsAreShownWithAWarning)
{
    const auto window = Open();
    SetForThePavement(*window);
    // The first reading is the starting moduli's own deflection there: its perturbation vanishes at once.
    std::vector<bctest::TLayer> start = kPavement;
    const double starts[] = {3000.0, 150.0, 30.0};
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = starts[i];
    const double own = bctest::BasinMicrons(start, {0, 300, 600, 900, 1200, 1500, 1800}, 150.0, 0.92)[0];
    TypeCell(*window, 0, 3, QString::number(own, 'g', 17));
    Compute(*window);
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Text(*window, "edtCriterion"), "2");
    EXPECT_GT(m_measurement.AverageDifference, TBCComputation::kReadingResolution);
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{"Le calcul inverse s'est arrêté sur deux modules égaux (une perturbation s'est "
                          "annulée) sans ajuster les déflexions mesurées : les modules obtenus sont retenus, "
                          "mais l'ajustement n'est pas établi. Vérifiez la différence moyenne avant de les "
                          "utiliser.\n\nCritère 2 = 2 modules élastiques égaux"});
    ASSERT_EQ(m_layers.Count(), 3);
    EXPECT_TRUE(m_layers.IterationLimitReached);
    EXPECT_EQ(Cell(*window, "sgdEstimatedModuli", 0, 0), "3000");
}

// The surface moduli alone read the load and sensors but leave the case's layers as the last computation
// left them; a refusal clears the measurement, and the window reopened on those layers offers the
// device's load and the default sensors again, not the zeros of a cleared measurement.
TEST_F(BackCalculationWindow, SurfaceModuliAloneLeaveTheCaseAlone)
{
    auto window = Open();
    SetForThePavement(*window);
    Compute(*window);
    ASSERT_EQ(m_layers.Count(), 3);
    Find<QPushButton>(*window, "btnAreaModuliComputation")->click();
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(m_layers.Count(), 3);
    // 1.5 p a / d under the load: 1.5 × 0.92 × 150 / d × 1000.
    const double centre = m_measurement.Deflexions.GetDeflexion(0).Deflection;
    EXPECT_EQ(Cell(*window, "sgdAreaModuli", 0, 0),
              QString::number(std::lround(1.5 * 0.92 * 150.0 / centre * 1000.0)));
    Type(*window, "edtPressure", "0");
    Find<QPushButton>(*window, "btnAreaModuliComputation")->click();
    EXPECT_EQ(m_ui.Errors(), QStringList{"Erreur de format de donnée pour la charge ou les déflections!\n« "
                                         "Pression (N/mm²) » doit être supérieur à 0."});
    EXPECT_TRUE(Cell(*window, "sgdAreaModuli", 0, 0).isEmpty());
    EXPECT_EQ(m_layers.Count(), 3);

    window.reset();
    window = Open();
    EXPECT_EQ(Text(*window, "edtModulus1"), "3000");
    EXPECT_EQ(Text(*window, "edtLoopsNumber"), "10");
    EXPECT_EQ(Find<QComboBox>(*window, "cbxLoadByDeviceType")->currentText(), "Plaque de 300 mm, 65 kN");
    EXPECT_EQ(Text(*window, "edtRadius"), "150.00");
    EXPECT_EQ(Text(*window, "edtPressure"), "0.92");
    EXPECT_EQ(Find<QComboBox>(*window, "cbxCaptorsNr")->currentText(), "7");
    EXPECT_EQ(Cell(*window, "sgdDeflectionPositions", 0, 3), "302");
}

// The surface-moduli button lies over the heading of its grid, 2 pixels in, whatever the grid's size.
TEST_F(BackCalculationWindow, TheSurfaceModuliButtonStaysOverItsGridsHeading)
{
    const auto window = Open();
    window->show();
    QTableWidget* grid = Grid(*window, "sgdAreaModuli");
    QPushButton* button = Find<QPushButton>(*window, "btnAreaModuliComputation");
    for (const int width : {0, 120})
    {
        SCOPED_TRACE(width);
        if (width > 0)
        {
            grid->setFixedWidth(width);
            QApplication::processEvents();
        }
        EXPECT_EQ(button->parentWidget(), grid);
        EXPECT_EQ(button->geometry().topLeft(), QPoint(2, 2));
        EXPECT_EQ(button->width(), grid->width() - 4);
        EXPECT_GE(grid->horizontalHeader()->height(), button->height());
        EXPECT_TRUE(button->isVisible());
    }
}

// Every estimated modulus is shown whole, the widest plain one and the exponent form alike, in three and
// in four columns.
TEST_F(BackCalculationWindow, EstimatedModuliAreShownWhole)
{
    struct Case
    {
        const char* layers;
        const char* fixedModulus;
        QString shown;
    };
    const Case cases[] = {
        {"3", "9999999", "9999999"},
        {"4", "123456789", "1.23E+08"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layers);
        const auto window = Open();
        window->resize(1024, 600);
        window->show();
        SetForThePavement(*window);
        Choose(*window, "cbxLayersNumber", c.layers);
        Type(*window, "edtThickness3", "300");
        Type(*window, "edtModulus1", c.fixedModulus);
        // The window may reopen on the previous case's layers, with the box already ticked.
        if (!Find<QCheckBox>(*window, "ckxModulusKnown1")->isChecked())
            Find<QCheckBox>(*window, "ckxModulusKnown1")->click();
        Compute(*window);
        QApplication::processEvents();
        QTableWidget* grid = Grid(*window, "sgdEstimatedModuli");
        ASSERT_EQ(Cell(*window, "sgdEstimatedModuli", 0, 0), c.shown);
        for (int column = 0; column < grid->columnCount(); ++column)
        {
            SCOPED_TRACE(column);
            const QString text = Cell(*window, "sgdEstimatedModuli", 0, column);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_GT(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text));
        }
        m_ui.Clear();
    }
}
