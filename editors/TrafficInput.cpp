#include "editors/TrafficInput.h"

namespace
{

using T = TTraficTexts;

// The one factor row with the Id: 0 read, or the offset of its failure from the first of its three texts
// (unreadable, missing, not unique).
template <class Factor, class Loader>
std::size_t ReadFactor(TDimensionDB& db, Loader load, std::int32_t id, TDBRequestKind kind,
                       std::size_t firstText, Factor& factor)
{
    std::vector<Factor> rows;
    if ((db.*load)(id, kind, rows) != 0)
        return firstText;
    if (rows.empty())
        return firstText + 1;
    if (rows.size() > 1)
        return firstText + 2;
    factor = rows.front();
    return 0;
}

// The parameters the corrected number was computed with, and copies of their factor rows (the case file
// keeps their wordings and coefficients).
std::size_t ReadParameters(const TCorrectedTrucksDailyNumberCls& calculator, TDimensionDB& db,
                           TTraficCls& traffic)
{
    TTrafficCTDNParamsCls& params = traffic.CTDNParams;
    if (traffic.CTDNParamsId <= 0)
    {
        params.Clear();
        const TCTDNParamsCls& chosen = calculator.Params;
        params.DailyStandardBusCount = chosen.DailyStandardBusCount;
        params.DailyArticulatedBusCount = chosen.DailyArticulatedBusCount;
        params.LaneNumberId = chosen.LaneNumberId;
        params.LaneWidthId = chosen.LaneWidthId;
        params.DimSpeedId = chosen.DimSpeedId;
        params.Is2DirectRoadwayWidthLower5m = chosen.Is2DirectRoadwayWidthLower5m;
        params.IsSpecialItemPresent = chosen.IsSpecialItemPresent;
    }
    else
        switch (ReadParamsRow(db, traffic.CTDNParamsId, params))
        {
            case TParamsReadCode::Done:
                break;
            case TParamsReadCode::Unreadable:
                return T::kParamsUnreadable;
            case TParamsReadCode::Missing:
                return T::kParamsMissing;
            case TParamsReadCode::NotUnique:
                return T::kParamsNotUnique;
        }
    if (params.LaneNumberId > 0)
        if (const std::size_t failed =
                ReadFactor(db, &TDimensionDB::LoadCTDNLaneNumber, params.LaneNumberId,
                           TDBRequestKind::rkCTDNLaneNumber, T::kLaneNumberUnreadable, params.LaneNumber))
            return failed;
    if (params.DimSpeedId > 0)
        if (const std::size_t failed =
                ReadFactor(db, &TDimensionDB::LoadCTDNDimSpeed, params.DimSpeedId,
                           TDBRequestKind::rkCTDNDimSpeed, T::kDesignSpeedUnreadable, params.DimSpeed))
            return failed;
    if (params.LaneWidthId > 0)
        if (const std::size_t failed =
                ReadFactor(db, &TDimensionDB::LoadCTDNLaneWidth, params.LaneWidthId,
                           TDBRequestKind::rkCTDNLaneWidth, T::kLaneWidthUnreadable, params.LaneWidth))
            return failed;
    return 0;
}

} // namespace

std::int32_t KeptTrucksObserved(const TTrafficInputValues& values)
{
    if (values.Kind != THistogramKind::WeighInMotion || !values.TrucksObservedKnown)
        return 0;
    return values.TrucksObserved < 0 ? 0 : values.TrucksObserved;
}

std::size_t BuildCaseTraffic(const TTrafficInputValues& values,
                             const TCorrectedTrucksDailyNumberCls& calculator, TDimensionDB& db,
                             TTraficCls& traffic)
{
    traffic = TTraficCls();
    traffic.HistoType = static_cast<std::int32_t>(values.Kind);
    traffic.Name = values.ModelName;
    traffic.TrucksByDay = values.TrucksByDay;
    traffic.CTDNValue = values.Corrected;
    traffic.IsCTDNManual = values.Manual;
    const bool rigid = values.StructureType == TStructureKind::Rigid;
    if (values.Manual)
    {
        traffic.CTDNParamsId = 0;
        (rigid ? traffic.CTDNCrValue : traffic.CTDNCsrCsValue) = values.Corrected;
    }
    else
    {
        traffic.CTDNParamsId = calculator.ParamsId;
        traffic.CTDNCsrCsValue = calculator.CsrCsValue;
        traffic.CTDNCrValue = calculator.CrValue;
    }
    traffic.WorkDays = values.WorkDays;
    traffic.IncreaseRate = values.IncreaseRate;
    traffic.LifeExpectancy = values.LifeExpectancy;
    traffic.TrucksCount = KeptTrucksObserved(values);
    traffic.AxlesTruckAverage = values.MeanAxles;

    if (const std::size_t failed = ReadParameters(calculator, db, traffic))
        return failed;
    traffic.Classes = values.Classes;
    if (values.Kind == THistogramKind::Simple && !traffic.CheckHistogram())
        return T::kFrequencySum;
    traffic.ComputeCumulativeTrucks();
    traffic.TrafficType = static_cast<std::int32_t>(values.Mode);
    return 0;
}

TTrafficModel ModelOfEntry(const TTrafficInputValues& values, const std::string& name,
                           const TCorrectedTrucksDailyNumberCls& calculator)
{
    TTrafficModel model;
    TTrafic& row = model.Row;
    row.Name = name;
    row.HistoType = static_cast<std::int32_t>(values.Kind);
    row.TrucksCount = KeptTrucksObserved(values);
    row.TrucksByDay = values.TrucksByDay;
    row.WorkDays = values.WorkDays;
    row.IncreaseRate = values.IncreaseRate;
    row.LifeExpectancy = values.LifeExpectancy;
    row.AxlesTruckAverage = values.MeanAxles;
    row.Locked = false;
    row.Etat = 0;
    row.IsCTDNManual = values.Manual;
    row.CTDNCsrCsValue = calculator.CsrCsValue;
    row.CTDNCrValue = calculator.CrValue;
    (values.StructureType == TStructureKind::Rigid ? row.CTDNCrValue : row.CTDNCsrCsValue) = values.Corrected;
    if (!values.Manual)
        model.Params = calculator.Params;
    model.Classes = values.Classes;
    return model;
}
