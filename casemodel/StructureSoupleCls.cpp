#include "casemodel/StructureSoupleCls.h"

TStructureSoupleCls::TStructureSoupleCls(double binderDensityRatio)
    : TAsphaltStructureCls(binderDensityRatio, TIncompleteSurfaceForm::RecordOnly)
{
}

int TStructureSoupleCls::WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    return WriteStructureSections(writer, mixes, {});
}

int TStructureSoupleCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    return ReadStructureSections(reader, fileVersion, {});
}
