// The traffic commands of the design window open the traffic input on the current case; the traffic row,
// the check marks and the computation follow what the window leaves in the case.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "editors/qt/Parametres.h"
#include "editors/qt/Trafic.h"
#include "editors/qt/TraficData.h"
#include "foundation/AboutTexts.h"
#include "platform/SqlDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <cmath>

using namespace uitest;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

class DesignWindowTraffic : public DesignWindowTest
{
protected:
    // Runs the command, doing `inside` in the traffic window it opens; false when none opened.
    bool InTrafficWindow(const char* command, const std::function<void(TfrmTrafic&)>& inside)
    {
        bool opened = false;
        WhenModal(
            [&]
            {
                auto* window = qobject_cast<TfrmTrafic*>(QApplication::activeModalWidget());
                opened = window != nullptr;
                if (opened)
                    inside(*window);
                else if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            });
        m_window->Action(command)->trigger();
        return opened;
    }
};

TEST_F(DesignWindowTraffic, TrafficOpensTheInputOnTheCaseAndItsAcceptOffersTheComputation)
{
    // A traffic model whose corrected numbers were typed by hand.
    TDimensionDB& db = *m_start->Session().DimensionDB();
    ASSERT_EQ(db.SaveTrafics(1, TDBRequestKind::rkAppend,
                             TTrafic{1, "Route", 1, 0, 500, 250, 1.0, 20, 2.5, false, 0, 0, true, 520, 510}),
              0);
    ASSERT_EQ(db.SaveHistogrammesTrafic(1, TDBRequestKind::rkAppend, {THistoTrafic{0, 1, 130, 100, 0, 0, 0}}),
              0);
    m_window->mnuFlexPavementClick();
    ASSERT_TRUE(m_window->Action("mnuDetSimpleHisto")->isEnabled());
    TCasCls& cas = m_window->CurrentCase();
    // The climate window is not part of the program yet: the case gets its climate directly.
    cas.Climat.IsSet = true;

    QString caption;
    int models = 0;
    ASSERT_TRUE(InTrafficWindow("mnuDetSimpleHisto",
                                [&](TfrmTrafic& window)
                                {
                                    caption = window.windowTitle();
                                    models = window.findChild<QComboBox*>("cbxTraficModeles")->count();
                                    window.close();
                                }));
    EXPECT_EQ(caption, Phrase(124));
    EXPECT_EQ(models, 1);
    EXPECT_EQ(cas.Trafic.TrafficType, 0);
    EXPECT_FALSE(Checked("mnuDetSimpleHisto"));
    EXPECT_EQ(m_window->RowState(Row::Traffic), State::Empty);
    EXPECT_FALSE(CommandOn("mnuComputation"));

    ASSERT_TRUE(InTrafficWindow("mnuDetSimpleHisto", [](TfrmTrafic& window)
                                { window.findChild<QPushButton*>("btnAccepter")->click(); }));
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
    EXPECT_EQ(cas.Trafic.TrafficType, 2);
    EXPECT_EQ(cas.Trafic.Name, "Route");
    EXPECT_EQ(cas.Trafic.CTDNValue, 520);
    EXPECT_GT(cas.Trafic.TruckTotal, 0.0);
    EXPECT_TRUE(Checked("mnuDetSimpleHisto"));
    EXPECT_EQ(m_window->RowValue(Row::Traffic), Phrase(125));
    EXPECT_EQ(m_window->RowState(Row::Traffic), State::Complete);
    EXPECT_TRUE(CommandOn("mnuComputation"));

    // Closing the weigh-in-motion window keeps the detailed histogram the case holds.
    ASSERT_TRUE(InTrafficWindow("mnuWIMHisto", [](TfrmTrafic& window) { window.close(); }));
    EXPECT_EQ(cas.Trafic.TrafficType, 2);
    EXPECT_TRUE(Checked("mnuDetSimpleHisto"));
    EXPECT_FALSE(Checked("mnuWIMHisto"));
    EXPECT_EQ(m_window->RowValue(Row::Traffic), Phrase(125));
}

