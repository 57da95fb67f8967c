#include "ui/RuttingForm.h"

#include "casemodel/untCas.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"
#include "reports/ui/ShowHTML.h"
#include "windowtexts/RuttingFormTexts.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

using namespace rutting;

// The entries by name stay below the count, and the count is the built-in table's size: the two are raised
// together with a new text, or the program does not build.
static_assert(kTextCount == windowtexts::kRuttingFormTexts.size(),
              "raise rutting::kTextCount (ui/rutting/RuttingChart.h) and the count of JoinTexts in "
              "windowtexts/RuttingFormTexts.h together, with the new text");

namespace
{

TLanguageMessages DefaultTexts()
{
    return {windowtexts::kRuttingFormTexts.begin(), windowtexts::kRuttingFormTexts.end()};
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

struct TCurveLook
{
    const char* name;
    QColor line;
    int width;
};

const TCurveLook kLooks[5] = {
    {"flsCoucheUsure", QColor(255, 0, 0), 2},   {"flsSousCouche1", QColor(0, 128, 0), 2},
    {"flsSousCouche2", QColor(0, 128, 128), 2}, {"flsSousCouche3", QColor(128, 128, 128), 2},
    {"flsResultante", QColor(0, 64, 128), 3},
};

} // namespace

TRuttingForm::TRuttingForm(int layerCount, QWidget* owner, std::string caseName,
                           std::filesystem::path rootFolder, const TRuttingCls& table,
                           TStructureKind structureType)
    : TLanguageForm(owner, DefaultTexts())
    , m_layerCount(layerCount)
    , m_caseName(std::move(caseName))
    , m_rootFolder(std::move(rootFolder))
    , m_table(table)
    , m_structureType(structureType)
{
    setObjectName(QStringLiteral("RuttingForm"));
    m_menuBar = new QMenuBar(this);
    m_mnuQuit = m_menuBar->addAction(QString());
    m_mnuQuit->setObjectName(QStringLiteral("mnuQuit"));
    m_mnuRapport = m_menuBar->addAction(QString());
    m_mnuRapport->setObjectName(QStringLiteral("mnuRapport"));
    connect(m_mnuQuit, &QAction::triggered, this, &QDialog::close);
    connect(m_mnuRapport, &QAction::triggered, this, [this] { mnuRapportClick(); });

    m_chart = new QChart;
    QFont titleFont = m_chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPixelSize(19);
    m_chart->setTitleFont(titleFont);
    m_chart->setTitleBrush(QBrush(Qt::black));
    // Room between the title's band and the top label of the depth axis.
    m_chart->setMargins(m_chart->margins() + QMargins(0, 8, 0, 0));
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setLabelColor(Qt::white);
    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    for (QValueAxis* axis : {m_axisX, m_axisY})
    {
        QFont bold = axis->labelsFont();
        bold.setBold(true);
        axis->setLabelsFont(bold);
        axis->setLabelsColor(QColor(128, 128, 128));
        axis->setTitleFont(bold);
        axis->setTitleBrush(QBrush(Qt::white));
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    // The background fades to white at the bottom, where a white title could not be read.
    m_axisX->setTitleBrush(QBrush(QColor(64, 0, 64)));
    m_axisY->setMinorTickCount(4);
    m_axisY->setMinorGridLineColor(QColor(192, 192, 192));
    QPen dotted(QColor(192, 192, 192));
    dotted.setStyle(Qt::DotLine);
    m_axisY->setMinorGridLinePen(dotted);
    // The depth axis's title is the window's own item: the chart hides the label that its title's
    // unturned box crosses, which left the middle depth without its number. It stands in the room the
    // chart keeps left of the labels.
    m_depthTitle = new QGraphicsSimpleTextItem(m_chart);
    m_depthTitle->setFont(m_axisY->titleFont());
    m_depthTitle->setBrush(QBrush(Qt::white));
    m_depthTitle->setRotation(-90);
    m_chart->setMargins(
        m_chart->margins() +
        QMargins(static_cast<int>(QFontMetricsF(m_depthTitle->font()).height()) + 4, 0, 0, 0));
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    for (std::size_t i = 0; i < m_series.size(); ++i)
    {
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromLatin1(kLooks[i].name));
        QPen pen(kLooks[i].line);
        pen.setWidth(kLooks[i].width);
        series->setPen(pen);
        series->setPointsVisible(true);
        m_chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series[i] = series;
    }
    m_chtRutting = new QChartView(m_chart, this);
    m_chtRutting->setObjectName(QStringLiteral("chtRutting"));
    m_chtRutting->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_chtRutting);
    resize(688, 584 + m_menuBar->sizeHint().height());
    PaintBackground();
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, [this] { PaintBackground(); });
    connect(m_chart, &QChart::plotAreaChanged, this,
            [this]
            {
                ScaleAxes();
                PaintBackground();
                PlaceDepthTitle();
            });
    ApplyMessages();
    FormActivate();
}

void TRuttingForm::PaintBackground()
{
    // The title sits on a silver band across the top of the chart's background; below the band the
    // background fades from dark purple to white. The chart lays the title out above the plot, whose top
    // label stands half a line above the plot: the band ends just above that label.
    const QGraphicsRectItem* background = nullptr;
    for (QGraphicsItem* item : m_chart->childItems())
        if (background == nullptr)
            background = qgraphicsitem_cast<QGraphicsRectItem*>(item);
    const QRectF area =
        background != nullptr ? background->mapRectToParent(background->rect()) : m_chart->rect();
    const QRectF plot = m_chart->plotArea();
    const qreal bandBottom = plot.top() - QFontMetricsF(m_axisY->labelsFont()).height() / 2 - 2;
    const qreal band = bandBottom - area.top();
    if (plot.isEmpty() || band <= 0 || band >= area.height())
        return;
    const qreal share = band / area.height();
    const QColor silver(192, 192, 192);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, silver);
    gradient.setColorAt(share, silver);
    gradient.setColorAt(std::nextafter(share, 1.0), QColor(64, 0, 64));
    gradient.setColorAt(1, Qt::white);
    m_chart->setBackgroundBrush(gradient);
}

