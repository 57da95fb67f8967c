#pragma once
// The rutting chart: the predicted primary rut depth of each asphalt layer and the total over the years of
// the service life, as line curves, with a short report (the table and the chart's picture) shown in the
// report viewer. The asphalt structure form opens it once the rut prediction has filled the case's table;
// the window reads the table and never changes it.
#include "casemodel/untRutting.h"
#include "foundation/qt/LanguageForm.h"
#include "ui/rutting/RuttingChart.h"

#include <filesystem>
#include <functional>
#include <string>

class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QLineSeries;
class QMenuBar;
class QValueAxis;
class TCasCls;

class TRuttingForm : public TLanguageForm
{
    Q_OBJECT
public:
    // layerCount: the structure's asphalt layers, 1 to 4; structureType: semi-rigid or flexible.
    TRuttingForm(int layerCount, QWidget* owner, std::string caseName, std::filesystem::path rootFolder,
                 const TRuttingCls& table, TStructureKind structureType);

    void ApplyMessages() override;
    // The case's file (its name only is enough), for the name Save as proposes; empty for a case never saved.
    void SetCaseFile(std::filesystem::path file) { m_caseFile = std::move(file); }

    // Writes the report and its picture and shows it in the viewer (mnuRapport).
    void mnuRapportClick();
    // The curves and axes as the table holds them now; runs at each activation.
    void FormActivate();

    QChartView* ChartView() const { return m_chtRutting; }
    const std::filesystem::path& LastReport() const { return m_lastReport; }
    // Runs instead of the modal viewer when set (tests look at the report the window wrote).
    void SetReportViewer(std::function<void(const std::filesystem::path&)> viewer)
    {
        m_viewer = std::move(viewer);
    }

protected:
    bool event(QEvent* event) override;

private:
    void PaintBackground();
    // The axes' ranges and label steps for the table and the room the plot has now.
    void ScaleAxes();
    void PlaceDepthTitle();

    int m_layerCount;
    std::string m_caseName;
    std::filesystem::path m_caseFile;
    std::filesystem::path m_rootFolder;
    const TRuttingCls& m_table;
    TStructureKind m_structureType;
    std::filesystem::path m_lastReport;
    std::function<void(const std::filesystem::path&)> m_viewer;

    QMenuBar* m_menuBar = nullptr;
    QAction* m_mnuQuit = nullptr;
    QAction* m_mnuRapport = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chtRutting = nullptr;
    std::array<QLineSeries*, 5> m_series{};
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QGraphicsSimpleTextItem* m_depthTitle = nullptr;
};

// Opens the rutting chart over `owner` for the case's computed flexible or semi-rigid structure, its rut
// table filled by the rut prediction: the texts are the asphalt structure form's own table, of which the
// chart takes its slices.
void ShowRuttingChart(QWidget* owner, const TCasCls& designCase, const std::filesystem::path& rootFolder,
                      const TLanguageMessages& asphaltFormTexts);
