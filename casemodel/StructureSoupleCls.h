#pragma once
// The flexible pavement structure of a design case: one to four surface layers over an optional
// foundation and subfoundation and the soil (its inputs, from TAsphaltStructureCls), the results of the
// flexible design (TFlexibleResults) and its per-class and per-period result tables. It writes and reads
// its own sections of the case file.
#include "casemodel/AsphaltStructureCls.h"
#include "casemodel/StructureResults.h"

#include <cstddef>
#include <string_view>

class TStructureSoupleCls : public TAsphaltStructureCls, public TFlexibleResults
{
public:
    explicit TStructureSoupleCls(double binderDensityRatio);

    // ---- results of the design computation -------------------------------------------------------
    const TFlexibleResults& Results() const override { return *this; }
    TFlexibleResults& Results() override { return *this; }

    // ---- result tables: [traffic class][period][column], from 0; std::out_of_range outside the sized
    // lengths.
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
