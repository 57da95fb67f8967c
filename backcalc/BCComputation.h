#pragma once
// One back-calculation run: finds the moduli of the free layers whose computed surface deflections best
// match a measured basin, by a Gauss-Newton iteration on the logarithms of the moduli around a forward
// model of the layered half-space under one circular load. It reads the layers and the measurement it
// is given and writes the moduli, the computed deflections and the iteration results back into them.
//
// The forward model is its own: the classical Hankel-transform solution with a partial-bond spring at
// each interface and an anisotropic subgrade, integrated over the wave number by Weddle's rule with an
// adaptive step. Its kernel runs in double precision until the surface determinant loses too many digits
// to cancellation, and in extended precision (long double) from there on: a sliding interface makes that
// determinant so small that it vanishes in double precision on ordinary pavements.
//
// Units: moduli and pressures in N/mm², lengths in mm; the model's deflections are in mm, the measured
// deflections in µm.
#include "casemodel/BackCalculationCls.h"
#include "platform/StratovaError.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Why a run failed.
enum class TBCFailure : int
{
    None = 0,
    LayerCount = 1,             // not 3 or 4 layers
    SensorCount = 2,            // no sensor, or more than the solver holds
    TooManyFixedModuli = 3,     // more fixed moduli than the layer count allows
    TooFewSensors = 4,          // fewer sensors than the free moduli + 1
    NonPositiveDeflection = 5,  // a sensor measured 0 or less
    ArithmeticFault = 6,        // division by zero, invalid operation or overflow
    SlidingInterfaces = 7,      // the surface determinant vanished on sliding interfaces
    EvaluationCap = 8,          // the integration did not settle within kMaxEvaluations
    SingularSystem = 9,         // the sensitivities of the free moduli are not independent
    BasinRises = 10,            // the farthest sensor reads at least as much as the nearest
    BasinNotFalling = 11,       // a sensor reads more than a sensor nearer the load
    SensorsAtOneDistance = 12,  // every sensor at the same distance from the load centre
    NegativeDeflection = 13,    // the fitted moduli compute a deflection below 0 at a sensor
    SensorNotANumber = 14,      // a sensor's position or reading is not a finite number
    DeflectionBeyondBound = 15, // a reading beyond what any moduli the run admits can give
    SensorsAtOnePosition = 16,  // two sensors at one position read different deflections
    LoadNotPositive = 17,       // the load's radius or pressure is 0 or less: no basin comes from it
};

// Why a run's moduli are no established fit (criterion 3), for the engineer's warning.
enum class TBCUnsettled : int
{
    None = 0,
    IterationLimit = 1,         // the limit stopped passes that still moved the misfit or a modulus
    NoDescent = 2,              // no step lowered the misfit while the moduli still moved, off the readings
    StifferThanAnyMaterial = 3, // the fit gives a free modulus stiffer than any pavement material
};

// The field of the load a refusal names.
enum class TBCLoadField : int
{
    None = 0,
    Radius = 1,
    Pressure = 2,
};

// What a refused or failed run is about, for the engineer's message.
struct TBCFailureSubject
{
    int sensor = 0;      // the sensor at fault (numbered from 1), 0 for none
    int otherSensor = 0; // the sensor it is compared with: nearer the load, or at the same position
    double bound = 0.0;  // µm: the largest deflection the load can give, for a reading beyond it
    TBCLoadField loadField = TBCLoadField::None; // the field of a refused load
    // The run's reference sensors, when the sensor at fault is one of them.
    std::vector<int> referenceSensors;
};

// A refused or failed run, with its reason and a text for the engineer.
class TBCRunError : public platform::StratovaError
{
public:
    TBCRunError(TBCFailure failure, const std::string& text, TBCFailureSubject subject = {})
        : platform::StratovaError(text)
        , m_failure(failure)
        , m_subject(std::move(subject))
    {
    }
    TBCFailure Failure() const { return m_failure; }
    const TBCFailureSubject& Subject() const { return m_subject; }

private:
    TBCFailure m_failure;
    TBCFailureSubject m_subject;
};

