#pragma once
// Rut-depth prediction of the asphalt layers of a flexible or semi-rigid pavement, year by year over the
// service life. The asphalt layers are cut into sub-layers; at the middle of each, for four periods of the
// year (a share of the year and a temperature), the multilayer solver gives for each load class and axle
// type a viscous strain (sigma z - sigma x) / S, S a viscous stiffness of the layer. The permanent strain
// grows with the number of load applications n as strain x n^0.25, combined over classes, axle types,
// periods and years by the strain-hardening rule; a sub-layer's rut depth is its permanent strain times
// its thickness.
//
// The prediction starts from the layer model that a design of the case leaves in the solver state (layer
// count, thicknesses, Poisson ratios, anisotropies, adherences, moduli of the layers under the asphalt),
// which it is given, and overwrites in its own copy the asphalt moduli, the loads, the points, the depth and
// the evaluated flags. A semi-rigid structure runs the years after its cement-bound base cracks over the
// cracked base, the year of cracking following from the base's allowed trucks of that computation.
#include "casemodel/untRutting.h"
#include "compute/Calasp.h"

#include <array>
#include <memory>
#include <vector>

class TCalculCls;

// One load class: the axle load and the shares (%) of single axles, tandem and tridem groups.
struct TRuttingLoadClass
{
    double axleLoad = 0.0; // kN
    double singleShare = 0.0;
    double tandemShare = 0.0;
    double tridemShare = 0.0;
};
using TRuttingLoadClasses = std::vector<TRuttingLoadClass>;

// What the prediction reads of the traffic.
struct TRuttingTraffic
{
    double correctedDailyTrucks = 0.0;
    double workDays = 0.0;          // per year
    double growthRate = 0.0;        // % a year
    double serviceLife = 0.0;       // years; its whole part is the number of predicted years
    double meanAxlesPerTruck = 0.0; // axles per truck
    bool weighInMotion = false;     // tandem and tridem groups count only for weigh-in-motion traffic
};

// A period of the year: its share (%) and the pavement temperature (degrees C).
struct TRuttingPeriod
{
    double share = 0.0;
    double temperature = 0.0;
};
using TRuttingPeriods = std::array<TRuttingPeriod, 4>;

// The periods that the rutting command predicts with.
inline constexpr TRuttingPeriods kRuttingPeriods{{{10, 20}, {20, 30}, {60, 40}, {10, 0}}};

// The viscous strains of one period at one depth, one row per load class (all magnitudes; 0 for an axle
// type that the class does not carry).
struct TClassStrains
{
    double axleLoad = 0.0;
    double single = 0.0;
    double tandem = 0.0;
    double tridem = 0.0;
};
using TStrainTable = std::vector<TClassStrains>;
using TPeriodStrainTables = std::array<TStrainTable, 4>;

// One row per predicted year: the year, the rut depths (mm) of surface layers 1 to 4 from the top, and
// their total.
using TRutRow = std::array<double, 6>;
using TRutTable = std::vector<TRutRow>;

class TRutting
{
public:
    // The computation gives the material laws, the numbered parameters and how many solvers run side by
    // side; it must outlive the object, as the progress sink.
    TRutting(TComputeAsphalte& computation, IProgressSink& progress);
    ~TRutting();

    // The load classes and traffic values of the case's traffic; returns the number of classes. Histogram
    // traffic: each class's frequency as its single share; weigh-in-motion traffic: each count x 100 over
    // the traffic's axle count (single + 2 tandem + 3 tridem).
    // Throws StratovaError for a case without traffic.
    int BuildLoadClasses(const TTraficCls& traffic, TRuttingLoadClasses& classes,
                         TRuttingTraffic& values) const;

    // Fills `table` with one row per year of the service life and returns 0, from the layer model of the
    // case's structure (DesignedLayerModel), which is left as it is. Throws StratovaError (a NumericError
    // for arithmetic faults) when the case cannot be predicted: not a flexible or semi-rigid structure, no
    // surface layer, a structure that was not computed, a concrete surface layer, a layer without a
    // modulus, a solver fault (the first that a prediction made one table after the other would meet: the
    // tables are computed by the computation's solvers side by side).
    int ComputeRutDepths(const TAsphaltDesignCase& designCase, const TSolverState& layerModel, int classCount,
                         const TRuttingPeriods& periods, const TRuttingLoadClasses& classes,
                         const TRuttingTraffic& traffic, TRutTable& table);

    // The viscous strains of every class at a temperature and a depth in the asphalt layers of
    // `structure` (surfaceLayers of them), with the solver state's other layers as they are.
    TStrainTable ComputeClassStrains(const TAsphaltStructureCls& structure, int surfaceLayers,
                                     TSolverState& state, const TRuttingLoadClasses& classes,
                                     bool weighInMotion, double temperature, double depth);

private:
    struct TStrainTask;
    TStrainTable StrainTable(TCalculCls& solver, const TAsphaltStructureCls& structure, int surfaceLayers,
                             TSolverState& state, const TRuttingLoadClasses& classes, bool weighInMotion,
                             double temperature, double depth) const;
    void ComputeTasks(std::vector<TStrainTask>& tasks, const TAsphaltStructureCls& structure,
                      int surfaceLayers, const TRuttingLoadClasses& classes, bool weighInMotion,
                      std::size_t block);

    TComputeAsphalte& m_computation;
    IProgressSink& m_progress;
    // One solver for the runs made here one after the other, so that it remembers the layer systems.
    std::unique_ptr<TCalculCls> m_solver;
};

// The permanent strain at the end of each year 1..Y (Y the whole part of the service life) from the
// strain tables of the four periods: over the sound base up to crackingYear (+infinity when the base
// never cracks), over the cracked base afterwards (`cracked` must then be given). A class of load 0 and a
// strain of 0 add nothing.
std::vector<double> AccumulatePermanentStrain(const TPeriodStrainTables& sound,
                                              const TPeriodStrainTables* cracked, double crackingYear,
                                              const TRuttingPeriods& periods,
                                              const TRuttingLoadClasses& classes,
                                              const TRuttingTraffic& traffic);

// The rut table into the case's table: one row per year, six columns.
void StoreRutDepths(const TRutTable& table, TRuttingCls& rutting);

// The rutting command's computation: the load classes of the case's traffic, the prediction over the
// periods of kRuttingPeriods on the layer model of the designed structure, and the table into the case's
// rut table, which keeps what it held when the prediction throws (as ComputeRutDepths does).
void PredictRutDepths(TComputeAsphalte& computation, IProgressSink& progress,
                      const TAsphaltDesignCase& designCase, TRuttingCls& rutting);
