// The solver of the back-calculation: a Gauss-Newton iteration on the logarithms of the free moduli, whose
// sensitivities come from one perturbed forward evaluation per free modulus. Each free modulus is
// perturbed by the ratio of computed to measured deflection at its reference sensor.
#include "backcalc/BCComputation.h"
#include "backcalc/BCMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>

namespace
{

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
constexpr double kLowestModulus = 1.0; // N/mm²
// The convergence test: the average difference (µm) of two successive updates closer than this.
constexpr double kStagnation = 1e-4;
// A second start's fit replaces the first when its average difference is lower by more than this (µm).
constexpr double kClearlyBetter = 0.1;
// A fit whose average difference (µm) is above this is sought again from a second start: the local minima of
// thin top layers settle within half a reading of the readings as well as a few µm off.
constexpr double kSecondStartAbove = 0.05;
// The farthest (as a factor) the second start takes the top layer below the shared modulus.
constexpr double kFarthestMirror = 4.0;
// A second start is back in the first fit when no free modulus is further from it than this in ln E (about
// 22 %).
constexpr double kSameFit = 0.2;
// A second start's misfit is near the first fit's within this factor.
constexpr double kNearMisfit = 4.0;
// A step that moves no free modulus by more than this in ln E (0.1 %) leaves the moduli where they are: a
// run that can go no lower after it is at its minimum.
constexpr double kStillModulus = 1e-3;
// An update that moves a modulus by more than a factor 1000 in one pass is not tried whole: from a start
// far from the fit such updates overshoot by orders of magnitude (the plain method converges no ordinary
// basin through one), and the model takes far longer on moduli that far apart.
constexpr double kWidestStep = 6.907755278982137; // ln 1000
// A shortened step moves no modulus by more than a factor 10, and is halved this many times.
constexpr double kShortStep = 2.302585092994046; // ln 10
constexpr int kStepHalvings = 3;
// The Levenberg-Marquardt steps off the plain method's path: the damping they start with, and the damping
// below which a step is the Gauss-Newton step itself for the convergence test. Their slopes come from
// perturbations of the logarithm of a modulus between these sizes: the ratio of computed to measured
// deflection far from the fit gives secants across a valley, and too small a perturbation is lost in the
// integration's rounding.
// The first damping decides how soon the slow valleys of thin top layers settle, and the margin is thin:
// 3e-5 (and 1e-5) settles every pavement of the tests' seeded table that converges at all within ten
// passes, while 2e-5, 5e-5, 1e-6 or 1e-4 leave one to three of them unsettled at the limit.
constexpr double kFirstMarquardtDamping = 3e-5;
constexpr double kUndampedEnough = 1e-2;
constexpr double kSmallestSlopePerturbation = 1e-5;
constexpr double kLargestSlopePerturbation = 0.3;
constexpr int kMarquardtTrials = 12;
// The damping of the step from the slopes at the current moduli grows tenfold from the first to the last.
constexpr double kFirstDamping = 1e-3;
constexpr double kLastDamping = 1e8;
// The small perturbation that gives the slopes at the current moduli themselves.
constexpr double kFinePerturbation = 0.95;

using TSquare =
    std::array<std::array<double, TBCComputation::kMaxLayers + 1>, TBCComputation::kMaxLayers + 1>;

// The determinant of the leading size × size block of a 1-based matrix (size 2, 3 or 4); a 4 × 4
// determinant is expanded along its first row.
double Determinant(const TSquare& a, int size)
{
    if (size == 2)
        return a[1][1] * a[2][2] - a[1][2] * a[2][1];
    if (size == 3)
        return Det3(a[1][1], a[1][2], a[1][3], a[2][1], a[2][2], a[2][3], a[3][1], a[3][2], a[3][3]);
    double sum = 0.0;
    double sign = 1.0;
    for (int c = 1; c <= 4; ++c)
    {
        std::array<int, 3> cols{};
        int k = 0;
        for (int other = 1; other <= 4; ++other)
            if (other != c)
                cols[static_cast<std::size_t>(k++)] = other;
        sum += sign * a[1][c] *
               Det3(a[2][cols[0]], a[2][cols[1]], a[2][cols[2]], a[3][cols[0]], a[3][cols[1]], a[3][cols[2]],
                    a[4][cols[0]], a[4][cols[1]], a[4][cols[2]]);
        sign = -sign;
    }
    return sum;
}

std::string Count(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

TBCComputation::TBCComputation(TBackCalculationCls& layers, TBCLoad_Deflexions& measurement)
    : m_layers(layers)
    , m_measurement(measurement)
{
}

int TBCComputation::FreeModuli(const TBackCalculationCls& layers)
{
    const int n = layers.Count();
    if (n < kMinLayers || n > kMaxLayers)
        return -1;
    int fixed = 0;
    for (int i = 0; i < n; ++i)
        fixed += layers.GetLayer(i).ModulusKnown ? 1 : 0;
    const int limit = n == 3 ? 1 : 2;
    return fixed > limit ? -1 : n - fixed;
}

int TBCComputation::Run()
{
    std::fexcept_t callerFlags{};
    std::fegetexceptflag(&callerFlags, kFaults);
    std::feclearexcept(kFaults);
    m_failure = TBCFailure::None;
    m_failureText.clear();
    m_failureSubject = {};
    try
    {
        CheckCounts();
        CopyInputs();
        CheckLoad();
        ChooseVariant();
        CheckReadings(m_measurement, ReferenceSensors());
        CheckBasinShape();
        Iterate();
        CheckFittedBasin();
    }
    catch (const TBCRunError& error)
    {
        m_failure = error.Failure();
        m_failureText = error.what();
        m_failureSubject = error.Subject();
    }
    catch (const std::exception& error)
    {
        m_failure = TBCFailure::ArithmeticFault;
        m_failureText = error.what();
    }
    std::fesetexceptflag(&callerFlags, kFaults);
    if (m_failure != TBCFailure::None)
        return 1;
    WriteBack();
    return 0;
}

void TBCComputation::CheckCounts()
{
    const int n = m_layers.Count();
    if (n < kMinLayers || n > kMaxLayers)
        throw TBCRunError(TBCFailure::LayerCount,
                          "A back-calculation takes 3 or 4 layers; the structure has " +
                              Count(n, "layer.", "layers."));
    const int m = m_measurement.Deflexions.Count();
    if (m < 1 || m > kMaxSensors)
        throw TBCRunError(TBCFailure::SensorCount,
                          "A back-calculation takes 1 to " + std::to_string(kMaxSensors) +
                              " sensors; the measurement has " + Count(m, "sensor.", "sensors."));
}

void TBCComputation::CopyInputs()
{
    m_layerCount = m_layers.Count();
    m_sensorCount = m_measurement.Deflexions.Count();
    m_maxLoops = m_measurement.MaxLoops;
    bool finite = true;
    for (int i = 1; i <= m_layerCount; ++i)
    {
        const TBCLayerCls& layer = m_layers.GetLayer(i - 1);
        m_modulus[i] = layer.Modulus;
        m_poisson[i] = layer.PoissonRatio;
        m_anisotropy[i] = layer.EvEh;
        m_known[i] = layer.ModulusKnown;
        finite = finite && std::isfinite(layer.Modulus) && std::isfinite(layer.PoissonRatio) &&
                 std::isfinite(layer.EvEh);
        if (i < m_layerCount)
        {
            m_thickness[i] = layer.Thickness;
            m_adherence[i] = layer.Adherence;
            finite = finite && std::isfinite(layer.Thickness) && std::isfinite(layer.Adherence);
        }
    }
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        const TBCDeflexionCls& sensor = m_measurement.Deflexions.GetDeflexion(j - 1);
        m_sensorX[j] = sensor.X;
        m_sensorY[j] = sensor.Y;
        m_measured[j] = sensor.Deflection;
    }
    m_radius = m_measurement.Radius;
    m_pressure = m_measurement.Pressure;
    m_loadX = m_measurement.LoadX;
    m_loadY = m_measurement.LoadY;
    finite = finite && std::isfinite(m_radius) && std::isfinite(m_pressure) && std::isfinite(m_loadX) &&
             std::isfinite(m_loadY);
    if (!finite)
        throw TBCRunError(TBCFailure::ArithmeticFault,
                          "A value of the structure or of the load is not a finite number.");
}

// A load of no pressure deflects nothing and one of no radius is no load: no moduli fit a basin under
// either, and the fit would fail on a symptom (sensitivities of 0, a division by zero, a basin below 0)
// that does not name the cause. Refused before fitting, naming the field.
void TBCComputation::CheckLoad() const
{
    const auto refuse = [](TBCLoadField field, const char* name)
    {
        TBCFailureSubject about;
        about.loadField = field;
        throw TBCRunError(TBCFailure::LoadNotPositive,
                          std::string("The load's ") + name +
                              " is 0 or less: no deflection basin comes from such a load. Check the load.",
                          about);
    };
    if (!(m_radius > 0.0))
        refuse(TBCLoadField::Radius, "radius");
    if (!(m_pressure > 0.0))
        refuse(TBCLoadField::Pressure, "pressure");
}

// The free moduli, top to bottom, and the sensor that sizes each one's perturbation: the first sensors
// for the upper layers, the last (farthest) sensor for the lowest free layer where the variant uses it.
void TBCComputation::ChooseVariant()
{
    const int n = m_layerCount;
    const int m = m_sensorCount;
    const int free = FreeModuli(m_layers);
    if (free < 0)
        throw TBCRunError(TBCFailure::TooManyFixedModuli, "With " + std::to_string(n) + " layers at most " +
                                                              (n == 3 ? "1 modulus" : "2 moduli") +
                                                              " can be fixed.");
    if (m < SensorsNeeded(free))
        throw TBCRunError(TBCFailure::TooFewSensors,
                          "The " + std::to_string(free) + " free moduli need at least " +
                              Count(SensorsNeeded(free), "sensor", "sensors") + "; the measurement has " +
                              Count(m, "sensor.", "sensors."));
    m_freeCount = 0;
    for (int i = 1; i <= n; ++i)
        if (!m_known[i])
            m_freeLayer[++m_freeCount] = i;
    const int fixed = n - free;
    const bool lastReferenceIsThird = n == 4 && fixed == 1;
    for (int k = 1; k <= m_freeCount; ++k)
        m_referenceSensor[k] = (k == m_freeCount && !lastReferenceIsThird) ? m : k;
}

std::vector<int> TBCComputation::ReferenceSensors() const
{
    std::vector<int> sensors;
    for (int k = 1; k <= m_freeCount; ++k)
        if (std::find(sensors.begin(), sensors.end(), m_referenceSensor[k]) == sensors.end())
            sensors.push_back(m_referenceSensor[k]);
    std::sort(sensors.begin(), sensors.end());
    return sensors;
}

// A half-space deflects most at the centre of a uniform circular load, 2 (1 - ν²) p a / E, and a pavement
// whose layers are all at least as stiff deflects less; with ν = 0 and the 1 N/mm² below which the run
// holds every modulus, no moduli it admits can give more (a reading beyond calls for a modulus the run
// refuses as unsuitable, criterion 4). The bound (near 212 mm under a deflectometer's 50 kN on 300 mm)
// is far beyond any pavement's few millimetres: what it catches is a reading typed in the wrong unit or with
// extra digits.
double TBCComputation::DeflectionBound(double radius, double pressure)
{
    return 2.0 * pressure * radius / kLowestModulus * 1000.0;
}

void TBCComputation::CheckReadings(const TBCLoad_Deflexions& measurement,
                                   const std::vector<int>& referenceSensors)
{
    const auto subject = [&referenceSensors](int sensor)
    {
        TBCFailureSubject about;
        about.sensor = sensor;
        if (std::find(referenceSensors.begin(), referenceSensors.end(), sensor) != referenceSensors.end())
            about.referenceSensors = referenceSensors;
        return about;
    };
    const double bound = DeflectionBound(measurement.Radius, measurement.Pressure);
    const int count = measurement.Deflexions.Count();
    for (int j = 1; j <= count; ++j)
    {
        const TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(j - 1);
        const std::string name = "sensor " + std::to_string(j);
        if (!std::isfinite(sensor.X) || !std::isfinite(sensor.Y) || !std::isfinite(sensor.Deflection))
            throw TBCRunError(TBCFailure::SensorNotANumber,
                              "The position or the deflection of " + name + " is not a finite number.",
                              subject(j));
        if (!(sensor.Deflection > 0.0))
            throw TBCRunError(TBCFailure::NonPositiveDeflection,
                              "The deflection measured at " + name +
                                  " is 0 or less: a pavement sinks under a load. Check that reading.",
                              subject(j));
        if (std::isfinite(bound) && bound > 0.0 && sensor.Deflection > bound)
        {
            TBCFailureSubject about = subject(j);
            about.bound = bound;
            throw TBCRunError(TBCFailure::DeflectionBeyondBound,
                              "The deflection of " + name +
                                  " exceeds what any layers of 1 N/mm² or more "
                                  "deflect under this load. Check that reading and its unit (µm).",
                              about);
        }
    }
    for (int j = 2; j <= count; ++j)
    {
        const TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(j - 1);
        for (int i = 1; i < j; ++i)
        {
            const TBCDeflexionCls& earlier = measurement.Deflexions.GetDeflexion(i - 1);
            if (earlier.X == sensor.X && earlier.Y == sensor.Y && earlier.Deflection != sensor.Deflection)
            {
                TBCFailureSubject about;
                about.sensor = j;
                about.otherSensor = i;
                throw TBCRunError(TBCFailure::SensorsAtOnePosition,
                                  "Sensors " + std::to_string(i) + " and " + std::to_string(j) +
                                      " are at the same position but read different deflections.",
                                  about);
            }
        }
    }
}

// A deflection basin falls with the distance from the load: a basin whose sensors all sit at one distance
// has no shape to fit, and one that rises, overall or between two sensors by more than the readings'
// scatter, was not measured under this load (a sensor out of place, a reading typed in the wrong row). A
// fit of either ends in absurd moduli, so it is refused before it starts, naming the sensors.
void TBCComputation::CheckBasinShape() const
{
    std::array<int, kMaxSensors> order{};
    std::array<double, kMaxSensors + 1> distance{};
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        order[static_cast<std::size_t>(j - 1)] = j;
        distance[j] = std::hypot(m_sensorX[j] - m_loadX, m_sensorY[j] - m_loadY);
    }
    const auto end = order.begin() + m_sensorCount;
    std::stable_sort(order.begin(), end, [&distance](int a, int b) { return distance[a] < distance[b]; });
    const int nearest = order.front();
    const int farthest = *(end - 1);
    if (distance[farthest] == distance[nearest])
        throw TBCRunError(TBCFailure::SensorsAtOneDistance,
                          "Every sensor is at the same distance from the load centre: the basin has no shape "
                          "to fit. Place the sensors at different distances.");
    if (m_measured[farthest] >= m_measured[nearest])
        throw TBCRunError(TBCFailure::BasinRises,
                          "The basin rises with distance from the load: sensor " + std::to_string(farthest) +
                              ", the farthest, reads at least as much as sensor " + std::to_string(nearest) +
                              ", the nearest. Check the sensor positions and readings.",
                          TBCFailureSubject{farthest, nearest, 0.0, TBCLoadField::None, {}});
    // Each reading against the lowest reading of the sensors strictly nearer the load (sensors at one
    // distance, on either side of the load, may read differently).
    int lowestNearer = 0;
    for (auto group = order.begin(); group != end;)
    {
        auto next = group;
        while (next != end && distance[*next] == distance[*group])
            ++next;
        int lowestHere = 0;
        for (auto at = group; at != next; ++at)
        {
            const int j = *at;
            if (lowestNearer != 0 && m_measured[j] > m_measured[lowestNearer] + kReadingScatter)
                throw TBCRunError(TBCFailure::BasinNotFalling,
                                  "Sensor " + std::to_string(j) + " reads more than sensor " +
                                      std::to_string(lowestNearer) +
                                      ", which is nearer the load: a basin falls with distance from the "
                                      "load. Check that sensor's position and reading.",
                                  TBCFailureSubject{j, lowestNearer, 0.0, TBCLoadField::None, {}});
            if (lowestHere == 0 || m_measured[j] < m_measured[lowestHere])
                lowestHere = j;
        }
        if (lowestNearer == 0 || m_measured[lowestHere] < m_measured[lowestNearer])
            lowestNearer = lowestHere;
        group = next;
    }
}

