#pragma once
// The layered system in the wave-number domain: at a wave number m, the four coefficients of every layer
// from the interface matrices (partial bonding lives in the ratio R and the sliding term S of each
// interface; the last layer may be transversely isotropic), the six kernels that turn them into the
// response at a depth. Lengths are in units of the first layer's thickness.
#include "compute/CalculPanelMemo.h"
#include "compute/VariableGlobaleSouple.h"

#include <array>

struct TKernels
{
    double K1 = 0.0;
    double K2 = 0.0;
    double K3 = 0.0;
    double K4 = 0.0;
    double K5 = 0.0;
    double K6 = 0.0;
};

struct TMatrix2
{
    double a11 = 0.0;
    double a12 = 0.0;
    double a21 = 0.0;
    double a22 = 0.0;
};

// What stays fixed during one run: counts, materials and the interface terms.
struct TLayerSetUp
{
    int layerCount = 0;
    TLayerValues poisson;
    TLayerValues interfaceDepth; // z_i, bottom of layer i; z_0 = 0 is implied
    TLayerValues ratio;          // R_i
    TLayerValues sliding;        // S_i
    double lastAnisotropy = 1.0; // n_N
    double rootK = 1.0;          // K of the last layer
};

class TLayerSystem
{
public:
    // The layers of the next runs. The coefficients met on the panels of the last two layer systems are
    // remembered (a semi-rigid design alternates between the sound and the cracked base).
    void SetUp(const TLayerSetUp& setUp);

    // Coefficients A_i, B_i, C_i, D_i of every layer at wave number m (m > 0).
    void ComputeCoefficients(double m);
    // The same at node `node` of the panel last started, taken back when the panel was met before with the
    // same layers: StartPanel(from, width, points), then the nodes in any order.
    void StartPanel(double from, double width, int points);
    void ComputeCoefficients(double m, int node);
    // Forgets every coefficient remembered, after a run that failed.
    void Forget();
    // Kernels at depth z of layer 1..N, from the coefficients of the last ComputeCoefficients.
    TKernels KernelsAt(double z, int layer) const;
    // Depth of the bottom of layer i (0 for i = 0), in units of h_1.
    double InterfaceDepth(int i) const { return i == 0 ? 0.0 : m_setUp.interfaceDepth[i]; }

private:
    bool LastLayerIsotropic() const { return m_setUp.lastAnisotropy == 1.0; }
    void Solve(double m);
    void Save(double* values) const;
    void Restore(const double* values);
    void ChainFromTheBottom();
    void CloseAtTheSurface();
    TKernels FirstLayerKernels(double z) const;
    TKernels InnerLayerKernels(double z, int layer) const;
    TKernels LastLayerKernels(double z) const;

    TLayerSetUp m_setUp;
    double m_wave = 0.0;
    TLayerValues m_layerDecay;                         // exp(-m h_i)
    TBoundedArray<double, 0, kMaxLayers> m_depthDecay; // exp(-m z_i)
    // Chained 2 by 2 matrices T_i and T'_i per interface.
    TBoundedArray<TMatrix2, 1, kMaxLayers> m_chain;
    TBoundedArray<TMatrix2, 1, kMaxLayers> m_chainPrime;
    double m_qa = 0.0;
    double m_qb = 0.0;
    TLayerValues m_a;
    TLayerValues m_b;
    TLayerValues m_c;
    TLayerValues m_d;

    // The coefficients kept per panel for one layer system: A, B of layers 1 to N - 1, C, D of layers 2 to
    // N and exp(-m z_1) at every node (what the kernels read). A period of a rut prediction meets some ten
    // thousand panels: about 6 MB at five layers.
    static constexpr std::size_t kMemoCapacity = std::size_t{1} << 20;
    struct TMemo
    {
        bool started = false;
        TLayerSetUp setUp;
        TPanelMemo panels{kMemoCapacity};
    };
    bool Holds(const TMemo& memo) const;
    int Stride() const { return 4 * (m_setUp.layerCount - 1) + 1; }

    static constexpr std::size_t kMemos = 2;
    std::array<TMemo, kMemos> m_memos;
    std::size_t m_memo = 0;
    double* m_panelValues = nullptr; // of the panel started, nullptr when the memo is full
    bool m_panelKnown = false;
};
