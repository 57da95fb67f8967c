#include "editors/TrafficModels.h"

#include <functional>

namespace
{

constexpr std::string_view kTrafics = "Trafics";
constexpr std::string_view kParamsTable = "CorrectedTrucksDailyNumberParams";

int ReadParams(TDimensionDB& db, std::int32_t id, std::vector<TCTDNParamsCls>& rows)
{
    return db.LoadCorrectedTrucksDailyNumberParams(id, TDBRequestKind::rkCorrectedTrucksDailyNumberParams,
                                                   rows);
}

int ReadParams(TDimensionDB& db, std::int32_t id, std::vector<TTrafficCTDNParamsCls>& rows)
{
    return db.LoadTrafficCTDNParams(id, TDBRequestKind::rkCorrectedTrucksDailyNumberParams, rows);
}

// Runs the writes as one change of the database: kept when they all succeed, undone otherwise.
TTrafficWriteStep Together(TDimensionDB& db, const std::function<TTrafficWriteStep()>& writes)
{
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return TTrafficWriteStep::Row;
    TTrafficWriteStep failed = TTrafficWriteStep::Row;
    try
    {
        failed = writes();
    }
    catch (const std::exception&)
    {
        return failed;
    }
    if (failed != TTrafficWriteStep::None)
        return failed;
    return transaction.Commit() == 0 ? TTrafficWriteStep::None : TTrafficWriteStep::Row;
}

// Writes the parameter row under the Id given (or the next free one), the model's row under its Id and its
// classes, into a copy of the model that replaces it only when the caller's change is kept.
TTrafficWriteStep WriteModel(TDimensionDB& db, TTrafficModel& model, std::int32_t paramsId)
{
    using S = TTrafficWriteStep;
    if (model.Params)
    {
        if (paramsId <= 0 && db.NextFreeId(kParamsTable, paramsId) != 0)
            return S::ParamsId;
        model.Params->Id = paramsId;
        if (db.SaveCorrectedTrucksDailyNumberParams(TDBRequestKind::rkAppend, *model.Params) != 0)
            return S::Params;
        model.Row.CTDNParamsId = paramsId;
    }
    else
        model.Row.CTDNParamsId = 0;
    if (db.SaveTrafics(model.Row.Id, TDBRequestKind::rkAppend, model.Row) != 0)
        return S::Row;
    for (THistoTrafic& histoClass : model.Classes)
        histoClass.TraficId = model.Row.Id;
    if (db.SaveHistogrammesTrafic(model.Row.Id, TDBRequestKind::rkAppend, model.Classes) != 0)
        return S::Classes;
    return S::None;
}

} // namespace

template <class Params>
TParamsReadCode ReadParamsRow(TDimensionDB& db, std::int32_t id, Params& params)
{
    std::vector<Params> rows;
    if (ReadParams(db, id, rows) != 0)
        return TParamsReadCode::Unreadable;
    if (rows.empty())
        return TParamsReadCode::Missing;
    if (rows.size() > 1)
        return TParamsReadCode::NotUnique;
    params = rows.front();
    return TParamsReadCode::Done;
}
template TParamsReadCode ReadParamsRow(TDimensionDB&, std::int32_t, TCTDNParamsCls&);
template TParamsReadCode ReadParamsRow(TDimensionDB&, std::int32_t, TTrafficCTDNParamsCls&);

TTrafficModelCode LoadTrafficModel(TDimensionDB& db, std::int32_t id, TTrafficModel& model)
{
    using C = TTrafficModelCode;
    std::vector<TTrafic> rows;
    if (db.LoadTrafics(id, TDBRequestKind::rkTrafics, rows) != 0 || rows.empty())
        return C::RowUnreadable;
    model.Row = rows.front();
    model.Params.reset();
    model.Classes.clear();
    if (model.Row.CTDNParamsId > 0)
    {
        TCTDNParamsCls params;
        switch (ReadParamsRow(db, model.Row.CTDNParamsId, params))
        {
            case TParamsReadCode::Unreadable:
                return C::ParamsUnreadable;
            case TParamsReadCode::Missing:
                return C::ParamsMissing;
            case TParamsReadCode::NotUnique:
                return C::ParamsNotUnique;
            case TParamsReadCode::Done:
                model.Params = params;
                break;
        }
    }
    if (db.LoadHistogrammesTrafic(0, id, TDBRequestKind::rkTrafics, model.Classes) != 0)
        return C::ClassesUnreadable;
    return C::Done;
}

