#include "compute/DesignTrafficCheck.h"

#include <cmath>
#include <cstdio>

namespace
{

// The traffic window accepts a histogram whose frequencies sum to more than 99 and less than 101 %.
constexpr double kLowestFrequencySum = 99.0;
constexpr double kHighestFrequencySum = 101.0;

std::string Number(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool IsHistogram(const TTraficCls& traffic)
{
    const auto type = static_cast<TTrafficType>(traffic.TrafficType);
    return type == TTrafficType::DefaultHistogram || type == TTrafficType::DetailedHistogram;
}

} // namespace

std::string DesignTrafficRefusal(const TTraficCls& traffic, bool readsCumulativeTrucks)
{
    if (IsHistogram(traffic) && !traffic.Classes.empty())
    {
        double sum = 0.0;
        for (const THistoTrafic& c : traffic.Classes)
            sum += c.Frequency;
        if (!(sum > kLowestFrequencySum && sum < kHighestFrequencySum))
            return "The frequencies of the traffic's axle-load histogram sum to " + Number("%.2f", sum) +
                   " %, not 100 %: correct them in the traffic window.";
    }
    if (readsCumulativeTrucks && !(std::isfinite(traffic.TruckTotal) && traffic.TruckTotal > 0))
        return "The cumulative number of trucks of the traffic is " + Number("%g", traffic.TruckTotal) +
               ": enter the trucks per day, the working days and the service life in the traffic window so "
               "that it is computed.";
    return {};
}
