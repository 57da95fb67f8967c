#pragma once
// Thermal curling of the bound layers of a slab: a temperature gradient through the thickness bends up
// to three bound layers together as one plate of finite width resting on a two-parameter (Pasternak)
// foundation, a spring stiffness k and a shear stiffness G. A closed-form solution across the road width
// gives the curling moment at the wheel position; each layer takes a share of it in proportion to its
// bending stiffness. The design computations store the resulting stresses as the thermal stresses of the
// case for each season.
//
// Units: moduli and k in MPa (k per mm), thicknesses, road width and wheel position in mm, gradients in
// degrees C per mm, dilatation coefficients per degree C; stresses come out in MPa.
#include <array>
#include <span>

// What the curling computation reads of a case's thermal-gradient model. Layer kinds: 1 concrete,
// 2 asphalt, 3 lean concrete; seasons: 1 winter, 2 spring-autumn, 3 summer.
struct TCurlingGradientModel
{
    std::array<std::array<double, 3>, 3> gradients{}; // [season - 1][kind - 1], degrees C per mm
    std::array<double, 3> dilatations{};              // [kind - 1], per degree C
    double roadWidth = 0;                             // total width of the pavement, mm
    double wheelPosition = 0;                         // distance of the wheel from the pavement axis, mm

    double Gradient(int season, int kind) const;
    double Dilatation(int kind) const;
};

class TGradientThermiqueCls;

// The curling model of a case's thermal-gradient model; an incomplete model (fewer than three seasons or
// three layer kinds) is refused with a platform::StratovaError carrying the text.
TCurlingGradientModel CurlingModelOf(const TGradientThermiqueCls& model);

// The foundation pair: spring stiffness k and shear stiffness G.
struct TFoundationPair
{
    double k = 0;
    double G = 0;
};

// One bound layer of the slab.
struct TCurlingLayer
{
    double thickness = 0;
    double poisson = 0;
    double modulus = 0;
};

// The stresses of the faces of up to three layers: value 2i - 1 is -sigma_i and value 2i is +sigma_i
// for layer i; 0 for layers beyond the count.
class TCurlingStresses
{
public:
    // index 1..6
    double Value(int index) const;
    // +sigma of layer 1..3 (value 2 x layer)
    double LayerStress(int layer) const { return Value(2 * layer); }
    void SetLayerStress(int layer, double sigma);

private:
    std::array<double, 6> m_values{};
};

class TPasternakThermiqueCls
{
public:
    // layerCount 1..3 (throws NumericError otherwise). With two layers and secondLayerIsLeanConcrete, the
    // second layer takes the gradient and dilatation of kind 3 (lean concrete) instead of kind 2.
    TPasternakThermiqueCls(const TCurlingGradientModel& model, bool secondLayerIsLeanConcrete,
                           int layerCount);

    // L = road width / (2 pi sqrt 2).
    double ReferenceLength() const;
    // The stiffness of a Winkler foundation equivalent to a layer: E h^3 / (12 (1 - nu^2) L^4).
    double EquivalentFoundationStiffness(double nu, double h, double E) const;
    // The moment per unit width that each layer carries in a season, given the bending stiffness D_i of
    // each layer (at least layerCount of them).
    std::array<double, 3> CurlingMoments(std::span<const double> stiffnesses, int season,
                                         TFoundationPair foundation) const;
    // The face stresses of the layers in a season; `layers` holds at least layerCount layers, the top one
    // first. Throws NumericError when the arithmetic fails (k = 0, a layer without stiffness, a road
    // without width).
    TCurlingStresses ComputeLayerStresses(TFoundationPair foundation, int season,
                                          std::span<const TCurlingLayer> layers) const;

    // The factor of the thermal moment across the road width at the wheel, for the ratio g = G / (2 k l^2),
    // half width w and wheel position y in units of the radius of relative stiffness l. It is 0 at the
    // free edges (y = w) and tends to 1 in the middle of a wide road.
    static double MomentFactor(double g, double halfWidth, double y);

private:
    TCurlingGradientModel m_model;
    bool m_secondLayerIsLeanConcrete;
    int m_layerCount;

    int LayerKind(int layer) const;
};
