#pragma once
// What the three pavement structures share: the user's failure probability, the results of the design
// computation (each structure keeps the results struct of its kind), the frost-check results, the result
// arrays and the codes of a case and its layers.
#include "casemodel/StructureResults.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

enum class TStructureKind : int
{
    None = 0,
    Rigid = 1,
    SemiRigid = 2,
    Flexible = 3,
};

enum class TReinforceKind : int
{
    NewPavement = 0,
    WestergaardStrengthening = 1,
    OverlayOnConcrete = 2,
    OverlayOnAsphalt = 3,
    InlayOnConcrete = 4,
    InlayOnAsphalt = 5,
    InlayWithoutExistingLayer = 6,
    OverlayOnKnownModuliAsphalt = 7,
    InlayOnKnownModuliAsphalt = 8,
};

enum class TSurfaceLayerMaterial : int
{
    ExistingConcrete = 1,
    ExistingAsphalt = 2,
    CatalogueWearingCourse = 3,
    CatalogueLowerLayer = 4,
    NewConcrete = 5,
    KnownModuliWearingCourse = 6,
    KnownModuliLowerLayer = 7,
    ExistingAsphaltSecondOverlay = 8,
};

// The kinds of surface-layer material the rules ask for, named once so that no rule compares codes.
// True for the eight codes above; a layer not entered holds none of them and is of no kind.
bool IsEnteredMaterial(TSurfaceLayerMaterial material);
// True for the concrete layers, existing (1) or new (5).
bool IsConcreteMaterial(TSurfaceLayerMaterial material);
// True for the layers of the existing pavement: concrete (1) and asphalt (2 and 8).
bool IsExistingMaterial(TSurfaceLayerMaterial material);
// True for the existing asphalt layers (2 and 8).
bool IsExistingAsphaltMaterial(TSurfaceLayerMaterial material);
// True for the new asphalt layers: from the catalogue (3, 4) or of known moduli (6, 7).
bool IsNewAsphaltMaterial(TSurfaceLayerMaterial material);
// True for the new asphalt layers from the catalogue, wearing course (3) or lower layer (4).
bool IsCatalogueMaterial(TSurfaceLayerMaterial material);
// True for the materials whose layer carries a known-moduli mix into the case file (6 and 7).
bool IsKnownModuliMaterial(TSurfaceLayerMaterial material);

// A table of reals indexed [row][column] from 0, every row of the same length. Access outside the sized
// lengths throws std::out_of_range.
class TMultiArray2
{
public:
    std::size_t Rows() const { return m_rows; }
    std::size_t Columns() const { return m_columns; }
    // Keeps the values whose indices stay within the new lengths; new cells hold 0.
    void Resize(std::size_t rows, std::size_t columns);
    // Every cell 0: how the structures size their result tables before a computation fills them.
    void SizeZeroed(std::size_t rows, std::size_t columns);
    double& At(std::size_t row, std::size_t column);
    double At(std::size_t row, std::size_t column) const;

private:
    std::size_t m_rows = 0;
    std::size_t m_columns = 0;
    std::vector<double> m_cells;
};

// A table of reals indexed [row][period][column] from 0.
class TMultiArray3
{
public:
    std::size_t Rows() const { return m_rows; }
    std::size_t Periods() const { return m_periods; }
    std::size_t Columns() const { return m_columns; }
    void Resize(std::size_t rows, std::size_t periods, std::size_t columns);
    void SizeZeroed(std::size_t rows, std::size_t periods, std::size_t columns);
    double& At(std::size_t row, std::size_t period, std::size_t column);
    double At(std::size_t row, std::size_t period, std::size_t column) const;

private:
    std::size_t Index(std::size_t row, std::size_t period, std::size_t column) const;
    std::size_t m_rows = 0;
    std::size_t m_periods = 0;
    std::size_t m_columns = 0;
    std::vector<double> m_cells;
};

using TMultiArraysCS = TMultiArray2;   // flexible: [traffic class][column]
using TMultiArraysCS2 = TMultiArray3;  // flexible: [traffic class][climatic period][column]
using TMultiArraysCSR = TMultiArray2;  // semi-rigid: [traffic class][column]
using TMultiArraysCSR2 = TMultiArray3; // semi-rigid: [traffic class][climatic period][column]
using TMultiArrays = TMultiArray2;     // rigid result tables

class TStructureCls
{
public:
    virtual ~TStructureCls() = default;

    // ---- inputs ----------------------------------------------------------------------------------------
    double ReferenceTemperature = 15.0;
    double UserFailureProbability = 0.0; // %; the only field of this class kept in the case file

    // ---- results of the design computation, as the structure's own results struct holds them -----------
    virtual const TStructureResults& Results() const = 0;
    virtual TStructureResults& Results() = 0;

    // ---- results of the frost check ----------------------------------------------------------------
    double FrostRequiredThickness = 0.0;
    double FrostDepth = 0.0;
    double RequiredSubfoundationThickness = 0.0;
};

// The base of the structures with bituminous surface layers (flexible and semi-rigid).
class TBituminousStructureCls : public TStructureCls
{
public:
    const TBituminousResults& Results() const override = 0;
    TBituminousResults& Results() override = 0;
};
