#pragma once
// What the flexible and the semi-rigid structures share: up to four surface layers numbered from the
// top, the unbound foundation, subfoundation and soil, the ten interface bonds, the mix volumes of a
// layer, the per-class results, and the case-file sections that both write and read the same way. The
// two structures derive from this class side by side; neither derives from the other.
#include "casemodel/CaseValueLimits.h"
#include "casemodel/KnownModuliSource.h"
#include "casemodel/StructureCls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaseFileReader;
class TCaseFileWriter;

// One surface layer as the structure keeps it. The three-value arrays are indexed by climatic period
// 1 to 3, or by the temperatures 0, 15 and 30 °C, from 0.
struct TSurfaceLayer
{
    double Thickness = 0.0; // mm
    std::string Name;
    double BinderContent = 0.0; // % by mass
    double Voids = 0.0;         // % by volume
    double Penetration = 0.0;   // 1/10 mm
    double RingBallTemp = 0.0;  // °C
    bool RheoData = false;      // the binder has rheological data of its own
    double Poisson = 0.0;
    TSurfaceLayerMaterial Material = static_cast<TSurfaceLayerMaterial>(0); // 0 until entered
    double CompressiveStrength = 0.0;                                       // concrete layer
    std::string JointTransferName;                                          // concrete layer
    double JointTransferCoef = 0.0;
    std::int32_t MaterialId = 0; // row of the design database named by the material
    double Epsi6 = 0.0;          // fatigue strain at one million cycles
    std::array<double, 3> ModulusPeriod{};
    double ReferenceModulus = 0.0;
    std::array<double, 3> KnownModulus{}; // at 0, 15 and 30 °C (materials 6 and 7)
    std::array<double, 3> ReductionFactor{1.0, 1.0, 1.0};
    std::uint8_t Condition = 2;
    std::array<double, 3> ReliabilityIndicator{1.0, 1.0, 1.0};
};

// The per-period result tables of a structure, named by an enum of that structure (values 0 to N - 1):
// each table is sized [classes][periods][strain columns] or [classes][periods][other columns]. Indices
// run from 0; outside the sized lengths they throw std::out_of_range.
template <class TName, std::size_t N>
class TPeriodResultTables
{
public:
    explicit TPeriodResultTables(std::array<bool, N> strainShaped)
        : m_strainShaped(strainShaped)
    {
    }

    // Every cell 0, so that no result of an earlier computation survives.
    void SizeZeroed(std::size_t classes, std::size_t periods, std::size_t strainColumns,
                    std::size_t otherColumns)
    {
        for (std::size_t t = 0; t < N; ++t)
            m_tables[t].SizeZeroed(classes, periods, m_strainShaped[t] ? strainColumns : otherColumns);
    }
    const TMultiArray3& Table(TName name) const { return m_tables.at(static_cast<std::size_t>(name)); }
    double Get(TName name, int c, int p, int column) const
    {
        return Table(name).At(Index(c), Index(p), Index(column));
    }
    void Set(TName name, int c, int p, int column, double value)
    {
        m_tables.at(static_cast<std::size_t>(name)).At(Index(c), Index(p), Index(column)) = value;
    }

private:
    // A negative index becomes one far beyond every length, which the table refuses.
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    std::array<TMultiArray3, N> m_tables;
    std::array<bool, N> m_strainShaped;
};

class TAsphaltStructureCls : public TBituminousStructureCls
{
public:
    static constexpr int kMaxSurfaceLayers = 4;
    static constexpr int kInterfaceCount = 10;

    double BinderDensityRatio;
    bool IsComplete = false; // completely entered by the form or completely read from a case file
    bool IsComputed = false;
    int MaxSurfaceLayerCount = kMaxSurfaceLayers;
    int SurfaceLayerCount = 0; // 1 to 4 once entered
    int TotalLayerCount = 0;   // every layer of the structure down to the soil (the form sets it)
    TReinforceKind ReinforceType = TReinforceKind::NewPavement;
    double ReinforceModulus = 0.0;     // measured modulus of the existing layer that is strengthened
    double ReinforceMeasureTemp = 0.0; // °C of that measurement
    int ReinforceLayer = 0;            // surface-layer number of that layer, 0 for none

    std::string FoundationName;
    double FoundationThickness = 0.0; // 0: no foundation
    double FoundationModulus = 0.0;
    double FoundationPoisson = 0.0;
    std::string SubfoundationName;
    double SubfoundationThickness = 0.0; // 0: no subfoundation
    double SubfoundationModulus = 0.0;
    double SubfoundationPoisson = 0.0;
    std::string GroundName; // empty when the soil was entered by its modulus
    double GroundModulus = 0.0;
    double GroundPoisson = 0.0;
    std::int32_t GroundCbr = 0;
    bool GroundUsesCbr = false; // the soil modulus was derived from the CBR
    double GroundAnisotropy = 0.0;

