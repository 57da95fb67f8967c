#include "reports/AsphaltResults.h"

#include "platform/StratovaError.h"

#include <algorithm>
#include <stdexcept>

std::optional<double> AsphaltResultCell(const TAsphaltResultTable& table, int classIndex, int period,
                                        int column)
{
    try
    {
        return table(classIndex, period, column);
    }
    catch (const std::out_of_range&)
    {
        return std::nullopt;
    }
}

std::optional<double> AsphaltClassRadius(const TAsphaltStructureCls& s, int classIndex, int column)
{
    try
    {
        return s.GetClassResult(classIndex, column);
    }
    catch (const std::out_of_range&)
    {
        return std::nullopt;
    }
}

std::optional<std::vector<double>> AsphaltClassValues(const std::vector<TAsphaltCriterion>& groups,
                                                      int classIndex, const std::vector<int>& columns)
{
    constexpr int kPeriods = 3;
    std::vector<double> values;
    values.reserve(groups.size() * kPeriods * columns.size());
    for (const TAsphaltCriterion& group : groups)
        for (int period = 0; period < kPeriods; ++period)
            for (const int column : columns)
            {
                const std::optional<double> value =
                    AsphaltResultCell(group.table, classIndex, period, column);
                if (!value)
                    return std::nullopt;
                values.push_back(*value);
            }
    return values;
}

int AsphaltSurfaceLayerCount(const TAsphaltStructureCls& s)
{
    return std::clamp(s.SurfaceLayerCount, 0, TAsphaltStructureCls::kMaxSurfaceLayers);
}

bool AsphaltHasConcreteSurface(const TAsphaltStructureCls& s)
{
    for (int i = 1; i <= AsphaltSurfaceLayerCount(s); ++i)
        if (IsConcreteMaterial(s.GetLayerMaterial(i)))
            return true;
    return false;
}

void RequireAsphaltResults(const TAsphaltStructureCls& s)
{
    if (!s.IsComputed)
        throw platform::StratovaError(
            "The structure has no computed results: compute it before writing its report.");
}
