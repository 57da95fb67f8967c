#include "casemodel/StructureSoupleCls.h"

TStructureSoupleCls::TStructureSoupleCls(double binderDensityRatio)
    : TAsphaltStructureCls(binderDensityRatio, TIncompleteSurfaceForm::RecordOnly)
{
}

int TStructureSoupleCls::WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    return RunSections({
        [&] { return WriteSurfaceLayerTable(writer, mixes); },
        [&] { return WriteFoundationTable(writer); },
        [&] { return WriteSubfoundationTable(writer); },
        [&] { return WriteGroundTable(writer); },
        [&] { return WriteExtraParamTable(writer); },
    });
}

int TStructureSoupleCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    IsComplete = false;
    int layerRecords = 0;
    const int result = RunSections({
        [&] { return ReadSurfaceLayers(reader, fileVersion, layerRecords); },
        [&] { return ReadFoundationTable(reader); },
        [&] { return ReadSubfoundationTable(reader); },
        [&] { return ReadGroundTable(reader); },
        [&] { return ReadExtraParamsOfVersion(reader, fileVersion, layerRecords > 0); },
    });
    IsComplete = result == 0 && layerRecords > 0;
    return result;
}
