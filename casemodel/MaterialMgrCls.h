#pragma once
// The material category of a layer of the simplified strengthening method, shared by its catalogue, its
// case and the bond coefficients between layer categories. Catalogue categories carry the same numbers.
#include <cstdint>

enum class TMaterialType : std::uint8_t
{
    matBituminousMixture = 0,    // asphalt layer
    matPerviousLeanConcrete = 1, // bound foundation
    matUnboundGranular = 2,      // unbound foundation
    matSubBase = 3,              // sub-foundation
    matGround = 4,               // soil
    matUnknown = 5,              // not set
};

// The category of a catalogue number, matUnknown for anything outside 0..4.
inline TMaterialType MaterialTypeFromNumber(int number)
{
    return number >= 0 && number <= 4 ? static_cast<TMaterialType>(number) : TMaterialType::matUnknown;
}