// The moduli are sought from the layers' own moduli first. A fit that settles off the readings may be a
// local minimum: the plain method settles on some thin top layers at a stiffness traded against the layer
// below, its average difference then stops falling, within half a reading of the readings or a few µm off,
// while other moduli fit the basin exactly. Such a fit is sought again from a second start and the better of
// the two is kept, so that "converged" is said only of a fit that another reasonable start does not beat
// clearly.
void TBCComputation::Iterate()
{
    std::array<double, kMaxLayers + 1> start{};
    for (int k = 1; k <= m_freeCount; ++k)
        start[k] = m_modulus[m_freeLayer[k]];
    IterateFrom(start, nullptr);
    if (SeeksASecondStart())
    {
        const TIteration first = m_iteration;
        IterateFrom(SecondStart(first), &first);
        if (!SecondFitIsBetter(first, m_iteration))
            m_iteration = first;
    }
    for (int i = 1; i <= m_layerCount; ++i)
        m_resultModulus[i] = m_modulus[i];
    for (int k = 1; k <= m_freeCount; ++k)
        m_resultModulus[m_freeLayer[k]] = m_iteration.current[k];
}

// A fit is sought again when it settled off the readings (an average difference above kSecondStartAbove), or
// at a modulus stiffer than any material, whether it converged or no step lowered its misfit. Not after two
// equal moduli or a modulus below 1 N/mm², which end the run where they arise as the window reports them, nor
// after a run its limit stopped: its moduli are reported as the passes allowed left them. Nor with a single
// free layer above the lowest, whose second start would be the fit itself.
bool TBCComputation::SeeksASecondStart() const
{
    if (m_freeCount < 3)
        return false;
    const auto criterion = static_cast<TBCCriterion>(m_iteration.criterion);
    if (criterion != TBCCriterion::Convergence && criterion != TBCCriterion::Divergence)
        return false;
    if (m_iteration.unsettled == TBCUnsettled::IterationLimit)
        return false;
    return m_iteration.average > kSecondStartAbove ||
           m_iteration.unsettled == TBCUnsettled::StifferThanAnyMaterial;
}

