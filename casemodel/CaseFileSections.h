#pragma once
// The layout the parts of a design case share when they write and read their own sections of the case
// file: table lines at indent 2, record lines at 4, field lines at 6; most records end with the "locked"
// and "state" pair; a section is a table holding one record, or that record's empty element when there is
// nothing to keep. Also the records that more than one structure keeps alike.
#include "casemodel/CaseValueLimits.h"
#include "foundation/CaseFileIO.h"

#include <exception>
#include <string>
#include <string_view>

inline constexpr int kSectionTableIndent = 2;
inline constexpr int kSectionRecordIndent = 4;
inline constexpr int kSectionFieldIndent = 6;

std::string OpeningTag(std::string_view name); // "<name>"
std::string ClosingTag(std::string_view name); // "</name>"

// "locked" and "state" of a record: written as "False" and "0", read past by SkipLockedAndState.
void WriteLockedAndState(TCaseFileWriter& writer);

// A flag kept as a word: true exactly for "TRUE" in any letter case.
bool IsTrueWord(std::string_view text);

// Finds the table and takes its record line: true for a full record, whose fields follow; false when the
// file has no such table or the record is empty. A record line that cannot be read throws.
bool FindFullRecord(TCaseFileReader& reader, std::string_view table, std::string_view record);
// The same, false as well when the file cannot be read that far.
bool CaseFileHoldsRecord(TCaseFileReader& reader, std::string_view table, std::string_view record);

// The table line, then either the full record (its fields written by writeFields) or the record's empty
// element, then the closing table line. False when anything throws; the lines written up to then stay
// in the writer.
template <class WriteFields>
bool WriteRecordSection(TCaseFileWriter& writer, std::string_view table, std::string_view record, bool full,
                        WriteFields writeFields)
{
    try
    {
        writer.Open(kSectionTableIndent, table);
        if (full)
        {
            writer.Open(kSectionRecordIndent, record);
            writeFields();
            writer.Close(kSectionRecordIndent, record);
        }
        else
            writer.EmptyElement(kSectionRecordIndent, record);
        writer.Close(kSectionTableIndent, table);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// How a section's record was read.
enum class TRecordRead : int
{
    Failed = 0,
    Empty = 1,
    Full = 2,
};

// Whether a full record must be followed by the closing table line (the flexible and semi-rigid
// structures check it) or that line is left unread (the rigid structure).
enum class TTableClose : int
{
    LeftUnread = 0,
    Expected = 1,
};

// Finds the table, then reads its record by position: readFields for a full record, onEmpty for the
// record's empty element. Any line that is not where the writer puts it fails the section; nothing
// throws.
template <class ReadFields, class OnEmpty>
TRecordRead ReadRecordSection(TCaseFileReader& reader, std::string_view table, std::string_view record,
                              TTableClose tableClose, ReadFields readFields, OnEmpty onEmpty)
{
    try
    {
        if (!reader.RewindAndScan(table))
            return TRecordRead::Failed;
        if (reader.TakeEmptyElement(record))
        {
            onEmpty();
            return TRecordRead::Empty;
        }
        reader.Expect(OpeningTag(record));
        readFields();
        reader.Expect(ClosingTag(record));
        if (tableClose == TTableClose::Expected)
            reader.Expect(ClosingTag(table));
        return TRecordRead::Full;
    }
    catch (const std::exception&)
    {
        return TRecordRead::Failed;
    }
}

// ---- records kept alike by several structures ------------------------------------------------------

// A foundation or subfoundation section; every structure writes it the same way.
bool WriteUnboundLayerSection(TCaseFileWriter& writer, std::string_view table, std::string_view record,
                              bool full, const std::string& name, double thickness, double modulus,
                              double poisson);
// Reads it back; an empty record means no such layer and clears the fields. False on failure.
bool ReadUnboundLayerSection(TCaseFileReader& reader, std::string_view table, std::string_view record,
                             TTableClose tableClose, std::string& name, double& thickness, double& modulus,
                             double& poisson);

// The values of a foundation or subfoundation section held to their limits: the thickness always (a layer
// below 0 would be written as none), the rest when the layer is there.
void CheckUnboundLayerLimits(TCaseLimitCheck& check, std::string_view table, double thickness, double modulus,
                             double poisson);

// The fields of the cement-bound base record, its "locked" and "state" included. The rigid and the
// semi-rigid structure keep the base in members of the same names.
template <class TStructure>
void WriteLeafConcreteFields(TCaseFileWriter& writer, const TStructure& s)
{
    writer.Text(kSectionFieldIndent, "name", s.LeafConcreteName);
    writer.Real(kSectionFieldIndent, "thickness", s.LeafConcreteThickness);
    writer.Real(kSectionFieldIndent, "modulus", s.LeafConcreteModulus);
    writer.Real(kSectionFieldIndent, "traction_sigma", s.LeafConcreteTensileStrength);
    writer.Real(kSectionFieldIndent, "poisson_coef", s.LeafConcretePoisson);
    writer.Real(kSectionFieldIndent, "modulus_cracked", s.LeafConcreteCrackedModulus);
    WriteLockedAndState(writer);
}

template <class TStructure>
void ReadLeafConcreteFields(TCaseFileReader& reader, TStructure& s)
{
    s.LeafConcreteName = reader.TextOrEmpty("name");
    s.LeafConcreteThickness = reader.Real("thickness");
    s.LeafConcreteModulus = reader.Real("modulus");
    s.LeafConcreteTensileStrength = reader.Real("traction_sigma");
    s.LeafConcretePoisson = reader.Real("poisson_coef");
    s.LeafConcreteCrackedModulus = reader.Real("modulus_cracked");
    SkipLockedAndState(reader);
}

// The values of the cement-bound base record held to their limits: the thickness always (a base below 0
// would be written as none, and a semi-rigid structure stored without one holds 0), the rest when the base
// is there.
template <class TStructure>
void CheckLeafConcreteLimits(TCaseLimitCheck& check, const TStructure& s)
{
    check.At(TCaseValueFault::TPlace::StructureSection, 0, "leafconcrete_table");
    check.Check("thickness", s.LeafConcreteThickness, TStructureValue::OptionalThickness);
    if (!(s.LeafConcreteThickness > 0.0))
        return;
    check.Check("modulus", s.LeafConcreteModulus, TStructureValue::Modulus);
    check.Check("traction_sigma", s.LeafConcreteTensileStrength, TStructureValue::Strength);
    check.Check("poisson_coef", s.LeafConcretePoisson, TStructureValue::Poisson);
    check.Check("modulus_cracked", s.LeafConcreteCrackedModulus, TStructureValue::Modulus);
}

// The section of the user's failure probability: the value, or its empty element when there is none to
// keep.
bool WriteUserFailureProbabilitySection(TCaseFileWriter& writer, bool full, double probability);
