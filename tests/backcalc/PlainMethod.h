#pragma once
// The plain Gauss-Newton back-calculation, written as simply as it reads, for the tests to compare the
// solver with: every update taken whole, whatever it does to the misfit; slopes from one perturbed
// evaluation per free modulus, each perturbed by the ratio of computed to measured deflection at its
// reference sensor; the normal equations solved by Gaussian elimination (the solver uses Cramer's rule).
// Free layers only (no fixed modulus), references: the first sensors, the last for the lowest layer.
#include "tests/backcalc/BackCalculationFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bctest
{

struct TPlainRun
{
    int criterion = 0;
    int loops = 0;
    std::vector<double> moduli;
    // Whether every update lowered the sum of squared differences.
    bool everyUpdateLowered = true;
};

// Solves a x = b by Gaussian elimination without pivoting (the normal matrices here are positive definite).
inline std::vector<double> SolveByElimination(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t r = p + 1; r < n; ++r)
        {
            const double f = a[r][p] / a[p][p];
            for (std::size_t c = p; c < n; ++c)
                a[r][c] -= f * a[p][c];
            b[r] -= f * b[p];
        }
    std::vector<double> x(n);
    for (std::size_t p = n; p-- > 0;)
    {
        double sum = b[p];
        for (std::size_t c = p + 1; c < n; ++c)
            sum -= a[p][c] * x[c];
        x[p] = sum / a[p][p];
    }
    return x;
}

inline double SquaredMisfit(const std::vector<double>& readings, const std::vector<double>& computed)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < readings.size(); ++j)
        sum += (readings[j] - computed[j]) * (readings[j] - computed[j]);
    return sum;
}

// The plain method's update of ln E at `moduli` (every layer free), its slopes from perturbed moduli.
inline std::vector<double> PlainUpdate(const std::vector<TLayer>& structure,
                                       const std::vector<double>& sensorX,
                                       const std::vector<double>& readings, const std::vector<double>& moduli,
                                       const std::vector<double>& perturbed)
{
    const std::size_t K = moduli.size();
    const std::size_t m = readings.size();
    const auto basin = [&](const std::vector<double>& values)
    {
        std::vector<TLayer> layers = structure;
        for (std::size_t k = 0; k < K; ++k)
            layers[k].modulus = values[k];
        return BasinMicrons(layers, sensorX);
    };
    const std::vector<double> current = basin(moduli);
    std::vector<std::vector<double>> slopes(m, std::vector<double>(K));
    for (std::size_t k = 0; k < K; ++k)
    {
        std::vector<double> trial = moduli;
        trial[k] = perturbed[k];
        const std::vector<double> moved = basin(trial);
        const double delta = std::log(moduli[k]) - std::log(perturbed[k]);
        for (std::size_t j = 0; j < m; ++j)
            slopes[j][k] = (current[j] - moved[j]) / delta;
    }
    std::vector<std::vector<double>> normal(K, std::vector<double>(K));
    std::vector<double> gradient(K);
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t k = 0; k < K; ++k)
        {
            gradient[k] += slopes[j][k] * (readings[j] - current[j]);
            for (std::size_t l = 0; l < K; ++l)
                normal[k][l] += slopes[j][k] * slopes[j][l];
        }
    return SolveByElimination(normal, gradient);
}

// The perturbed moduli: each scaled by the ratio of computed to measured deflection at its reference sensor.
inline std::vector<double> PlainPerturbation(const std::vector<double>& moduli,
                                             const std::vector<double>& computed,
                                             const std::vector<double>& readings)
{
    std::vector<double> perturbed(moduli.size());
    for (std::size_t k = 0; k < moduli.size(); ++k)
    {
        const std::size_t j = k + 1 == moduli.size() ? readings.size() - 1 : k;
        perturbed[k] = std::max(moduli[k] * computed[j] / readings[j], 1.0);
    }
    return perturbed;
}

inline TPlainRun PlainMethod(const std::vector<TLayer>& start, const std::vector<double>& sensorX,
                             const std::vector<double>& readings, int maxLoops)
{
    TPlainRun run;
    std::vector<double> moduli;
    for (const TLayer& layer : start)
        moduli.push_back(std::max(layer.modulus, 1.0));
    const auto basin = [&](const std::vector<double>& values)
    {
        std::vector<TLayer> layers = start;
        for (std::size_t k = 0; k < values.size(); ++k)
            layers[k].modulus = values[k];
        return BasinMicrons(layers, sensorX);
    };
    std::vector<double> computed = basin(moduli);
    std::vector<double> perturbed = PlainPerturbation(moduli, computed, readings);
    double previousAverage = 0.0;
    do
    {
        ++run.loops;
        const double misfit = SquaredMisfit(readings, computed);
        const std::vector<double> update = PlainUpdate(start, sensorX, readings, moduli, perturbed);
        for (std::size_t k = 0; k < moduli.size(); ++k)
        {
            moduli[k] *= std::exp(update[k]);
            if (moduli[k] < 1.0)
            {
                moduli[k] = 1.0;
                run.criterion = 4;
            }
        }
        computed = basin(moduli);
        run.everyUpdateLowered = run.everyUpdateLowered && SquaredMisfit(readings, computed) < misfit;
        perturbed = PlainPerturbation(moduli, computed, readings);
        double average = 0.0;
        for (std::size_t j = 0; j < readings.size(); ++j)
            average += std::fabs(readings[j] - computed[j]) / static_cast<double>(readings.size());
        if (std::fabs(average - previousAverage) < 1e-4)
            run.criterion = 1;
        previousAverage = average;
        if (run.loops > maxLoops)
            run.criterion = 3;
    } while (run.criterion == 0);
    run.moduli = moduli;
    return run;
}

} // namespace bctest
