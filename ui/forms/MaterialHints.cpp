#include "ui/forms/MaterialHints.h"

#include "foundation/NumberFormat.h"

namespace
{

std::string Line(const std::string& words, double value, int decimals, char separator)
{
    return kHintBreak + words + FormatFixed(value, decimals, separator);
}

} // namespace

std::string ConcreteHint(const TBeton& row, const TMaterialHintWords& words, char separator)
{
    return words.concrete + row.Nom + Line(words.strength, row.CylComprSigma, 0, separator);
}

std::string JointTypeHint(const TTypeTransfertJoint& row, const TMaterialHintWords& words, char separator)
{
    std::string hint =
        words.jointType + row.Nom + Line(words.jointCoefficient, row.CoefficientTransfert, 2, separator);
    if (!words.dynamicFactor.empty())
        hint += Line(words.dynamicFactor, row.DynamicFactor, 1, separator);
    return hint;
}

std::string BoundFoundationHint(const TFondationL& row, double poisson, const TMaterialHintWords& words,
                                char separator)
{
    return words.boundFoundation + row.Nom + Line(words.modulus, row.Modulus, 0, separator) +
           Line(words.tensile, row.TensileStrength, 2, separator) +
           Line(words.cracked, row.CrackModulus, 0, separator) + Line(words.poisson, poisson, 2, separator);
}

std::string UnboundHint(const std::string& title, const std::string& name, double modulus, double poisson,
                        const TMaterialHintWords& words, char separator)
{
    return title + name + Line(words.modulus, modulus, 0, separator) +
           Line(words.poisson, poisson, 2, separator);
}

std::string SoilHint(const TSol& row, const TMaterialHintWords& words, char separator)
{
    return words.soil + row.Nom + Line(words.modulus, row.Modulus, 0, separator) +
           Line(words.cbr, row.Modulus / 10.0, 0, separator);
}
