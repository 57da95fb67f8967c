#include "casemodel/StructureSemiRigideCls.h"

#include "foundation/CaseFileIO.h"

#include <exception>

namespace
{

constexpr std::string_view kLeafConcreteTable = "leafconcrete_table";
constexpr std::string_view kLeafConcreteRecord = "leafconcrete_record";

} // namespace

TStructureSemiRigideCls::TStructureSemiRigideCls(double binderDensityRatio)
    : TAsphaltStructureCls(binderDensityRatio, TIncompleteSurfaceForm::ReinforceAndRecord)
{
}

void TStructureSemiRigideCls::SizeResultTables(int classes, int periods, int strainColumns, int otherColumns)
{
    SizeClassResults(classes, otherColumns);
    m_periodResults.SizeZeroed(CheckedCount(classes, "traffic classes"), CheckedCount(periods, "periods"),
                               CheckedCount(strainColumns, "strain columns"),
                               CheckedCount(otherColumns, "columns"));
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
    try
    {
        writer.Open(2, kLeafConcreteTable);
        if (IsComplete && LeafConcreteThickness > 0.0)
        {
            writer.Open(4, kLeafConcreteRecord);
            writer.Text(6, "name", LeafConcreteName);
            writer.Real(6, "thickness", LeafConcreteThickness);
            writer.Real(6, "modulus", LeafConcreteModulus);
            writer.Real(6, "traction_sigma", LeafConcreteTensileStrength);
            writer.Real(6, "poisson_coef", LeafConcretePoisson);
            writer.Real(6, "modulus_cracked", LeafConcreteCrackedModulus);
            writer.BoolWord(6, "locked", false);
            writer.Int(6, "state", 0);
            writer.Close(4, kLeafConcreteRecord);
        }
        else
            writer.EmptyElement(4, kLeafConcreteRecord);
        writer.Close(2, kLeafConcreteTable);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool TStructureSemiRigideCls::ReadLeafConcreteTable(TCaseFileReader& reader)
{
    try
    {
        if (!reader.RewindAndScan(kLeafConcreteTable))
            return false;
        if (reader.TakeEmptyElement(kLeafConcreteRecord))
            return true;
        reader.Expect("<leafconcrete_record>");
        LeafConcreteName = reader.TextOrEmpty("name");
        LeafConcreteThickness = reader.Real("thickness");
        LeafConcreteModulus = reader.Real("modulus");
        LeafConcreteTensileStrength = reader.Real("traction_sigma");
        LeafConcretePoisson = reader.Real("poisson_coef");
        LeafConcreteCrackedModulus = reader.Real("modulus_cracked");
        reader.Value("locked");
        reader.Value("state");
        reader.Expect("</leafconcrete_record>");
        reader.Expect("</leafconcrete_table>");
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
