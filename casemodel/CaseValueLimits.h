#pragma once
// The limits that a case's traffic and climate values are held to wherever they come from: the traffic
// windows and the climate editors refuse a typed value outside them, and the case file's reader and writer
// refuse a case that holds one, so that a value a window would refuse never reaches a design through a file.
#include "foundation/NumberRules.h"
#include "foundation/PhysicalRanges.h"

#include <string>

// The traffic values that a window takes or a case file holds.
enum class TTrafficValue : int
{
    AxleLoad,        // kN
    Frequency,       // the share of a simple histogram's axles in a class, %
    AxleCount,       // the single, tandem or tridem axles of a weigh-in-motion class
    TrucksByDay,     // trucks per day, also the corrected number's input
    CorrectedNumber, // corrected daily trucks
    WorkDays,        // per year
    IncreaseRate,    // annual growth, %
    LifeExpectancy,  // service life, years
    TrucksObserved,  // trucks counted during a weigh-in-motion count
    MeanAxles,       // axles per truck, as the default of the numbered parameters holds it too
    TruckTotal,      // trucks over the service life
    BusCount,        // standard or articulated buses per day, inputs of the corrected number
};

TNumberBounds TrafficBounds(TTrafficValue value);

// The values of a locality's climate, as the climate record editor and climate files name them.
enum class TClimateField : int
{
    Record = 0, // the record's own lines (its end)
    Name = 1,
    FrostIndex = 2,
    Temperature = 3, // a month's, or the table's own lines (month 0)
    Radiation = 4,
};

// The kind and the decimals shown of each climate value: the record editor's fields take them, climate
// files and the climate of a case file are held to them.
struct TClimateValueRule
{
    TPhysicalKind Kind;
    int Digits;
};
TClimateValueRule ClimateValueRule(TClimateField field);

// The depth of the water table that the regional map takes, mm.
TNumberBounds GroundWaterDepthBounds();

// Whether the value is a finite number within the bounds.
bool IsWithin(double value, const TNumberBounds& bounds);

// A value of a case outside its limits: where it stands in the case file and what it is.
struct TCaseValueFault
{
    enum class TPlace : int
    {
        Traffic,           // the traffic record itself
        TrafficClass,      // a class of its histogram (Index)
        TrafficCorrection, // the inputs of its corrected daily truck number
        Climate,           // the climate record itself
        ClimateMonth,      // a month's temperature or radiation (Index)
    };
    TPlace Place = TPlace::Traffic;
    std::string Element; // as the case file names it ("axle_weight")
    int Index = 0;       // the class or the month, from 1
    double Value = 0.0;
    TNumberBounds Bounds;
};
