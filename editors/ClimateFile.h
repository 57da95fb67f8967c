#pragma once
// Climate files (".dimc"): localities with their frost index and monthly values, exchanged between
// design databases. The file is written one element per line, like a case file, in Windows-1252: line 4
// holds the file version, line 7 the file type "Climate", line 8 opens the climate table, and each
// record's first line after "<climate_record>" holds its name. Every value is written in the shortest
// form that reads back to the same number, so that an exported locality comes back unchanged.
#include "editors/RegionalClimate.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The result of the readers below when a record has no name.
inline constexpr int kNamelessRecordCode = -5;

// The head check and the walk over the records: 0 done, with each record's name in file order; -1 the
// file cannot be read; -2 line 4 lacks "<version_file>" or line 8 "<climate_table>" (lines past the end
// read as empty, so an empty file gives -2); -3 line 7 lacks "Climate"; -5 a record has no name (its name
// line is missing, empty, blank or not a name): *namelessRecord, when asked for, is then its position in
// the file, 1 for the first record.
int ReadClimateFileRecords(const std::filesystem::path& file, std::vector<std::string>& names,
                           std::size_t* namelessRecord = nullptr);

// The records themselves (their VilleIds 0): the codes above, and -4 when a record does not read (no
// record comes back then). The names are those the walk gives.
int ReadClimateFile(const std::filesystem::path& file, std::vector<TCityClimate>& records,
                    std::size_t* namelessRecord = nullptr);

// Writes the localities as a climate file, replacing it only once every byte is written; throws
// platform::StratovaError when it cannot be written, and writes nothing when a locality has no name or
// when the file would not read back as the same localities: every file written here reads.
void WriteClimateFile(const std::filesystem::path& file, const std::vector<TCityClimate>& localities);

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
