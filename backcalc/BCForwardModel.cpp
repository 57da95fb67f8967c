// The forward model of the back-calculation: the vertical surface deflection of n elastic layers (the
// last one a semi-infinite, possibly anisotropic subgrade, each interface bonded through a spring that
// runs from full bond to sliding) under one uniform circular load, at every sensor.
//
// The deflection is that of a half-space of the first layer's material, in closed form, plus a Hankel
// integral of the correction that the layers below make. All lengths are divided by the first layer's
// thickness while the integral is taken.
#include "backcalc/BCComputation.h"
#include "backcalc/BCMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace
{

using TReal = long double;
// The share of the surface determinant's largest terms that must survive their cancellation for the
// kernel's double-precision value to be kept.
constexpr double kFewestKeptDigits = 1e-8;

constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
constexpr TReal kLowestAdherence = 0.001L;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr TReal kSeriesEnd = 1e-6L;

TReal WorkingAdherence(double adherence)
{
    return adherence < static_cast<double>(kLowestAdherence) ? kLowestAdherence
                                                             : static_cast<TReal>(adherence);
}

// P_i × X for a 4 × 2 matrix X, P_i being, by rows (x = m z_i, nu the Poisson's ratio of the layer above):
// (-1 - x, 4 nu - 2 + x, -2 nu - x, 2 nu - 1 + x), (1, -1, 1, -1), (x - 1, 2 - 4 nu + x, 2 nu - x,
// 2 nu - 1 - x), (-1, -1, 1, 1).
template <typename T>
std::array<std::array<T, 2>, 4> TimesUpperMatrix(T x, T nu, const std::array<std::array<T, 2>, 4>& X)
{
    std::array<std::array<T, 2>, 4> product{};
    for (int c = 0; c < 2; ++c)
    {
        product[0][c] = (-1 - x) * X[0][c] + (4 * nu - 2 + x) * X[1][c] + (-2 * nu - x) * X[2][c] +
                        (2 * nu - 1 + x) * X[3][c];
        product[1][c] = X[0][c] - X[1][c] + X[2][c] - X[3][c];
        product[2][c] = (x - 1) * X[0][c] + (2 - 4 * nu + x) * X[1][c] + (2 * nu - x) * X[2][c] +
                        (2 * nu - 1 - x) * X[3][c];
        product[3][c] = -X[0][c] - X[1][c] + X[2][c] + X[3][c];
    }
    return product;
}

} // namespace

std::array<double, TBCComputation::kMaxSensors> TBCComputation::ComputeBasin()
{
    std::fexcept_t callerFlags{};
    std::fegetexceptflag(&callerFlags, kFaults);
    std::feclearexcept(kFaults);
    try
    {
        CheckCounts();
        CopyInputs();
        ComputeDeflections();
    }
    catch (...)
    {
        std::fesetexceptflag(&callerFlags, kFaults);
        throw;
    }
    std::fesetexceptflag(&callerFlags, kFaults);
    std::array<double, kMaxSensors> basin{};
    for (int j = 1; j <= m_sensorCount; ++j)
        basin[static_cast<std::size_t>(j - 1)] = m_deflection[j];
    return basin;
}

// The caller clears the fault flags before its first evaluation; a fault raised since then, in the model
// or in the caller's own arithmetic, fails the evaluation.
void TBCComputation::ComputeDeflections()
{
    ++m_forwardEvaluations;
    PrepareLayers();
    SensorDistances();
    Normalise();
    InitialStep();
    SetTolerance();
    StartIntegration();
    IntegrateWeddle();
    AddHalfSpaceTerms();
    CheckArithmetic();
}