void TRuttingForm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    const auto t = [this](std::size_t n) { return Q(n < Messages().size() ? Messages()[n] : std::string()); };
    setWindowTitle(t(kCaption));
    m_mnuRapport->setText(t(kReport));
    m_mnuQuit->setText(t(kQuit));
    m_chart->setTitle(t(kChartTitle));
    m_axisX->setTitleText(t(kYears));
    m_depthTitle->setText(t(kDepth));
    PlaceDepthTitle();
    for (std::size_t i = 0; i < m_series.size(); ++i)
        m_series[i]->setName(t(kWearingCourse + i));
}

bool TRuttingForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        ui::Guarded(this, [this] { FormActivate(); });
    return TLanguageForm::event(event);
}

void TRuttingForm::FormActivate()
{
    const std::array<TRutCurve, 5> curves = RutCurves(m_table, m_layerCount);
    for (std::size_t i = 0; i < curves.size(); ++i)
    {
        QList<QPointF> points;
        for (const auto& [year, depth] : curves[i].points)
            points.append(QPointF(year, depth));
        m_series[i]->replace(points);
        m_series[i]->setVisible(curves[i].active);
        for (QLegendMarker* marker : m_chart->legend()->markers(m_series[i]))
            marker->setVisible(curves[i].active);
    }
    ScaleAxes();
}

void TRuttingForm::PlaceDepthTitle()
{
    // Turned a quarter left about its top-left corner, centred on the plot's height, at the chart's left.
    const QRectF text = m_depthTitle->boundingRect();
    const QRectF plot = m_chart->plotArea();
    m_depthTitle->setPos(m_chart->margins().left() / 3.0, plot.center().y() + text.width() / 2);
}

void TRuttingForm::ScaleAxes()
{
    // A label takes twice its height on the depth axis and twice the width of a four-digit year on the
    // years' axis, so that neighbours never touch.
    const TRutAxes axes = RutAxes(m_table);
    const QRectF plot = m_chart->plotArea();
    const qreal depthLabel = 2 * QFontMetricsF(m_axisY->labelsFont()).height();
    const qreal yearLabel =
        2 * QFontMetricsF(m_axisX->labelsFont()).horizontalAdvance(QStringLiteral("0000"));
    for (const auto& [axis, labels] :
         {std::pair{m_axisX, AxisLabels(axes.yearMaximum, plot.width(), yearLabel)},
          std::pair{m_axisY, AxisLabels(axes.depthMaximum, plot.height(), depthLabel)}})
    {
        axis->setRange(0, labels.maximum);
        axis->setTickCount(static_cast<int>(std::lround(labels.maximum / labels.step)) + 1);
    }
}

void TRuttingForm::mnuRapportClick()
{
    ui::Guarded(
        this,
        [this]
        {
            const TRutReportNames names = RutReportNames(m_structureType, Messages());
            const std::filesystem::path folder = m_rootFolder / "reports";
            {
                ui::WaitCursor wait;
                std::error_code ignored;
                std::filesystem::create_directories(folder, ignored);
                // The picture goes straight to JPEG: no intermediate bitmap is left behind.
                const QString picture = QString::fromStdString((folder / (names.baseName + ".jpg")).string());
                if (!m_chtRutting->grab().save(picture, "JPG", 95))
                    return ui::UiServices().Error(this, Q(Messages().at(kPictureNotWritten)));
                m_lastReport = WriteRuttingReport(folder, names, Messages(), m_caseName, m_layerCount,
                                                  m_table, UserDecimalSeparator());
            }
            if (m_viewer)
                return m_viewer(m_lastReport);
            TfrmWebBrowser viewer(Messages().at(kViewerCaption), m_lastReport, {.saveAllowed = true}, this);
            viewer.SetMessages(RuttingViewerTexts(Messages()));
            viewer.ApplyMessages();
            viewer.SetReportFolder(folder.string() + "/");
            viewer.SetReportName(names.baseName);
            viewer.SetGraphName(names.baseName);
            viewer.SetSuggestedName(SuggestedReportName(m_caseFile, Messages().at(kReportType)));
            viewer.exec();
        });
}

void ShowRuttingChart(QWidget* owner, const TCasCls& designCase, const std::filesystem::path& rootFolder,
                      const TLanguageMessages& asphaltFormTexts)
{
    const TAsphaltStructureCls* structure =
        designCase.StructType() == TStructureKind::SemiRigid
            ? static_cast<const TAsphaltStructureCls*>(designCase.SemiRigide())
            : static_cast<const TAsphaltStructureCls*>(designCase.Souple());
    if (structure == nullptr || designCase.Rutting() == nullptr)
        throw platform::StratovaError("The case has no flexible or semi-rigid structure with rut depths.");
    TRuttingForm chart(structure->SurfaceLayerCount, owner, designCase.CaseName(), rootFolder,
                       *designCase.Rutting(), designCase.StructType());
    chart.SetCaseFile(designCase.FileName);
    chart.SetMessages(RuttingTextsFromAsphaltForm(asphaltFormTexts));
    chart.ApplyMessages();
    chart.exec();
}