// A second start for a fit that settled off the readings: the free layers above the lowest free one share
// one modulus, that of the plate whose bending stiffness (E h³) matches theirs together (Odemark's
// equivalence, E = (Σ h E^⅓ / Σ h)³), and the lowest keeps the modulus found. A local minimum of a thin
// top layer trades its stiffness against the layers below; the shared modulus starts between the two. But
// the ridge between the two sides of the trade may lie on either side of it: where the first fit is plainly
// no fit (off the readings' resolution, or stiffer than any material) and its top layer settled stiffer than
// the shared modulus, the top layer starts as far below the shared modulus as it settled above (within a
// factor kFarthestMirror), across the ridge.
std::array<double, TBCComputation::kMaxLayers + 1> TBCComputation::SecondStart(const TIteration& first) const
{
    std::array<double, kMaxLayers + 1> start = first.current;
    double thickness = 0.0;
    double weighted = 0.0;
    for (int k = 1; k < m_freeCount; ++k)
    {
        const double h = m_thickness[m_freeLayer[k]];
        thickness += h;
        weighted += h * std::cbrt(first.current[k]);
    }
    if (!(thickness > 0.0))
        return start;
    const double shared = std::pow(weighted / thickness, 3.0);
    for (int k = 1; k < m_freeCount; ++k)
        start[k] = shared;
    const bool noFit =
        first.average > kReadingResolution || first.unsettled == TBCUnsettled::StifferThanAnyMaterial;
    if (noFit && first.current[1] > shared)
        start[1] = std::max(shared / kFarthestMirror, shared * shared / first.current[1]);
    return start;
}

