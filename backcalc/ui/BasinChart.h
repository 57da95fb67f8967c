#pragma once
// The measured and computed deflection basins side by side, deflection against the distance from the load
// centre, drawn downwards as the pavement deflects: an engineer judges a fit by looking at it.
#include <QChartView>
#include <QString>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class TBasinChart : public QChartView
{
public:
    explicit TBasinChart(QWidget* parent);

    struct TPoint
    {
        double distance;   // mm
        double deflection; // µm
    };
    // The measured basin as points, the computed one as a line through its points.
    void Show(const std::vector<TPoint>& measured, const std::vector<TPoint>& computed);
    void Clear();
    void SetTexts(const QString& measured, const QString& computed, const QString& distance,
                  const QString& deflection);

    int MeasuredCount() const;
    int ComputedCount() const;

private:
    void FitAxes();

    QScatterSeries* m_measured;
    QLineSeries* m_computed;
    QScatterSeries* m_computedPoints;
    QValueAxis* m_distance;
    QValueAxis* m_deflection;
};