void TBCComputation::PrepareLayers()
{
    const int n = m_layerCount;
    const TReal h1 = m_thickness[1];
    m_z[0] = 0.0L;
    for (int i = 1; i <= n - 1; ++i)
    {
        m_z[i] = m_z[i - 1] + m_thickness[i];
        m_r[i] = (1.0L + m_poisson[i + 1]) / (1.0L + m_poisson[i]) * m_modulus[i] / m_modulus[i + 1];
        const TReal alpha = WorkingAdherence(m_adherence[i]);
        m_q[i] = (alpha - 1.0L) * m_r[i] / alpha * h1;
    }
    const TReal kappa = m_anisotropy[n];
    const TReal nuN = m_poisson[n];
    m_s = std::sqrt((kappa - nuN * nuN) / (kappa * kappa - nuN * nuN));
}

void TBCComputation::SensorDistances()
{
    m_rhoMax = 0.0L;
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        const TReal dx = static_cast<TReal>(m_loadX) - m_sensorX[j];
        const TReal dy = static_cast<TReal>(m_loadY) - m_sensorY[j];
        m_rho[j] = std::sqrt(dx * dx + dy * dy);
        m_rhoMax = std::max(m_rhoMax, m_rho[j]);
    }
}

void TBCComputation::Normalise()
{
    const TReal h1 = m_thickness[1];
    for (int i = 1; i <= m_layerCount - 1; ++i)
    {
        m_z[i] /= h1;
        m_q[i] /= h1;
    }
    m_a = m_radius / h1;
    for (int j = 1; j <= m_sensorCount; ++j)
        m_rho[j] /= h1;
    m_rhoMax /= h1;
}

void TBCComputation::InitialStep()
{
    const double smallest = *std::min_element(m_modulus.begin() + 1, m_modulus.begin() + m_layerCount + 1);
    m_step = 0.1L * std::sqrt(static_cast<TReal>(smallest) / m_modulus[1]);
    if (m_a >= 100.0L)
        m_step /= 2.0L;
    else
        m_step *= 1.0L + 0.1L * std::log(1.0L / m_a);
    if (m_step * m_rhoMax > 0.5L)
        m_step = 0.5L / m_rhoMax;
    if (!(m_step > 0.0L) || !std::isfinite(m_step))
        FailArithmetic();
}

void TBCComputation::SetTolerance()
{
    m_tolerance = 1e-7L / m_a;
}

void TBCComputation::StartIntegration()
{
    const int n = m_layerCount;
    const TReal kappa = m_anisotropy[n];
    const TReal nu1 = m_poisson[1];
    const TReal nuN = m_poisson[n];
    const TReal stiffnessRatio = static_cast<TReal>(m_modulus[1]) / m_modulus[n];
    if (kappa == 1.0L)
        m_c = 2.0L * (1.0L - nuN) * (1.0L + nuN) / (1.0L + nu1) * stiffnessRatio;
    else
        m_c = (kappa - 1.0L) * m_s / ((1.0L + nu1) * (1.0L - m_s)) * stiffnessRatio;

    // The integrand's limit at m = 0, with the end weight of Weddle's rule.
    const TReal first = (m_c - 2.0L * (1.0L - nu1)) * (m_a * m_a * m_pressure / 2.0L) * m_step * 0.3L;
    for (int j = 1; j <= m_sensorCount; ++j)
        m_T[j] = first;
    m_Dmax = m_c * (1.0L + nu1) / (1.0L + m_poisson[2]) * m_modulus[2] / m_modulus[1];
    m_D = m_Dmax;
    m_evaluations = 0;
    m_extended = false;
}