// The second start cannot beat a settled first fit, and stops, once it heads back into it (every free
// modulus within kSameFit of the first fit's), or once its misfit is near the first fit's (within a factor
// kNearMisfit, where its steps are local ones) and its last pass lowered it too little for the passes left to
// take it below, each falling as much. Neither holds while its average difference is clearly lower.
bool TBCComputation::CannotBeat(const TIteration& first) const
{
    if (first.criterion != static_cast<std::int32_t>(TBCCriterion::Convergence) ||
        m_iteration.average < first.average - kClearlyBetter)
        return false;
    const double misfit = SquaredMisfit(m_iteration.Wn);
    const double firstMisfit = SquaredMisfit(first.Wn);
    const double fall = std::max(m_iteration.previousMisfit - misfit, 0.0);
    if (misfit <= kNearMisfit * firstMisfit && misfit - (m_maxLoops - m_iteration.loops) * fall > firstMisfit)
        return true;
    for (int k = 1; k <= m_freeCount; ++k)
        if (!(std::fabs(std::log(m_iteration.current[k] / first.current[k])) < kSameFit))
            return false;
    return true;
}

// The second fit is kept when it fits clearly better, or as well where the first did not settle and it did.
bool TBCComputation::SecondFitIsBetter(const TIteration& first, const TIteration& second)
{
    if (second.abandoned || second.criterion == static_cast<std::int32_t>(TBCCriterion::UnsuitableModuli))
        return false;
    if (second.average < first.average - kClearlyBetter)
        return true;
    const auto convergence = static_cast<std::int32_t>(TBCCriterion::Convergence);
    return first.criterion != convergence && second.criterion == convergence &&
           second.average <= first.average;
}

