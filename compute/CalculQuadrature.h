#pragma once
// The quadrature of the integration over the wave number: Gauss-Legendre panels, and on them the values
// that stand in for the Bessel functions of a far point, whose oscillation is integrated exactly
// (Filon's idea) instead of being followed node by node.
#include "compute/CalculBessel.h"

// An n-point Gauss-Legendre rule on [-1, 1].
struct TGaussRule
{
    static constexpr int kMaxPoints = 16;
    int count = 0;
    double nodes[kMaxPoints] = {};
    double weights[kMaxPoints] = {};
};

// The rules of 8 and 16 points.
const TGaussRule& GaussRule8();
const TGaussRule& GaussRule16();

// For a load seen at distance r from a point, on the 16-point panel [from, from + width] where m r is at
// least kHankelFrom: values b_n at the nodes m_n such that, for every function g that a polynomial of
// degree 15 follows on the panel, the sum of w_n g(m_n) b_n.j0 over the nodes (w_n the Gauss weights
// scaled to the panel) is the integral of g(m) J0(m r) over the panel, and likewise for J1. The width of
// the panel is then limited by how fast g varies, not by the period of J(m r).
void FarBesselOnPanel(double from, double width, double distance, TBesselPair values[TGaussRule::kMaxPoints]);
