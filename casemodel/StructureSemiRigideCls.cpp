#include "casemodel/StructureSemiRigideCls.h"

#include "casemodel/CaseFileSections.h"
#include "foundation/CaseFileIO.h"

namespace
{

constexpr std::string_view kLeafConcreteRecord = "leafconcrete_record";

} // namespace

TStructureSemiRigideCls::TStructureSemiRigideCls(double binderDensityRatio)
    : TAsphaltStructureCls(binderDensityRatio, TIncompleteSurfaceForm::ReinforceAndRecord)
{
}

int TStructureSemiRigideCls::WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    return WriteStructureSections(writer, mixes, {[&] { return WriteLeafConcreteTable(writer); }});
}

int TStructureSemiRigideCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    return ReadStructureSections(reader, fileVersion, {[&] { return ReadLeafConcreteTable(reader); }});
}

bool TStructureSemiRigideCls::WriteLeafConcreteTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, kLeafConcreteTable, kLeafConcreteRecord,
                              IsComplete && LeafConcreteThickness > 0.0,
                              [&] { WriteLeafConcreteFields(writer, *this); });
}

void TStructureSemiRigideCls::CheckOwnLimits(TCaseLimitCheck& check) const
{
    CheckLeafConcreteLimits(check, *this);
}

bool TStructureSemiRigideCls::ReadLeafConcreteTable(TCaseFileReader& reader)
{
    return ReadRecordTable(
        reader, kLeafConcreteTable, kLeafConcreteRecord, [&] { ReadLeafConcreteFields(reader, *this); },
        [] {});
}
