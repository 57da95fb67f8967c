#include "compute/Gel.h"

#include "compute/ArithmeticWatch.h"
#include "foundation/NumberFormat.h"

#include <cmath>

namespace
{

std::size_t FactorSlot(int index)
{
    if (index < 1 || index > 4)
    {
        throw NumericError("The frost factor " + std::to_string(index) +
                           " does not exist; factors run from 1 to 4.");
    }
    return static_cast<std::size_t>(index - 1);
}

} // namespace

void TGelCls::SetFactor(int index, double value)
{
    m_factors[FactorSlot(index)] = value;
}

double TGelCls::Factor(int index) const
{
    return m_factors[FactorSlot(index)];
}

bool TGelCls::Check(const TFrostCheckInputs& inputs)
{
    if (!(inputs.frostIndex >= 0) || !std::isfinite(inputs.frostIndex))
    {
        throw NumericError("The frost index of the climate must be a number from 0 up; it is " +
                           FormatFixed(inputs.frostIndex, 1, UserDecimalSeparator()) + ".");
    }
    const TArithmeticWatch watch;
    const std::string what = "The frost check";
    const std::string hint = "check the frost parameters, the ground-water depth and the layer thicknesses.";
    const double frostDepth = watch.Checked(Coefficient * std::sqrt(inputs.frostIndex), what, hint);
    const bool highWater = inputs.groundWaterDepth >= Threshold;
    double required = m_requiredThickness;
    switch (Mode)
    {
        case TFrostSusceptibility::NotSusceptible:
            required = 0;
            break;
        case TFrostSusceptibility::Class1:
            required = frostDepth * Factor(highWater ? 1 : 2);
            break;
        case TFrostSusceptibility::Class2:
            required = frostDepth * Factor(highWater ? 3 : 4);
            break;
    }
    watch.Checked(required, what, hint);
    const double margin = watch.Checked(inputs.providedThickness - required, what, hint);
    m_frostDepth = frostDepth;
    m_requiredThickness = required;
    return margin >= 0;
}

void ConfigureFrostCheck(TGelCls& gel, TFrostSusceptibility mode, TFrostStructureFamily family,
                         const std::function<double(int number)>& parameter)
{
    gel.Mode = mode;
    gel.Threshold = parameter(146);
    gel.Coefficient = parameter(147);
    const int firstFactor = family == TFrostStructureFamily::Concrete ? 4 : 8;
    for (int index = 1; index <= 4; ++index)
    {
        gel.SetFactor(index, parameter(firstFactor + index - 1));
    }
}

TFrostSolutions FrostSolutions(const TGelCls& gel, double providedThickness, double subfoundationThickness)
{
    const double missing = gel.RequiredThickness() - providedThickness;
    return {providedThickness, gel.RequiredThickness(),
            gel.FrostDepth(),  subfoundationThickness + missing,
            missing,           missing};
}

std::array<std::string, 6> FrostSolutionTexts(const TFrostSolutions& solutions)
{
    const auto text = [](double mm) { return FormatFixed(mm, 0, UserDecimalSeparator()); };
    return {text(solutions.structureThickness),
            text(solutions.requiredThickness),
            text(solutions.frostDepth),
            text(solutions.newSubfoundationThickness),
            text(solutions.replacedSoilThickness),
            text(solutions.treatedSoilThickness)};
}