// One run of passes from `start` (the free moduli), held at 1 N/mm² at least; a second start stops once it
// cannot beat the `first` start's fit.
void TBCComputation::IterateFrom(const std::array<double, kMaxLayers + 1>& start, const TIteration* first)
{
    m_iteration = TIteration{};
    bool startKept = true;
    for (int k = 1; k <= m_freeCount; ++k)
    {
        m_iteration.current[k] = std::max(start[k], kLowestModulus);
        startKept = startKept && m_iteration.current[k] == start[k];
    }
    SetFreeModuli(start);
    EvaluateMicrons(m_iteration.W0);
    Perturb(m_iteration.W0);
    // The deflections of the moduli a pass starts from are those the previous pass ended with (or those of
    // the start): the model is evaluated once per set of moduli.
    bool currentEvaluated = startKept;
    m_iteration.Wc = m_iteration.W0;
    m_iteration.currentDeflection = m_deflection;
    m_iteration.reported = m_deflection;
    m_iteration.previousMisfit = SquaredMisfit(m_iteration.W0);
    do
    {
        ++m_iteration.loops;
        if (!currentEvaluated)
        {
            SetFreeModuli(m_iteration.current);
            EvaluateMicrons(m_iteration.Wc);
            m_iteration.currentDeflection = m_deflection;
        }
        bool equal = false;
        for (int k = 1; k <= m_freeCount; ++k)
            equal = equal || m_iteration.current[k] == m_iteration.perturbed[k];
        const std::array<double, kMaxLayers + 1> before = m_iteration.current;
        TStep step = TStep::None;
        if (equal)
        {
            // No perturbation left to size a step: report the current moduli with their own deflections.
            m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::TwoEqualModuli);
            Stay();
        }
        else
        {
            step = Step();
            if (step == TStep::None)
            {
                // Neither the update nor the slopes at the moduli themselves find a lower misfit, and the
                // average difference has not settled (Settle says whether the moduli had stopped moving).
                Stay();
                m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::Divergence);
            }
            else
                Perturb(m_iteration.Wn);
        }
        m_iteration.leftThePlainMethod =
            m_iteration.leftThePlainMethod || step == TStep::Shortened || step == TStep::Damped;
        if (m_iteration.leftThePlainMethod && !m_iteration.marquardt)
        {
            m_iteration.marquardt = true;
            m_iteration.damping = kFirstMarquardtDamping;
            m_iteration.dampingGrowth = 2.0;
        }
        m_iteration.Wc = m_iteration.Wn;
        m_iteration.currentDeflection = m_iteration.reported;
        currentEvaluated = true;
        m_iteration.average = AverageDifference(m_iteration.Wn);
        if (step != TStep::None)
        {
            m_iteration.lastModulusChange = 0.0;
            for (int k = 1; k <= m_freeCount; ++k)
                m_iteration.lastModulusChange = std::max(
                    m_iteration.lastModulusChange, std::fabs(std::log(m_iteration.current[k] / before[k])));
            m_iteration.lastAverageChange = std::fabs(m_iteration.average - m_iteration.previousAverage);
        }
        if (Converged(step))
            m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::Convergence);
        m_iteration.previousAverage = m_iteration.average;
        // The limit counts the passes made: a run that has not ended by its last allowed pass stops there,
        // and one that ended in that pass keeps its own end.
        if (m_iteration.criterion == 0 && m_iteration.loops >= m_maxLoops)
        {
            m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::Divergence);
            m_iteration.stoppedByTheLimit = true;
        }
        if (m_iteration.criterion == 0 && first != nullptr && CannotBeat(*first))
        {
            m_iteration.abandoned = true;
            return;
        }
        m_iteration.previousMisfit = SquaredMisfit(m_iteration.Wn);
    } while (m_iteration.criterion == 0);
    Settle();
}

// Whether a run that ended unsettled (criterion 3) ended at its minimum, and is then settled (criterion 1):
// a run no step could take lower, when its moduli had stopped moving or its fit is within the readings'
// resolution; a run its limit stopped, only when its last pass moved neither a modulus nor the average
// difference measurably (a run whose last pass still moved them had not finished, and more passes move its
// moduli). And a fit that gives a free modulus stiffer than any pavement material is no established fit,
// however closely it fits: a thin top layer's stiffness traded against the layer below.
void TBCComputation::Settle()
{
    if (m_iteration.criterion == static_cast<std::int32_t>(TBCCriterion::Divergence))
    {
        const bool stoppedMoving = m_iteration.lastModulusChange < kStillModulus;
        const bool atItsMinimum = m_iteration.stoppedByTheLimit
                                      ? stoppedMoving && m_iteration.lastAverageChange < kStagnation
                                      : stoppedMoving || m_iteration.average <= kReadingResolution;
        if (atItsMinimum)
            m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::Convergence);
        else
            m_iteration.unsettled =
                m_iteration.stoppedByTheLimit ? TBCUnsettled::IterationLimit : TBCUnsettled::NoDescent;
    }
    if (m_iteration.criterion != static_cast<std::int32_t>(TBCCriterion::Convergence))
        return;
    for (int k = 1; k <= m_freeCount; ++k)
        if (m_iteration.current[k] > kStiffestMaterial)
        {
            m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::Divergence);
            m_iteration.unsettled = TBCUnsettled::StifferThanAnyMaterial;
            m_iteration.stiffLayer = m_freeLayer[k];
            return;
        }
}

// The convergence test: the average difference of a whole update within kStagnation of the previous pass's
// (on the first pass, of 0: a start that fits). A shortened step changes the average difference little
// because it is short, not because the fit has settled, and a pass that stays where it was changes nothing,
// so neither shows convergence; but once a run has left the plain method's iterates, a basin fitted within
// kStagnation needs no second pass to show it. A Levenberg-Marquardt step damped no more than
// kUndampedEnough is the Gauss-Newton step itself and counts as whole.
bool TBCComputation::Converged(TStep step) const
{
    const bool gaussNewtonLike = step == TStep::Damped && m_iteration.dampingTaken <= kUndampedEnough;
    if ((step == TStep::Whole || gaussNewtonLike || m_iteration.loops == 1) &&
        std::fabs(m_iteration.average - m_iteration.previousAverage) < kStagnation)
        return true;
    return m_iteration.leftThePlainMethod && step != TStep::None && m_iteration.average < kStagnation;
}

// A surface that rises under a downward load is no pavement's: moduli whose computed basin goes below 0
// (the model's integral out of its depth, far sensors over a very stiff top) are no fit, however small
// the difference.
void TBCComputation::CheckFittedBasin() const
{
    for (int j = 1; j <= m_sensorCount; ++j)
        if (m_iteration.reported[j] < 0.0)
            throw TBCRunError(TBCFailure::NegativeDeflection,
                              "The moduli found compute a deflection below 0 at sensor " + std::to_string(j) +
                                  ": the fit failed. Check the structure and the readings.",
                              TBCFailureSubject{j, 0, 0.0, TBCLoadField::None, {}});
}