    double TotalThickness = 0.0; // offered to the frost check
    double MissingFrostThickness = 0.0;
    bool FrostCheckOk = false;
    std::uint8_t FoundationCondition = 2; // set by the simplified method, read by nothing
    std::uint8_t SubfoundationCondition = 2;
    double FoundationReductionFactor = 1.0;
    double SubfoundationReductionFactor = 1.0;

    // ---- surface layers, i from 1 (the top) to 4; throws std::out_of_range otherwise ----------------
    TSurfaceLayer& Layer(int i);
    const TSurfaceLayer& Layer(int i) const;

    double GetLayerThickness(int i) const { return Layer(i).Thickness; }
    void SetLayerThickness(int i, double value) { Layer(i).Thickness = value; }
    const std::string& GetLayerName(int i) const { return Layer(i).Name; }
    void SetLayerName(int i, std::string value) { Layer(i).Name = std::move(value); }
    double GetLayerBinderContent(int i) const { return Layer(i).BinderContent; }
    void SetLayerBinderContent(int i, double value) { Layer(i).BinderContent = value; }
    double GetLayerVoids(int i) const { return Layer(i).Voids; }
    void SetLayerVoids(int i, double value) { Layer(i).Voids = value; }
    double GetLayerPenetration(int i) const { return Layer(i).Penetration; }
    void SetLayerPenetration(int i, double value) { Layer(i).Penetration = value; }
    double GetLayerRingBallTemp(int i) const { return Layer(i).RingBallTemp; }
    void SetLayerRingBallTemp(int i, double value) { Layer(i).RingBallTemp = value; }
    bool GetLayerRheoData(int i) const { return Layer(i).RheoData; }
    void SetLayerRheoData(int i, bool value) { Layer(i).RheoData = value; }
    double GetLayerPoisson(int i) const { return Layer(i).Poisson; }
    void SetLayerPoisson(int i, double value) { Layer(i).Poisson = value; }
    TSurfaceLayerMaterial GetLayerMaterial(int i) const { return Layer(i).Material; }
    void SetLayerMaterial(int i, TSurfaceLayerMaterial value) { Layer(i).Material = value; }
    double GetLayerCompressiveStrength(int i) const { return Layer(i).CompressiveStrength; }
    void SetLayerCompressiveStrength(int i, double value) { Layer(i).CompressiveStrength = value; }
    const std::string& GetLayerJointTransferName(int i) const { return Layer(i).JointTransferName; }
    void SetLayerJointTransferName(int i, std::string value)
    {
        Layer(i).JointTransferName = std::move(value);
    }
    double GetLayerJointTransferCoef(int i) const { return Layer(i).JointTransferCoef; }
    void SetLayerJointTransferCoef(int i, double value) { Layer(i).JointTransferCoef = value; }
    std::int32_t GetLayerMaterialId(int i) const { return Layer(i).MaterialId; }
    void SetLayerMaterialId(int i, std::int32_t value) { Layer(i).MaterialId = value; }
    double GetLayerEpsi6(int i) const { return Layer(i).Epsi6; }
    void SetLayerEpsi6(int i, double value) { Layer(i).Epsi6 = value; }
    double GetLayerModulusPeriod1(int i) const { return Layer(i).ModulusPeriod[0]; }
    void SetLayerModulusPeriod1(int i, double value) { Layer(i).ModulusPeriod[0] = value; }
    double GetLayerModulusPeriod2(int i) const { return Layer(i).ModulusPeriod[1]; }
    void SetLayerModulusPeriod2(int i, double value) { Layer(i).ModulusPeriod[1] = value; }
    double GetLayerModulusPeriod3(int i) const { return Layer(i).ModulusPeriod[2]; }
    void SetLayerModulusPeriod3(int i, double value) { Layer(i).ModulusPeriod[2] = value; }
    double GetLayerReferenceModulus(int i) const { return Layer(i).ReferenceModulus; }
    void SetLayerReferenceModulus(int i, double value) { Layer(i).ReferenceModulus = value; }
    double GetLayerKnownModulus0(int i) const { return Layer(i).KnownModulus[0]; }
    void SetLayerKnownModulus0(int i, double value) { Layer(i).KnownModulus[0] = value; }
    double GetLayerKnownModulus15(int i) const { return Layer(i).KnownModulus[1]; }
    void SetLayerKnownModulus15(int i, double value) { Layer(i).KnownModulus[1] = value; }
    double GetLayerKnownModulus30(int i) const { return Layer(i).KnownModulus[2]; }
    void SetLayerKnownModulus30(int i, double value) { Layer(i).KnownModulus[2] = value; }
    double GetLayerReductionFactor1(int i) const { return Layer(i).ReductionFactor[0]; }
    void SetLayerReductionFactor1(int i, double value) { Layer(i).ReductionFactor[0] = value; }
    double GetLayerReductionFactor2(int i) const { return Layer(i).ReductionFactor[1]; }
    void SetLayerReductionFactor2(int i, double value) { Layer(i).ReductionFactor[1] = value; }
    double GetLayerReductionFactor3(int i) const { return Layer(i).ReductionFactor[2]; }
    void SetLayerReductionFactor3(int i, double value) { Layer(i).ReductionFactor[2] = value; }
    std::uint8_t GetLayerCondition(int i) const { return Layer(i).Condition; }
    void SetLayerCondition(int i, std::uint8_t value) { Layer(i).Condition = value; }
    void SetLayerReliabilityIndicator1(int i, double value) { Layer(i).ReliabilityIndicator[0] = value; }
    void SetLayerReliabilityIndicator2(int i, double value) { Layer(i).ReliabilityIndicator[1] = value; }
    void SetLayerReliabilityIndicator3(int i, double value) { Layer(i).ReliabilityIndicator[2] = value; }

