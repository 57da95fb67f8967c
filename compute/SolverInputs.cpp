#include "compute/SolverInputs.h"

#include <optional>

namespace
{

// The rows of the adherence model: the interface kinds, upper material over lower material.
enum class TInterfaceKind : int
{
    ConcreteOverAsphalt = 1,
    AsphaltOverBoundFoundation = 2,
    ConcreteOverBoundFoundation = 3,
    AsphaltOverAsphalt = 4,
    AsphaltOverConcrete = 5,
    AsphaltOverUnboundFoundation = 6,
    ConcreteOverUnboundFoundation = 7,
    UnboundOverUnboundFoundation = 8,
    BoundOverUnboundFoundation = 9,
    ConcreteOverConcrete = 10,
};

// The interface under a surface layer: its kind, and whether it ages with the existing pavement (the
// adherence model's age period) or is a new one (the first period).
struct TSurfaceInterface
{
    TInterfaceKind kind;
    bool ages;
};

// What lies under a surface layer.
enum class TBelow : int
{
    Lowest = 0, // the layer is the lowest surface layer
    Concrete = 1,
    Asphalt = 2,
};

using M = TSurfaceLayerMaterial;

M MaterialOf(const TAsphaltStructureCls& s, int layer)
{
    return s.GetLayerMaterial(layer);
}

// An existing layer (concrete, asphalt) keeps its kind whatever lies under it; the known-moduli layers lie
// like a flexible structure's asphalt on the cement-bound base too. A layer not entered has no interface
// kind.
std::optional<TSurfaceInterface> SurfaceInterface(M upper, TBelow below, bool semiRigid)
{
    using K = TInterfaceKind;
    switch (upper)
    {
        case M::ExistingConcrete:
            return TSurfaceInterface{
                semiRigid ? K::ConcreteOverBoundFoundation : K::ConcreteOverUnboundFoundation, true};
        case M::ExistingAsphalt:
            return TSurfaceInterface{
                semiRigid ? K::AsphaltOverBoundFoundation : K::AsphaltOverUnboundFoundation, true};
        case M::ExistingAsphaltSecondOverlay:
            return TSurfaceInterface{K::AsphaltOverUnboundFoundation, true};
        case M::CatalogueWearingCourse:
        case M::CatalogueLowerLayer:
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
        {
            if (below == TBelow::Concrete)
                return TSurfaceInterface{K::AsphaltOverConcrete, false};
            if (below == TBelow::Asphalt)
                return TSurfaceInterface{K::AsphaltOverAsphalt, false};
            const bool onBase = semiRigid && IsCatalogueMaterial(upper);
            return TSurfaceInterface{onBase ? K::AsphaltOverBoundFoundation : K::AsphaltOverUnboundFoundation,
                                     false};
        }
        case M::NewConcrete:
            if (below == TBelow::Concrete)
                return TSurfaceInterface{K::ConcreteOverConcrete, false};
            if (below == TBelow::Asphalt)
                return TSurfaceInterface{K::ConcreteOverAsphalt, false};
            return TSurfaceInterface{
                semiRigid ? K::ConcreteOverBoundFoundation : K::ConcreteOverUnboundFoundation, false};
    }
    return std::nullopt;
}

// The priority of a material for the critical layer: new concrete first, then the new asphalt sub-layers,
// the new wearing courses, the existing asphalt and last the existing concrete; 0 for a layer not entered.
int CriticalPriority(M material)
{
    switch (material)
    {
        case M::ExistingConcrete:
            return 1;
        case M::ExistingAsphalt:
        case M::ExistingAsphaltSecondOverlay:
            return 2;
        case M::CatalogueWearingCourse:
        case M::KnownModuliWearingCourse:
            return 3;
        case M::CatalogueLowerLayer:
        case M::KnownModuliLowerLayer:
            return 4;
        case M::NewConcrete:
            return 5;
    }
    return 0;
}

// The layer whose bottom carries the bound-layer criterion: the deepest surface layer of the highest
// priority, or the lowest surface layer when it is an existing asphalt under new asphalt; 0 without a
// surface layer.
int CriticalLayer(const TAsphaltStructureCls& s)
{
    const int n = s.SurfaceLayerCount;
    int critical = 0;
    int best = 0;
    for (int i = 1; i <= n; ++i)
        if (const int priority = CriticalPriority(MaterialOf(s, i)); priority >= best)
        {
            critical = i;
            best = priority;
        }
    if (critical != 0 && IsExistingAsphaltMaterial(MaterialOf(s, n)) &&
        IsNewAsphaltMaterial(MaterialOf(s, critical)))
        critical = n;
    return critical;
}

double DepthOfBottom(const TSolverState& state, int layer)
{
    double depth = 0.0;
    for (int i = 1; i <= layer; ++i)
        depth += state.g_arrLayerThickness[i];
    return depth;
}

void SetStack(TAsphaltStructureCls& s, std::optional<double> baseThickness, TSolverState& state)
{
    state.ClearLayers();
    const auto add = [&](double thickness)
    {
        state.AddLayer({.thickness = thickness});
        s.TotalLayerCount = state.g_intLayerCount;
    };
    s.TotalLayerCount = 0;
    for (int i = 1; i <= s.SurfaceLayerCount; ++i)
        add(s.GetLayerThickness(i));
    if (baseThickness)
        add(*baseThickness);
    if (s.FoundationThickness > 0)
        add(s.FoundationThickness);
    if (s.SubfoundationThickness > 0)
        add(s.SubfoundationThickness);
    add(0.0); // the soil
}

void SetAdherences(TAsphaltStructureCls& s, bool semiRigid, const TAdherenceCls& adherence,
                   TReinforceKind reinforce, TSolverState& state)
{
    const int n = s.SurfaceLayerCount;
    const int count = state.g_intLayerCount;
    const int agePeriod = adherence.TimesPeriod + 1;
    const auto coefficient = [&adherence](TInterfaceKind kind, int period)
    { return adherence.GetAdherence(static_cast<int>(kind), period); };
    for (int i = 1; i <= n; ++i)
    {
        const M upper = MaterialOf(s, i);
        TBelow below = TBelow::Lowest;
        if (i < n)
        {
            const M lower = MaterialOf(s, i + 1);
            if (!IsEnteredMaterial(lower))
                continue;
            below = IsConcreteMaterial(lower) ? TBelow::Concrete : TBelow::Asphalt;
        }
        if (const std::optional<TSurfaceInterface> interface = SurfaceInterface(upper, below, semiRigid))
            state.g_arrInterfaceAdherence[i] = coefficient(interface->kind, interface->ages ? agePeriod : 1);
    }
    const int lowerPeriod = reinforce == TReinforceKind::NewPavement ? 1 : agePeriod;
    for (int i = n + 1; i <= count - 1; ++i)
    {
        const bool underBase = semiRigid && i == n + 1;
        state.g_arrInterfaceAdherence[i] =
            coefficient(underBase ? TInterfaceKind::BoundOverUnboundFoundation
                                  : TInterfaceKind::UnboundOverUnboundFoundation,
                        lowerPeriod);
    }
    s.ClearInterfaceBonds();
    for (int i = 1; i <= count - 1; ++i)
        s.SetInterfaceBond(i, state.g_arrInterfaceAdherence[i]);
}

TSolverInputsResult SetInputs(TAsphaltStructureCls& s, std::optional<double> baseThickness,
                              const TAdherenceCls& adherence, TReinforceKind reinforce, TSolverState& state)
{
    const bool semiRigid = baseThickness.has_value();
    SetStack(s, baseThickness, state);
    SetAdherences(s, semiRigid, adherence, reinforce, state);
    const int count = state.g_intLayerCount;
    state.g_arrLayerAnisotropy[count] = s.GroundAnisotropy;

    const int critical = CriticalLayer(s);
    if (critical == 0)
        return TSolverInputsResult::NoCriticalLayer;
    state.AddDepth(DepthOfBottom(state, critical), critical);
    if (semiRigid)
    {
        const int base = s.SurfaceLayerCount + 1;
        state.AddDepth(DepthOfBottom(state, base), base);
    }
    state.AddDepth(DepthOfBottom(state, count - 1), count);
    return TSolverInputsResult::Done;
}

// The moduli and Poisson ratios of the layers under the surface layers; base: the sound cement-bound base
// of a semi-rigid structure.
void SetLowerLayers(const TAsphaltStructureCls& s, std::optional<std::pair<double, double>> base,
                    TSolverState& state)
{
    int next = s.SurfaceLayerCount + 1;
    const auto set = [&state, &next](double modulus, double poisson)
    {
        state.g_arrLayerModulus[next] = modulus;
        state.g_arrLayerPoisson[next] = poisson;
        ++next;
    };
    if (base)
        set(base->first, base->second);
    if (s.FoundationThickness > 0)
        set(s.FoundationModulus, s.FoundationPoisson);
    if (s.SubfoundationThickness > 0)
        set(s.SubfoundationModulus, s.SubfoundationPoisson);
    next = state.g_intLayerCount;
    set(s.GroundModulus, s.GroundPoisson);
}

} // namespace

TSolverInputsResult SetSolverInputs(TStructureSoupleCls& structure, const TAdherenceCls& adherence,
                                    TReinforceKind reinforce, TSolverState& state)
{
    return SetInputs(structure, std::nullopt, adherence, reinforce, state);
}

TSolverInputsResult SetSolverInputs(TStructureSemiRigideCls& structure, const TAdherenceCls& adherence,
                                    TReinforceKind reinforce, TSolverState& state)
{
    return SetInputs(structure, structure.LeafConcreteThickness, adherence, reinforce, state);
}

void SetLowerLayerMaterials(const TStructureSoupleCls& structure, TSolverState& state)
{
    SetLowerLayers(structure, std::nullopt, state);
}

void SetLowerLayerMaterials(const TStructureSemiRigideCls& structure, TSolverState& state)
{
    SetLowerLayers(structure, std::pair{structure.LeafConcreteModulus, structure.LeafConcretePoisson}, state);
}
