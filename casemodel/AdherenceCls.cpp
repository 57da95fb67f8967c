#include "casemodel/AdherenceCls.h"

#include "foundation/TextTools.h"
#include "platform/NumberSyntax.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace
{

constexpr std::string_view kTable = "friction_table";
constexpr std::string_view kRecord = "friction_record";

// The age class selects a period column (class + 1) of the coefficient table: it must be one of the four.
void CheckAgeClass(std::int32_t timesPeriod)
{
    if (timesPeriod < 0 || timesPeriod >= TAdherenceCls::kPeriodCount)
        throw TCaseFileError("\"times_period\" " + std::to_string(timesPeriod) + " is outside 0..3.");
}

template <class Table>
auto& Cell(Table& table, int kind, int period)
{
    if (kind < 0 || static_cast<std::size_t>(kind) >= table.size() || period < 0 ||
        static_cast<std::size_t>(period) >= table[0].size())
        throw std::out_of_range("Adherence [" + std::to_string(kind) + "][" + std::to_string(period) +
                                "] is outside [0..10][0..4]");
    return table[static_cast<std::size_t>(kind)][static_cast<std::size_t>(period)];
}

} // namespace

void TAdherenceCls::Clear()
{
    Id = 0;
    m_name.clear();
    PeriodCount = kPeriodCount;
    TimesPeriod = 0;
    for (auto& row : m_table)
        row.fill(0.0);
}

void TAdherenceCls::SetName(std::string_view name)
{
    m_name = std::string(TrimControl(name));
}

double TAdherenceCls::GetAdherence(int kind, int period) const
{
    return Cell(m_table, kind, period);
}

void TAdherenceCls::SetAdherence(int kind, int period, double value)
{
    Cell(m_table, kind, period) = value;
}

bool TAdherenceCls::WriteToCaseFile(TCaseFileWriter& writer) const
{
    try
    {
        if (!m_name.empty())
            CheckAgeClass(TimesPeriod);
        writer.Open(2, kTable);
        if (m_name.empty())
            writer.EmptyElement(4, kRecord);
        else
        {
            writer.Open(4, kRecord);
            writer.Text(6, "name", m_name);
            writer.Int(6, "times_period", TimesPeriod);
            writer.Close(4, kRecord);
        }
        writer.Close(2, kTable);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool TAdherenceCls::ReadFromCaseFile(TCaseFileReader& reader)
{
    try
    {
        if (!reader.RewindAndScan(kTable) || reader.Value(kRecord).IsNull())
            return true;
        const std::string name = reader.TextOrEmpty("name");
        const std::int32_t ageClass = reader.IntWithin("times_period", 0, kPeriodCount - 1, 0);
        reader.Expect("</friction_record>");
        reader.Expect("</friction_table>");
        SetName(name);
        TimesPeriod = ageClass;
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
