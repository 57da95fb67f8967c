#pragma once
// The traffic of a design case as the traffic input window accepts it or stores it as a model. The new
// traffic is built apart from the case and takes the case's place only once it is complete, so that an
// entry refused half-way leaves the case's traffic as it was.
#include "casemodel/StructureCls.h"
#include "casemodel/untTrafic.h"
#include "editors/TrafficModels.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/untDimDB.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the window has read from its fields and grid when the entry is accepted or stored.
struct TTrafficInputValues
{
    TTrafficType Mode = TTrafficType::DetailedHistogram;
    THistogramKind Kind = THistogramKind::Simple;
    TStructureKind StructureType = TStructureKind::None;
    // The chosen model; once the entry was edited, the name of the model it was edited from followed by the
    // edited mark (empty when it came from none).
    std::string ModelName;
    std::int32_t TrucksByDay = 0;
    std::int32_t Corrected = 0; // the corrected daily trucks of the case's structure type
    bool Manual = false;        // the corrected number was typed by hand
    std::int32_t WorkDays = 0;
    double IncreaseRate = 0.0;
    std::int32_t LifeExpectancy = 0;
    bool TrucksObservedKnown = false; // weigh-in-motion: the trucks observed are known
    std::int32_t TrucksObserved = 0;
    double MeanAxles = 0.0;
    std::vector<THistoTrafic> Classes;
};

// The entries of the traffic input window's table that these rules show.
struct TTraficTexts
{
    enum Entry : std::size_t
    {
        kFrequencySum = 48,
        kParamsUnreadable = 65,
        kParamsMissing = 66,
        kParamsNotUnique = 67,
        kLaneNumberUnreadable = 100, // then missing, not unique
        kDesignSpeedUnreadable = 103,
        kLaneWidthUnreadable = 106,
    };
};

// The trucks observed the traffic keeps: the count typed for a weigh-in-motion histogram whose count is
// known, a negative count counting as none; 0 otherwise.
std::int32_t KeptTrucksObserved(const TTrafficInputValues& values);

// Builds the case's new traffic into `traffic` (cleared first): the values, the corrected daily truck
// parameters with copies of their three factor rows, the classes, the check of the frequencies and the
// cumulative trucks. 0 when complete, with the traffic's type set to the mode; otherwise the entry of the
// window's text that says why, the traffic unfinished. A cumulative number that cannot be computed throws
// with its text.
std::size_t BuildCaseTraffic(const TTrafficInputValues& values,
                             const TCorrectedTrucksDailyNumberCls& calculator, TDimensionDB& db,
                             TTraficCls& traffic);

// The model the entry is stored as: a new unlocked row in state 0 with the name, the values, both
// corrected numbers of the calculator (the one of the case's structure type taken from the field), its
// parameters unless the number was typed by hand, and the classes.
TTrafficModel ModelOfEntry(const TTrafficInputValues& values, const std::string& name,
                           const TCorrectedTrucksDailyNumberCls& calculator);
