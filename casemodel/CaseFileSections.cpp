#include "casemodel/CaseFileSections.h"

#include <algorithm>

std::string OpeningTag(std::string_view name)
{
    return "<" + std::string(name) + ">";
}

std::string ClosingTag(std::string_view name)
{
    return "</" + std::string(name) + ">";
}

void WriteLockedAndState(TCaseFileWriter& writer)
{
    writer.BoolWord(kSectionFieldIndent, "locked", false);
    writer.Int(kSectionFieldIndent, "state", 0);
}

bool IsTrueWord(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper == "TRUE";
}

bool FindFullRecord(TCaseFileReader& reader, std::string_view table, std::string_view record)
{
    return reader.RewindAndScan(table) && !reader.Value(record).IsNull();
}

bool CaseFileHoldsRecord(TCaseFileReader& reader, std::string_view table, std::string_view record)
{
    try
    {
        return FindFullRecord(reader, table, record);
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool WriteUnboundLayerSection(TCaseFileWriter& writer, std::string_view table, std::string_view record,
                              bool full, const std::string& name, double thickness, double modulus,
                              double poisson)
{
    return WriteRecordSection(writer, table, record, full,
                              [&]
                              {
                                  writer.Text(kSectionFieldIndent, "name", name);
                                  writer.Real(kSectionFieldIndent, "thickness", thickness);
                                  writer.Real(kSectionFieldIndent, "modulus", modulus);
                                  writer.Real(kSectionFieldIndent, "poisson_coef", poisson);
                                  WriteLockedAndState(writer);
                              });
}

bool ReadUnboundLayerSection(TCaseFileReader& reader, std::string_view table, std::string_view record,
                             TTableClose tableClose, std::string& name, double& thickness, double& modulus,
                             double& poisson)
{
    return ReadRecordSection(
               reader, table, record, tableClose,
               [&]
               {
                   name = reader.TextOrEmpty("name");
                   thickness = reader.Real("thickness");
                   modulus = reader.Real("modulus");
                   poisson = reader.Real("poisson_coef");
                   SkipLockedAndState(reader);
               },
               [&]
               {
                   name.clear();
                   thickness = modulus = poisson = 0.0;
               }) != TRecordRead::Failed;
}

void CheckUnboundLayerLimits(TCaseLimitCheck& check, std::string_view table, double thickness, double modulus,
                             double poisson)
{
    check.At(TCaseValueFault::TPlace::StructureSection, 0, table);
    check.Check("thickness", thickness, TStructureValue::OptionalThickness);
    if (!(thickness > 0.0))
        return;
    check.Check("modulus", modulus, TStructureValue::Modulus);
    check.Check("poisson_coef", poisson, TStructureValue::Poisson);
}

bool WriteUserFailureProbabilitySection(TCaseFileWriter& writer, bool full, double probability)
{
    constexpr std::string_view kTable = "extra_param_table";
    constexpr std::string_view kValue = "user_failure_probability";
    try
    {
        writer.Open(kSectionTableIndent, kTable);
        if (full)
            writer.Real(kSectionRecordIndent, kValue, probability);
        else
            writer.EmptyElement(kSectionRecordIndent, kValue);
        writer.Close(kSectionTableIndent, kTable);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
