#pragma once
// The traffic windows on a small design database: two simple traffic models and a weigh-in-motion one, the
// factor tables of the corrected daily truck number, and the numbered parameters those windows read.
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"

#include "casemodel/untParametres.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace trafficwindows
{

// Model 1 (delivered, with parameter row 1), model 2 (typed by hand), model 3 (weigh-in-motion).
inline constexpr const char* kModels = R"(
INSERT INTO CTDNLaneNumber VALUES (1, 'Une bande', 1.0, 0, 10), (2, 'Deux bandes', 0.9, 0, 10);
INSERT INTO CTDNLaneWidth VALUES (1, 'Large', 2.0, 1.0, 0, 10, 0), (2, 'Etroite', 2.0, 1.2, 0, 10, 1);
INSERT INTO CTDNDimSpeed VALUES (1, 'Lent', 1.25, 0, 10), (2, 'Rapide', 1.0, 0, 10);
INSERT INTO CorrectedTrucksDailyNumberParams VALUES (1, 0, 0, 2, 0, 1, 2, 0);
INSERT INTO Trafics VALUES (1, 'Autoroute', 1, 0, 3000, 300, 2.0, 30, 4.5, 0, 10, 1, 0, 2700, 2690);
INSERT INTO Trafics VALUES (2, 'Locale', 1, 0, 150, 250, 1.25, 20, 2.456, 0, 0, NULL, 1, 160, 150);
INSERT INTO Trafics VALUES (3, 'Pesage', 2, 8, 800, 250, 1.5, 20, 3.0, 0, 10, NULL, 1, 800, 800);
INSERT INTO HistogrammesTrafic VALUES (1, 1, 130, 60, 0, 0, 0), (2, 1, 80, 40, 0, 0, 0), (3, 2, 100, 100, 0, 0, 0),
    (4, 3, 100, 0, 6, 3, 0), (5, 3, 130, 0, 4, 2, 2);
)";

class TrafficWindowTest : public DesignDatabaseTest
{
protected:
    TrafficWindowTest()
    {
        uitest::TestApplication();
        m_parameters.SetValue(13, 2.5);
        m_parameters.SetValue(104, 2.0);
        m_parameters.SetValue(105, 1.0);
        m_parameters.SetValue(106, 1.5);
        m_parameters.SetValue(107, 0.25);
    }

    template <class Control = QLineEdit>
    static Control* Find(const QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr)
            ADD_FAILURE() << "no control " << name;
        return control;
    }
    static QString Text(const QWidget& window, const char* name) { return Find(window, name)->text(); }
    // Types the text into the field as a user would, replacing what it shows.
    static void Type(const QWidget& window, const char* name, const QString& text)
    {
        QLineEdit* field = Find(window, name);
        field->setText(text);
        emit field->textEdited(text);
    }
    static void Click(const QWidget& window, const char* name)
    {
        Find<QAbstractButton>(window, name)->click();
    }
    static QTableWidget* Grid(const QWidget& window) { return Find<QTableWidget>(window, "sgdHistogramme"); }
    static QString Cell(const QWidget& window, int row, int column)
    {
        const QTableWidgetItem* item = Grid(window)->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    static void TypeCell(const QWidget& window, int row, int column, const QString& text)
    {
        Grid(window)->item(row, column)->setText(text);
    }

    TParametresCls m_parameters{kHighestParameterNumber + 1};
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

} // namespace trafficwindows
