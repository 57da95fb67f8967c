#include "backcalc/ui/BasinChart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace
{

// A round step giving about five intervals over the range.
double NiceStep(double range)
{
    if (!(range > 0.0))
        return 1.0;
    const double raw = range / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= factor * magnitude)
            return factor * magnitude;
    return 10.0 * magnitude;
}

} // namespace

TBasinChart::TBasinChart(QWidget* parent)
    : QChartView(parent)
    , m_measured(new QScatterSeries)
    , m_computed(new QLineSeries)
    , m_computedPoints(new QScatterSeries)
    , m_distance(new QValueAxis)
    , m_deflection(new QValueAxis)
{
    setObjectName(QStringLiteral("chtBasins"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_measured->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_measured->setMarkerSize(9.0);
    m_measured->setColor(QColor(200, 40, 40));
    m_measured->setBorderColor(QColor(200, 40, 40));
    QPen line(QColor(20, 70, 160));
    line.setWidthF(2.0);
    m_computed->setPen(line);
    m_computedPoints->setMarkerSize(6.0);
    m_computedPoints->setColor(QColor(20, 70, 160));
    m_computedPoints->setBorderColor(QColor(20, 70, 160));
    chart->addSeries(m_computed);
    chart->addSeries(m_computedPoints);
    chart->addSeries(m_measured);
    chart->addAxis(m_distance, Qt::AlignBottom);
    chart->addAxis(m_deflection, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_computed), static_cast<QAbstractSeries*>(m_computedPoints),
          static_cast<QAbstractSeries*>(m_measured)})
    {
        series->attachAxis(m_distance);
        series->attachAxis(m_deflection);
    }
    // The pavement deflects downwards: the deflection axis grows towards the bottom.
    m_deflection->setReverse(true);
    m_distance->setLabelFormat(QStringLiteral("%.0f"));
    m_deflection->setLabelFormat(QStringLiteral("%.0f"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The computed points belong to the computed line: one legend entry for both.
    for (QLegendMarker* marker : chart->legend()->markers(m_computedPoints))
        marker->setVisible(false);
    setChart(chart);
    FitAxes();
}

void TBasinChart::SetTexts(const QString& measured, const QString& computed, const QString& distance,
                           const QString& deflection)
{
    m_measured->setName(measured);
    m_computed->setName(computed);
    m_distance->setTitleText(distance);
    m_deflection->setTitleText(deflection);
}

void TBasinChart::Show(const std::vector<TPoint>& measured, const std::vector<TPoint>& computed)
{
    Clear();
    for (const TPoint& p : measured)
        m_measured->append(p.distance, p.deflection);
    for (const TPoint& p : computed)
    {
        m_computed->append(p.distance, p.deflection);
        m_computedPoints->append(p.distance, p.deflection);
    }
    FitAxes();
}

void TBasinChart::Clear()
{
    m_measured->clear();
    m_computed->clear();
    m_computedPoints->clear();
    FitAxes();
}

int TBasinChart::MeasuredCount() const
{
    return static_cast<int>(m_measured->count());
}

int TBasinChart::ComputedCount() const
{
    return static_cast<int>(m_computed->count());
}

void TBasinChart::FitAxes()
{
    double farthest = 0.0;
    double deepest = 0.0;
    for (const QXYSeries* series :
         {static_cast<const QXYSeries*>(m_measured), static_cast<const QXYSeries*>(m_computed)})
        for (const QPointF& p : series->points())
        {
            farthest = std::max(farthest, p.x());
            deepest = std::max(deepest, p.y());
        }
    const double distanceStep = NiceStep(farthest > 0.0 ? farthest : 1800.0);
    const double deflectionStep = NiceStep(deepest > 0.0 ? deepest : 300.0);
    const double distanceEnd = std::ceil((farthest > 0.0 ? farthest : 1800.0) / distanceStep) * distanceStep;
    const double deflectionEnd =
        std::ceil((deepest > 0.0 ? deepest * 1.05 : 300.0) / deflectionStep) * deflectionStep;
    m_distance->setRange(0.0, distanceEnd);
    m_distance->setTickCount(static_cast<int>(std::lround(distanceEnd / distanceStep)) + 1);
    m_deflection->setRange(0.0, deflectionEnd);
    m_deflection->setTickCount(static_cast<int>(std::lround(deflectionEnd / deflectionStep)) + 1);
}
