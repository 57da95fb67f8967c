#pragma once
// The flexible pavement structure of a design case: one to four surface layers over an optional
// foundation and subfoundation and the soil, with the per-class and per-period results of the flexible
// design. It writes and reads its own sections of the case file.
#include "casemodel/AsphaltStructureCls.h"

#include <cstddef>
#include <string_view>

class TStructureSoupleCls : public TAsphaltStructureCls
{
public:
    explicit TStructureSoupleCls(double binderDensityRatio);

    // Results of the design computation at the median life and at the user's failure probability.
    double BoundLayerAllowedTrucks = 0.0;
    double SoilAllowedTrucks = 0.0;
    double SoilTrucksAtUserProbability = 0.0;
    double BoundLayerTrucksAtUserProbability = 0.0;
    double SoilDamageAtUserProbability = 0.0;
    double BoundLayerDamageAtUserProbability = 0.0;

    // [traffic class][period][column], from 0; std::out_of_range outside the sized lengths.
    double GetBituminousRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::BituminousRepetitions, c, p, column);
    }
    void SetBituminousRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::BituminousRepetitions, c, p, column, value);
    }
    double GetSoilRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::SoilRepetitions, c, p, column);
    }
    void SetSoilRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::SoilRepetitions, c, p, column, value);
    }
    double GetBituminousStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::BituminousStrain, c, p, column);
    }
    void SetBituminousStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::BituminousStrain, c, p, column, value);
    }
    double GetSoilStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::SoilStrain, c, p, column);
    }
    void SetSoilStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::SoilStrain, c, p, column, value);
    }

    // Surface layers, foundation, subfoundation, soil, extra parameters: 0, or -1 to -5 for the first
    // section that fails (the later ones are not written).
    int WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const;
    // The same sections and codes. The structure is complete afterwards when the file held its layers;
    // one saved before it was complete reads back as an incomplete structure (result 0).
    int ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion);

private:
    enum class TResultTable : int
    {
        BituminousRepetitions = 0,
        SoilRepetitions = 1,
        BituminousStrain = 2,
        SoilStrain = 3,
    };
    // The repetition tables take the other columns, the strain tables the strain columns.
    void SizePeriodResults(std::size_t classes, std::size_t periods, std::size_t strainColumns,
                           std::size_t otherColumns) override
    {
        m_periodResults.SizeZeroed(classes, periods, strainColumns, otherColumns);
    }

    TPeriodResultTables<TResultTable, 4> m_periodResults{{false, false, true, true}};
};
