#include "compute/PasternakThermique.h"

#include "casemodel/untGradientThermique.h"
#include "compute/ArithmeticWatch.h"
#include "platform/StratovaError.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{

// The hyperbolic functions from their exponentials, as the closed form is written.
double Sinh(double x)
{
    return (std::exp(x) - std::exp(-x)) / 2;
}

double Cosh(double x)
{
    return (std::exp(x) + std::exp(-x)) / 2;
}

std::size_t Slot(int index, int last, const char* what)
{
    if (index < 1 || index > last)
    {
        throw NumericError(std::string("The ") + what + " " + std::to_string(index) +
                           " does not exist; they run from 1 to " + std::to_string(last) + ".");
    }
    return static_cast<std::size_t>(index - 1);
}

// Shear stiffness stronger than the springs: two real decay rates t and u.
double StiffShearFactor(double g, double w, double y)
{
    const double root = std::sqrt(g * g - 1);
    const double t = std::sqrt(g + root);
    const double u = std::sqrt(g - root);
    const double q = 2 * (u * Cosh(t * w) * Sinh(u * w) - t * Sinh(t * w) * Cosh(u * w));
    const double a = -std::pow(u, 3) * Sinh(u * w) / q;
    const double b = std::pow(t, 3) * Sinh(t * w) / q;
    return 1 + 2 * t * t * a * Cosh(t * y) + 2 * u * u * b * Cosh(u * y);
}

// Weak or no shear stiffness: a decaying oscillation, rate o and wave number u.
double OscillatoryFactor(double g, double w, double y)
{
    const double o = std::sqrt((1 + g) / 2);
    const double u = std::sqrt((1 - g) / 2);
    const double s = std::sqrt(1 - g * g);
    const double d = o * std::sin(2 * u * w) + u * Sinh(2 * o * w);
    const double a =
        (o * (1 - 2 * g) * std::sin(u * w) * Cosh(o * w) - u * (2 * g + 1) * std::cos(u * w) * Sinh(o * w)) /
        d;
    const double b =
        (-o * (1 - 2 * g) * std::cos(u * w) * Sinh(o * w) - u * (2 * g + 1) * std::sin(u * w) * Cosh(o * w)) /
        d;
    return 1 + 2 * g * a * std::cos(u * y) * Cosh(o * y) - 2 * a * s * std::sin(u * y) * Sinh(o * y) +
           2 * g * b * std::sin(u * y) * Sinh(o * y) + 2 * b * s * std::cos(u * y) * Cosh(o * y);
}

// The two rates coincide (g = 1 exactly).
double CriticalFactor(double w, double y)
{
    const double d = 2 * w + Sinh(2 * w);
    const double m = Sinh(w) / d;
    const double j = (-3 * Sinh(w) - w * Cosh(w)) / d;
    return 1 + 2 * Cosh(y) * (2 * m + j) + 2 * y * m * Sinh(y);
}

const char* const kCurlingHint =
    "check the foundation stiffness, the layer moduli, thicknesses and Poisson ratios and the road width "
    "of the thermal-gradient model.";

} // namespace

double TCurlingGradientModel::Gradient(int season, int kind) const
{
    return gradients[Slot(season, 3, "season")][Slot(kind, 3, "layer kind")];
}

double TCurlingGradientModel::Dilatation(int kind) const
{
    return dilatations[Slot(kind, 3, "layer kind")];
}

double TCurlingStresses::Value(int index) const
{
    return m_values[Slot(index, 6, "curling stress")];
}

void TCurlingStresses::SetLayerStress(int layer, double sigma)
{
    m_values[Slot(2 * layer - 1, 6, "curling stress")] = -sigma;
    m_values[Slot(2 * layer, 6, "curling stress")] = sigma;
}

TPasternakThermiqueCls::TPasternakThermiqueCls(const TCurlingGradientModel& model,
                                               bool secondLayerIsLeanConcrete, int layerCount)
    : m_model(model)
    , m_secondLayerIsLeanConcrete(secondLayerIsLeanConcrete)
    , m_layerCount(layerCount)
{
    if (layerCount < 1 || layerCount > 3)
    {
        throw NumericError("Thermal curling is computed for 1 to 3 bound layers, not " +
                           std::to_string(layerCount) + ".");
    }
}

int TPasternakThermiqueCls::LayerKind(int layer) const
{
    return m_layerCount == 2 && layer == 2 && m_secondLayerIsLeanConcrete ? 3 : layer;
}

double TPasternakThermiqueCls::ReferenceLength() const
{
    return m_model.roadWidth / (2 * std::numbers::pi * std::numbers::sqrt2);
}