// The pass ends on the moduli it started from.
void TBCComputation::Stay()
{
    m_iteration.Wn = m_iteration.Wc;
    m_iteration.reported = m_iteration.currentDeflection;
}

// One pass's move. The Gauss-Newton update on ln E from the slopes of the perturbed evaluations is taken
// whole when it lowers the misfit (the sum of squared differences), so that wherever the plain method
// descends its iterates are kept. Otherwise it is shortened as a whole, keeping its direction: to a factor
// 10 at most on any modulus, then halved. When no shortened step lowers the misfit, the slopes are taken
// again at the current moduli with small perturbations, and their update is damped (Levenberg-Marquardt)
// until a step lowers the misfit. Once a pass has shortened or damped the update, the run is off the plain
// method's path: a whole update that fails is then followed by a Levenberg-Marquardt step whose damping
// carries over from pass to pass (MarquardtStep), which settles in a few passes where halving the update
// of ever-changing secant slopes creeps along a valley.
TBCComputation::TStep TBCComputation::Step()
{
    EvaluatePerturbed();
    std::array<double, kMaxLayers + 1> update{};
    const double longest = GaussNewtonUpdate(update);
    if (longest <= kWidestStep)
    {
        const TStep whole = TryWhole(update);
        if (whole != TStep::None)
            return whole;
    }
    if (m_iteration.marquardt)
        return MarquardtStep();
    if (TryShortened(update, std::min(0.5, kShortStep / longest), kStepHalvings))
        return TStep::Shortened;
    PerturbFinely();
    EvaluatePerturbed();
    GaussNewtonUpdate(update);
    return TryDamped() ? TStep::Shortened : TStep::None;
}

// The deflections with each free modulus at its perturbed value, the others at their current ones.
void TBCComputation::EvaluatePerturbed()
{
    for (int k = 1; k <= m_freeCount; ++k)
    {
        std::array<double, kMaxLayers + 1> trial = m_iteration.current;
        trial[k] = m_iteration.perturbed[k];
        SetFreeModuli(trial);
        EvaluateMicrons(m_iteration.Wk[k]);
    }
}

// The update of ln E from the slopes between the current and the perturbed evaluations (µm per unit of
// ln E), by the normal equations solved with Cramer's rule; returns its longest component. The normal
// matrix and the gradient stay for a damped step.
double TBCComputation::GaussNewtonUpdate(std::array<double, kMaxLayers + 1>& update)
{
    const int K = m_freeCount;
    std::array<double, kMaxLayers + 1> logCurrent{};
    for (int k = 1; k <= K; ++k)
    {
        logCurrent[k] = std::log(m_iteration.current[k]);
        const double delta = logCurrent[k] - std::log(m_iteration.perturbed[k]);
        for (int j = 1; j <= m_sensorCount; ++j)
            m_iteration.sensitivity[j][k] = (m_iteration.Wc[j] - m_iteration.Wk[k][j]) / delta;
    }
    m_iteration.normal = {};
    m_iteration.gradient = {};
    std::array<double, kMaxLayers + 1> rhs{};
    for (int k = 1; k <= K; ++k)
        for (int l = 1; l <= K; ++l)
            for (int j = 1; j <= m_sensorCount; ++j)
                m_iteration.normal[k][l] += m_iteration.sensitivity[j][k] * m_iteration.sensitivity[j][l];
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        const double residual = m_measured[j] - m_iteration.Wc[j];
        double y = residual;
        for (int k = 1; k <= K; ++k)
            y += logCurrent[k] * m_iteration.sensitivity[j][k];
        for (int k = 1; k <= K; ++k)
        {
            rhs[k] += m_iteration.sensitivity[j][k] * y;
            m_iteration.gradient[k] += m_iteration.sensitivity[j][k] * residual;
        }
    }
    const double det = Determinant(m_iteration.normal, K);
    if (det == 0.0 || !std::isfinite(det))
        throw TBCRunError(TBCFailure::SingularSystem,
                          "The deflections do not tell the free moduli apart (the sensitivities are not "
                          "independent): fix a modulus or move the sensors.");
    double longest = 0.0;
    for (int k = 1; k <= K; ++k)
    {
        TSquare replaced = m_iteration.normal;
        for (int l = 1; l <= K; ++l)
            replaced[l][k] = rhs[l];
        update[k] = Determinant(replaced, K) / det - logCurrent[k];
        longest = std::max(longest, std::fabs(update[k]));
    }
    if (std::fetestexcept(kFaults) != 0 || !std::isfinite(longest))
        throw TBCRunError(TBCFailure::ArithmeticFault,
                          "The iteration cannot go on: updating the moduli overflowed or divided by zero.");
    return longest;
}

// The current moduli moved by `fraction` of the update into `trial`; false when a modulus would fall to
// 1 N/mm² or below, the trial then holding it at 1.
bool TBCComputation::Moved(const std::array<double, kMaxLayers + 1>& update, double fraction,
                           std::array<double, kMaxLayers + 1>& trial) const
{
    bool above = true;
    for (int k = 1; k <= m_freeCount; ++k)
    {
        trial[k] = std::exp(std::log(m_iteration.current[k]) + fraction * update[k]);
        if (trial[k] <= kLowestModulus)
        {
            trial[k] = kLowestModulus;
            above = false;
        }
    }
    return above;
}

// The trial evaluated last (its deflections in m_deflection and m_iteration.Wn) becomes the current moduli.
void TBCComputation::Take(const std::array<double, kMaxLayers + 1>& trial)
{
    m_iteration.current = trial;
    m_iteration.reported = m_deflection;
}

