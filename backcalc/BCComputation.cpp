// The solver of the back-calculation: a Gauss-Newton iteration on the logarithms of the free moduli, whose
// sensitivities come from one perturbed forward evaluation per free modulus. Each free modulus is
// perturbed by the ratio of computed to measured deflection at its reference sensor.
#include "backcalc/BCComputation.h"
#include "backcalc/BCMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <string>

namespace
{

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
constexpr double kLowestModulus = 1.0; // N/mm²
constexpr double kStagnation = 1e-4;   // µm of average difference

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
    try
    {
        CheckCounts();
        CopyInputs();
        ChooseVariant();
        CheckReferenceDeflections();
        Iterate();
    }
    catch (const TBCRunError& error)
    {
        m_failure = error.Failure();
        m_failureText = error.what();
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
        finite =
            finite && std::isfinite(sensor.X) && std::isfinite(sensor.Y) && std::isfinite(sensor.Deflection);
    }
    m_radius = m_measurement.Radius;
    m_pressure = m_measurement.Pressure;
    m_loadX = m_measurement.LoadX;
    m_loadY = m_measurement.LoadY;
    finite = finite && std::isfinite(m_radius) && std::isfinite(m_pressure) && std::isfinite(m_loadX) &&
             std::isfinite(m_loadY);
    if (!finite)
        throw TBCRunError(TBCFailure::ArithmeticFault,
                          "A value of the structure or of the measurement is not a finite number.");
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

void TBCComputation::CheckReferenceDeflections() const
{
    for (int k = 1; k <= m_freeCount; ++k)
    {
        const int j = m_referenceSensor[k];
        if (!(m_measured[j] > 0.0))
            throw TBCRunError(
                TBCFailure::NonPositiveDeflection,
                "The deflection measured by sensor " + std::to_string(j) +
                    " must be above 0 µm: the back-calculation compares the computed deflections "
                    "with it.");
    }
}

void TBCComputation::Iterate()
{
    EvaluateMicrons(m_W0);
    for (int k = 1; k <= m_freeCount; ++k)
        m_current[k] = std::max(m_modulus[m_freeLayer[k]], kLowestModulus);
    Perturb(m_W0);

    double previousAverage = 0.0;
    m_loopsDone = 0;
    m_criterion = 0;
    do
    {
        ++m_loopsDone;
        SetFreeModuli(m_current);
        EvaluateMicrons(m_Wc);
        m_currentDeflection = m_deflection;
        bool equal = false;
        for (int k = 1; k <= m_freeCount; ++k)
        {
            std::array<double, kMaxLayers + 1> trial = m_current;
            trial[k] = m_perturbed[k];
            SetFreeModuli(trial);
            EvaluateMicrons(m_Wk[k]);
            equal = equal || m_current[k] == m_perturbed[k];
        }
        if (equal)
        {
            // No perturbation left to size a step: report the current moduli with their own deflections.
            m_criterion = static_cast<std::int32_t>(TBCCriterion::TwoEqualModuli);
            m_Wn = m_Wc;
            m_reported = m_currentDeflection;
        }
        else
        {
            Update();
            SetFreeModuli(m_current);
            EvaluateMicrons(m_Wn);
            m_reported = m_deflection;
            Perturb(m_Wn);
        }
        double sum = 0.0;
        for (int j = 1; j <= m_sensorCount; ++j)
            sum += std::fabs(m_measured[j] - m_Wn[j]);
        m_averageDifference = sum / m_sensorCount;
        if (std::fabs(m_averageDifference - previousAverage) < kStagnation)
            m_criterion = static_cast<std::int32_t>(TBCCriterion::Convergence);
        previousAverage = m_averageDifference;
        if (m_loopsDone > m_maxLoops)
            m_criterion = static_cast<std::int32_t>(TBCCriterion::Divergence);
    } while (m_criterion == 0);

    for (int i = 1; i <= m_layerCount; ++i)
        m_resultModulus[i] = m_modulus[i];
    for (int k = 1; k <= m_freeCount; ++k)
        m_resultModulus[m_freeLayer[k]] = m_current[k];
}

// One Gauss-Newton step on ln E: the sensitivities from the perturbed evaluations, the normal equations,
// and the new moduli, none below 1 N/mm².
void TBCComputation::Update()
{
    const int K = m_freeCount;
    std::array<double, kMaxLayers + 1> logCurrent{};
    for (int k = 1; k <= K; ++k)
    {
        logCurrent[k] = std::log(m_current[k]);
        const double delta = logCurrent[k] - std::log(m_perturbed[k]);
        for (int j = 1; j <= m_sensorCount; ++j)
            m_sensitivity[j][k] = (m_Wc[j] - m_Wk[k][j]) / delta;
    }
    TSquare normal{};
    std::array<double, kMaxLayers + 1> rhs{};
    for (int k = 1; k <= K; ++k)
        for (int l = 1; l <= K; ++l)
            for (int j = 1; j <= m_sensorCount; ++j)
                normal[k][l] += m_sensitivity[j][k] * m_sensitivity[j][l];
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        double y = m_measured[j] - m_Wc[j];
        for (int k = 1; k <= K; ++k)
            y += logCurrent[k] * m_sensitivity[j][k];
        for (int k = 1; k <= K; ++k)
            rhs[k] += m_sensitivity[j][k] * y;
    }
    const double det = Determinant(normal, K);
    if (det == 0.0 || !std::isfinite(det))
        throw TBCRunError(TBCFailure::SingularSystem,
                          "The deflections do not tell the free moduli apart (the sensitivities are not "
                          "independent): fix a modulus or move the sensors.");
    for (int k = 1; k <= K; ++k)
    {
        TSquare replaced = normal;
        for (int l = 1; l <= K; ++l)
            replaced[l][k] = rhs[l];
        m_current[k] = std::exp(Determinant(replaced, K) / det);
        if (m_current[k] < kLowestModulus)
        {
            m_current[k] = kLowestModulus;
            m_criterion = static_cast<std::int32_t>(TBCCriterion::UnsuitableModuli);
        }
    }
    if (std::fetestexcept(kFaults) != 0)
        throw TBCRunError(TBCFailure::ArithmeticFault,
                          "The iteration cannot go on: updating the moduli overflowed or divided by zero.");
}

// V_k: the current modulus scaled by the ratio of computed to measured deflection at its reference sensor.
void TBCComputation::Perturb(const std::array<double, kMaxSensors + 1>& microns)
{
    for (int k = 1; k <= m_freeCount; ++k)
    {
        const int j = m_referenceSensor[k];
        m_perturbed[k] = std::max(m_current[k] * microns[j] / m_measured[j], kLowestModulus);
    }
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
        m_measurement.Deflexions.GetDeflexion(j - 1).ComputedDeflection = m_reported[j];
    m_measurement.LoopsDone = m_loopsDone;
    m_measurement.AverageDifference = m_averageDifference;
    m_measurement.Criterion = m_criterion;
}
