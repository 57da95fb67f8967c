#pragma once
// The traffic models of the design database with what belongs to each: its row of Trafics, its axle-load
// classes and, unless its corrected numbers were typed by hand, its row of
// CorrectedTrucksDailyNumberParams. Reading, appending, rewriting and deleting a model always handle the
// three together; every write runs as one change of the database, so that a failure leaves no half model.
#include "casemodel/untTrafic.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TTrafficModel
{
    TTrafic Row;
    std::vector<THistoTrafic> Classes;
    // The parameter row the model's row names; none when it names none (Id 0 or below).
    std::optional<TCTDNParamsCls> Params;
};

// Reading a parameter row by Id, the way the traffic windows report it.
enum class TParamsReadCode : int
{
    Done = 0,
    Unreadable = 1,
    Missing = 2,
    NotUnique = 3,
};
template <class Params>
TParamsReadCode ReadParamsRow(TDimensionDB& db, std::int32_t id, Params& params);

enum class TTrafficModelCode : int
{
    Done = 0,
    RowUnreadable = 1, // the row cannot be read or does not exist
    ParamsUnreadable = 2,
    ParamsMissing = 3,
    ParamsNotUnique = 4,
    ClassesUnreadable = 5,
};

// Reads the model's row, its parameter row (from the same database) and its classes, stopping at the first
// failure with what was read so far.
TTrafficModelCode LoadTrafficModel(TDimensionDB& db, std::int32_t id, TTrafficModel& model);

// A parameter row that cannot be used, as the traffic windows word it: the offset of its text from their
// first text about it (0 unreadable, 1 missing, 2 not unique); none for a row read, or for a model that
// failed on another part.
std::optional<std::size_t> ParamsRowRefusal(TParamsReadCode code);
std::optional<std::size_t> ParamsRowRefusal(TTrafficModelCode code);

// The corrected-number calculator of a traffic shown in a traffic window: cleared, then the trucks per day,
// the Id of the parameter row, the two corrected numbers and whether they were typed by hand, of a model's
// row (its parameters are those of its parameter row, once that is read) or of the case's traffic (with the
// parameters the traffic keeps).
void SetCalculatorFrom(const TTrafic& row, TCorrectedTrucksDailyNumberCls& calculator);
void SetCalculatorFrom(const TTraficCls& traffic, TCorrectedTrucksDailyNumberCls& calculator);

// The write that failed when a model could not be written; the database is then as it was.
enum class TTrafficWriteStep : int
{
    None = 0,
    ModelId = 1,  // no free Id for the model
    ParamsId = 2, // no free Id for its parameter row
    Params = 3,   // the parameter row
    Row = 4,      // the model's row
    Classes = 5,  // its classes
    Delete = 6,   // removing the rows it replaces
};

// Appends the model under the next free Id of Trafics, its parameter row (when it has one) under the next
// free Id of its table, and its classes. On success the model, its row and its classes carry the Ids
// given; on failure nothing is written and the model is unchanged.
TTrafficWriteStep AppendTrafficModel(TDimensionDB& db, TTrafficModel& model);

// Writes the changed model over the stored one under the same Id: its classes and its parameter row are
// replaced (the parameter row keeps its Id when it had one), so that a delivered model stays the one the
// default values name. storedParamsId: the parameter row the stored model names.
TTrafficWriteStep ReplaceTrafficModel(TDimensionDB& db, TTrafficModel& model, std::int32_t storedParamsId);

// Removes the model's classes, its parameter row and its row together; 0 done.
int DeleteTrafficModel(TDimensionDB& db, const TTrafic& row);