class TBCComputation
{
public:
    static constexpr int kMaxLayers = 4;
    static constexpr int kMinLayers = 3;
    static constexpr int kMaxSensors = TBCDeflexionsCls::kMaxDeflexions;
    // Integrand evaluations allowed in one forward evaluation. Usual basins take under a thousand; a
    // 1 mm top layer under a sensor at 1800 mm takes about 80,000.
    static constexpr long kMaxEvaluations = 1'000'000;

    // Keeps both objects; owns neither.
    TBCComputation(TBackCalculationCls& layers, TBCLoad_Deflexions& measurement);

    // 0 when done, with the results written back (criterion 2, 3 and 4 included); 1 when the run is
    // refused or fails, with nothing written back; Failure() and FailureText() say why.
    int Run();
    TBCFailure Failure() const { return m_failure; }
    const std::string& FailureText() const { return m_failureText; }
    const TBCFailureSubject& FailureSubject() const { return m_failureSubject; }

    // Refuses readings no pavement gives, naming the sensor: a position or reading that is not a number, a
    // reading of 0 or less, or one beyond the deflection of the softest half-space the run admits under the
    // measurement's load (the bound); two sensors at one position that read differently. The deflections
    // are those the fit uses (the curviameter's already halved). `referenceSensors` (numbered from 1) are
    // named when the sensor at fault is one of them. Throws TBCRunError.
    static void CheckReadings(const TBCLoad_Deflexions& measurement,
                              const std::vector<int>& referenceSensors);
    // The largest deflection (µm) a load of `pressure` N/mm² on a circle of `radius` mm can give on layers of
    // 1 N/mm² or more.
    static double DeflectionBound(double radius, double pressure);

    // Readings may rise this much (µm) from a nearer sensor to a farther one before the basin counts as
    // not falling with distance: the scatter of two readings of ±1 µm each.
    static constexpr double kReadingScatter = 2.0;
    // Readings are typed in whole µm: an average difference (µm) within half of one fits the readings.
    static constexpr double kReadingResolution = 0.5;
    // No pavement material is stiffer (N/mm²): a concrete's modulus stays below it, an asphalt's far below
    // even at its coldest. A fit that gives a free layer more is a local minimum, however closely it fits.
    static constexpr double kStiffestMaterial = 50000.0;

    // After a run that ended in criterion 3: why its moduli are no established fit, and for a modulus stiffer
    // than any material, its layer (numbered from 1).
    TBCUnsettled Unsettled() const { return m_iteration.unsettled; }
    int StiffLayer() const { return m_iteration.stiffLayer; }

    // The free moduli a structure leaves with its fixed ones, or -1 when it fixes more than its layer
    // count allows (one of three layers, two of four; none is always allowed).
    static int FreeModuli(const TBackCalculationCls& layers);
    // The fewest sensors that back-calculate the free moduli of a structure.
    static int SensorsNeeded(int freeModuli) { return freeModuli + 1; }

    // The forward model alone: the deflections (mm) of the layers' own moduli at every sensor. Throws
    // TBCRunError when the structure or the load cannot be computed.
    std::array<double, kMaxSensors> ComputeBasin();
    // Integrand evaluations of the last forward evaluation.
    long Evaluations() const { return m_evaluations; }
    // Forward evaluations (basins computed) since the computation was made: what a run costs on any machine.
    long ForwardEvaluations() const { return m_forwardEvaluations; }

private:
    using TReal = long double;

    // Run's steps.
    void CheckCounts();
    void CopyInputs();
    void CheckLoad() const;
    void ChooseVariant();
    std::vector<int> ReferenceSensors() const;
    void CheckBasinShape() const;
    void Iterate();
    struct TIteration;
    void IterateFrom(const std::array<double, kMaxLayers + 1>& start, const TIteration* first);
    void Settle();
    bool SeeksASecondStart() const;
    std::array<double, kMaxLayers + 1> SecondStart(const TIteration& first) const;
    bool CannotBeat(const TIteration& first) const;
    static bool SecondFitIsBetter(const TIteration& first, const TIteration& second);
    void CheckFittedBasin() const;
    void WriteBack();

