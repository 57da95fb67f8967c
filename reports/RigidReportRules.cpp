#include "reports/RigidReportRules.h"

#include "platform/StratovaError.h"

#include <algorithm>
#include <charconv>

namespace
{

constexpr int kAgeClasses = 4;

std::string Decimal(int value)
{
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

int RigidPeriodCount(const TStructureRigideCls& s)
{
    return std::clamp(s.ResultColumnCount, 0, kAgeClasses);
}

std::vector<int> RigidBoundLayerLabels(const TStructureRigideCls& s)
{
    constexpr int kConcreteLabel = 5;
    constexpr int kAsphaltLabel = 6;
    constexpr int kBoundBaseLabel = 7;
    std::vector<int> labels{kConcreteLabel};
    if (s.AsphaltThickness > 0)
        labels.push_back(kAsphaltLabel);
    if (RigidHasBoundBase(s))
        labels.push_back(kBoundBaseLabel);
    const int count = std::clamp(s.BoundLayerCount, 0, TStructureRigideCls::kMaxBoundLayerCount);
    // A count that does not match the layers (an inconsistent structure) keeps the layer kinds in order.
    if (static_cast<int>(labels.size()) != count)
    {
        labels.clear();
        for (int layer = 1; layer <= count; ++layer)
            labels.push_back(kConcreteLabel + layer - 1);
    }
    return labels;
}

bool RigidBaseCracks(const TStructureRigideCls& s)
{
    return s.CrackSegment >= 1 && s.CrackSegment <= RigidPeriodCount(s);
}

std::vector<TLifeSegment> RigidLifeSegments(const TStructureRigideCls& s, std::string_view periodText)
{
    const bool cracks = RigidBaseCracks(s);
    std::vector<TLifeSegment> segments;
    for (int period = 1; period <= RigidPeriodCount(s); ++period)
    {
        const std::string label = std::string(periodText) + Decimal(period);
        if (cracks && period == s.CrackSegment)
        {
            segments.push_back({label + ".1", false});
            segments.push_back({label + ".2", true});
        }
        else
            segments.push_back({label, cracks && period > s.CrackSegment});
    }
    return segments;
}

void RequireRigidResults(const TStructureRigideCls& s)
{
    if (!s.IsComputed)
        throw platform::StratovaError(
            "The concrete structure has no computed results: compute it before writing its report.");
}
