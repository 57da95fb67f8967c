#include "casemodel/StructureRigideCls.h"

#include "casemodel/CaseFileSections.h"
#include "casemodel/CaseFileVersions.h"
#include "foundation/CaseFileIO.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace
{

// The reaction modulus on top of a foundation never counts for more than this.
constexpr double kFoundationStepCap = 0.4;

std::size_t CheckedIndex(int index, std::size_t count, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is out of range.");
    return static_cast<std::size_t>(index);
}

std::size_t CheckedCount(int count, const char* what)
{
    if (count < 0)
        throw std::out_of_range(std::string(what) + " " + std::to_string(count) + " is negative.");
    return static_cast<std::size_t>(count);
}

void RequirePositive(double value, const char* what)
{
    if (!(std::isfinite(value) && value > 0.0))
        throw std::domain_error("The Westergaard reaction modulus needs a positive " + std::string(what) +
                                ".");
}

// One empirical step: the reaction modulus on top of an unbound layer of this thickness and modulus laid
// on a support of reaction modulus k.
double WestergaardStep(double k, double thickness, double modulus)
{
    const double kPower = std::exp(0.5654 * std::log(k));
    const double modulusPower = std::exp(0.4139 * std::log(modulus));
    return 2.7145e-4 *
           (3360.0 * k + 30.0 + 0.3778 * (thickness - 43.2) * kPower * modulusPower - 283.0 * kPower);
}

// The rigid structure's sections end at their record: the closing table line is not read.
template <class ReadFields, class ClearFields>
TRecordRead ReadSection(TCaseFileReader& reader, std::string_view table, std::string_view record,
                        ReadFields readFields, ClearFields clearFields)
{
    return ReadRecordSection(reader, table, record, TTableClose::LeftUnread, readFields, clearFields);
}

template <class ReadFields, class ClearFields>
bool ReadSectionOk(TCaseFileReader& reader, std::string_view table, std::string_view record,
                   ReadFields readFields, ClearFields clearFields)
{
    return ReadSection(reader, table, record, readFields, clearFields) != TRecordRead::Failed;
}

constexpr auto kKeepFields = [] {};

// The structure's sections in file order: a value outside its limits fails the section it stands in.
constexpr std::array<std::string_view, 9> kSectionTables = {
    "concrete_table",     "transfer_joint_table", "asphalt_layer_table",
    "leafconcrete_table", "foundation_table",     "subfoundation_table",
    "ground_table",       "other_coef_table",     "extra_param_table",
};

int SectionCode(const TCaseValueFault& fault)
{
    const auto found = std::find(kSectionTables.begin(), kSectionTables.end(), fault.Section);
    return found == kSectionTables.end() ? -1 : -static_cast<int>(found - kSectionTables.begin() + 1);
}

// The slab section also tells whether the file held a slab record: only then was the structure complete.
TRecordRead ReadSlab(TStructureRigideCls& structure, TCaseFileReader& reader)
{
    return ReadSection(
        reader, "concrete_table", "concrete_record",
        [&]
        {
            structure.ConcreteName = reader.TextOrEmpty("name");
            structure.ConcreteThickness = reader.Real("thickness");
            structure.ConcreteCompressiveStrength = reader.Real("cyl_compr_sigma");
            structure.ConcreteTensileStrength = reader.Real("traction_sigma");
            structure.ConcreteModulus = reader.Real("modulus");
            SkipLockedAndState(reader);
        },
        kKeepFields);
}

} // namespace

// ---- state, packed bound layers, result store -----------------------------------------------------------

void TStructureRigideCls::ResetState()
{
    FrostCheckOk = 1;
    IsComplete = 0;
    IsComputed = 0;
}

TStructureRigideCls::TBoundLayer& TStructureRigideCls::BoundLayer(int layer)
{
    return m_boundLayers[CheckedIndex(layer - 1, m_boundLayers.size(), "Bound layer index (from 0)")];
}

const TStructureRigideCls::TBoundLayer& TStructureRigideCls::BoundLayer(int layer) const
{
    return m_boundLayers[CheckedIndex(layer - 1, m_boundLayers.size(), "Bound layer index (from 0)")];
}

