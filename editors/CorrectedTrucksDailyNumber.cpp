#include "editors/CorrectedTrucksDailyNumber.h"

#include "casemodel/CaseValueLimits.h"
#include "foundation/DBCtrlLinkCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace
{

// The one row of a factor table with the Id; none when it cannot be read or does not exist (an Id of 0
// included).
template <class Factor, class Loader>
std::optional<Factor> FactorRow(TDimensionDB& db, Loader load, std::int32_t id, TDBRequestKind kind)
{
    std::vector<Factor> rows;
    if ((db.*load)(id, kind, rows) != 0 || rows.empty())
        return std::nullopt;
    return rows.front();
}

// The product rounded to the nearest integer, a half to the even neighbour (172.5 gives 172, 7.5 gives
// 8), when it fits a 32-bit integer. Written out rather than left to the floating-point rounding mode.
std::optional<std::int32_t> RoundedCount(long double product)
{
    const long double below = std::floor(product);
    const long double fraction = product - below;
    const bool evenBelow = std::fmod(below, 2.0L) == 0.0L;
    const long double rounded = fraction > 0.5L || (fraction == 0.5L && !evenBelow) ? below + 1.0L : below;
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::string Replaced(std::string text, const std::string& pattern, const std::string& by)
{
    if (const std::size_t at = text.find(pattern); at != std::string::npos)
        text.replace(at, pattern.size(), by);
    return text;
}

} // namespace

TCorrectedTrucksCode ComputeCorrectedTrucksDailyNumber(TDimensionDB& db, const TParametresCls& parameters,
                                                       TCorrectedTrucksDailyNumberCls& calculator)
{
    using C = TCorrectedTrucksCode;
    const std::int32_t trucks = calculator.TrucksByDay;
    if (trucks <= 0)
        return C::NoTrucks;
    const TCTDNParamsCls& params = calculator.Params;
    const double busShare = (static_cast<double>(params.DailyStandardBusCount) +
                             static_cast<double>(params.DailyArticulatedBusCount)) /
                            static_cast<double>(trucks);
    if (busShare > parameters.GetValue(kLargestBusShareParameter))
        return C::TooManyBuses;

    const auto lanes = FactorRow<TCTDNLaneNumberCls>(db, &TDimensionDB::LoadCTDNLaneNumber,
                                                     params.LaneNumberId, TDBRequestKind::rkCTDNLaneNumber);
    if (!lanes)
        return C::NoLaneNumber;
    const auto width = FactorRow<TCTDNLaneWidthCls>(db, &TDimensionDB::LoadCTDNLaneWidth, params.LaneWidthId,
                                                    TDBRequestKind::rkCTDNLaneWidth);
    if (!width)
        return C::NoLaneWidth;
    const auto speed = FactorRow<TCTDNDimSpeedCls>(db, &TDimensionDB::LoadCTDNDimSpeed, params.DimSpeedId,
                                                   TDBRequestKind::rkCTDNDimSpeed);
    if (!speed)
        return C::NoDesignSpeed;

    const long double fLanes = lanes->Coefficient;
    const long double fWidth =
        params.Is2DirectRoadwayWidthLower5m ? width->WidthLower5mCoef : width->WidthGreather5mCoef;
    const long double fSpeed = speed->Coefficient;
    const long double fSpecial =
        parameters.GetValue(params.IsSpecialItemPresent ? kSpecialItemParameter : kNoSpecialItemParameter);
    const long double total = static_cast<long double>(parameters.GetValue(kArticulatedBusWeightParameter)) *
                                  params.DailyArticulatedBusCount +
                              trucks + params.DailyStandardBusCount;
    const auto flexible = RoundedCount(total * fLanes * fWidth * fSpeed * fSpecial);
    const auto rigid = RoundedCount(total * fLanes * fWidth);
    if (!flexible || !rigid)
        return C::ResultTooLarge;
    calculator.CsrCsValue = *flexible;
    calculator.CrValue = *rigid;
    return C::Done;
}

TCorrectedTrucksOutcome RecomputeCorrectedTrucks(const TCorrectedTrucksEntry& entry, TDimensionDB& db,
                                                 const TParametresCls& parameters,
                                                 TCorrectedTrucksDailyNumberCls& calculator,
                                                 const TLanguageMessages& texts)
{
    using T = TCorrectedTrucksTexts;
    using V = TCorrectedTrucksOutcome::TVerdict;
    const auto failed = [&texts](std::string message, int field = -1) {
        return TCorrectedTrucksOutcome{V::Refused, message + " " + texts.at(T::kNotComputed), field};
    };

    const std::string* fields[] = {&entry.TrucksByDay, &entry.StandardBuses, &entry.ArticulatedBuses};
    for (const std::string* field : fields)
        if (field->find_first_not_of(" \t") == std::string::npos)
            return {};
    std::int32_t* targets[] = {&calculator.TrucksByDay, &calculator.Params.DailyStandardBusCount,
                               &calculator.Params.DailyArticulatedBusCount};
    const T::Entry notAnInteger[] = {T::kTrucksNotAnInteger, T::kStandardBusesNotAnInteger,
                                     T::kArticulatedBusesNotAnInteger};
    TRegionalSettings parser;
    for (int i = 0; i < 3; ++i)
    {
        const std::int32_t value = parser.StringToInteger(*fields[i]);
        if (parser.ErrorCode() != TRegionalSettings::Code::Done)
            return failed(texts.at(notAnInteger[i]), i);
        // A negative bus count would lower the corrected number instead of being refused.
        if (i > 0 && !IsWithin(value, TrafficBounds(TTrafficValue::BusCount)))
            return failed(texts.at(T::kNegativeBuses), i);
        *targets[i] = value;
    }

    switch (ComputeCorrectedTrucksDailyNumber(db, parameters, calculator))
    {
        case TCorrectedTrucksCode::Done:
            return {V::Computed, {}, -1};
        case TCorrectedTrucksCode::NoTrucks:
            return failed(texts.at(T::kNoTrucks));
        case TCorrectedTrucksCode::TooManyBuses:
        {
            // The second text begins with the percent sign that follows the number.
            const std::string percent = FormatFixed(parameters.GetValue(kLargestBusShareParameter) * 100.0, 0,
                                                    UserDecimalSeparator());
            return failed(Replaced(texts.at(T::kTooManyBusesBefore), "%.0f", percent) +
                          texts.at(T::kTooManyBusesAfter));
        }
        case TCorrectedTrucksCode::NoLaneNumber:
            return failed(texts.at(T::kNoLaneNumber));
        case TCorrectedTrucksCode::NoLaneWidth:
            return failed(texts.at(T::kNoLaneWidth));
        case TCorrectedTrucksCode::NoDesignSpeed:
            return failed(texts.at(T::kNoDesignSpeed));
        case TCorrectedTrucksCode::ResultTooLarge:
            break;
    }
    return failed(texts.at(T::kUnknownFailure));
}

bool HoldsChosenInputs(const TCorrectedTrucksDailyNumberCls& calculator)
{
    // A computation always chose the three rows; counts and flags alone were chosen by nobody.
    const TCTDNParamsCls& p = calculator.Params;
    return calculator.ParamsId > 0 || p.LaneNumberId > 0 || p.LaneWidthId > 0 || p.DimSpeedId > 0;
}

TCTDNFactorWordings ReadFactorWordings(TDimensionDB& db)
{
    const auto wordings = [](int code, const std::vector<TDBListItem>& items)
    {
        std::map<std::int32_t, std::string> byId;
        if (code == 0)
            for (const TDBListItem& item : items)
                byId.emplace(item.Link.Id, item.Text);
        return byId;
    };
    TCTDNFactorWordings read;
    std::vector<TDBListItem> items;
    read.LaneNumbers = wordings(db.ListCTDNLaneNumber(items), items);
    items.clear();
    read.LaneWidths = wordings(db.ListCTDNLaneWidth(items, false), items);
    items.clear();
    read.DimSpeeds = wordings(db.ListCTDNDimSpeed(items), items);
    return read;
}