// Weddle's rule over panels of six steps. The step doubles at the end of a panel where the kernel measure
// has fallen below half of its running maximum, as long as neither the radius nor the farthest sensor
// distance times the step exceeds 0.5; the integral ends once the measure is below the tolerance.
void TBCComputation::IntegrateWeddle()
{
    static constexpr TReal kPanelWeights[] = {1.5L, 0.3L, 1.8L, 0.3L, 1.5L};
    TReal m = 0.0L;
    for (;;)
    {
        for (const TReal weight : kPanelWeights)
        {
            m += m_step;
            Integrand(m);
            AddPanelPoint(weight);
        }
        m += m_step;
        if (m_Dmax / 2.0L > m_D)
        {
            Integrand(m);
            AddPanelPoint(0.3L);
            m_Dmax = m_D;
            m_step *= 2.0L;
            if (m_step * m_a > 0.5L || m_step * m_rhoMax > 0.5L)
                m_step /= 2.0L;
            AddPanelPoint(0.3L);
        }
        else
        {
            Integrand(m);
            AddPanelPoint(0.6L);
        }
        if (m_D < m_tolerance)
            break;
        if (!std::isfinite(m_D))
            FailArithmetic();
    }
    const TReal scale = (1.0L + m_poisson[1]) * m_thickness[1] / m_modulus[1];
    for (int j = 1; j <= m_sensorCount; ++j)
        m_T[j] *= scale;
}

void TBCComputation::AddPanelPoint(TReal weight)
{
    for (int j = 1; j <= m_sensorCount; ++j)
        m_T[j] += m_G[j] * weight * m_step;
}

void TBCComputation::Integrand(TReal m)
{
    if (++m_evaluations > kMaxEvaluations)
        throw TBCRunError(TBCFailure::EvaluationCap,
                          "The deflection integral does not settle within " +
                              std::to_string(kMaxEvaluations) +
                              " evaluations: check the thicknesses and the sensor positions.");
    BuildKernel(m);
    LoadTerms(m);
    const TReal nu1 = m_poisson[1];
    const TReal z1 = m_z[1];
    const TReal decay = m_f1; // exp(-m z_1)
    const TReal F = 4.0L * (1.0L - nu1) * (m_A1 - (1.0L - 2.0L * nu1) * m_B1) * decay;
    for (int j = 1; j <= m_sensorCount; ++j)
        m_G[j] *= F / m;
    const TReal nu2 = m_poisson[2];
    m_D = std::fabs(m_A2 - (2.0L - 4.0L * nu2 - m * z1) * m_B2 -
                    decay * ((2.0L - 4.0L * nu2 + m * z1) * m_D2 + m_C2));
    m_Dmax = std::max(m_Dmax, m_D);
}

void TBCComputation::LoadTerms(TReal m)
{
    const TReal load = BesselJ1(static_cast<double>(m * m_a)) * m_pressure * m_a;
    for (int j = 1; j <= m_sensorCount; ++j)
        m_G[j] = BesselJ0(static_cast<double>(m * m_rho[j])) * load;
}

// The kernel is first computed in double precision, which is several times faster; where that loses
// the surface conditions to cancellation (sliding interfaces make the surface determinant a small
// difference of large terms, the more so the larger the wave number) or raises a fault, the point and
// every later point of the integral are computed in extended precision, which alone decides whether the
// determinant vanishes.
void TBCComputation::BuildKernel(TReal m)
{
    if (!m_extended)
    {
        std::fexcept_t before{};
        std::fegetexceptflag(&before, kFaults);
        if (KernelIn<double>(m) && std::fetestexcept(kFaults) == 0)
            return;
        std::fesetexceptflag(&before, kFaults);
        m_extended = true;
    }
    KernelIn<TReal>(m);
}