std::optional<std::size_t> ParamsRowRefusal(TParamsReadCode code)
{
    switch (code)
    {
        case TParamsReadCode::Unreadable:
            return 0;
        case TParamsReadCode::Missing:
            return 1;
        case TParamsReadCode::NotUnique:
            return 2;
        case TParamsReadCode::Done:
            break;
    }
    return std::nullopt;
}

std::optional<std::size_t> ParamsRowRefusal(TTrafficModelCode code)
{
    switch (code)
    {
        case TTrafficModelCode::ParamsUnreadable:
            return ParamsRowRefusal(TParamsReadCode::Unreadable);
        case TTrafficModelCode::ParamsMissing:
            return ParamsRowRefusal(TParamsReadCode::Missing);
        case TTrafficModelCode::ParamsNotUnique:
            return ParamsRowRefusal(TParamsReadCode::NotUnique);
        default:
            return std::nullopt;
    }
}

namespace
{

// A model's row and a case's traffic name the calculator's inputs alike.
template <class Traffic>
void SetCalculatorNumbers(const Traffic& traffic, TCorrectedTrucksDailyNumberCls& calculator)
{
    calculator.Clear();
    calculator.TrucksByDay = traffic.TrucksByDay;
    calculator.ParamsId = traffic.CTDNParamsId;
    calculator.CsrCsValue = traffic.CTDNCsrCsValue;
    calculator.CrValue = traffic.CTDNCrValue;
    calculator.IsManual = traffic.IsCTDNManual;
}

} // namespace

void SetCalculatorFrom(const TTrafic& row, TCorrectedTrucksDailyNumberCls& calculator)
{
    SetCalculatorNumbers(row, calculator);
}

void SetCalculatorFrom(const TTraficCls& traffic, TCorrectedTrucksDailyNumberCls& calculator)
{
    SetCalculatorNumbers(traffic, calculator);
    const TTrafficCTDNParamsCls& kept = traffic.CTDNParams;
    TCTDNParamsCls& params = calculator.Params;
    params.Id = kept.Id;
    params.DailyStandardBusCount = kept.DailyStandardBusCount;
    params.DailyArticulatedBusCount = kept.DailyArticulatedBusCount;
    params.LaneNumberId = kept.LaneNumberId;
    params.LaneWidthId = kept.LaneWidthId;
    params.DimSpeedId = kept.DimSpeedId;
    params.Is2DirectRoadwayWidthLower5m = kept.Is2DirectRoadwayWidthLower5m;
    params.IsSpecialItemPresent = kept.IsSpecialItemPresent;
}

TTrafficWriteStep AppendTrafficModel(TDimensionDB& db, TTrafficModel& model)
{
    TTrafficModel written = model;
    const TTrafficWriteStep step = Together(db,
                                            [&]
                                            {
                                                if (db.NextFreeId(kTrafics, written.Row.Id) != 0)
                                                    return TTrafficWriteStep::ModelId;
                                                return WriteModel(db, written, 0);
                                            });
    if (step == TTrafficWriteStep::None)
        model = std::move(written);
    return step;
}

TTrafficWriteStep ReplaceTrafficModel(TDimensionDB& db, TTrafficModel& model, std::int32_t storedParamsId)
{
    TTrafficModel written = model;
    const TTrafficWriteStep step =
        Together(db,
                 [&]
                 {
                     const std::int32_t id = written.Row.Id;
                     // The row goes and comes back under its Id, so that a model typed by hand since names
                     // no parameter row any more.
                     if (db.DeleteHistogrammesTrafic(id, TDBRequestKind::rkDelete) != 0 ||
                         (storedParamsId > 0 &&
                          db.DeleteById(storedParamsId, kParamsTable, TDBRequestKind::rkDelete) != 0) ||
                         db.DeleteTrafics(id, TDBRequestKind::rkDelete) != 0)
                         return TTrafficWriteStep::Delete;
                     return WriteModel(db, written, storedParamsId);
                 });
    if (step == TTrafficWriteStep::None)
        model = std::move(written);
    return step;
}

int DeleteTrafficModel(TDimensionDB& db, const TTrafic& row)
{
    const TTrafficWriteStep step =
        Together(db,
                 [&]
                 {
                     if (db.DeleteHistogrammesTrafic(row.Id, TDBRequestKind::rkDelete) != 0 ||
                         (row.CTDNParamsId > 0 &&
                          db.DeleteById(row.CTDNParamsId, kParamsTable, TDBRequestKind::rkDelete) != 0) ||
                         db.DeleteTrafics(row.Id, TDBRequestKind::rkDelete) != 0)
                         return TTrafficWriteStep::Delete;
                     return TTrafficWriteStep::None;
                 });
    return step == TTrafficWriteStep::None ? 0 : -2;
}
