#include "editors/ClimateFile.h"

#include "editors/ClimateRecords.h"
#include "editors/RecordState.h"
#include "foundation/CaseFileIO.h"
#include "foundation/RecordTable.h"
#include "foundation/TextTools.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

namespace
{

constexpr std::string_view kVersion = "1.4.4.0";
// The head: the XML declaration to the line that opens the climate table.
constexpr std::size_t kHeadLines = 8;
constexpr std::string_view kTable = "climate_table";
constexpr std::string_view kRecord = "climate_record";
constexpr std::string_view kTemperatures = "monthly_temperature";
constexpr std::string_view kRadiations = "monthly_radiance";
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

bool Contains(const std::vector<std::string>& lines, std::size_t number, std::string_view text)
{
    // Lines are counted from 1; a line past the end reads as empty.
    return number <= lines.size() && lines[number - 1].find(text) != std::string::npos;
}

int CheckHead(const std::vector<std::string>& lines)
{
    if (!Contains(lines, 4, "<version_file>"))
        return -2;
    if (!Contains(lines, 7, "Climate"))
        return -3;
    if (!Contains(lines, 8, "<climate_table>"))
        return -2;
    return 0;
}

// The file's lines; throws platform::StratovaError when it cannot be read.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    return TCaseFileReader::FromFile(file).Lines();
}

std::string Shortest(double value)
{
    if (!std::isfinite(value))
        throw TCaseFileError("A value that is not a number cannot be written.");
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void WriteMonths(TCaseFileWriter& writer, std::string_view table, const THistoMensuel& months)
{
    const std::string record = std::string(table) + "_record";
    writer.Open(6, std::string(table) + "_table");
    for (std::size_t month = 0; month < months.Mois.size(); ++month)
    {
        writer.Open(8, record);
        writer.Text(10, "name", kMonthNames[month]);
        writer.Text(10, "value", Shortest(months.Mois[month]));
        writer.Close(8, record);
    }
    writer.Close(6, std::string(table) + "_table");
}

void ReadMonths(TCaseFileReader& reader, std::string_view table, THistoMensuel& months)
{
    const std::string record = std::string(table) + "_record";
    reader.Expect("<" + std::string(table) + "_table>");
    for (double& value : months.Mois)
    {
        reader.Expect("<" + record + ">");
        reader.Value("name");
        value = reader.Real("value");
        reader.Expect("</" + record + ">");
    }
    reader.Expect("</" + std::string(table) + "_table>");
}

// A record's name as its name line holds it; none when the line holds no name element, or one that is
// empty or blank, which no file written by the program holds.
std::optional<std::string> RecordName(std::string_view line)
{
    TTagValue value;
    if (TWebToolsCls().GetTagValue(line, "name", value) == 0 || !value.IsText())
        return std::nullopt;
    std::string name = UnescapeCaseFileText(value.Text());
    if (TrimControl(name).empty())
        return std::nullopt;
    return name;
}

// The line after the current one, or an empty line at the end of the file.
std::string_view NextLineOf(const TCaseFileReader& reader)
{
    return reader.Position() < reader.Lines().size() ? std::string_view(reader.Lines()[reader.Position()])
                                                     : std::string_view();
}

TCityClimate ReadRecord(TCaseFileReader& reader, std::string name)
{
    TCityClimate record;
    reader.Value("name");
    record.Ville.Nom = std::move(name);
    record.Ville.IndiceGel = reader.Real("frost_index");
    ReadMonths(reader, kTemperatures, record.Temperatures);
    ReadMonths(reader, kRadiations, record.Radiations);
    reader.Expect("</" + std::string(kRecord) + ">");
    return record;
}

void SetNameless(std::size_t* namelessRecord, std::size_t position)
{
    if (namelessRecord != nullptr)
        *namelessRecord = position;
}

// The records of a climate file's bytes, with the codes of ReadClimateFile.
int ReadClimateBytes(std::string_view bytes, std::vector<TCityClimate>& records, std::size_t* namelessRecord)
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    if (const int head = CheckHead(reader.Lines()); head != 0)
        return head;
    std::vector<TCityClimate> read;
    try
    {
        // The records follow the head's eight lines, where the walk looks for them too: both find the
        // same records, so the names offered are those of the records imported.
        reader.Rewind();
        std::string line;
        for (std::size_t head = 0; head < kHeadLines; ++head)
            reader.NextLine(line);
        while (reader.NextLine(line))
            if (line.find("<climate_record>") != std::string::npos)
            {
                std::optional<std::string> name = RecordName(NextLineOf(reader));
                if (!name)
                {
                    SetNameless(namelessRecord, read.size() + 1);
                    return kNamelessRecordCode;
                }
                read.push_back(ReadRecord(reader, std::move(*name)));
            }
    }
    catch (const std::exception&)
    {
        return -4;
    }
    records = std::move(read);
    return 0;
}

bool SameMonths(const THistoMensuel& a, const THistoMensuel& b)
{
    return a.Mois == b.Mois;
}

// What a climate file keeps of a locality: its name, its frost index and its months.
bool SameAsWritten(const TCityClimate& a, const TCityClimate& b)
{
    return a.Ville.Nom == b.Ville.Nom && a.Ville.IndiceGel == b.Ville.IndiceGel &&
           SameMonths(a.Temperatures, b.Temperatures) && SameMonths(a.Radiations, b.Radiations);
}

