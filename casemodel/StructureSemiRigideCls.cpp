#include "casemodel/StructureSemiRigideCls.h"

#include "casemodel/CaseFileSections.h"
#include "foundation/CaseFileIO.h"

namespace
{

constexpr std::string_view kLeafConcreteTable = "leafconcrete_table";
constexpr std::string_view kLeafConcreteRecord = "leafconcrete_record";

} // namespace

TStructureSemiRigideCls::TStructureSemiRigideCls(double binderDensityRatio)
    : TAsphaltStructureCls(binderDensityRatio, TIncompleteSurfaceForm::ReinforceAndRecord)
{
}

int TStructureSemiRigideCls::WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    return RunSections({
        [&] { return WriteSurfaceLayerTable(writer, mixes); },
        [&] { return WriteLeafConcreteTable(writer); },
        [&] { return WriteFoundationTable(writer); },
        [&] { return WriteSubfoundationTable(writer); },
        [&] { return WriteGroundTable(writer); },
        [&] { return WriteExtraParamTable(writer); },
    });
}

int TStructureSemiRigideCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    IsComplete = false;
    int layerRecords = 0;
    const int result = RunSections({
        [&] { return ReadSurfaceLayers(reader, fileVersion, layerRecords); },
        [&] { return ReadLeafConcreteTable(reader); },
        [&] { return ReadFoundationTable(reader); },
        [&] { return ReadSubfoundationTable(reader); },
        [&] { return ReadGroundTable(reader); },
        [&] { return ReadExtraParamsOfVersion(reader, fileVersion, layerRecords > 0); },
    });
    IsComplete = result == 0 && layerRecords > 0;
    return result;
}

bool TStructureSemiRigideCls::WriteLeafConcreteTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, kLeafConcreteTable, kLeafConcreteRecord,
                              IsComplete && LeafConcreteThickness > 0.0,
                              [&] { WriteLeafConcreteFields(writer, *this); });
}

bool TStructureSemiRigideCls::ReadLeafConcreteTable(TCaseFileReader& reader)
{
    return Guarded(
        [&]
        {
            ScanForTable(reader, kLeafConcreteTable);
            if (!TakeRecordOpening(reader, kLeafConcreteRecord))
                return;
            ReadLeafConcreteFields(reader, *this);
            reader.Expect(ClosingTag(kLeafConcreteRecord));
            reader.Expect(ClosingTag(kLeafConcreteTable));
        });
}