void TStructureRigideCls::SetBoundLayerCount(int count)
{
    BoundLayerCount = count;
    if (count <= 1)
    {
        ResultColumnCount = 1;
        return;
    }
    ResultColumnCount = 4;
    m_resultVectors[0].assign(4, 0.0);
    m_resultVectors[1].assign(5, 0.0);
    m_resultVectors[2].assign(4, 0.0);
    const std::size_t baseLength = HasBoundBase() ? 4 : 0;
    m_resultVectors[3].assign(baseLength, 0.0);
    m_resultVectors[4].assign(baseLength, 0.0);
}

void TStructureRigideCls::SizeResultTables(int firstTable, int lastAlwaysPresent, int lastWithBoundBase,
                                           int classes)
{
    const std::size_t rows = CheckedCount(classes, "Traffic class count");
    const std::size_t columns = CheckedCount(ResultColumnCount, "Result column count");
    for (int table = firstTable; table <= lastWithBoundBase; ++table)
    {
        const bool present = table <= lastAlwaysPresent || HasBoundBase();
        m_resultTables[static_cast<std::size_t>(table - 1)].SizeZeroed(present ? rows : 0,
                                                                       present ? columns : 0);
    }
}

void TStructureRigideCls::SizeClassResultTables(int classes)
{
    SizeResultTables(1, 4, 6, classes);
}

void TStructureRigideCls::SizeAxleResultTables(int classes)
{
    SizeResultTables(7, 20, 33, classes);
}

const TMultiArrays& TStructureRigideCls::ResultTable(int table) const
{
    return m_resultTables[CheckedIndex(table - 1, m_resultTables.size(), "Result table (from 0)")];
}

double TStructureRigideCls::GetResultTable(int table, int trafficClass, int column) const
{
    const TMultiArrays& cells = ResultTable(table);
    return cells.At(CheckedIndex(trafficClass, cells.Rows(), "Traffic class"),
                    CheckedIndex(column, cells.Columns(), "Result column"));
}

void TStructureRigideCls::SetResultTable(int table, int trafficClass, int column, double value)
{
    TMultiArrays& cells =
        m_resultTables[CheckedIndex(table - 1, m_resultTables.size(), "Result table (from 0)")];
    cells.At(CheckedIndex(trafficClass, cells.Rows(), "Traffic class"),
             CheckedIndex(column, cells.Columns(), "Result column")) = value;
}

const std::vector<double>& TStructureRigideCls::ResultVector(int vector) const
{
    return m_resultVectors[CheckedIndex(vector - 1, m_resultVectors.size(), "Result vector (from 0)")];
}

double TStructureRigideCls::GetResultVector(int vector, int index) const
{
    const std::vector<double>& values = ResultVector(vector);
    return values[CheckedIndex(index, values.size(), "Result vector index")];
}

void TStructureRigideCls::SetResultVector(int vector, int index, double value)
{
    std::vector<double>& values =
        m_resultVectors[CheckedIndex(vector - 1, m_resultVectors.size(), "Result vector (from 0)")];
    values[CheckedIndex(index, values.size(), "Result vector index")] = value;
}

// ---- Westergaard reaction modulus -------------------------------------------------------------------------

void TStructureRigideCls::ComputeWestergaardK()
{
    double k = GroundK;
    RequirePositive(k, "soil reaction modulus k");
    if (SubfoundationThickness > 0.0)
    {
        RequirePositive(SubfoundationModulus, "subfoundation modulus");
        k = WestergaardStep(k, SubfoundationThickness, SubfoundationModulus);
        RequirePositive(k, "reaction modulus on the subfoundation");
    }
    if (FoundationThickness > 0.0)
    {
        RequirePositive(FoundationModulus, "foundation modulus");
        k = std::min(WestergaardStep(k, FoundationThickness, FoundationModulus), kFoundationStepCap);
        RequirePositive(k, "reaction modulus on the foundation");
    }
    WestergaardK = k;
}

// ---- case file: writing
// ------------------------------------------------------------------------------------

