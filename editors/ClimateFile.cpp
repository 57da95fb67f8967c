#include "editors/ClimateFile.h"

#include "editors/ClimateRecords.h"
#include "editors/MessageFormat.h"
#include "editors/RecordState.h"
#include "foundation/CaseFileIO.h"
#include "foundation/NumberFormat.h"
#include "foundation/RecordTable.h"
#include "foundation/TextTools.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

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

// ---- reading -------------------------------------------------------------------------------------------

// The lines of a file's bytes, taken one at a time without their ends (CR LF or LF); past the end, empty
// lines. Nothing is copied: a line is a view into the bytes.
class TLines
{
public:
    explicit TLines(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    // The next line; false (and an empty line) past the end.
    bool Next(std::string_view& line)
    {
        ++m_number;
        if (m_at >= m_bytes.size())
        {
            line = {};
            return false;
        }
        std::size_t end = m_bytes.find('\n', m_at);
        const std::size_t next = end == std::string_view::npos ? m_bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = m_bytes.size();
        if (end > m_at && m_bytes[end - 1] == '\r')
            --end;
        line = m_bytes.substr(m_at, end - m_at);
        m_at = next;
        return true;
    }
    // The number of the line last taken, from 1.
    std::size_t Number() const { return m_number; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    std::size_t m_number = 0;
};

bool Contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

TClimateFileCode CheckHead(TLines& lines)
{
    std::array<std::string_view, kHeadLines> head;
    for (std::string_view& line : head)
        lines.Next(line);
    if (!Contains(head[3], "<version_file>"))
        return TClimateFileCode::WrongHead;
    if (!Contains(head[6], "Climate"))
        return TClimateFileCode::NotClimate;
    if (!Contains(head[7], "<climate_table>"))
        return TClimateFileCode::WrongHead;
    return TClimateFileCode::Done;
}

// Whether the value lies within what the record editor accepts for the field (a finite number, as every
// number rule requires).
bool WithinLimits(double value, TClimateField field)
{
    return IsWithin(value, PhysicalBounds(ClimateValueRule(field).Kind));
}

// A locality's name: a text with something besides blanks and controls.
bool HasName(std::string_view name)
{
    return !TrimControl(name).empty();
}

// A NUL would cut the name wherever it goes as a C string: it is refused, never cut.
bool HoldsNul(std::string_view name)
{
    return name.find('\0') != std::string_view::npos;
}

// Ends the reading of a record; the fault says where.
struct TStop
{
};

// Reads one record, line by line, filling the fault and stopping at the first line that is not what it
// must be or holds a value outside its limits.
class TRecordReader
{
public:
    TRecordReader(TLines& lines, TClimateFault& fault)
        : m_lines(lines)
        , m_fault(fault)
    {
    }

    TCityClimate Read(std::string name)
    {
        TCityClimate record;
        record.Ville.Nom = std::move(name);
        m_fault.Name = record.Ville.Nom;
        record.Ville.IndiceGel = Real("frost_index", TClimateField::FrostIndex, 0);
        ReadMonths(kTemperatures, TClimateField::Temperature, record.Temperatures);
        ReadMonths(kRadiations, TClimateField::Radiation, record.Radiations);
        Expect("</" + std::string(kRecord) + ">", TClimateField::Record, 0);
        return record;
    }

    TClimateFileCode Code() const { return m_code; }

private:
    std::string_view Take(TClimateField field, int month)
    {
        std::string_view line;
        m_lines.Next(line);
        m_fault.Field = field;
        m_fault.Month = month;
        m_fault.Line = m_lines.Number();
        return line;
    }

    [[noreturn]] void Stop(TClimateFileCode code)
    {
        m_code = code;
        throw TStop();
    }

    void Expect(const std::string& tag, TClimateField field, int month)
    {
        if (TrimControl(Take(field, month)) != tag)
            Stop(TClimateFileCode::RecordFault);
    }

    // The line holds the element (any value).
    void Element(std::string_view element, TClimateField field, int month)
    {
        TTagValue value;
        if (m_tags.GetTagValue(Take(field, month), element, value) == 0)
            Stop(TClimateFileCode::RecordFault);
    }

    double Real(std::string_view element, TClimateField field, int month)
    {
        TTagValue value;
        std::optional<double> read;
        if (m_tags.GetTagValue(Take(field, month), element, value) != 0 && value.IsText())
            read = ParsePortableReal(TrimControl(UnescapeCaseFileText(value.Text())));
        if (!read)
            Stop(TClimateFileCode::RecordFault);
        if (!WithinLimits(*read, field))
        {
            m_fault.Value = *read;
            Stop(TClimateFileCode::OutOfLimits);
        }
        return *read;
    }

    void ReadMonths(std::string_view table, TClimateField field, THistoMensuel& months)
    {
        const std::string record = std::string(table) + "_record";
        Expect("<" + std::string(table) + "_table>", field, 0);
        for (int month = 1; month <= 12; ++month)
        {
            Expect("<" + record + ">", field, month);
            Element("name", field, month);
            months.Mois[static_cast<std::size_t>(month - 1)] = Real("value", field, month);
            Expect("</" + record + ">", field, month);
        }
        Expect("</" + std::string(table) + "_table>", field, 0);
    }

    TLines& m_lines;
    TClimateFault& m_fault;
    TWebToolsCls m_tags;
    TClimateFileCode m_code = TClimateFileCode::Done;
};

// A record's name as its name line holds it; empty when the line holds no name element, or one that is
// empty or blank, which no file written by the program holds.
std::string RecordName(std::string_view line)
{
    TTagValue value;
    if (TWebToolsCls().GetTagValue(platform::Windows1252ToUtf8(line), "name", value) == 0 || !value.IsText())
        return {};
    std::string name = UnescapeCaseFileText(value.Text());
    return HasName(name) ? name : std::string();
}

TClimateFileReading Refused(TClimateFileCode code, TClimateFault fault = {})
{
    TClimateFileReading reading;
    reading.Code = code;
    reading.Fault = std::move(fault);
    return reading;
}

TClimateFileReading ReadClimateBytes(std::string_view bytes)
{
    TLines lines(bytes);
    if (const TClimateFileCode head = CheckHead(lines); head != TClimateFileCode::Done)
        return Refused(head);
    TClimateFileReading reading;
    std::string_view line;
    while (lines.Next(line))
    {
        if (!Contains(line, "<climate_record>"))
            continue;
        TClimateFault fault;
        fault.Record = reading.Records.size() + 1;
        std::string_view nameLine;
        lines.Next(nameLine);
        fault.Field = TClimateField::Name;
        fault.Line = lines.Number();
        std::string name = RecordName(nameLine);
        if (name.empty())
            return Refused(TClimateFileCode::Nameless, std::move(fault));
        if (HoldsNul(name))
            return Refused(TClimateFileCode::RecordFault, std::move(fault));
        TRecordReader reader(lines, fault);
        try
        {
            reading.Records.push_back(reader.Read(std::move(name)));
        }
        catch (const TStop&)
        {
            return Refused(reader.Code(), std::move(fault));
        }
    }
    return reading;
}

// ---- writing -------------------------------------------------------------------------------------------

std::string Shortest(double value)
{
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

[[noreturn]] void Refuse(const std::string& what, TClimateFault fault)
{
    throw TClimateRefusal("Locality " + std::to_string(fault.Record) + " " + what +
                              ": a climate file cannot hold it.",
                          std::move(fault));
}

// Refuses what the reader would refuse of the locality, the i-th written.
void CheckLocality(const TCityClimate& locality, std::size_t position)
{
    TClimateFault fault;
    fault.Record = position;
    fault.Name = locality.Ville.Nom;
    if (!HasName(locality.Ville.Nom) || HoldsNul(locality.Ville.Nom))
    {
        fault.Field = TClimateField::Name;
        Refuse("has no name that reads", std::move(fault));
    }
    const auto check = [&](double value, TClimateField field, int month)
    {
        if (WithinLimits(value, field))
            return;
        fault.Field = field;
        fault.Month = month;
        fault.Value = value;
        Refuse("holds a value outside its limits", std::move(fault));
    };
    check(locality.Ville.IndiceGel, TClimateField::FrostIndex, 0);
    for (int month = 1; month <= 12; ++month)
        check(locality.Temperatures.Mois[static_cast<std::size_t>(month - 1)], TClimateField::Temperature,
              month);
    for (int month = 1; month <= 12; ++month)
        check(locality.Radiations.Mois[static_cast<std::size_t>(month - 1)], TClimateField::Radiation, month);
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

TClimateFileReading ReadClimateFile(const std::filesystem::path& file)
{
    std::string bytes;
    try
    {
        bytes = platform::ReadFileBytes(file);
    }
    catch (const std::exception&)
    {
        return Refused(TClimateFileCode::Unreadable);
    }
    return ReadClimateBytes(bytes);
}

void WriteClimateFile(const std::filesystem::path& file, const std::vector<TCityClimate>& localities)
{
    for (std::size_t i = 0; i < localities.size(); ++i)
        CheckLocality(localities[i], i + 1);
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
    // What the reader would make of the file, before anything is written.
    const std::string bytes = writer.Bytes();
    const TClimateFileReading readBack = ReadClimateBytes(bytes);
    if (readBack.Code != TClimateFileCode::Done ||
        !std::equal(readBack.Records.begin(), readBack.Records.end(), localities.begin(), localities.end(),
                    SameAsWritten))
        throw platform::StratovaError("The climate file \"" + file.string() +
                                      "\" would not read back as the localities written into it.");
    platform::WriteFileAtomically(file, bytes);
}

std::string ClimateFieldText(const TClimateFault& fault, const TClimateFieldWords& words)
{
    const bool monthly = fault.Month >= 1 && fault.Month <= 12;
    const std::string month = monthly ? words.Months[static_cast<std::size_t>(fault.Month - 1)] : "";
    switch (fault.Field)
    {
        case TClimateField::Record:
            return words.RecordEnd;
        case TClimateField::Name:
            return words.Name;
        case TClimateField::FrostIndex:
            return words.FrostIndex;
        case TClimateField::Temperature:
            return monthly ? std::string(TrimControl(FormatMessage(words.TemperatureOf, {month})))
                           : words.Temperatures;
        case TClimateField::Radiation:
            return monthly ? std::string(TrimControl(FormatMessage(words.RadiationOf, {month})))
                           : words.Radiations;
    }
    return {};
}

std::string ClimateLimitText(const TClimateFault& fault, const TClimateFieldWords& words, char separator)
{
    if (!fault.Value)
        return {};
    TNumberRule rule;
    const TClimateValueRule value = ClimateValueRule(fault.Field);
    rule.Digits = value.Digits;
    rule.Bounds = {PhysicalBounds(value.Kind)};
    rule.Name = ClimateFieldText(fault, words);
    return CheckNumberValue(*fault.Value, rule, words.Numbers, separator).Refusal;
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
    // By name, the last locality of that name, as a search from the end finds it; a file of many
    // localities is matched in one pass.
    std::vector<TStored> stored;
    std::unordered_map<std::string, std::size_t> byName;
    for (const TVille& ville : villes)
    {
        byName[ville.Nom] = stored.size();
        stored.push_back({ville, false});
    }
    for (const TCityClimate& record : records)
    {
        TCityClimate written = record;
        const auto found = byName.find(record.Ville.Nom);
        const bool isNew = found == byName.end();
        TStored* same = isNew ? nullptr : &stored[found->second];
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
            byName[written.Ville.Nom] = stored.size();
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