TEST_F(DesignWindowTraffic, AHistogramTypedWithAComputedCorrectedNumberBecomesTheCasesTraffic)
{
    // The factor tables and the parameters of the computation, chosen so that every product is exact.
    platform::TSqlDatabase::OpenExisting(m_tree.DesignDatabase(),
                                         DeriveDatabasePassword(m_start->Session().PrimaryKeySource()))
        ->ExecuteScript(
            "INSERT INTO CTDNLaneNumber VALUES (1, 'Une bande', 1.0, 0, 10);"
            "INSERT INTO CTDNLaneWidth VALUES (1, 'Large', 2.0, 1.0, 0, 10, 0);"
            "INSERT INTO CTDNDimSpeed VALUES (1, 'Lent', 1.25, 0, 10), (2, 'Rapide', 1.0, 0, 10);");
    TParametresCls& parameters = *m_start->Session().Parametres();
    parameters.SetValue(13, 2.5);
    parameters.SetValue(104, 2.0);
    parameters.SetValue(105, 1.0);
    parameters.SetValue(106, 1.5);
    parameters.SetValue(107, 0.25);
    m_window->mnuFlexPavementClick();
    TCasCls& cas = m_window->CurrentCase();
    cas.Climat.IsSet = true;

    QString corrected;
    QString calculatorResult;
    ASSERT_TRUE(InTrafficWindow(
        "mnuDetSimpleHisto",
        [&](TfrmTrafic& window)
        {
            const auto type = [&window](const char* name, const char* text)
            {
                auto* field = window.findChild<QLineEdit*>(name);
                field->setText(QString::fromUtf8(text));
                emit field->textEdited(field->text());
            };
            type("edtNombrePL", "396");
            type("edtNombreJoursOuvrables", "250");
            type("edtTauxAccAnnuel", "2");
            type("edtDureeService", "20");
            window.findChild<QAbstractButton*>("btnNbrMoyEssPLDefaultValue")->click();
            auto* grid = window.findChild<QTableWidget*>("sgdHistogramme");
            grid->item(0, 1)->setText("130");
            grid->item(0, 2)->setText("100");
            WhenModal(
                [&]
                {
                    QWidget* calculator = QApplication::activeModalWidget();
                    ASSERT_NE(calculator, nullptr);
                    const auto typeIn = [calculator](const char* name, const char* text)
                    {
                        auto* field = calculator->findChild<QLineEdit*>(name);
                        field->setText(QString::fromUtf8(text));
                        emit field->textEdited(field->text());
                    };
                    typeIn("edtCDailyStandardBusCount", "20");
                    typeIn("edtCDailyArticulatedBusCount", "1");
                    calculatorResult = calculator->findChild<QLineEdit*>("edtBCTDN_CSR_CSValue")->text();
                    calculator->findChild<QAbstractButton*>("bbtnBSave")->click();
                    if (calculator->isVisible())
                    {
                        ADD_FAILURE()
                            << "the calculator did not accept: " << m_ui.Errors().join('|').toStdString()
                            << " trucks "
                            << calculator->findChild<QLineEdit*>("edtTTruckDailyCount")->text().toStdString();
                        calculator->close();
                    }
                });
            window.findChild<QAbstractButton*>("btnCDTNCompute")->click();
            corrected = window.findChild<QLineEdit*>("edtCorrectedDailyTrucksNumber")->text();
            window.findChild<QAbstractButton*>("btnAccepter")->click();
            if (window.isVisible())
                window.close();
        }));
    EXPECT_TRUE(m_ui.Boxes().empty()) << m_ui.Errors().join('|').toStdString();
    // T = 396 trucks + 20 standard buses + 2 x 1 articulated bus = 418; x 1.25 (slow) = 522.5, a half that
    // goes to the even neighbour. The rigid number takes the lane factors only.
    EXPECT_EQ(calculatorResult, "522");
    EXPECT_EQ(corrected, "522");
    const TTraficCls& traffic = cas.Trafic;
    EXPECT_EQ(traffic.TrafficType, 2);
    EXPECT_EQ(traffic.Name, "");
    EXPECT_EQ(traffic.TrucksByDay, 396);
    EXPECT_EQ(traffic.CTDNValue, 522);
    EXPECT_EQ(traffic.CTDNCsrCsValue, 522);
    EXPECT_EQ(traffic.CTDNCrValue, 418);
    EXPECT_FALSE(traffic.IsCTDNManual);
    EXPECT_EQ(traffic.CTDNParamsId, 0);
    EXPECT_EQ(traffic.CTDNParams.DailyStandardBusCount, 20);
    EXPECT_EQ(traffic.CTDNParams.DailyArticulatedBusCount, 1);
    EXPECT_EQ(traffic.CTDNParams.DimSpeed.Wording, "Lent") << "the report prints the wordings";
    EXPECT_EQ(traffic.CTDNParams.LaneWidth.Wording, "Large");
    EXPECT_EQ(traffic.WorkDays, 250);
    EXPECT_EQ(traffic.AxlesTruckAverage, 2.5);
    ASSERT_EQ(traffic.Classes.size(), 1u);
    EXPECT_EQ(traffic.Classes[0].AxleWeight, 130.0);
    EXPECT_EQ(traffic.Classes[0].Frequency, 100.0);
    const double total = 522.0 * 250.0 * (std::pow(1.02, 20) - 1.0) / 0.02;
    EXPECT_NEAR(traffic.TruckTotal, total, total * 1e-12);
    EXPECT_TRUE(Checked("mnuDetSimpleHisto"));
    EXPECT_EQ(m_window->RowState(Row::Traffic), State::Complete);
    EXPECT_TRUE(CommandOn("mnuComputation"));
}