int TStructureRigideCls::WriteToCaseFile(TCaseFileWriter& writer) const
{
    // A value the reader would refuse is not written: the file would not read back.
    if (const std::optional<TCaseValueFault> fault = OutsideLimits())
        return SectionCode(*fault);
    using Writer = bool (TStructureRigideCls::*)(TCaseFileWriter&) const;
    static constexpr std::array<Writer, 9> kSections = {
        &TStructureRigideCls::WriteConcreteTable,     &TStructureRigideCls::WriteTransferJointTable,
        &TStructureRigideCls::WriteAsphaltLayerTable, &TStructureRigideCls::WriteLeafConcreteTable,
        &TStructureRigideCls::WriteFoundationTable,   &TStructureRigideCls::WriteSubfoundationTable,
        &TStructureRigideCls::WriteGroundTable,       &TStructureRigideCls::WriteOtherCoefTable,
        &TStructureRigideCls::WriteExtraParamTable,
    };
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (!(this->*kSections[i])(writer))
            return -static_cast<int>(i + 1);
    return 0;
}

bool TStructureRigideCls::WriteConcreteTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "concrete_table", "concrete_record", IsComplete != 0,
                              [&]
                              {
                                  writer.Text(kSectionFieldIndent, "name", ConcreteName);
                                  writer.Real(kSectionFieldIndent, "thickness", ConcreteThickness);
                                  writer.Real(kSectionFieldIndent, "cyl_compr_sigma",
                                              ConcreteCompressiveStrength);
                                  writer.Real(kSectionFieldIndent, "traction_sigma", ConcreteTensileStrength);
                                  writer.Real(kSectionFieldIndent, "modulus", ConcreteModulus);
                                  WriteLockedAndState(writer);
                              });
}

bool TStructureRigideCls::WriteTransferJointTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "transfer_joint_table", "transfer_joint_record", IsComplete != 0,
                              [&]
                              {
                                  writer.Text(kSectionFieldIndent, "name", JointName);
                                  writer.Real(kSectionFieldIndent, "coef", JointCoefficient);
                                  WriteLockedAndState(writer);
                              });
}

bool TStructureRigideCls::WriteAsphaltLayerTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "asphalt_layer_table", "asphalt_layer_record",
                              IsComplete != 0 && AsphaltThickness > 0.0,
                              [&]
                              {
                                  writer.Real(kSectionFieldIndent, "thickness", AsphaltThickness);
                                  writer.Real(kSectionFieldIndent, "modulus", AsphaltModulus);
                                  writer.Real(kSectionFieldIndent, "poisson_coef", AsphaltPoisson);
                                  WriteLockedAndState(writer);
                              });
}

bool TStructureRigideCls::WriteLeafConcreteTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "leafconcrete_table", "leafconcrete_record",
                              IsComplete != 0 && HasBoundBase(),
                              [&] { WriteLeafConcreteFields(writer, *this); });
}

bool TStructureRigideCls::WriteFoundationTable(TCaseFileWriter& writer) const
{
    return WriteUnboundLayerSection(writer, "foundation_table", "foundation_record",
                                    IsComplete != 0 && FoundationThickness > 0.0, FoundationName,
                                    FoundationThickness, FoundationModulus, FoundationPoisson);
}

bool TStructureRigideCls::WriteSubfoundationTable(TCaseFileWriter& writer) const
{
    return WriteUnboundLayerSection(writer, "subfoundation_table", "subfoundation_record",
                                    IsComplete != 0 && SubfoundationThickness > 0.0, SubfoundationName,
                                    SubfoundationThickness, SubfoundationModulus, SubfoundationPoisson);
}

bool TStructureRigideCls::WriteGroundTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "ground_table", "ground_record", IsComplete != 0,
                              [&]
                              {
                                  writer.Text(kSectionFieldIndent, "name", GroundName);
                                  writer.Real(kSectionFieldIndent, "modulus", GroundModulus);
                                  writer.Real(kSectionFieldIndent, "poisson_coef", GroundPoisson);
                                  writer.Real(kSectionFieldIndent, "k", GroundK);
                                  WriteLockedAndState(writer);
                              });
}