// The transfer chain from the subgrade up to the first interface, the surface conditions and the
// coefficients A_1, B_1 (integrand) and A_2, B_2, C_2, D_2 (convergence measure), in the precision T.
// False when T keeps too few digits of the surface conditions.
template <typename T>
bool TBCComputation::KernelIn(TReal wave)
{
    using TM42 = std::array<std::array<T, 2>, 4>;
    using TM44 = std::array<std::array<T, 4>, 4>;
    const T m = static_cast<T>(wave);
    const int n = m_layerCount;
    const T kappa = static_cast<T>(m_anisotropy[n]);
    const T s = static_cast<T>(m_s);
    TM42 Tc{};
    TM42 T2{};
    for (int i = n - 1; i >= 1; --i)
    {
        const T x = m * static_cast<T>(m_z[i]);
        const T nuB = static_cast<T>(m_poisson[i + 1]);
        const T r = static_cast<T>(m_r[i]);
        const T mq = m * static_cast<T>(m_q[i]);
        // N_i by columns; the last interface keeps only columns 3 and 4 (the subgrade's decaying terms).
        TM44 N{};
        const auto setColumn = [&N](int c, T a, T b, T e, T f)
        {
            N[0][c] = a;
            N[1][c] = b;
            N[2][c] = e;
            N[3][c] = f;
        };
        setColumn(0, 1, 1, r, r + mq);
        setColumn(1, 2 * nuB - 1 + x, 2 * nuB + x, -r * (2 - 4 * nuB - x), r * (1 + x) + mq * (2 * nuB + x));
        if (i == n - 1 && kappa != T(1))
        {
            const T ratio = (kappa + nuB) / (1 + nuB);
            setColumn(2, 1, -1, -r, r * ratio - mq);
            setColumn(3, 1, -s, -r * s * ratio, r - s * mq);
        }
        else
        {
            setColumn(2, 1, -1, -r, r - mq);
            setColumn(3, 1 - 2 * nuB + x, 2 * nuB - x, -r * (2 - 4 * nuB + x),
                      -r * (1 - x) + mq * (2 * nuB - x));
        }
        // X = N_i (columns 3 and 4) at the last interface, else N_i diag(g_i, g_i, 1, 1) T_(i+1); then
        // T_i = P_i X / (4 (nu_i - 1)).
        TM42 X{};
        if (i == n - 1)
        {
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 2; ++col)
                    X[row][col] = N[row][col + 2];
        }
        else
        {
            const T g = std::exp(-2 * m * static_cast<T>(m_z[i + 1] - m_z[i]));
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 2; ++col)
                    X[row][col] = g * (N[row][0] * Tc[0][col] + N[row][1] * Tc[1][col]) +
                                  N[row][2] * Tc[2][col] + N[row][3] * Tc[3][col];
        }
        const T divisor = 4 * (static_cast<T>(m_poisson[i]) - 1);
        Tc = TimesUpperMatrix(x, static_cast<T>(m_poisson[i]), X);
        for (auto& row : Tc)
            for (T& value : row)
                value /= divisor;
        if (i == 2)
            T2 = Tc;
    }

    // Surface conditions on R = T_1 (R[r][c] is R_(r+1)(c+1)).
    const TM42& R = Tc;
    const T nu = static_cast<T>(m_poisson[1]);
    const T f1 = std::exp(-m * static_cast<T>(m_z[1]));
    const T e = f1 * f1;
    const std::array<T, 8> terms = {
        e * e * R[0][0] * R[1][1],
        -e * e * R[0][1] * R[1][0],
        e * (1 - 4 * nu) * (R[0][1] * R[3][0] - R[0][0] * R[3][1]),
        e * (1 - 4 * nu) * (R[2][1] * R[1][0] - R[2][0] * R[1][1]),
        e * 2 * (R[0][1] * R[2][0] - R[0][0] * R[2][1]),
        e * 4 * nu * (1 - 2 * nu) * (R[1][1] * R[3][0] - R[1][0] * R[3][1]),
        R[2][0] * R[3][1],
        -R[2][1] * R[3][0],
    };
    T S = 0;
    T size = 0;
    for (const T term : terms)
    {
        S += term;
        size += std::fabs(term);
    }
    if constexpr (std::is_same_v<T, TReal>)
    {
        if (!(std::fabs(S) >= std::numeric_limits<TReal>::min()))
            FailOnVanishingDeterminant(wave);
    }
    else if (!(std::fabs(S) >= kFewestKeptDigits * size) || !(std::fabs(S) >= std::numeric_limits<T>::min()))
        return false;
    const T c1 = (R[2][1] - 2 * nu * R[3][1] - e * (2 * nu * R[1][1] + R[0][1])) / S;
    const T c2 = (2 * nu * R[3][0] - R[2][0] + e * (2 * nu * R[1][0] + R[0][0])) / S;

    const auto row = [c1, c2](const TM42& X, int r) { return X[r][0] * c1 + X[r][1] * c2; };
    const T f2 = std::exp(-m * static_cast<T>(m_z[2]));
    m_f1 = f1;
    m_A1 = f1 * row(Tc, 0);
    m_B1 = f1 * row(Tc, 1);
    m_A2 = f2 * row(T2, 0);
    m_B2 = f2 * row(T2, 1);
    m_C2 = f1 * row(T2, 2);
    m_D2 = f1 * row(T2, 3);
    return true;
}