    // The Gauss-Newton iteration. A pass moves by the whole update, by a shortened one, or not at all.
    enum class TStep
    {
        None,
        Whole,
        Shortened,
        Damped, // a Levenberg-Marquardt step
    };
    TStep Step();
    bool Converged(TStep step) const;
    void EvaluatePerturbed();
    double GaussNewtonUpdate(std::array<double, kMaxLayers + 1>& update);
    bool Moved(const std::array<double, kMaxLayers + 1>& update, double fraction,
               std::array<double, kMaxLayers + 1>& trial) const;
    TStep TryWhole(const std::array<double, kMaxLayers + 1>& update);
    bool TryShortened(const std::array<double, kMaxLayers + 1>& update, double fraction, int halvings);
    double DampedStep(double damping, std::array<double, kMaxLayers + 1>& step) const;
    bool TryDamped();
    TStep MarquardtStep();
    void PerturbForSlopes();
    double AverageDifference(const std::array<double, kMaxSensors + 1>& microns) const;
    void Take(const std::array<double, kMaxLayers + 1>& trial);
    void Stay();
    bool EvaluateTrial(const std::array<double, kMaxLayers + 1>& trial);
    bool MovesNoDeflection() const;
    bool MovesTheAverageLessThanTheTest(double misfit) const;
    double SquaredMisfit(const std::array<double, kMaxSensors + 1>& microns) const;
    void Perturb(const std::array<double, kMaxSensors + 1>& microns);
    void PerturbFinely();
    void SetFreeModuli(const std::array<double, kMaxLayers + 1>& values);
    void EvaluateMicrons(std::array<double, kMaxSensors + 1>& microns);

    // The forward model (writes m_w from the working arrays).
    void ComputeDeflections();
    void PrepareLayers();
    void SensorDistances();
    void Normalise();
    void InitialStep();
    void SetTolerance();
    void StartIntegration();
    void IntegrateWeddle();
    void AddPanelPoint(TReal weight);
    void Integrand(TReal m);
    void BuildKernel(TReal m);
    template <typename T>
    bool KernelIn(TReal wave);
    void LoadTerms(TReal m);
    void AddHalfSpaceTerms();
    TReal HalfSpaceFactor(TReal rho) const;
    void CheckArithmetic() const;
    [[noreturn]] void FailArithmetic() const;
    [[noreturn]] void FailOnVanishingDeterminant(TReal m) const;

    TBackCalculationCls& m_layers;
    TBCLoad_Deflexions& m_measurement;
    TBCFailure m_failure = TBCFailure::None;
    std::string m_failureText;
    TBCFailureSubject m_failureSubject;

    // Working arrays, 1-based as layers and sensors are numbered (slot 0 unused).
    int m_layerCount = 0;  // n
    int m_sensorCount = 0; // m
    std::int32_t m_maxLoops = 0;
    std::array<double, kMaxLayers + 1> m_modulus{};    // E_i, the free ones changed by the iteration
    std::array<double, kMaxLayers + 1> m_poisson{};    // ν_i
    std::array<double, kMaxLayers + 1> m_anisotropy{}; // κ_i; the subgrade's enters the model
    std::array<bool, kMaxLayers + 1> m_known{};
    std::array<double, kMaxLayers> m_thickness{}; // h_i, layers 1..n-1
    std::array<double, kMaxLayers> m_adherence{}; // α_i, interfaces 1..n-1
    std::array<double, kMaxSensors + 1> m_sensorX{};
    std::array<double, kMaxSensors + 1> m_sensorY{};
    std::array<double, kMaxSensors + 1> m_measured{}; // d_j, µm
    double m_radius = 0.0;
    double m_pressure = 0.0;
    double m_loadX = 0.0;
    double m_loadY = 0.0;
    std::array<double, kMaxSensors + 1> m_deflection{}; // w_j, mm, of the last forward evaluation

    // The free moduli 1..K: their layers and the sensors that size their perturbations.
    int m_freeCount = 0;
    std::array<int, kMaxLayers + 1> m_freeLayer{};
    std::array<int, kMaxLayers + 1> m_referenceSensor{};

