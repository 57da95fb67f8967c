#include "compute/DesignTrafficCheck.h"

#include <cmath>

namespace
{

// The traffic window accepts a histogram whose frequencies sum to more than 99 and less than 101 %.
constexpr double kLowestFrequencySum = 99.0;
constexpr double kHighestFrequencySum = 101.0;

bool IsHistogram(const TTraficCls& traffic)
{
    const auto type = static_cast<TTrafficType>(traffic.TrafficType);
    return type == TTrafficType::DefaultHistogram || type == TTrafficType::DetailedHistogram;
}

} // namespace

std::string DesignTrafficRefusal(const TTraficCls& traffic, bool readsCumulativeTrucks,
                                 const TComputeTexts& texts)
{
    if (IsHistogram(traffic) && !traffic.Classes.empty())
    {
        double sum = 0.0;
        for (const THistoTrafic& c : traffic.Classes)
            sum += c.Frequency;
        if (!(sum > kLowestFrequencySum && sum < kHighestFrequencySum))
            return WithNumber(texts.HistogramSum, FixedTextNumber(sum, 2));
    }
    if (readsCumulativeTrucks && !(std::isfinite(traffic.TruckTotal) && traffic.TruckTotal > 0))
        return WithNumber(texts.TrucksNotComputed, GeneralTextNumber(traffic.TruckTotal, 6));
    return {};
}