    // ---- interface i (1 to 10) lies under layer i of the whole structure counted from the top -------
    double GetInterfaceBond(int i) const;
    void SetInterfaceBond(int i, double value);
    void ClearInterfaceBonds();

    // ---- mix volumes -----------------------------------------------------------------------------
    // Binder to aggregate mass ratio times the binder density ratio: b / (100 - b) x ratio. A binder
    // content of 100 % or more has no aggregate and throws std::domain_error.
    double BinderAggregateRatio(double binderContent) const;
    // (100 - voids) / (ratio + 1) for the layer's binder content; aggregate and binder volumes sum to
    // 100 - voids.
    double AggregateVolume(int layer) const;
    double BinderVolume(int layer) const;

    // ---- per-class results [traffic class][column], from 0 ------------------------------------------
    double GetClassResult(int c, int column) const;
    void SetClassResult(int c, int column, double value);

    // The class results to [classes][other columns] and the structure's per-period tables to [classes]
    // [periods][strain or other columns]; every cell 0. A negative count throws std::invalid_argument.
    void SizeResultTables(int classes, int periods, int strainColumns, int otherColumns);

    // ---- case-file sections that both structures write and read alike ------------------------------
    // Each returns false on failure (the lines written up to then stay in the writer) and never throws.
    // A structure that is not complete writes empty records. A layer of material 6 or 7 carries its mix
    // as the source holds it; a mix the source does not know fails the section.
    bool WriteSurfaceLayerTable(TCaseFileWriter& writer, IKnownModuliSource& mixes) const;
    bool WriteFoundationTable(TCaseFileWriter& writer) const;
    bool WriteSubfoundationTable(TCaseFileWriter& writer) const;
    bool WriteGroundTable(TCaseFileWriter& writer) const;
    bool WriteExtraParamTable(TCaseFileWriter& writer) const;

    // Each rewinds the file, finds its table and reads the lines after it in the writer's order.
    bool ReadSurfaceLayerTable(TCaseFileReader& reader, std::string_view fileVersion);
    bool ReadFoundationTable(TCaseFileReader& reader);
    bool ReadSubfoundationTable(TCaseFileReader& reader);
    bool ReadGroundTable(TCaseFileReader& reader);
    // "user_failure_probability" must hold a number.
    bool ReadExtraParamTable(TCaseFileReader& reader);

    // The first surface layer (from 1) that the case file would carry with a known-moduli mix that `mixes`
    // does not hold, so that the structure cannot be written; 0 when there is none (an incomplete structure
    // writes no layer).
    int LayerWithoutMix(IKnownModuliSource& mixes) const;

    // The first value, in file order, outside what the structure forms take (StructureBounds), the values a
    // structure holds for ones never entered aside; none for a structure that is not complete, which
    // writes no value. Neither the writer nor the reader takes a structure that holds one.
    std::optional<TCaseValueFault> OutsideLimits() const;
    // The value that made the last read refuse the structure; none when it refused none.
    const std::optional<TCaseValueFault>& LimitFault() const { return m_limitFault; }