    // Everything one run of passes changes, from its start to its end. A run starts from a new value and a
    // second start's run is compared with the first's as a whole, so that nothing of one start reaches the
    // other.
    struct TIteration
    {
        std::int32_t loops = 0;
        std::int32_t criterion = 0;
        std::array<double, kMaxLayers + 1> current{};                                  // U_k
        std::array<double, kMaxLayers + 1> perturbed{};                                // V_k
        std::array<std::array<double, kMaxLayers + 1>, kMaxSensors + 1> sensitivity{}; // J_jk
        // The normal matrix JᵀJ and the gradient Jᵀ(d − Wc) of the last slopes.
        std::array<std::array<double, kMaxLayers + 1>, kMaxLayers + 1> normal{};
        std::array<double, kMaxLayers + 1> gradient{};
        // Deflections × 1000 (µm): of the current moduli, of each perturbed set, after the update, of the
        // start.
        std::array<double, kMaxSensors + 1> Wc{};
        std::array<std::array<double, kMaxSensors + 1>, kMaxLayers + 1> Wk{};
        std::array<double, kMaxSensors + 1> Wn{};
        std::array<double, kMaxSensors + 1> W0{};
        std::array<double, kMaxSensors + 1> currentDeflection{}; // mm, of the current moduli
        std::array<double, kMaxSensors + 1> reported{};          // mm, of the reported moduli
        double average = 0.0;         // µm, the average difference of the reported moduli
        double previousAverage = 0.0; // µm, that of the pass before
        // Once a pass has shortened or damped the update, the run has left the plain method's iterates, and
        // a failed whole update is followed by a Levenberg-Marquardt step whose damping (relative to the
        // normal matrix's diagonal) carries over from pass to pass and follows the gain ratio of the last
        // step.
        bool leftThePlainMethod = false;
        bool marquardt = false;
        double damping = 0.0;
        double dampingGrowth = 2.0;
        double dampingTaken = 0.0; // the damping of the last step taken
        // The last step taken: the largest change of ln E of a free modulus, and of the average difference.
        double lastModulusChange = std::numeric_limits<double>::infinity();
        double lastAverageChange = std::numeric_limits<double>::infinity();
        bool stoppedByTheLimit = false; // the limit, not a pass, ended the run
        double previousMisfit = 0.0;    // the sum of squared differences (µm²) of the pass before
        bool abandoned = false;         // a second start that stopped because it cannot beat the first
        TBCUnsettled unsettled = TBCUnsettled::None;
        int stiffLayer = 0;
    };
    TIteration m_iteration;
    std::array<double, kMaxLayers + 1> m_resultModulus{};

    // Forward model, lengths divided by h_1 (the inputs above are never scaled, so nothing is restored).
    std::array<TReal, kMaxLayers> m_z{}; // depth of the bottom of layer i, z_0 = 0
    std::array<TReal, kMaxLayers> m_r{}; // modulus ratio at interface i
    std::array<TReal, kMaxLayers> m_q{}; // sliding term of interface i
    TReal m_s = 1.0L;                    // anisotropy factor of the subgrade
    std::array<TReal, kMaxSensors + 1> m_rho{};
    TReal m_rhoMax = 0.0L;
    TReal m_a = 0.0L;                         // scaled radius
    TReal m_step = 0.0L;                      // h
    TReal m_tolerance = 0.0L;                 // τ
    TReal m_c = 0.0L;                         // half-space factor of the subgrade
    std::array<TReal, kMaxSensors + 1> m_T{}; // running integrals
    std::array<TReal, kMaxSensors + 1> m_G{}; // integrand of the last evaluated point
    TReal m_D = 0.0L;
    TReal m_Dmax = 0.0L;
    TReal m_A1 = 0.0L;
    TReal m_B1 = 0.0L;
    TReal m_A2 = 0.0L;
    TReal m_B2 = 0.0L;
    TReal m_C2 = 0.0L;
    TReal m_D2 = 0.0L;
    TReal m_f1 = 0.0L; // exp(-m z_1) at the last evaluated point
    long m_evaluations = 0;
    long m_forwardEvaluations = 0;
    bool m_extended = false; // the rest of the integral's kernel in extended precision
};