// The whole update, taken when it lowers the misfit, or when it changes the average difference by less
// than the convergence test can tell: at the best fit of a basin that no moduli reproduce, the misfit no
// longer falls by more than its rounding. An update asking for a modulus below 1 N/mm² is taken with that
// modulus held at 1, ending the iteration (criterion 4), when it lowers the misfit and asks it of a modulus
// already within a factor 10 of 1 N/mm²; asked of a stiffer one, it is an overshoot like any other.
TBCComputation::TStep TBCComputation::TryWhole(const std::array<double, kMaxLayers + 1>& update)
{
    std::array<double, kMaxLayers + 1> trial{};
    const bool above = Moved(update, 1.0, trial);
    if (!EvaluateTrial(trial))
        return TStep::None;
    const double misfit = SquaredMisfit(m_iteration.Wc);
    const double trialMisfit = SquaredMisfit(m_iteration.Wn);
    if (!above)
    {
        for (int k = 1; k <= m_freeCount; ++k)
            if (std::log(m_iteration.current[k]) + update[k] < 0.0 &&
                std::log(m_iteration.current[k]) > kShortStep)
                return TStep::None;
        if (!(trialMisfit < misfit))
            return TStep::None;
        Take(trial);
        m_iteration.criterion = static_cast<std::int32_t>(TBCCriterion::UnsuitableModuli);
        return TStep::Whole;
    }
    if (!(trialMisfit < misfit) && !MovesTheAverageLessThanTheTest(misfit))
        return TStep::None;
    Take(trial);
    return TStep::Whole;
}

// Whether the trial (m_iteration.Wn) changes the average difference of the current moduli (m_iteration.Wc) by
// less than the convergence test can tell, its misfit rising by no more than such changes at every sensor can
// make.
bool TBCComputation::MovesTheAverageLessThanTheTest(double misfit) const
{
    double change = 0.0;
    double absolute = 0.0;
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        change += std::fabs(m_measured[j] - m_iteration.Wn[j]) - std::fabs(m_measured[j] - m_iteration.Wc[j]);
        absolute += std::fabs(m_measured[j] - m_iteration.Wc[j]);
    }
    const double rounding = 2.0 * kStagnation * absolute + m_sensorCount * kStagnation * kStagnation;
    return std::fabs(change) / m_sensorCount < kStagnation &&
           SquaredMisfit(m_iteration.Wn) <= misfit + rounding;
}

// The update shortened as a whole, from `fraction` of it down by `halvings` halvings, until a step lowers
// the misfit; a step that would take a modulus below 1 N/mm² is skipped, and halving stops once a step no
// longer moves any deflection measurably.
bool TBCComputation::TryShortened(const std::array<double, kMaxLayers + 1>& update, double fraction,
                                  int halvings)
{
    const double misfit = SquaredMisfit(m_iteration.Wc);
    for (int halving = 0; halving <= halvings; ++halving, fraction *= 0.5)
    {
        std::array<double, kMaxLayers + 1> trial{};
        if (!Moved(update, fraction, trial) || !EvaluateTrial(trial))
            continue;
        if (SquaredMisfit(m_iteration.Wn) < misfit)
        {
            Take(trial);
            return true;
        }
        if (MovesNoDeflection())
            break;
    }
    return false;
}

// The step of the damped normal equations, (N + μ diag N) δ = Jᵀ r, by Cramer's rule; returns its longest
// component.
double TBCComputation::DampedStep(double damping, std::array<double, kMaxLayers + 1>& step) const
{
    const int K = m_freeCount;
    TSquare damped = m_iteration.normal;
    for (int k = 1; k <= K; ++k)
        damped[k][k] *= 1.0 + damping;
    const double det = Determinant(damped, K);
    double longest = 0.0;
    for (int k = 1; k <= K; ++k)
    {
        TSquare replaced = damped;
        for (int l = 1; l <= K; ++l)
            replaced[l][k] = m_iteration.gradient[l];
        step[k] = Determinant(replaced, K) / det;
        longest = std::max(longest, std::fabs(step[k]));
    }
    return longest;
}

// Levenberg-Marquardt steps from the normal equations of the last slopes, (N + μ diag N) δ = Jᵀ r, the
// damping μ growing tenfold from step to step, each step kept within a factor 10 on any modulus as a
// whole; the first that lowers the misfit is taken.
bool TBCComputation::TryDamped()
{
    for (double damping = kFirstDamping; damping <= kLastDamping; damping *= 10.0)
    {
        std::array<double, kMaxLayers + 1> step{};
        const double longest = DampedStep(damping, step);
        if (!std::isfinite(longest) || longest == 0.0)
        {
            std::feclearexcept(kFaults);
            return false;
        }
        if (TryShortened(step, std::min(1.0, kShortStep / longest), 0))
            return true;
        if (MovesNoDeflection())
            return false;
    }
    return false;
}

// Whether the trial's deflections (m_iteration.Wn) differ from the current ones (m_iteration.Wc) by less than
// the convergence test can tell at every sensor.
bool TBCComputation::MovesNoDeflection() const
{
    for (int j = 1; j <= m_sensorCount; ++j)
        if (!(std::fabs(m_iteration.Wn[j] - m_iteration.Wc[j]) < kStagnation))
            return false;
    return true;
}

// The deflections of trial moduli into m_iteration.Wn; false when the model cannot compute them (the trial is
// then too far from the moduli that could).
bool TBCComputation::EvaluateTrial(const std::array<double, kMaxLayers + 1>& trial)
{
    SetFreeModuli(trial);
    try
    {
        EvaluateMicrons(m_iteration.Wn);
        return true;
    }
    catch (const TBCRunError&)
    {
        std::feclearexcept(kFaults);
        return false;
    }
}

double TBCComputation::SquaredMisfit(const std::array<double, kMaxSensors + 1>& microns) const
{
    double sum = 0.0;
    for (int j = 1; j <= m_sensorCount; ++j)
        sum += (m_measured[j] - microns[j]) * (m_measured[j] - microns[j]);
    return sum;
}

