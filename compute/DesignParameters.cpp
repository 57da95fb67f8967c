#include "compute/DesignParameters.h"

#include "compute/ComputeTexts.h"
#include "foundation/NumberFormat.h"

namespace
{

// The value as the parameter editor shows it.
TRefusalArgument ValueArgument(double stored)
{
    if (stored == kParameterNotDefined)
        return WordArgument(TRefusalSentence::NotDefined, "not defined");
    return TextArgument(FormatScientific(stored, 3, 3, UserDecimalSeparator()));
}

// What is wrong with the value, in the words of the number fields' refusals.
TRefusalArgument FaultArgument(const TParameterBreach& breach)
{
    using F = TParameterBreach::Fault;
    const std::string limit = FixedTextNumber(breach.Limit, breach.LimitDigits);
    switch (breach.What)
    {
        case F::NotFinite:
            return WordArgument(TRefusalSentence::NotFiniteValue, "is not a finite number");
        case F::NotWhole:
            return WordArgument(TRefusalSentence::NotWholeValue, "is not a whole number");
        case F::BelowMinimum:
            return WordArgument(TRefusalSentence::BelowMinimum, "is below the minimum of ", limit);
        case F::NotAbove:
            return WordArgument(TRefusalSentence::NotAbove, "must be greater than ", limit);
        case F::AboveMaximum:
            return WordArgument(TRefusalSentence::AboveMaximum, "is above the maximum of ", limit);
        case F::NotBelow:
            return WordArgument(TRefusalSentence::NotBelow, "must be less than ", limit);
    }
    return WordArgument(TRefusalSentence::NotFiniteValue, "is not a finite number");
}

} // namespace

TComputeRefusal ParameterRefusal(std::int32_t number, double stored, const TParameterBreach& breach)
{
    return MakeRefusal(TRefusalSentence::ParameterUnusable,
                       {ParameterArgument(ParameterId(number)), ValueArgument(stored), FaultArgument(breach)},
                       "The design cannot use parameter %1: its value, %2, %3. Correct it in the "
                       "“Database - Parameters” window.");
}

void RequireParameterValue(std::int32_t number, double value)
{
    if (const std::optional<TParameterBreach> breach = ParameterBreach(ParameterId(number), value))
        throw ParameterRefusal(number, value, *breach);
}

double DesignParameter(const TParametresCls& parameters, std::int32_t number)
{
    RequireParameterValue(number, parameters.StoredValue(number));
    return parameters.GetValue(number);
}