TEST_F(DesignWindowTraffic, AModelSavedInTheTrafficModelEditorIsOfferedByTheNextTrafficInput)
{
    bool edited = false;
    WhenModal(
        [&]
        {
            auto* editor = qobject_cast<TfrmTraficData*>(QApplication::activeModalWidget());
            edited = editor != nullptr;
            if (!edited)
                return;
            const auto type = [editor](const char* name, const char* text)
            { editor->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text)); };
            const auto click = [editor](const char* name)
            { editor->findChild<QAbstractButton*>(name)->click(); };
            click("btnAjouter");
            type("edtNomTrafic", "Route neuve");
            type("edtNombrePL", "300");
            click("cbxCDTNManual");
            type("edtCTDN_CSR_CS", "310");
            type("edtCTDN_CR", "305");
            type("edtNombreJoursOuvrables", "250");
            type("edtTauxAccAnnuel", "1");
            type("edtDureeService", "20");
            click("btnNbrMoyEssPLDefaultValue");
            auto* grid = editor->findChild<QTableWidget*>("sgdHistogramme");
            grid->item(0, 1)->setText("130");
            grid->item(0, 2)->setText("100");
            click("btnSauver");
            editor->close();
        });
    m_window->Action("mnuDBTrafic")->trigger();
    ASSERT_TRUE(edited);
    EXPECT_TRUE(m_ui.Boxes().empty()) << m_ui.Errors().join('|').toStdString();

    m_window->mnuFlexPavementClick();
    QStringList models;
    ASSERT_TRUE(InTrafficWindow("mnuDetSimpleHisto",
                                [&](TfrmTrafic& window)
                                {
                                    const auto* list = window.findChild<QComboBox*>("cbxTraficModeles");
                                    for (int i = 0; i < list->count(); ++i)
                                        models << list->itemText(i);
                                    window.close();
                                }));
    EXPECT_EQ(models, QStringList{"Route neuve"});
}

TEST_F(DesignWindowTraffic, ParametersSavedByTheAdministratorAreReadAgain)
{
    m_start->Session().Configuration()->SetAdministratorMode(true);
    m_window->ApplyAdministratorMode(true);
    const auto editParameter13 = [this](bool breakTheTable)
    {
        WhenModal(
            [this, breakTheTable]
            {
                auto* editor = qobject_cast<TfrmParametres*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                QAbstractItemModel* grid = editor->findChild<QTableView*>("sgdParametres")->model();
                ASSERT_TRUE(grid->setData(grid->index(13, 2), "3,5"));
                editor->findChild<QAbstractButton*>("btnSauver")->click();
                if (breakTheTable)
                    platform::TSqlDatabase::OpenExisting(
                        m_tree.DesignDatabase(),
                        DeriveDatabasePassword(m_start->Session().PrimaryKeySource()))
                        ->Execute("DROP TABLE Parametres");
                editor->reject();
            });
        m_window->Action("mnuParametres")->trigger();
    };
    editParameter13(false);
    EXPECT_EQ(m_start->Session().Parametres()->GetValue(13), 3.5);
    EXPECT_TRUE(m_ui.Errors().isEmpty());

    // A table that cannot be read again ends the design window.
    m_window->show();
    editParameter13(true);
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(101)});
    EXPECT_FALSE(m_window->isVisible());
}
