#pragma once
// The rigid (concrete) pavement of a design case: the slab and its joints, an optional asphalt interlayer
// and bound base, the unbound foundation and subfoundation, the soil with its reaction modulus, the
// coefficients of the slab model (its inputs), the results of the concrete design (TRigidResults) with its
// result tables and vectors, and the structure's sections of the case file.
#include "casemodel/CaseValueLimits.h"
#include "casemodel/StructureCls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaseFileReader;
class TCaseFileWriter;

class TStructureRigideCls : public TStructureCls, public TRigidResults
{
public:
    static constexpr int kResultTableCount = 33;
    static constexpr int kResultVectorCount = 5;
    static constexpr int kMaxBoundLayerCount = 3;

    TStructureRigideCls() = default;

    std::uint8_t IsComplete = 0; // completely entered by the form or completely read from a case file
    std::uint8_t IsComputed = 0;
    int BoundLayerCount = 0;   // slab, interlayer, bound base: 1 to 3, set before each computation
    int ResultColumnCount = 0; // columns of every result table: 1 below two bound layers, else 4
    int ReinforceType = 0;     // copy of the case's TReinforceKind

    std::string ConcreteName;
    std::string JointName;
    std::string LeafConcreteName; // the bound base
    std::string FoundationName;
    std::string SubfoundationName;
    std::string GroundName;

    double ConcreteThickness = 0.0;
    double AsphaltThickness = 0.0;      // interlayer; 0 means none
    double LeafConcreteThickness = 0.0; // 0 means no bound base
    double FoundationThickness = 0.0;   // 0 means none
    double SubfoundationThickness = 0.0;
    double TotalThickness = 0.0; // offered to the frost check
    double MissingFrostThickness = 0.0;

    double WestergaardK = 0.0; // reaction modulus on top of the unbound layers (ComputeWestergaardK)
    double GroundK = 0.0;      // reaction modulus of the soil

    double ConcreteModulus = 0.0;
    double AsphaltModulus = 0.0;
    double LeafConcreteModulus = 0.0;        // sound base
    double LeafConcreteCrackedModulus = 0.0; // cracked base
    double FoundationModulus = 0.0;
    double SubfoundationModulus = 0.0;
    double GroundModulus = 0.0;
    double PasternakG = 0.0; // shear parameter of the two-parameter foundation

    double ConcreteCompressiveStrength = 0.0; // cylinder
    double ConcreteTensileStrength = 0.0;
    double LeafConcreteTensileStrength = 0.0;

    double ConcretePoisson = 0.0;
    double AsphaltPoisson = 0.0;
    double LeafConcretePoisson = 0.0;
    double FoundationPoisson = 0.0;
    double SubfoundationPoisson = 0.0;
    double GroundPoisson = 0.0;

    std::uint8_t FrostCheckOk = 1;
    double JointCoefficient = 0.0; // load transfer of the joints

    // Copies of WestergaardK and PasternakG taken for the computation.
    double ComputationK = 0.0;
    double ComputationG = 0.0;
    double DynamicFactor = 0.0;
    double PseudoCoefficient = 0.0; // third coefficient of the slab model

    // ---- results of the concrete design computation (TRigidResults) -------------------------------
    const TRigidResults& Results() const override { return *this; }
    TRigidResults& Results() override { return *this; }

    // The bound layers packed from the top for the computation, layer 1 to 3: the slab, then the
    // interlayer when present, then the bound base when present.
    double& BoundLayerThickness(int layer) { return BoundLayer(layer).thickness; }
    double BoundLayerThickness(int layer) const { return BoundLayer(layer).thickness; }
    double& BoundLayerModulus(int layer) { return BoundLayer(layer).modulus; }
    double BoundLayerModulus(int layer) const { return BoundLayer(layer).modulus; }
    double& BoundLayerPoisson(int layer) { return BoundLayer(layer).poisson; }
    double BoundLayerPoisson(int layer) const { return BoundLayer(layer).poisson; }

    // Frost flag 1, neither complete nor computed.
    void ResetState();