double TPasternakThermiqueCls::EquivalentFoundationStiffness(double nu, double h, double E) const
{
    const TArithmeticWatch watch;
    const double l = ReferenceLength();
    return watch.Checked(E * std::pow(h, 3) / (12 * (1 - nu * nu) * std::pow(l, 4)),
                         "The equivalent foundation stiffness", kCurlingHint);
}

double TPasternakThermiqueCls::MomentFactor(double g, double halfWidth, double y)
{
    if (g > 1)
    {
        return StiffShearFactor(g, halfWidth, y);
    }
    if (g < 1)
    {
        return OscillatoryFactor(g, halfWidth, y);
    }
    return CriticalFactor(halfWidth, y);
}

std::array<double, 3> TPasternakThermiqueCls::CurlingMoments(std::span<const double> stiffnesses, int season,
                                                             TFoundationPair foundation) const
{
    if (stiffnesses.size() < static_cast<std::size_t>(m_layerCount))
    {
        throw NumericError("Thermal curling needs the bending stiffness of each of its bound layers.");
    }
    const TArithmeticWatch watch;
    double total = 0;
    double thermalLoad = 0;
    for (int i = 1; i <= m_layerCount; ++i)
    {
        const double d = stiffnesses[static_cast<std::size_t>(i - 1)];
        const int kind = LayerKind(i);
        total += d;
        thermalLoad += d * m_model.Gradient(season, kind) * m_model.Dilatation(kind);
    }
    const double l = std::pow(total / foundation.k, 0.25);
    const double g = foundation.G / (2 * foundation.k * l * l);
    const double factor = MomentFactor(g, m_model.roadWidth / 2 / l, m_model.wheelPosition / l);
    std::array<double, 3> moments{};
    for (int i = 1; i <= m_layerCount; ++i)
    {
        moments[static_cast<std::size_t>(i - 1)] =
            watch.Checked(factor * thermalLoad * stiffnesses[static_cast<std::size_t>(i - 1)] / total,
                          "The curling moment", kCurlingHint);
    }
    return moments;
}

TCurlingStresses TPasternakThermiqueCls::ComputeLayerStresses(TFoundationPair foundation, int season,
                                                              std::span<const TCurlingLayer> layers) const
{
    if (layers.size() < static_cast<std::size_t>(m_layerCount))
    {
        throw NumericError(
            "Thermal curling needs the thickness, Poisson ratio and modulus of each of its bound "
            "layers.");
    }
    // A negative shear stiffness would give finite but meaningless moments over part of its range.
    if (!(foundation.k > 0) || !(foundation.G >= 0))
    {
        throw NumericError("Thermal curling needs a foundation with a reaction modulus k above 0 and a shear "
                           "modulus G not below 0.");
    }
    const TArithmeticWatch watch;
    std::array<double, 3> inertia{};
    std::array<double, 3> stiffness{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_layerCount); ++i)
    {
        inertia[i] = std::pow(layers[i].thickness, 3) / 12;
        stiffness[i] = layers[i].modulus * inertia[i] / (1 - layers[i].poisson * layers[i].poisson);
    }
    const std::array<double, 3> moments =
        CurlingMoments(std::span<const double>(stiffness.data(), static_cast<std::size_t>(m_layerCount)),
                       season, foundation);
    TCurlingStresses stresses;
    for (int i = 1; i <= m_layerCount; ++i)
    {
        const auto slot = static_cast<std::size_t>(i - 1);
        stresses.SetLayerStress(i, watch.Checked(moments[slot] * (layers[slot].thickness / 2) / inertia[slot],
                                                 "The curling stress", kCurlingHint));
    }
    return stresses;
}

// The curling model of a case's thermal-gradient model; an incomplete model is refused.
TCurlingGradientModel CurlingModelOf(const TGradientThermiqueCls& model)
{
    constexpr std::size_t kSize = 4; // indices 1..3 are used
    if (model.GradientValues.Rows() < kSize || model.GradientValues.Columns() < kSize ||
        model.DilatationCoefs.size() < kSize || model.PercentValues.size() < kSize)
        throw platform::StratovaError("The thermal-gradient model of the case is incomplete: it needs three "
                                      "seasons and three layer kinds.");
    TCurlingGradientModel curling;
    for (std::size_t season = 1; season <= 3; ++season)
        for (std::size_t kind = 1; kind <= 3; ++kind)
            curling.gradients.at(season - 1).at(kind - 1) = model.GradientValues.At(season, kind);
    for (std::size_t kind = 1; kind <= 3; ++kind)
        curling.dilatations.at(kind - 1) = model.DilatationCoefs.at(kind);
    curling.roadWidth = model.RoadWidth;
    curling.wheelPosition = model.CoordY;
    return curling;
}
