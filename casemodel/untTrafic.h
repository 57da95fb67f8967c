#pragma once
// The design traffic of a case: the truck counts and growth that give the number of trucks over the
// service life, the axle-load histogram that the design computations load the structure with, and the
// inputs of the corrected daily truck number.
#include "casemodel/CaseFileVersions.h"
#include "casemodel/CaseValueLimits.h"
#include "foundation/CaseFileIO.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/untTypesDB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TTraficHisto = std::vector<double>;     // one axle load (kN) or frequency (%) per class
using TTraficWIM = std::vector<std::int32_t>; // one axle count per class
using TTraficFreqWIM = std::vector<double>;   // one share of the axle groups (%) per class

enum class TTrafficType : std::int32_t
{
    None = 0,
    DefaultHistogram = 1,
    DetailedHistogram = 2,
    WeighInMotion = 3,
};

enum class THistogramKind : std::int32_t
{
    Simple = 1,        // a frequency per axle-load class
    WeighInMotion = 2, // single, tandem and tridem axle counts per class
};

class TTraficCls
{
public:
    // Sets to 0 the type, histogram kind, trucks per day, working days, growth rate, service life,
    // cumulative trucks, parameters Id, manual flag and the three corrected numbers; clears the corrected
    // daily truck parameters and drops every class. The name, the trucks counted and the mean axles per
    // truck keep their values.
    void Clear();

    std::int32_t HistogramClassCount() const { return static_cast<std::int32_t>(Classes.size()); }
    // The class at a position from 1; any other position throws std::out_of_range.
    THistoTrafic& GetClass(std::int32_t position);
    const THistoTrafic& GetClass(std::int32_t position) const;

    // TruckTotal := C x D x ((1 + r/100)^n - 1) / (r/100), or C x D x n when r is 0, with C the corrected
    // daily trucks (CTDNValue), D the working days, r the growth rate in % and n the service life. A rate
    // of -100 % or less, or a result that is not finite, throws std::domain_error and stores nothing.
    void ComputeCumulativeTrucks();
    // True when there is at least one class and the frequencies sum to more than 99 and less than 101.
    // Otherwise drops the classes, sets the values that Clear sets to 0 (the corrected daily truck
    // parameters stay) and gives false.
    bool CheckHistogram();

    // One entry per class in class order; emptied first.
    void GetHistogram(TTraficHisto& loads, TTraficHisto& frequencies) const;
    void GetWIMHistogram(TTraficHisto& loads, TTraficWIM& single, TTraficWIM& tandem,
                         TTraficWIM& tridem) const;
    // Per class its load and each count x 100 / AxleGroupCount(); all shares 0 when there is no group.
    void GetWIMPercentages(TTraficHisto& loads, TTraficFreqWIM& single, TTraficFreqWIM& tandem,
                           TTraficFreqWIM& tridem) const;

    double SingleAxleCount() const;
    double TandemAxleCount() const;
    double TridemAxleCount() const;
    double AxleCount() const;      // single + 2 x tandem + 3 x tridem
    double AxleGroupCount() const; // single + tandem + tridem
    // AxleCount() / TrucksCount, or 0 when no truck was counted; stored as AxlesTruckAverage unless
    // returnOnly.
    double ComputeMeanAxlesPerTruck(bool returnOnly);

    // The section "traffic_table", nesting the corrected daily truck parameters after the classes when the
    // number was computed (not manual), from a traffic model's parameters or from inputs typed in the
    // traffic input. False when a value cannot be written or lies outside what
    // a reader accepts (type 0..3, histogram kind 1..2 for a traffic with a type, OutsideLimits()).
    bool WriteToCaseFile(TCaseFileWriter& writer) const;
    // Finds the section and reads it by position; a file without the section, or with the empty record,
    // gives a cleared traffic and true. The parameters of a typed number are read from the files whose
    // version carries them, where they follow the classes (a file last saved by an older program has none).
    // False when a value is missing or does not convert, is outside the bounds above (LimitFault() then
    // names a value outside its limits), or a line is not where it is written. A Null name reads as the
    // empty name; an open record whose class table holds the empty class record has no class.
    bool ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion = kCaseFileVersion);
    // The first value, in file order, outside the limits the traffic windows hold it to (TrafficBounds):
    // the counts, growth and life, the corrected numbers, each class's load and frequency or axle counts,
    // and the bus counts of a computed corrected number. What a stored traffic holds for a value never
    // entered is not outside them: no mean number of axles (0) of trucks never counted, -1 for a corrected
    // number never computed for a kind of structure.
    std::optional<TCaseValueFault> OutsideLimits() const;
    // The value that made the last read refuse the section; none when it did not refuse one.
    const std::optional<TCaseValueFault>& LimitFault() const { return m_limitFault; }
    // True when the file holds an open traffic record.
    static bool CaseFileHasTraffic(TCaseFileReader& reader);

    std::int32_t Id = 0;          // not kept in the case file
    std::string Name;             // the traffic model the traffic was built from
    std::int32_t TrafficType = 0; // TTrafficType
    std::int32_t HistoType = 0;   // THistogramKind, 0 when no traffic was entered
    std::int32_t TrucksCount = 0; // trucks observed during a weigh-in-motion count; 0 when not counted
    std::int32_t TrucksByDay = 0;
    std::int32_t WorkDays = 0;       // per year
    double IncreaseRate = 0.0;       // annual growth, %
    std::int32_t LifeExpectancy = 0; // service life, years
    double TruckTotal = 0.0;         // trucks over the service life
    double AxlesTruckAverage = 0.0;
    std::int32_t CTDNParamsId = 0; // row of the corrected daily truck parameters; 0 when typed by hand
    bool IsCTDNManual = false;
    std::int32_t CTDNValue = 0;        // corrected daily trucks used for the cumulative trucks
    std::int32_t CTDNCsrCsValue = 0;   // for flexible and semi-rigid structures
    std::int32_t CTDNCrValue = 0;      // for rigid structures
    std::vector<THistoTrafic> Classes; // in input order
    TTrafficCTDNParamsCls CTDNParams;

private:
    void ResetValues();
    bool ParametersInFile() const { return !IsCTDNManual; }
    bool ReadParameters(TCaseFileReader& reader, std::string_view fileVersion);
    void WriteClasses(TCaseFileWriter& writer) const;
    void ReadClasses(TCaseFileReader& reader);

    std::optional<TCaseValueFault> m_limitFault;
};

// The mark the traffic input puts after the name of the model an accepted traffic was edited from, in each
// language of the program: a case keeps the mark of the language it was edited in.
inline constexpr std::string_view kEditedTrafficMarks[] = {" (modifié)", " (modified)"};

// A traffic's name as the model it was built from and whether it was edited from that model, so that the
// mark can be shown in the language of the moment.
struct TTrafficName
{
    std::string Model;
    bool Edited = false;
};
TTrafficName SplitTrafficName(std::string_view name);
