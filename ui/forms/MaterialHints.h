#pragma once
// The hints of the structure forms' material lists: the chosen row's name and characteristics, one line
// each, in the form's language. Both structure forms describe a concrete, a bound or unbound foundation, a
// soil and a joint type with the same lines; each form gives the words from its own text table.
#include "foundation/untDimDB.h"

#include <string>

// The lines of a hint are joined by a carriage return, which the windows show as a line break.
inline constexpr char kHintBreak = '\r';

// The words that open each line, before its value.
struct TMaterialHintWords
{
    std::string concrete;         // concrete: its name
    std::string strength;         // characteristic cylinder compressive strength (N/mm²)
    std::string jointType;        // joint type: its name
    std::string jointCoefficient; // load-transfer coefficient
    std::string dynamicFactor;    // dynamic factor of the joint type; empty: no such line
    std::string boundFoundation;  // bound foundation: its name
    std::string modulus;          // modulus (N/mm²)
    std::string tensile;          // tensile strength (N/mm²)
    std::string cracked;          // cracked modulus (N/mm²)
    std::string poisson;          // Poisson ratio
    std::string soil;             // soil: its name
    std::string cbr;              // CBR of the soil
};

std::string ConcreteHint(const TBeton& row, const TMaterialHintWords& words, char decimalSeparator);
std::string JointTypeHint(const TTypeTransfertJoint& row, const TMaterialHintWords& words,
                          char decimalSeparator);
// poisson: the Poisson ratio the design gives every bound foundation (numbered parameter 3).
std::string BoundFoundationHint(const TFondationL& row, double poisson, const TMaterialHintWords& words,
                                char decimalSeparator);
// title: the words naming the layer (an unbound foundation or a sub-foundation).
std::string UnboundHint(const std::string& title, const std::string& name, double modulus, double poisson,
                        const TMaterialHintWords& words, char decimalSeparator);
// The CBR shown is the soil's modulus divided by 10.
std::string SoilHint(const TSol& row, const TMaterialHintWords& words, char decimalSeparator);