// V_k: the current modulus scaled by the ratio of computed to measured deflection at its reference sensor,
// held at 1 N/mm² at least.
void TBCComputation::Perturb(const std::array<double, kMaxSensors + 1>& microns)
{
    for (int k = 1; k <= m_freeCount; ++k)
    {
        const int j = m_referenceSensor[k];
        m_iteration.perturbed[k] =
            std::max(m_iteration.current[k] * microns[j] / m_measured[j], kLowestModulus);
    }
}

// Small perturbations, for the slopes at the current moduli themselves.
void TBCComputation::PerturbFinely()
{
    for (int k = 1; k <= m_freeCount; ++k)
        m_iteration.perturbed[k] = m_iteration.current[k] * kFinePerturbation;
}

void TBCComputation::SetFreeModuli(const std::array<double, kMaxLayers + 1>& values)
{
    for (int k = 1; k <= m_freeCount; ++k)
        m_modulus[m_freeLayer[k]] = values[k];
}

void TBCComputation::EvaluateMicrons(std::array<double, kMaxSensors + 1>& microns)
{
    ComputeDeflections();
    for (int j = 1; j <= m_sensorCount; ++j)
        microns[j] = 1000.0 * m_deflection[j];
}

void TBCComputation::WriteBack()
{
    for (int i = 1; i <= m_layerCount; ++i)
        m_layers.GetLayer(i - 1).ComputedModulus =
            m_known[i] ? m_layers.GetLayer(i - 1).Modulus : m_resultModulus[i];
    for (int j = 1; j <= m_sensorCount; ++j)
        m_measurement.Deflexions.GetDeflexion(j - 1).ComputedDeflection = m_iteration.reported[j];
    m_measurement.LoopsDone = m_iteration.loops;
    m_measurement.AverageDifference = m_iteration.average;
    m_measurement.Criterion = m_iteration.criterion;
}

// A Levenberg-Marquardt step, (N + μ diag N) δ = Jᵀ r on ln E, from slopes taken with perturbations kept
// within kSmallestSlopePerturbation and kLargestSlopePerturbation. The damping μ follows the gain ratio ρ
// of the actual to the predicted fall of the misfit (Nielsen's rule): a step that lowers the misfit is
// taken and μ shrinks by up to a factor 3 as ρ nears 1; a step that does not is refused and μ grows by a
// factor that doubles with each refusal. A step that changes the average difference by less than the
// convergence test can tell, still damped, is no progress: the pass stays, and the run ends unsettled.
TBCComputation::TStep TBCComputation::MarquardtStep()
{
    // The pass's own perturbations, when already within those sizes, gave the slopes it has: the model is
    // not evaluated again for the same moduli.
    const std::array<double, kMaxLayers + 1> perturbed = m_iteration.perturbed;
    PerturbForSlopes();
    if (m_iteration.perturbed != perturbed)
    {
        EvaluatePerturbed();
        std::array<double, kMaxLayers + 1> update{};
        GaussNewtonUpdate(update);
    }
    const int K = m_freeCount;
    const double misfit = SquaredMisfit(m_iteration.Wc);
    for (int trialCount = 0; trialCount < kMarquardtTrials; ++trialCount)
    {
        std::array<double, kMaxLayers + 1> step{};
        const double longest = DampedStep(m_iteration.damping, step);
        if (!std::isfinite(longest) || longest == 0.0)
        {
            std::feclearexcept(kFaults);
            return TStep::None;
        }
        // No modulus moves by more than a factor 10 in one step.
        const double fraction = std::min(1.0, kShortStep / longest);
        double predicted = 0.0;
        for (int k = 1; k <= K; ++k)
        {
            step[k] *= fraction;
            predicted += step[k] *
                         (m_iteration.gradient[k] + m_iteration.damping * m_iteration.normal[k][k] * step[k]);
        }
        std::array<double, kMaxLayers + 1> trial{};
        const bool evaluated = Moved(step, 1.0, trial) && EvaluateTrial(trial);
        if (evaluated && SquaredMisfit(m_iteration.Wn) < misfit)
        {
            const double average = AverageDifference(m_iteration.Wn);
            if (std::fabs(average - AverageDifference(m_iteration.Wc)) < kStagnation &&
                average >= kStagnation && m_iteration.damping > kUndampedEnough)
                return TStep::None;
            const double gain = predicted > 0.0 ? (misfit - SquaredMisfit(m_iteration.Wn)) / predicted : 1.0;
            Take(trial);
            m_iteration.dampingTaken = m_iteration.damping;
            const double t = 2.0 * gain - 1.0;
            m_iteration.damping *= std::max(1.0 / 3.0, 1.0 - t * t * t);
            m_iteration.dampingGrowth = 2.0;
            return TStep::Damped;
        }
        m_iteration.damping *= m_iteration.dampingGrowth;
        m_iteration.dampingGrowth *= 2.0;
    }
    return TStep::None;
}

// The perturbations of the plain method (the ratio of computed to measured deflection at each reference
// sensor), each kept between kSmallestSlopePerturbation and kLargestSlopePerturbation in ln E.
void TBCComputation::PerturbForSlopes()
{
    for (int k = 1; k <= m_freeCount; ++k)
    {
        const double logRatio = std::log(m_iteration.perturbed[k] / m_iteration.current[k]);
        const double size =
            std::clamp(std::fabs(logRatio), kSmallestSlopePerturbation, kLargestSlopePerturbation);
        m_iteration.perturbed[k] = m_iteration.current[k] * std::exp(logRatio < 0.0 ? -size : size);
    }
}

double TBCComputation::AverageDifference(const std::array<double, kMaxSensors + 1>& microns) const
{
    double sum = 0.0;
    for (int j = 1; j <= m_sensorCount; ++j)
        sum += std::fabs(m_measured[j] - microns[j]);
    return sum / m_sensorCount;
}
