#pragma once
// The semi-rigid pavement structure of a design case: the surface layers of the flexible structure over a
// cement-bound base, then the optional foundation and subfoundation and the soil (its inputs), the results
// of the semi-rigid design split between the life before the base cracks (phase 1) and after (phase 2)
// (TSemiRigidResults), and its per-class and per-period result tables. It writes and reads its own
// sections of the case file.
#include "casemodel/AsphaltStructureCls.h"
#include "casemodel/StructureResults.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStructureSemiRigideCls : public TAsphaltStructureCls, public TSemiRigidResults
{
public:
    explicit TStructureSemiRigideCls(double binderDensityRatio);

    // ---- inputs: the cement-bound base, written only when its thickness is above 0 ------------------
    std::string LeafConcreteName;
    double LeafConcreteThickness = 0.0;
    double LeafConcreteModulus = 0.0; // sound base
    double LeafConcreteTensileStrength = 0.0;
    double LeafConcretePoisson = 0.0;
    double LeafConcreteCrackedModulus = 0.0;
    std::uint8_t LeafConcreteCondition = 2; // set by the simplified method, read by nothing
    double LeafConcreteReductionFactor = 1.0;

    // ---- results of the design computation -------------------------------------------------------
    const TSemiRigidResults& Results() const override { return *this; }
    TSemiRigidResults& Results() override { return *this; }

    // Phase results, index 0 with the sound base and 1 with the cracked base; std::out_of_range otherwise.
    double GetPhaseLife(int phase) const { return PhaseLife.at(PhaseIndex(phase)); }
    void SetPhaseLife(int phase, double value) { PhaseLife.at(PhaseIndex(phase)) = value; }
    double GetPhaseAllowedTraffic(int phase) const { return PhaseAllowedTraffic.at(PhaseIndex(phase)); }
    void SetPhaseAllowedTraffic(int phase, double value)
    {
        PhaseAllowedTraffic.at(PhaseIndex(phase)) = value;
    }
    double GetPhaseDesignTraffic(int phase) const { return PhaseDesignTraffic.at(PhaseIndex(phase)); }
    void SetPhaseDesignTraffic(int phase, double value) { PhaseDesignTraffic.at(PhaseIndex(phase)) = value; }

    // ---- result tables: [traffic class][period][column], from 0; std::out_of_range outside the sized
    // lengths. The tables without "Cracked" hold phase 1, those with it phase 2.
    double GetBituminousRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::BituminousRepetitions, c, p, column);
    }
    void SetBituminousRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::BituminousRepetitions, c, p, column, value);
    }
    double GetLeafConcreteRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::LeafConcreteRepetitions, c, p, column);
    }
    void SetLeafConcreteRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::LeafConcreteRepetitions, c, p, column, value);
    }
    double GetSoilRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::SoilRepetitions, c, p, column);
    }
    void SetSoilRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::SoilRepetitions, c, p, column, value);
    }
    double GetCrackedBituminousRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::CrackedBituminousRepetitions, c, p, column);
    }
    void SetCrackedBituminousRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::CrackedBituminousRepetitions, c, p, column, value);
    }
    double GetCrackedSoilRepetitions(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::CrackedSoilRepetitions, c, p, column);
    }
    void SetCrackedSoilRepetitions(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::CrackedSoilRepetitions, c, p, column, value);
    }
    double GetBituminousStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::BituminousStrain, c, p, column);
    }
    void SetBituminousStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::BituminousStrain, c, p, column, value);
    }
    double GetCrackedBituminousStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::CrackedBituminousStrain, c, p, column);
    }
    void SetCrackedBituminousStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::CrackedBituminousStrain, c, p, column, value);
    }
    double GetSoilStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::SoilStrain, c, p, column);
    }
    void SetSoilStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::SoilStrain, c, p, column, value);
    }
    double GetCrackedSoilStrain(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::CrackedSoilStrain, c, p, column);
    }
    void SetCrackedSoilStrain(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::CrackedSoilStrain, c, p, column, value);
    }
    double GetLeafConcreteStress(int c, int p, int column) const
    {
        return m_periodResults.Get(TResultTable::LeafConcreteStress, c, p, column);
    }
    void SetLeafConcreteStress(int c, int p, int column, double value)
    {
        m_periodResults.Set(TResultTable::LeafConcreteStress, c, p, column, value);
    }

    // Surface layers, cement-bound base, foundation, subfoundation, soil, extra parameters: 0, or -1 to
    // -6 for the first section that fails (the later ones are not written).
    int WriteToCaseFile(TCaseFileWriter& writer, IKnownModuliSource& mixes) const;
    // The same sections and codes. The structure is complete afterwards when the file held its layers;
    // one saved before it was complete reads back as an incomplete structure (result 0).
    int ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion);

    // The base record holds the base when the structure is complete and the base thicker than 0, and is
    // empty otherwise; an empty record leaves the base fields as they are.
    bool WriteLeafConcreteTable(TCaseFileWriter& writer) const;
    bool ReadLeafConcreteTable(TCaseFileReader& reader);

private:
    enum class TResultTable : int
    {
        BituminousRepetitions = 0,
        LeafConcreteRepetitions = 1,
        SoilRepetitions = 2,
        CrackedBituminousRepetitions = 3,
        CrackedSoilRepetitions = 4,
        BituminousStrain = 5,
        CrackedBituminousStrain = 6,
        SoilStrain = 7,
        CrackedSoilStrain = 8,
        LeafConcreteStress = 9,
    };
    static std::size_t PhaseIndex(int phase) { return static_cast<std::size_t>(phase); }

    void CheckOwnLimits(TCaseLimitCheck& check) const override;
    std::vector<std::string_view> OwnSectionTables() const override { return {kLeafConcreteTable}; }
    static constexpr std::string_view kLeafConcreteTable = "leafconcrete_table";

    // The five repetition tables take the other columns, the four strain tables and the base stress
    // table the strain columns.
    void SizePeriodResults(std::size_t classes, std::size_t periods, std::size_t strainColumns,
                           std::size_t otherColumns) override
    {
        m_periodResults.SizeZeroed(classes, periods, strainColumns, otherColumns);
    }

    TPeriodResultTables<TResultTable, 10> m_periodResults{
        {false, false, false, false, false, true, true, true, true, true}};
};