    // Stores the count and the column count (1 below two bound layers, else 4). From two bound layers on,
    // vectors 1, 2 and 3 get 4, 5 and 4 zeros, and vectors 4 and 5 get 4 zeros with a bound base and none
    // without one; below two the vectors keep their lengths and values.
    void SetBoundLayerCount(int count);
    // Tables 1 to 4, and 5 and 6 with a bound base, become [classes][ResultColumnCount] zeros.
    void SizeClassResultTables(int classes);
    // Tables 7 to 20, and 21 to 33 with a bound base, become [classes][ResultColumnCount] zeros.
    // Tables of the bound base are emptied when there is none, so no earlier result survives a sizing.
    void SizeAxleResultTables(int classes);

    // The indexed store behind the named accessors: table 1 to 33, vector 1 to 5; traffic class, column
    // and vector index from 0. Any index outside the sized lengths throws std::out_of_range.
    const TMultiArrays& ResultTable(int table) const;
    double GetResultTable(int table, int trafficClass, int column) const;
    void SetResultTable(int table, int trafficClass, int column, double value);
    const std::vector<double>& ResultVector(int vector) const;
    double GetResultVector(int vector, int index) const;
    void SetResultVector(int vector, int index, double value);

    // Named accessors as the concrete computation and the reports use them. Tables 27 to 32 are written
    // by the computation and read by nobody, so they have setters only.
#define STRATOVA_RIGID_TABLE_SETTER(nn, n)                                                                   \
    void SetResultTable##nn(int trafficClass, int column, double value)                                      \
    {                                                                                                        \
        SetResultTable(n, trafficClass, column, value);                                                      \
    }
#define STRATOVA_RIGID_TABLE(nn, n)                                                                          \
    STRATOVA_RIGID_TABLE_SETTER(nn, n)                                                                       \
    double GetResultTable##nn(int trafficClass, int column) const                                            \
    {                                                                                                        \
        return GetResultTable(n, trafficClass, column);                                                      \
    }
#define STRATOVA_RIGID_VECTOR(n)                                                                             \
    double GetResultVector##n(int index) const                                                               \
    {                                                                                                        \
        return GetResultVector(n, index);                                                                    \
    }                                                                                                        \
    void SetResultVector##n(int index, double value)                                                         \
    {                                                                                                        \
        SetResultVector(n, index, value);                                                                    \
    }
    STRATOVA_RIGID_TABLE(01, 1)
    STRATOVA_RIGID_TABLE(02, 2)
    STRATOVA_RIGID_TABLE(03, 3)
    STRATOVA_RIGID_TABLE(04, 4)
    STRATOVA_RIGID_TABLE(05, 5)
    STRATOVA_RIGID_TABLE(06, 6)
    STRATOVA_RIGID_TABLE(07, 7)
    STRATOVA_RIGID_TABLE(08, 8)
    STRATOVA_RIGID_TABLE(09, 9)
    STRATOVA_RIGID_TABLE(10, 10)
    STRATOVA_RIGID_TABLE(11, 11)
    STRATOVA_RIGID_TABLE(12, 12)
    STRATOVA_RIGID_TABLE(13, 13)
    STRATOVA_RIGID_TABLE(14, 14)
    STRATOVA_RIGID_TABLE(15, 15)
    STRATOVA_RIGID_TABLE(16, 16)
    STRATOVA_RIGID_TABLE(17, 17)
    STRATOVA_RIGID_TABLE(18, 18)
    STRATOVA_RIGID_TABLE(19, 19)
    STRATOVA_RIGID_TABLE(20, 20)
    STRATOVA_RIGID_TABLE(21, 21)
    STRATOVA_RIGID_TABLE(22, 22)
    STRATOVA_RIGID_TABLE(23, 23)
    STRATOVA_RIGID_TABLE(24, 24)
    STRATOVA_RIGID_TABLE(25, 25)
    STRATOVA_RIGID_TABLE(26, 26)
    STRATOVA_RIGID_TABLE_SETTER(27, 27)
    STRATOVA_RIGID_TABLE_SETTER(28, 28)
    STRATOVA_RIGID_TABLE_SETTER(29, 29)
    STRATOVA_RIGID_TABLE_SETTER(30, 30)
    STRATOVA_RIGID_TABLE_SETTER(31, 31)
    STRATOVA_RIGID_TABLE_SETTER(32, 32)
    STRATOVA_RIGID_TABLE(33, 33)
    STRATOVA_RIGID_VECTOR(1)
    STRATOVA_RIGID_VECTOR(2)
    STRATOVA_RIGID_VECTOR(3)
    STRATOVA_RIGID_VECTOR(4)
    STRATOVA_RIGID_VECTOR(5)
#undef STRATOVA_RIGID_VECTOR
#undef STRATOVA_RIGID_TABLE
#undef STRATOVA_RIGID_TABLE_SETTER