bool TStructureRigideCls::WriteOtherCoefTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, "other_coef_table", "other_coef_record", IsComplete != 0,
                              [&]
                              {
                                  writer.Real(kSectionFieldIndent, "g_pasternak", PasternakG);
                                  writer.Real(kSectionFieldIndent, "dyn_factor", DynamicFactor);
                                  writer.Real(kSectionFieldIndent, "pseudo_coef", PseudoCoefficient);
                              });
}

bool TStructureRigideCls::WriteExtraParamTable(TCaseFileWriter& writer) const
{
    return WriteUserFailureProbabilitySection(writer, IsComplete != 0, UserFailureProbability);
}

// ---- case file: reading
// ------------------------------------------------------------------------------------

int TStructureRigideCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    ResetState();
    m_limitFault.reset();
    const TRecordRead slab = ReadSlab(*this, reader);
    if (slab == TRecordRead::Failed)
        return -1;
    using Reader = bool (TStructureRigideCls::*)(TCaseFileReader&);
    static constexpr std::array<Reader, 7> kFollowingSections = {
        &TStructureRigideCls::ReadTransferJointTable, &TStructureRigideCls::ReadAsphaltLayerTable,
        &TStructureRigideCls::ReadLeafConcreteTable,  &TStructureRigideCls::ReadFoundationTable,
        &TStructureRigideCls::ReadSubfoundationTable, &TStructureRigideCls::ReadGroundTable,
        &TStructureRigideCls::ReadOtherCoefTable,
    };
    for (std::size_t i = 0; i < kFollowingSections.size(); ++i)
        if (!(this->*kFollowingSections[i])(reader))
            return -static_cast<int>(i + 2);

    // A structure saved before it was complete has no slab record and an empty failure probability; it
    // reads back as it was saved, not complete, keeping the probability it has.
    const bool hasSlab = slab == TRecordRead::Full;
    bool holdsExtraParam = false;
    try
    {
        holdsExtraParam = FileVersionCarries(fileVersion, TCaseFileAddition::RigidExtraParam);
    }
    catch (const TCaseFileError&)
    {
        return -9; // a version that cannot be compared cannot say whether the section is there
    }
    if (holdsExtraParam && !ReadUserFailureProbability(reader, !hasSlab))
        return -9;
    IsComplete = hasSlab ? 1 : 0;
    if ((m_limitFault = OutsideLimits()))
    {
        IsComplete = 0;
        return SectionCode(*m_limitFault);
    }
    return 0;
}

std::optional<TCaseValueFault> TStructureRigideCls::OutsideLimits() const
{
    if (IsComplete == 0)
        return std::nullopt;
    using V = TStructureValue;
    using P = TCaseValueFault::TPlace;
    TCaseLimitCheck check;
    const auto section = [&](std::size_t k) { check.At(P::StructureSection, 0, kSectionTables[k]); };
    section(0);
    check.Check("thickness", ConcreteThickness, V::OptionalThickness);
    check.Check("cyl_compr_sigma", ConcreteCompressiveStrength, V::Strength);
    check.Check("traction_sigma", ConcreteTensileStrength, V::Strength);
    check.Check("modulus", ConcreteModulus, V::Modulus);
    section(1);
    check.Check("coef", JointCoefficient, V::JointTransfer);
    section(2);
    check.Check("thickness", AsphaltThickness, V::OptionalThickness);
    if (AsphaltThickness > 0.0)
    {
        check.Check("modulus", AsphaltModulus, V::Modulus);
        check.Check("poisson_coef", AsphaltPoisson, V::Poisson);
    }
    CheckLeafConcreteLimits(check, *this);
    CheckUnboundLayerLimits(check, kSectionTables[4], FoundationThickness, FoundationModulus,
                            FoundationPoisson);
    CheckUnboundLayerLimits(check, kSectionTables[5], SubfoundationThickness, SubfoundationModulus,
                            SubfoundationPoisson);
    section(6);
    check.Check("modulus", GroundModulus, V::Modulus);
    check.Check("poisson_coef", GroundPoisson, V::SoilPoisson);
    check.Check("k", GroundK, V::ReactionModulus);
    section(7);
    check.Check("g_pasternak", PasternakG, V::PasternakG);
    check.Check("dyn_factor", DynamicFactor, V::Factor);
    check.Check("pseudo_coef", PseudoCoefficient, V::Factor);
    section(8);
    check.Check("user_failure_probability", UserFailureProbability, V::FailureProbability);
    return check.Fault();
}

