#pragma once
// The two commands of the back-calculation window: the computation (read the structure, the load and the
// sensors, compute the surface moduli, back-calculate) and the surface moduli alone. Each leaves the
// case's layers and the measurement as the design forms and a reopened window must find them: layers
// only after a run whose moduli can be offered, and no half-read input after a refusal.
#include "backcalc/BCComputation.h"
#include "backcalc/BackCalculationInput.h"

#include <array>
#include <string>

// With the curviameter the surface moduli and the fit use half of each typed deflection; the typed value
// stays in the measurement, so that a reopened window shows it and a new computation halves it once.
double FittedDeflection(const TBCLoad_Deflexions& measurement, const TBCDeflexionCls& sensor);

// The surface modulus (N/mm²) under each sensor from its fitted deflection: 1.5 p a / d at the load
// centre, 0.75 p a² / (d r) at a distance r from it (d in µm, hence × 1000). 0 when every sensor has its
// modulus; 1 when one cannot be computed, its earlier sensors keeping theirs.
int ComputeSurfaceModuli(TBCLoad_Deflexions& measurement);

enum class TBCCommandStep : int
{
    Done = 0,
    StructureRefused = 1,    // the structure fields
    LoadRefused = 2,         // the iteration limit, the load or the sensors
    SurfaceModuliFailed = 3, // a surface modulus
    RunFailed = 4,           // the back-calculation itself
};

// Whether a run's moduli are an established fit: not after criterion 3 (the iteration limit, no step
// lowering the misfit, or a modulus stiffer than any material; TBCUnsettled), nor after two equal moduli
// (criterion 2) that leave the readings unfitted.
bool Settled(TBCCriterion criterion, double averageDifference);

struct TBCComputationResult
{
    TBCCommandStep step = TBCCommandStep::Done;
    int code = 0; // the reader's code of a refusal
    TBCFailure failure = TBCFailure::None;
    std::string failureText;
    TBCFailureSubject failureSubject; // the sensors a failure names
    // After a run: the moduli found, layer by layer (the fixed ones as given), shown even when not kept.
    int layerCount = 0;
    std::array<double, 4> moduli{};
    // The moduli stay in the case for the design forms unless the update asked for a modulus below
    // 1 N/mm² (criterion 4), whose moduli are unsuitable; after a run that did not settle (see Settled)
    // they stay marked, and the forms offer them with a warning.
    bool kept = false;
    // After criterion 3: why the fit is not established, and the layer (from 1) of a modulus stiffer than any
    // material.
    TBCUnsettled unsettled = TBCUnsettled::None;
    int stiffLayer = 0;
};

// The computation command. The layers and the measurement are emptied first; on a refusal or failure
// both stay empty. On success the measurement holds the typed sensors with their surface moduli and
// computed deflections in µm, and the run's iteration results. The run comes before the surface moduli,
// so that a reading no pavement gives is refused by the run's checks, naming the sensor.
TBCComputationResult ComputationCommand(const TBCStructureFields& structure, const TBCLoadFields& load,
                                        const TParametresCls& parameters, TRegionalSettings& numbers,
                                        TBackCalculationCls& layers, TBCLoad_Deflexions& measurement);

// The surface-moduli command: the measurement is cleared, read, its readings checked as a run checks them
// (a refusal names the sensor in the result's failure) and given its surface moduli; after a refusal or
// failure it is cleared again. The layers are not touched.
TBCComputationResult SurfaceModuliCommand(const TBCLoadFields& load, TRegionalSettings& numbers,
                                          TBCLoad_Deflexions& measurement);
