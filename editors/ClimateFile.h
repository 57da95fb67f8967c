#pragma once
// Climate files (".dimc"): localities with their frost index and monthly values, exchanged between
// design databases. The file is written one element per line, like a case file, in Windows-1252: line 4
// holds the file version, line 7 the file type "Climate", line 8 opens the climate table, and each
// record's first line after "<climate_record>" holds its name. Every value is written in the shortest
// form that reads back to the same number, so that an exported locality comes back unchanged.
//
// A file is read once, line by line over its bytes, in memory proportional to the file. Its values are
// held to the limits the climate record editor holds a typed value to, so that an import never brings in
// what the editor would refuse; the writer refuses what the reader refuses.
#include "casemodel/CaseValueLimits.h"
#include "editors/RegionalClimate.h"
#include "foundation/NumberRules.h"
#include "platform/StratovaError.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The values of a locality (TClimateField) and the kind and decimals each is held to (ClimateValueRule)
// are those of casemodel/CaseValueLimits.h, which the climate of a case file is held to as well.

// The result codes of ReadClimateFile.
enum class TClimateFileCode : int
{
    Done = 0,
    Unreadable = -1,  // the file cannot be read
    WrongHead = -2,   // line 4 lacks "<version_file>" or line 8 "<climate_table>" (an empty file too)
    NotClimate = -3,  // line 7 lacks "Climate"
    RecordFault = -4, // a record does not read: the fault names it
    Nameless = -5,    // a record has no name: the fault gives its position
    OutOfLimits = -6, // a value lies outside what the record editor accepts: the fault names it
};

// Which record, and where in it, a file or a list of localities is refused.
struct TClimateFault
{
    std::size_t Record = 0; // from 1
    std::string Name;       // the record's name, once read
    TClimateField Field = TClimateField::Record;
    int Month = 0;               // 1 to 12 for a monthly value
    std::size_t Line = 0;        // the file's line, from 1; 0 for a locality that was not read from a file
    std::optional<double> Value; // OutOfLimits: the value refused
};

struct TClimateFileReading
{
    TClimateFileCode Code = TClimateFileCode::Done;
    std::vector<TCityClimate> Records; // in file order, their VilleIds 0; none unless the file reads whole
    TClimateFault Fault;
};

// Checks the head, then reads every record and checks its values; the first fault refuses the file.
TClimateFileReading ReadClimateFile(const std::filesystem::path& file);

// The refusal of a locality that a climate file cannot hold (no name, a NUL in its name, a value outside
// its limits); what() is a technical text, the fault says which locality and value.
class TClimateRefusal : public platform::StratovaError
{
public:
    TClimateRefusal(const std::string& text, TClimateFault fault)
        : StratovaError(text)
        , m_fault(std::move(fault))
    {
    }
    const TClimateFault& Fault() const { return m_fault; }

private:
    TClimateFault m_fault;
};

// Writes the localities as a climate file, replacing it only once every byte is written. Throws
// TClimateRefusal, writing nothing, for a locality the reader would refuse, and platform::StratovaError
// when the file cannot be written or would not read back as the same localities.
void WriteClimateFile(const std::filesystem::path& file, const std::vector<TCityClimate>& localities);

// The words that name a locality's values in the user's language, handed by the climate browser.
struct TClimateFieldWords
{
    std::array<std::string, 12> Months;
    std::string TemperatureOf; // "La température de %s " ("%s": the month)
    std::string RadiationOf;   // "Le rayonnement de %s "
    std::string FrostIndex;
    std::string Temperatures; // the table's title
    std::string Radiations;
    std::string Name;      // the name of the locality
    std::string RecordEnd; // the end of the record
    TNumberWords Numbers;
};

// The value the fault names, in words ("La température de Mars").
std::string ClimateFieldText(const TClimateFault& fault, const TClimateFieldWords& words);
// Why a value outside its limits is refused, worded as the record editor words it ("La température de
// Janvier est supérieure au maximum de 56,7 !").
std::string ClimateLimitText(const TClimateFault& fault, const TClimateFieldWords& words, char separator);

// What the user answers for an imported locality whose name a stored locality has.
enum class TReplaceAnswer : int
{
    Replace = 0,
    Keep = 1, // the stored locality stays; the imported one is not taken
    Stop = 2, // nothing is imported
};

struct TClimateImport
{
    int Code = 0; // 0 done, 1 stopped by the user, -2 the database refused: nothing is imported then
    int Added = 0;
    int Replaced = 0;
    // The localities of the same name that the record rule protects (locked, or delivered and the user
    // no administrator): they stay as they are.
    std::vector<std::string> Protected;
};

// Imports the records as one change of the database: a record whose name no locality has becomes a new
// locality (next free VilleId, state 0); one whose name a locality has (exactly) is offered to
// askReplace, and replaces that locality's values under its VilleId when the answer is Replace.
TClimateImport ImportLocalities(TDimensionDB& db, const std::vector<TCityClimate>& records,
                                bool administrator,
                                const std::function<TReplaceAnswer(const std::string& name)>& askReplace);
