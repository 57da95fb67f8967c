#pragma once
// The Poisson ratio of an unbound base course given by its modulus rather than chosen from the design
// database: a typed modulus names no row to take the ratio from, so the design's own parameter for that
// base gives it. The two structure forms and the hints of their lists read it here, so that they cannot
// take one base's parameter for the other's.
class TParametresCls;

enum class TUnboundBase : int
{
    Foundation = 0,
    Subfoundation = 1,
};

// The numbered parameters that hold the ratio of each base.
inline constexpr int kFoundationPoissonParameter = 74;
inline constexpr int kSubfoundationPoissonParameter = 73;

double UnboundBasePoisson(const TParametresCls& parameters, TUnboundBase base);