bool TStructureRigideCls::HasConcreteTable(TCaseFileReader& reader) const
{
    return CaseFileHoldsRecord(reader, "concrete_table", "concrete_record");
}

bool TStructureRigideCls::ReadConcreteTable(TCaseFileReader& reader)
{
    return ReadSlab(*this, reader) != TRecordRead::Failed;
}

bool TStructureRigideCls::ReadTransferJointTable(TCaseFileReader& reader)
{
    // A joint type entered without a name is written as an empty element and reads back as empty.
    return ReadSectionOk(
        reader, "transfer_joint_table", "transfer_joint_record",
        [&]
        {
            JointName = reader.TextOrEmpty("name");
            JointCoefficient = reader.Real("coef");
            SkipLockedAndState(reader);
        },
        kKeepFields);
}

bool TStructureRigideCls::ReadAsphaltLayerTable(TCaseFileReader& reader)
{
    return ReadSectionOk(
        reader, "asphalt_layer_table", "asphalt_layer_record",
        [&]
        {
            AsphaltThickness = reader.Real("thickness");
            AsphaltModulus = reader.Real("modulus");
            AsphaltPoisson = reader.Real("poisson_coef");
            SkipLockedAndState(reader);
        },
        [&] { AsphaltThickness = AsphaltModulus = AsphaltPoisson = 0.0; });
}

bool TStructureRigideCls::ReadLeafConcreteTable(TCaseFileReader& reader)
{
    return ReadSectionOk(
        reader, "leafconcrete_table", "leafconcrete_record", [&] { ReadLeafConcreteFields(reader, *this); },
        [&]
        {
            LeafConcreteName.clear();
            LeafConcreteThickness = LeafConcreteModulus = LeafConcreteTensileStrength = 0.0;
            LeafConcretePoisson = LeafConcreteCrackedModulus = 0.0;
        });
}

bool TStructureRigideCls::ReadFoundationTable(TCaseFileReader& reader)
{
    return ReadUnboundLayerSection(reader, "foundation_table", "foundation_record", TTableClose::LeftUnread,
                                   FoundationName, FoundationThickness, FoundationModulus, FoundationPoisson);
}

bool TStructureRigideCls::ReadSubfoundationTable(TCaseFileReader& reader)
{
    return ReadUnboundLayerSection(reader, "subfoundation_table", "subfoundation_record",
                                   TTableClose::LeftUnread, SubfoundationName, SubfoundationThickness,
                                   SubfoundationModulus, SubfoundationPoisson);
}

bool TStructureRigideCls::ReadGroundTable(TCaseFileReader& reader)
{
    return ReadSectionOk(
        reader, "ground_table", "ground_record",
        [&]
        {
            GroundName = reader.TextOrEmpty("name");
            GroundModulus = reader.Real("modulus");
            GroundPoisson = reader.Real("poisson_coef");
            GroundK = reader.Real("k");
            SkipLockedAndState(reader);
        },
        kKeepFields);
}

bool TStructureRigideCls::ReadOtherCoefTable(TCaseFileReader& reader)
{
    return ReadSectionOk(
        reader, "other_coef_table", "other_coef_record",
        [&]
        {
            PasternakG = reader.Real("g_pasternak");
            DynamicFactor = reader.Real("dyn_factor");
            PseudoCoefficient = reader.Real("pseudo_coef");
        },
        kKeepFields);
}

bool TStructureRigideCls::ReadExtraParamTable(TCaseFileReader& reader)
{
    return ReadUserFailureProbability(reader, false);
}

bool TStructureRigideCls::ReadUserFailureProbability(TCaseFileReader& reader, bool acceptEmptyValue)
{
    try
    {
        if (!reader.RewindAndScan("extra_param_table"))
            return false;
        if (reader.TakeEmptyElement("user_failure_probability"))
            return acceptEmptyValue;
        UserFailureProbability = reader.Real("user_failure_probability");
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
