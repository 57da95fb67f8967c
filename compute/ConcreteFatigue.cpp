#include "compute/ConcreteFatigue.h"

#include "compute/ArithmeticWatch.h"
#include "compute/ComputeRefusal.h"

#include <cmath>

namespace
{

const TRefusalArgument kSeasons[] = {WordArgument(TRefusalSentence::Winter, "in winter"),
                                     WordArgument(TRefusalSentence::SpringAndAutumn, "in spring and autumn"),
                                     WordArgument(TRefusalSentence::Summer, "in summer")};

// The layer as a refusal names it: the table's word for the layers a design has.
TRefusalArgument LayerWord(const std::string& layer)
{
    if (layer == "slab")
        return WordArgument(TRefusalSentence::Slab, "the slab");
    if (layer == "bound base")
        return WordArgument(TRefusalSentence::BoundBase, "the bound base");
    return TextArgument("the " + layer);
}

void CheckStrength(const TConcreteFatigueLaw& law)
{
    if (!(law.strength > 0))
    {
        throw NumericError("The tensile strength of the " + law.layer +
                           " must be above 0 to give a fatigue life.");
    }
}

// ln N of the law without curling.
double LogAllowed(const TConcreteFatigueLaw& law, double stress)
{
    return law.slope * (1 - law.dynamicFactor * law.calibration * stress / law.strength);
}

// ln N of the law in one season of curling.
double LogAllowedInSeason(const TConcreteFatigueLaw& law, double stress, double theta, int season)
{
    const double k2 = law.calibration / law.strength;
    const double denominator = 1 - 0.75 * theta * k2;
    if (!(denominator > 0))
    {
        // A steep gradient typed in the chooser brings the engineer here.
        throw MakeRefusal(TRefusalSentence::CurlingReachesStrength, {LayerWord(law.layer), kSeasons[season]},
                          "The curling stress of %1 %2 reaches the fatigue strength by itself: the fatigue "
                          "law has no meaning. Check the thermal-gradient model and the strength of the "
                          "layer.");
    }
    return law.slope * (1 - (law.dynamicFactor * stress + theta) * k2) / denominator;
}

} // namespace

double CycleDamage(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling)
{
    CheckStrength(law);
    const TArithmeticWatch watch;
    double damage = 0;
    if (curling == nullptr)
    {
        damage = std::exp(-LogAllowed(law, stress));
    }
    else
    {
        double year = 0;
        for (int season = 0; season < 3; ++season)
        {
            const double share = curling->share.at(static_cast<std::size_t>(season));
            if (share == 0)
                continue;
            year += share;
            damage += share * std::exp(-LogAllowedInSeason(
                                  law, stress, curling->stress.at(static_cast<std::size_t>(season)), season));
        }
        if (!(year > 0))
        {
            throw NumericError("The seasons of the thermal-gradient model cover no part of the year.");
        }
    }
    return watch.Checked(damage, "The fatigue damage of the " + law.layer,
                         "check the stresses, the fatigue slope and the strength of the layer.");
}

double AllowedRepetitions(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling)
{
    const double damage = CycleDamage(law, stress, curling);
    const TArithmeticWatch watch;
    return watch.Checked(1 / damage, "The allowed repetitions of the " + law.layer,
                         "the stress is too low for the fatigue law to give a finite number.");
}

double SlabAllowedRepetitions(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling)
{
    if (stress > 0)
        return AllowedRepetitions(law, stress, curling);
    CheckStrength(law);
    const TArithmeticWatch watch;
    return watch.Checked(std::exp(law.slope), "The allowed repetitions of the " + law.layer,
                         "check the fatigue slope.");
}

std::array<TStressCycle, 6> JointCycles(const TJointStresses& s, const TAxleGroupCounts& counts,
                                        double lambda)
{
    const double j = lambda / (2 - lambda);
    return {{{counts.single, s[0]},
             {counts.tandem, s[1] + s[2]},
             {counts.tandem, (s[1] - s[2]) * (1 - j)},
             {counts.tridem, (1 + j) * s[4] + s[3]},
             {counts.tridem, (1 - j) * s[3]},
             {counts.tridem, (1 - j) * s[3] - s[4] + j * s[5]}}};
}

double AxleMixAllowedPassages(const TConcreteFatigueLaw& law, const TJointStresses& s,
                              const TAxleGroupCounts& counts, double lambda, const TSeasonCurling* curling)
{
    const double axles = counts.Axles();
    if (!(axles > 0))
    {
        throw NumericError("A weigh-in-motion class without any axle has no allowed passages.");
    }
    double damage = 0;
    for (const TStressCycle& cycle : JointCycles(s, counts, lambda))
    {
        if (cycle.count != 0)
            damage += cycle.count * CycleDamage(law, cycle.stress, curling);
    }
    const TArithmeticWatch watch;
    return watch.Checked(axles / damage, "The allowed passages of the " + law.layer,
                         "the stresses are too low for the fatigue law to give a finite number.");
}

double AllowedTrucks(const std::vector<TClassDamage>& classes, double axlesPerTruck, const std::string& layer)
{
    if (!(axlesPerTruck > 0))
    {
        throw NumericError("The mean number of axles per truck must be above 0 to give the allowed trucks.");
    }
    double damage = 0;
    for (const TClassDamage& c : classes)
    {
        if (c.allowed != 0)
            damage += c.share / c.allowed;
    }
    if (!(damage > 0))
    {
        throw NumericError("No class of the traffic loads the " + layer +
                           ": there is no damage to design for.");
    }
    const TArithmeticWatch watch;
    return watch.Checked(1 / damage / axlesPerTruck, "The allowed trucks of the " + layer,
                         "check the traffic classes.");
}
