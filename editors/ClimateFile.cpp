#include "editors/ClimateFile.h"

#include "editors/ClimateRecords.h"
#include "editors/RecordState.h"
#include "foundation/CaseFileIO.h"
#include "foundation/RecordTable.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>

namespace
{

constexpr std::string_view kVersion = "1.4.4.0";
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

TCityClimate ReadRecord(TCaseFileReader& reader)
{
    TCityClimate record;
    record.Ville.Nom = reader.Text("name");
    record.Ville.IndiceGel = reader.Real("frost_index");
    ReadMonths(reader, kTemperatures, record.Temperatures);
    ReadMonths(reader, kRadiations, record.Radiations);
    reader.Expect("</" + std::string(kRecord) + ">");
    return record;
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

int ReadClimateFileRecords(const std::filesystem::path& file, std::vector<std::string>& names)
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
    names.clear();
    TWebToolsCls tags;
    for (std::size_t i = 8; i < lines.size(); ++i)
        if (lines[i].find("<climate_record>") != std::string::npos)
        {
            TTagValue name;
            tags.GetTagValue(i + 1 < lines.size() ? std::string_view(lines[i + 1]) : std::string_view(),
                             "name", name);
            names.push_back(name.Text());
            ++i;
        }
    return 0;
}

int ReadClimateFile(const std::filesystem::path& file, std::vector<TCityClimate>& records)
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
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    if (const int head = CheckHead(reader.Lines()); head != 0)
        return head;
    std::vector<TCityClimate> read;
    try
    {
        reader.Rewind();
        reader.ScanFor(kTable);
        std::string line;
        while (reader.NextLine(line))
            if (line.find("<climate_record>") != std::string::npos)
                read.push_back(ReadRecord(reader));
    }
    catch (const std::exception&)
    {
        return -4;
    }
    records = std::move(read);
    return 0;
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
    for (const TCityClimate& locality : localities)
    {
        writer.Open(4, kRecord);
        writer.Text(6, "name", locality.Ville.Nom);
        writer.Text(6, "frost_index", Shortest(locality.Ville.IndiceGel));
        WriteMonths(writer, kTemperatures, locality.Temperatures);
        WriteMonths(writer, kRadiations, locality.Radiations);
        writer.Close(4, kRecord);
    }
    writer.Close(2, kTable);
    writer.Close(0, "dataroot");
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