TClimateImport Failed(int code)
{
    TClimateImport outcome;
    outcome.Code = code;
    return outcome;
}

// A stored locality as the import finds it by name.
struct TStored
{
    TVille Ville;
    bool Imported = false; // taken from this file already
};

} // namespace

int ReadClimateFileRecords(const std::filesystem::path& file, std::vector<std::string>& names,
                           std::size_t* namelessRecord)
{
    std::vector<std::string> lines;
    try
    {
        lines = Lines(file);
    }
    catch (const std::exception&)
    {
        return -1;
    }
    if (const int head = CheckHead(lines); head != 0)
        return head;
    std::vector<std::string> walked;
    for (std::size_t i = kHeadLines; i < lines.size(); ++i)
        if (lines[i].find("<climate_record>") != std::string::npos)
        {
            std::optional<std::string> name =
                RecordName(i + 1 < lines.size() ? std::string_view(lines[i + 1]) : std::string_view());
            if (!name)
            {
                SetNameless(namelessRecord, walked.size() + 1);
                return kNamelessRecordCode;
            }
            walked.push_back(std::move(*name));
            ++i;
        }
    names = std::move(walked);
    return 0;
}

int ReadClimateFile(const std::filesystem::path& file, std::vector<TCityClimate>& records,
                    std::size_t* namelessRecord)
{
    std::string bytes;
    try
    {
        bytes = platform::ReadFileBytes(file);
    }
    catch (const std::exception&)
    {
        return -1;
    }
    return ReadClimateBytes(bytes, records, namelessRecord);
}

void WriteClimateFile(const std::filesystem::path& file, const std::vector<TCityClimate>& localities)
{
    // The separator only matters to numbers the writer formats itself; these are all written here.
    TCaseFileWriter writer('.');
    writer.Line(0, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    writer.Open(0, "dataroot");
    writer.Text(2, "software", "Stratova");
    writer.Text(2, "version_file", kVersion);
    writer.Text(2, "version_soft", kVersion);
    writer.EmptyElement(2, "owner");
    writer.Text(2, "file_type", "Climate");
    writer.Open(2, kTable);
    for (std::size_t i = 0; i < localities.size(); ++i)
    {
        const TCityClimate& locality = localities[i];
        if (TrimControl(locality.Ville.Nom).empty())
            throw platform::StratovaError("Locality " + std::to_string(i + 1) +
                                          " has no name: a climate file cannot hold it.");
        writer.Open(4, kRecord);
        writer.Text(6, "name", locality.Ville.Nom);
        writer.Text(6, "frost_index", Shortest(locality.Ville.IndiceGel));
        WriteMonths(writer, kTemperatures, locality.Temperatures);
        WriteMonths(writer, kRadiations, locality.Radiations);
        writer.Close(4, kRecord);
    }
    writer.Close(2, kTable);
    writer.Close(0, "dataroot");
    // What the reader would make of the file, before anything is written.
    std::vector<TCityClimate> readBack;
    if (ReadClimateBytes(writer.Bytes(), readBack, nullptr) != 0 ||
        !std::equal(readBack.begin(), readBack.end(), localities.begin(), localities.end(), SameAsWritten))
        throw platform::StratovaError("The climate file \"" + file.string() +
                                      "\" would not read back as the localities written into it.");
    writer.SaveTo(file);
}

TClimateImport ImportLocalities(TDimensionDB& db, const std::vector<TCityClimate>& records,
                                bool administrator,
                                const std::function<TReplaceAnswer(const std::string& name)>& askReplace)
{
    TClimateImport outcome;
    TDimensionDB::TTransaction transaction(db);
    std::vector<TVille> villes;
    if (!transaction.IsOpen() || db.LoadVilles(0, TDBRequestKind::rkAll, villes) != 0)
        return Failed(-2);
    std::vector<TStored> stored;
    for (const TVille& ville : villes)
        stored.push_back({ville, false});
    for (const TCityClimate& record : records)
    {
        TCityClimate written = record;
        const auto same = std::find_if(stored.rbegin(), stored.rend(),
                                       [&](const TStored& s) { return s.Ville.Nom == record.Ville.Nom; });
        const bool isNew = same == stored.rend();
        if (isNew)
        {
            if (db.NextFreeId("Villes", written.Ville.VilleId) != 0)
                return Failed(-2);
            written.Ville.Etat = 0;
        }
        else
        {
            if (!RecordRights(same->Ville.Locked, same->Ville.Etat, administrator).Change)
            {
                outcome.Protected.push_back(record.Ville.Nom);
                continue;
            }
            const TReplaceAnswer answer = askReplace(record.Ville.Nom);
            if (answer == TReplaceAnswer::Stop)
                return Failed(1);
            if (answer == TReplaceAnswer::Keep)
                continue;
            written.Ville.VilleId = same->Ville.VilleId;
            written.Ville.Etat = RecordStateToWrite(same->Imported, same->Ville.Etat, false);
        }
        written.Ville.Locked = false;
        written.Temperatures.VilleId = written.Ville.VilleId;
        written.Radiations.VilleId = written.Ville.VilleId;
        if (WriteLocality(db, written) != 0)
            return Failed(-2);
        if (isNew)
        {
            stored.push_back({written.Ville, true});
            ++outcome.Added;
        }
        else
        {
            same->Ville = written.Ville;
            ++outcome.Replaced;
        }
    }
    if (transaction.Commit() != 0)
        return Failed(-2);
    return outcome;
}
