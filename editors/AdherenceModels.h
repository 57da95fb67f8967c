#pragma once
// The adherence models of the design database as their editor and the structure forms handle them: a
// model row, one TypeAdherence row per interface kind (1 to 10) and four coefficient rows per kind (age
// classes 1 to 4, codes 10 to 40), read, written and deleted together.
#include "foundation/NumberRules.h"
#include "foundation/untDimDB.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

constexpr int kAdherenceKinds = 10;
constexpr int kAdherenceClasses = 4;

// The coefficients of a model by interface kind (index kind - 1) and age class (index class - 1); a kind
// the model has no row for is empty.
using TAdherenceGrid = std::array<std::array<std::optional<double>, kAdherenceClasses>, kAdherenceKinds>;

// Every model's name and Id in reading order. 0, or -1 when the table cannot be read (both lists empty).
int ListAdherenceModels(TDimensionDB& db, std::vector<std::string>& names, std::vector<std::int32_t>& ids);

// The model's coefficients, each placed by its row's kind number (never by reading order), every other
// cell empty. Serves the selection on the design database and the Default button on the default-values
// one. 0, or -1 when the kinds cannot be read (the grid is then empty); a kind whose coefficients cannot
// be read stays empty.
int ReadAdherenceGrid(TDimensionDB& db, std::int32_t modelId, TAdherenceGrid& grid);

// Writes the model row (appended when isNew, else rewritten) and the ten kinds with their coefficients,
// rounded to two decimals as the table keeps them, as one change of the database. A stored model keeps
// the Ids of its kinds' rows and gets rows for the kinds it lacked; an empty cell is written as 0.
// 0 done; otherwise nothing was written.
int WriteAdherenceModel(TDimensionDB& db, const TModelADH& model, bool isNew, const TAdherenceGrid& grid);

// What a delete failed on; nothing was deleted.
enum class TAdherenceDeleteFailure : int
{
    None = 0,
    Coefficients = -2, // the coefficients of a kind
    Kinds = -3,        // the kinds could not be read, or one could not be deleted
    Model = -4,        // the model row
};

// Removes the model with its kinds and their coefficients as one change; when its kinds cannot be read
// nothing is deleted.
TAdherenceDeleteFailure DeleteAdherenceModel(TDimensionDB& db, std::int32_t modelId);

// Whether a model other than modelId has exactly that name (case-sensitive).
bool AdherenceNameUsedByAnother(TDimensionDB& db, const std::string& name, std::int32_t modelId);

// The coefficient cells as typed, by interface kind and age class like the grid.
using TAdherenceCellTexts = std::array<std::array<std::string, kAdherenceClasses>, kAdherenceKinds>;

// The cells read for a save. Every cell must hold a coefficient from 0 (full slip) to 1 (full bond): an
// empty cell (blanks only) makes the entry missing, a text that is not a number or a number outside that
// range is refused naming its cell; Kind and Class (from 1) give the first such cell, which the window
// shows the user.
struct TAdherenceCellsRead
{
    enum class TVerdict : int
    {
        Taken = 0,
        Missing = 1,
        Refused = 2,
    };
    TVerdict Verdict = TVerdict::Taken;
    TAdherenceGrid Grid{};
    int Kind = 0;
    int Class = 0;
    std::string Refusal; // Refused: the refusal worded with the cell's name
};

// Reads every cell with either decimal separator; cellName(kind, class) names a cell in refusals.
TAdherenceCellsRead ReadAdherenceCells(const TAdherenceCellTexts& texts, const TNumberWords& words,
                                       char separator, const std::function<std::string(int, int)>& cellName);

// A coefficient as the grid shows it: the shortest decimal text with the separator.
std::string AdherenceCellText(double coefficient, char separator);
