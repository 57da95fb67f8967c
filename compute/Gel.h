#pragma once
// The frost check: whether the layers above a frost-susceptible soil are thick enough to protect it. The
// frost index of the site gives a frost penetration depth; the soil's susceptibility class and the depth
// of the ground water turn it into the thickness of non-frost-susceptible material required, which is
// compared with the thickness provided. The structure forms and the simplified method run it after their
// design computation; when the check fails, the frost solutions window shows FrostSolutions.
#include <array>
#include <functional>
#include <string>

// The soil's frost susceptibility, as the climate of a case holds it.
enum class TFrostSusceptibility : int
{
    NotSusceptible = 0,
    Class1 = 1, // takes factors 1 and 2
    Class2 = 2, // takes factors 3 and 4
};

// What the check compares, by name so that the three numbers cannot be passed in another order.
struct TFrostCheckInputs
{
    double frostIndex = 0;        // degrees C x days, from 0 up
    double groundWaterDepth = 0;  // compared with the threshold
    double providedThickness = 0; // mm: the layers above the soil
};

class TGelCls
{
public:
    TFrostSusceptibility Mode = TFrostSusceptibility::NotSusceptible;
    double Threshold = 0;   // ground-water depth at or above which factors 1 and 3 apply
    double Coefficient = 0; // multiplier of the square root of the frost index

    // index 1..4; throws NumericError for any other index.
    void SetFactor(int index, double value);
    double Factor(int index) const;

    // Sets FrostDepth and RequiredThickness and returns whether the provided thickness is enough. A mode
    // outside the three classes leaves the required thickness as it was. Throws NumericError for a
    // negative or non-finite frost index, which has no frost depth, and for results that are not finite.
    bool Check(const TFrostCheckInputs& inputs);

    double FrostDepth() const { return m_frostDepth; }
    double RequiredThickness() const { return m_requiredThickness; }

private:
    std::array<double, 4> m_factors{};
    double m_frostDepth = 0;
    double m_requiredThickness = 0;
};

// The kind of structure whose frost check is set up: its frost factors are different parameters.
enum class TFrostStructureFamily : int
{
    Concrete = 0,            // factors from parameters 4 to 7
    FlexibleOrSemiRigid = 1, // factors from parameters 8 to 11
};

// Sets up a frost check as every caller does: the mode from the climate, the threshold from parameter 146,
// the coefficient from parameter 147 and the four factors of the structure family. `parameter` returns
// the value of a numbered design parameter.
void ConfigureFrostCheck(TGelCls& gel, TFrostSusceptibility mode, TFrostStructureFamily family,
                         const std::function<double(int number)>& parameter);

// The values of the frost solutions window, in mm.
struct TFrostSolutions
{
    double structureThickness = 0;        // the thickness provided
    double requiredThickness = 0;         // of non-frost-susceptible material
    double frostDepth = 0;                // for information
    double newSubfoundationThickness = 0; // solution 1: the subfoundation made thicker by what is missing
    double replacedSoilThickness = 0;     // solution 2: frost-susceptible soil to replace
    double treatedSoilThickness = 0;      // solution 3: soil to treat with hydraulic binders
};

// The solutions after a check: what is missing is the required minus the provided thickness.
TFrostSolutions FrostSolutions(const TGelCls& gel, double providedThickness, double subfoundationThickness);

// The six values as the window shows them, in the order of the fields above: whole numbers, halves
// rounded away from zero.
std::array<std::string, 6> FrostSolutionTexts(const TFrostSolutions& solutions);