// S = 0 with sound inputs happens when sliding interfaces make the determinant smaller than the
// smallest representable number; with a fault already raised, the inputs were not sound.
void TBCComputation::FailOnVanishingDeterminant(TReal m) const
{
    if (std::fetestexcept(kFaults) != 0 || std::isnan(m))
        FailArithmetic();
    bool sliding = false;
    for (int i = 1; i <= m_layerCount - 1; ++i)
        sliding = sliding || m_adherence[i] < 1.0;
    if (sliding)
        throw TBCRunError(
            TBCFailure::SlidingInterfaces,
            "The deflections cannot be computed: the interfaces slide too freely (adherence near "
            "0) for the layered model. Raise the adherences.");
    throw TBCRunError(TBCFailure::ArithmeticFault,
                      "The deflections cannot be computed: the layered model's surface determinant vanishes. "
                      "Check the moduli, Poisson's ratios and thicknesses.");
}

void TBCComputation::AddHalfSpaceTerms()
{
    const TReal nu1 = m_poisson[1];
    for (int j = 1; j <= m_sensorCount; ++j)
    {
        const TReal H = 2.0L * (1.0L - nu1) * m_pressure * m_a * HalfSpaceFactor(m_rho[j]);
        m_deflection[j] = static_cast<double>((1.0L + nu1) * H * m_thickness[1] / m_modulus[1] + m_T[j]);
    }
}

// The surface deflection of a half-space at scaled distance rho from the load centre, as a share of the
// deflection at the centre: the hypergeometric series inside and outside the loaded circle.
TBCComputation::TReal TBCComputation::HalfSpaceFactor(TReal rho) const
{
    if (rho == 0.0L)
        return 1.0L;
    if (rho == m_a)
        return kTwoOverPi;
    if (rho < m_a)
    {
        const TReal ratio = (rho / m_a) * (rho / m_a);
        TReal term = 1.0L;
        TReal sum = term;
        for (int k = 1; std::fabs(term) >= kSeriesEnd; ++k)
        {
            term = term * (k - 0.5L) / k * (k - 1.5L) / k * ratio;
            sum += term;
        }
        return sum;
    }
    const TReal ratio = (m_a / rho) * (m_a / rho);
    TReal term = 1.0L;
    TReal sum = term;
    for (int k = 1; std::fabs(term) >= kSeriesEnd; ++k)
    {
        term = term * (k - 0.5L) / k * (k - 0.5L) / (k + 1) * ratio;
        sum += term;
    }
    return m_a / (2.0L * rho) * sum;
}

// The language raises nothing on a floating-point fault: the flags and a last look at the results keep
// an infinity or a NaN from passing as deflections.
void TBCComputation::CheckArithmetic() const
{
    bool sound = std::fetestexcept(kFaults) == 0;
    for (int j = 1; j <= m_sensorCount && sound; ++j)
        sound = std::isfinite(m_deflection[j]);
    if (!sound)
        FailArithmetic();
}

void TBCComputation::FailArithmetic() const
{
    throw TBCRunError(TBCFailure::ArithmeticFault,
                      "The deflections cannot be computed (division by zero, invalid operation or "
                      "overflow): check the moduli, Poisson's ratios, Ev/Eh, thicknesses and the load.");
}