    // The reaction modulus on top of the unbound layers: one empirical step through the subfoundation and
    // one through the foundation (capped at 0.4) where they are present, from the soil's GroundK. Throws
    // std::domain_error, leaving WestergaardK as it was, when the soil k, the k under a layer or the
    // modulus of a layer stepped through is not positive.
    void ComputeWestergaardK();

    // The structure's sections of the case file, in the order slab, joint, asphalt interlayer, bound base,
    // foundation, subfoundation, soil, other coefficients, extra parameters: 0, or -1 to -9 for the first
    // section that fails. Full records are written only for a complete structure.
    int WriteToCaseFile(TCaseFileWriter& writer) const;
    // Reads the same sections into a structure the case has just created; the extra parameters only from
    // files of version "1.4.1.0" on. The structure counts as complete only when the file held a slab
    // record; a structure saved before it was complete reads back as it was saved.
    int ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion);
    // The first value, in file order, outside what the concrete form takes (StructureBounds), the values a
    // structure holds for ones never entered aside; none for a structure that is not complete, which
    // writes no value. Neither the writer nor the reader takes a structure that holds one.
    std::optional<TCaseValueFault> OutsideLimits() const;
    // The value that made the last read refuse the structure; none when it refused none.
    const std::optional<TCaseValueFault>& LimitFault() const
    {
        return m_limitFault;
    }
    // Whether the file holds a slab record (an incomplete structure counts as absent).
    bool CaseFileHasStructure(TCaseFileReader& reader) const
    {
        return HasConcreteTable(reader);
    }
    bool HasConcreteTable(TCaseFileReader& reader) const;

    // The sections one by one; false when the section cannot be written or read (nothing escapes).
    bool WriteConcreteTable(TCaseFileWriter& writer) const;
    bool WriteTransferJointTable(TCaseFileWriter& writer) const;
    bool WriteAsphaltLayerTable(TCaseFileWriter& writer) const;
    bool WriteLeafConcreteTable(TCaseFileWriter& writer) const;
    bool WriteFoundationTable(TCaseFileWriter& writer) const;
    bool WriteSubfoundationTable(TCaseFileWriter& writer) const;
    bool WriteGroundTable(TCaseFileWriter& writer) const;
    bool WriteOtherCoefTable(TCaseFileWriter& writer) const;
    bool WriteExtraParamTable(TCaseFileWriter& writer) const;
    bool ReadConcreteTable(TCaseFileReader& reader);
    bool ReadTransferJointTable(TCaseFileReader& reader);
    bool ReadAsphaltLayerTable(TCaseFileReader& reader);
    bool ReadLeafConcreteTable(TCaseFileReader& reader);
    bool ReadFoundationTable(TCaseFileReader& reader);
    bool ReadSubfoundationTable(TCaseFileReader& reader);
    bool ReadGroundTable(TCaseFileReader& reader);
    bool ReadOtherCoefTable(TCaseFileReader& reader);
    bool ReadExtraParamTable(TCaseFileReader& reader);

private:
    struct TBoundLayer
    {
        double thickness = 0.0;
        double modulus = 0.0;
        double poisson = 0.0;
    };

    TBoundLayer& BoundLayer(int layer);
    const TBoundLayer& BoundLayer(int layer) const;
    bool HasBoundBase() const
    {
        return LeafConcreteThickness > 0.0;
    }
    void SizeResultTables(int firstTable, int lastAlwaysPresent, int lastWithBoundBase, int classes);
    bool ReadUserFailureProbability(TCaseFileReader& reader, bool acceptEmptyValue);

    std::array<TMultiArrays, kResultTableCount> m_resultTables;
    std::array<std::vector<double>, kResultVectorCount> m_resultVectors;
    std::array<TBoundLayer, kMaxBoundLayerCount> m_boundLayers;
    std::optional<TCaseValueFault> m_limitFault;
};