    // Whether the file holds a filled-in structure: a surface-layer table with its reinforce record.
    bool HasSurfaceLayerTable(TCaseFileReader& reader) const;
    bool CaseFileHasStructure(TCaseFileReader& reader) const { return HasSurfaceLayerTable(reader); }

protected:
    // How an incomplete structure's surface-layer table looks: the flexible structure writes the empty
    // layer record alone, the semi-rigid one the empty reinforce record before it.
    enum class TIncompleteSurfaceForm : int
    {
        RecordOnly = 0,
        ReinforceAndRecord = 1,
    };

    TAsphaltStructureCls(double binderDensityRatio, TIncompleteSurfaceForm incompleteForm);

    // Finds the section's table line; throws TCaseFileError when the file has none.
    static void ScanForTable(TCaseFileReader& reader, std::string_view table);
    // Takes the record line: false for the empty record form, true for the opening tag; anything else
    // throws TCaseFileError.
    static bool TakeRecordOpening(TCaseFileReader& reader, std::string_view record);
    // Runs a section body: true when it ends, false when anything in it throws.
    static bool Guarded(const std::function<void()>& body);
    // Finds the table and reads its record: readFields for a full record, which the closing table line
    // must follow, onEmpty for the record's empty element. False on failure; never throws.
    static bool ReadRecordTable(TCaseFileReader& reader, std::string_view table, std::string_view record,
                                const std::function<void()>& readFields,
                                const std::function<void()>& onEmpty);

    // A count given as an integer by a caller; a negative one throws std::invalid_argument.
    static std::size_t CheckedCount(int count, const char* what);

    // One section of a structure's part of the file, false on failure.
    using TSection = std::function<bool()>;
    // The structure's part of the file in file order: the surface layers, the structure's own sections
    // as given, then the foundation, subfoundation, soil and extra parameters. 0 when every section
    // succeeds; otherwise -k for the first failing section k (counted from 1), whose followers are not
    // run.
    int WriteStructureSections(TCaseFileWriter& writer, IKnownModuliSource& mixes,
                               std::initializer_list<TSection> ownSections) const;
    // The same sections and codes. The structure is complete afterwards when the file held its layers;
    // one saved before it was complete reads back as an incomplete structure (result 0).
    int ReadStructureSections(TCaseFileReader& reader, std::string_view fileVersion,
                              std::initializer_list<TSection> ownSections);

    // The surface-layer reader, also telling how many layer records the table held.
    bool ReadSurfaceLayers(TCaseFileReader& reader, std::string_view fileVersion, int& recordsRead);
    // The extra table of a file version that has one (1.3.0.0 and later); older files keep the user
    // failure probability. A structure saved before it was complete has no layer records and writes the
    // probability empty: then an empty value keeps the probability too. A version text that cannot be
    // compared fails.
    bool ReadExtraParamsOfVersion(TCaseFileReader& reader, std::string_view fileVersion, bool layersHeld);

    // The structure's own values after the surface layers (the semi-rigid structure's bound base), and the
    // tables of its own sections in file order.
    virtual void CheckOwnLimits(TCaseLimitCheck& /*check*/) const {}
    virtual std::vector<std::string_view> OwnSectionTables() const { return {}; }

private:
    // Sizes the per-period tables of the structure with counts already checked; every cell 0.
    virtual void SizePeriodResults(std::size_t classes, std::size_t periods, std::size_t strainColumns,
                                   std::size_t otherColumns) = 0;

    bool ReadExtraParams(TCaseFileReader& reader, bool emptyKeepsValue);
    // The surface-layer section, then ownSections, then the four sections that close every structure.
    static std::vector<TSection> InFileOrder(TSection surfaceLayers,
                                             std::initializer_list<TSection> ownSections,
                                             std::initializer_list<TSection> closingSections);
    static int RunSections(const std::vector<TSection>& sections);
    void WriteLayerRecord(TCaseFileWriter& writer, int i, IKnownModuliSource& mixes) const;
    // The code of the section a value outside its limits stands in, as the writer and reader give it.
    int SectionCode(const TCaseValueFault& fault) const;
    void ReadLayerRecord(TCaseFileReader& reader, std::string_view fileVersion, TSurfaceLayer& layer);

    std::array<TSurfaceLayer, kMaxSurfaceLayers> m_layers;
    std::array<double, kInterfaceCount> m_interfaceBonds{};
    TMultiArray2 m_classResults;
    TIncompleteSurfaceForm m_incompleteForm;
    std::optional<TCaseValueFault> m_limitFault;
};
