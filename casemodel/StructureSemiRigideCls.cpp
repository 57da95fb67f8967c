#include "casemodel/StructureSemiRigideCls.h"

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
    return Guarded(
        [&]
        {
            writer.Open(kTableIndent, kLeafConcreteTable);
            if (IsComplete && LeafConcreteThickness > 0.0)
            {
                writer.Open(kRecordIndent, kLeafConcreteRecord);
                writer.Text(kFieldIndent, "name", LeafConcreteName);
                writer.Real(kFieldIndent, "thickness", LeafConcreteThickness);
                writer.Real(kFieldIndent, "modulus", LeafConcreteModulus);
                writer.Real(kFieldIndent, "traction_sigma", LeafConcreteTensileStrength);
                writer.Real(kFieldIndent, "poisson_coef", LeafConcretePoisson);
                writer.Real(kFieldIndent, "modulus_cracked", LeafConcreteCrackedModulus);
                WriteLockedAndState(writer);
                writer.Close(kRecordIndent, kLeafConcreteRecord);
            }
            else
                writer.EmptyElement(kRecordIndent, kLeafConcreteRecord);
            writer.Close(kTableIndent, kLeafConcreteTable);
        });
}

bool TStructureSemiRigideCls::ReadLeafConcreteTable(TCaseFileReader& reader)
{
    return Guarded(
        [&]
        {
            ScanForTable(reader, kLeafConcreteTable);
            if (!TakeRecordOpening(reader, kLeafConcreteRecord))
                return;
            LeafConcreteName = reader.TextOrEmpty("name");
            LeafConcreteThickness = reader.Real("thickness");
            LeafConcreteModulus = reader.Real("modulus");
            LeafConcreteTensileStrength = reader.Real("traction_sigma");
            LeafConcretePoisson = reader.Real("poisson_coef");
            LeafConcreteCrackedModulus = reader.Real("modulus_cracked");
            SkipLockedAndState(reader);
            reader.Expect("</leafconcrete_record>");
            reader.Expect("</leafconcrete_table>");
        });
}
