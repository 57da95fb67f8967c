#pragma once
// What a semi-rigid design finds at the user's failure probability, as the reports show it: the trucks
// each criterion allows over the sound cement-bound base, the remainders over the cracked base (0 when the
// base does not crack first), the damage ratios of each phase and of both, and the design number of
// trucks. The design computation fills it and the semi-rigid structure keeps it; not kept in case files.
struct TSemiRigidUserResults
{
    double BituminousAllowedVehicles = 0.0;
    double LeafConcreteAllowedVehicles = 0.0;
    double SoilAllowedVehicles = 0.0;
    double CrackedBituminousAllowedVehicles = 0.0;
    double CrackedSoilAllowedVehicles = 0.0;
    double BituminousDamage = 0.0;
    double LeafConcreteDamage = 0.0;
    double SoilDamage = 0.0;
    double CrackedBituminousDamage = 0.0;
    double CrackedSoilDamage = 0.0;
    double TotalBituminousDamage = 0.0;
    double TotalLeafConcreteDamage = 0.0;
    double TotalSoilDamage = 0.0;
    double DesignVehicles = 0.0;
};
