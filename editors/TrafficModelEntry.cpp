#include "editors/TrafficModelEntry.h"

#include "casemodel/CaseValueLimits.h"

#include <algorithm>

namespace
{

using I = TTrafficModelInput;

// 0 with the value when the field was taken, otherwise its missing, invalid or out-of-limits code.
int Take(const TNumberCheck& check, I missing, I invalid, double& value, I outside)
{
    if (check.Verdict == TNumberVerdict::Empty)
        return static_cast<int>(missing);
    if (check.Verdict == TNumberVerdict::OutOfBounds)
        return static_cast<int>(outside);
    if (!check.Taken())
        return static_cast<int>(invalid);
    value = check.Value;
    return 0;
}

int Take(const TNumberCheck& check, I missing, I invalid, double& value)
{
    return Take(check, missing, invalid, value, invalid);
}

} // namespace

std::string TrimmedName(const std::string& name)
{
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

int CheckTrafficModelEntry(const TTrafficModelEntry& entry, std::int32_t modelId, TTraficCls& scratch)
{
    if (TrimmedName(entry.Name).empty())
        return static_cast<int>(I::NameMissing);
    double trucks = 0, flexible = 0, rigid = 0, workDays = 0, growth = 0, life = 0, mean = 0;
    if (const int code = Take(entry.TrucksByDay, I::TrucksMissing, I::TrucksInvalid, trucks))
        return code;
    if (const int code =
            Take(entry.FlexibleNumber, I::FlexibleNumberMissing, I::FlexibleNumberInvalid, flexible))
        return code;
    if (const int code = Take(entry.RigidNumber, I::RigidNumberMissing, I::RigidNumberInvalid, rigid))
        return code;
    if (const int code = Take(entry.WorkDays, I::WorkDaysMissing, I::WorkDaysInvalid, workDays))
        return code;
    if (const int code = Take(entry.IncreaseRate, I::GrowthMissing, I::GrowthInvalid, growth))
        return code;
    if (const int code = Take(entry.LifeExpectancy, I::LifeMissing, I::LifeInvalid, life))
        return code;
    if (const int code =
            Take(entry.MeanAxles, I::MeanAxlesMissing, I::MeanAxlesInvalid, mean, I::MeanAxlesNotPositive))
        return code;
    if (!IsWithin(mean, TrafficBounds(TTrafficValue::MeanAxles)))
        return static_cast<int>(I::MeanAxlesNotPositive);

    scratch.HistoType = static_cast<std::int32_t>(entry.Kind);
    scratch.TrucksByDay = static_cast<std::int32_t>(trucks);
    scratch.CTDNValue = static_cast<std::int32_t>(flexible);
    scratch.CTDNCsrCsValue = static_cast<std::int32_t>(flexible);
    scratch.CTDNCrValue = static_cast<std::int32_t>(rigid);
    scratch.IsCTDNManual = entry.Manual;
    scratch.WorkDays = static_cast<std::int32_t>(workDays);
    scratch.IncreaseRate = growth;
    scratch.LifeExpectancy = static_cast<std::int32_t>(life);
    scratch.AxlesTruckAverage = mean;
    scratch.TrucksCount = 0;
    const bool wim = entry.Kind == THistogramKind::WeighInMotion;
    return static_cast<int>(ReadHistogram(entry.Kind, entry.Cells, modelId,
                                          wim ? &entry.TrucksObserved : nullptr, !wim, scratch));
}

bool TrafficModelNameTaken(const std::vector<std::string>& names, const std::string& name, int skip)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<int>(i) != skip && names[i] == name)
            return true;
    return false;
}

TTrafic TrafficModelRow(const std::string& name, THistogramKind kind, const TTraficCls& scratch,
                        std::int32_t state)
{
    TTrafic row;
    row.Name = TrimmedName(name);
    row.HistoType = static_cast<std::int32_t>(kind);
    row.TrucksCount = scratch.TrucksCount;
    row.TrucksByDay = scratch.TrucksByDay;
    row.WorkDays = scratch.WorkDays;
    row.IncreaseRate = scratch.IncreaseRate;
    row.LifeExpectancy = scratch.LifeExpectancy;
    row.AxlesTruckAverage = scratch.AxlesTruckAverage;
    row.Locked = false;
    row.Etat = state;
    row.IsCTDNManual = scratch.IsCTDNManual;
    row.CTDNCsrCsValue = scratch.CTDNCsrCsValue;
    row.CTDNCrValue = scratch.CTDNCrValue;
    return row;
}
