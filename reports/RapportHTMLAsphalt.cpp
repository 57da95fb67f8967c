// The structure sections of a flexible or semi-rigid pavement: the layers from the surface to the soil with
// their initial adherence, the frost susceptibility of the soil and the water table, the other
// characteristics of the asphalt layers and the mechanical characteristics of every layer. The
// semi-rigid structure adds its cement-bound base wherever layers are listed.
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untParametres.h"
#include "foundation/ReportCls.h"
#include "reports/AsphaltResults.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"

#include <array>
#include <functional>

using namespace report_text;

namespace
{

constexpr int kSemiRigidTitle = 170;
constexpr int kFlexibleTitle = 212;
constexpr int kRigidTitle = 69;
constexpr int kConcrete = 72;
constexpr int kExistingConcrete = 171;
constexpr int kExistingAsphalt = 172;
constexpr int kModifiedBinderNote = 173;
constexpr int kBinderContent = 174;
constexpr int kVoids = 175;
constexpr int kPenetration = 176;
constexpr int kRingBall = 177;
constexpr int kJointTransferType = 179;
constexpr int kModulusOf = 180;
constexpr int kModulusUnit = 181;
constexpr int kMeasureTemperature = 182;
constexpr int kModifiedBinderMark = 225;
constexpr int kExistingKnownModuliAsphalt = 227;
constexpr int kEpsilon6 = 269;
constexpr int kWholeStructure = 273;
constexpr int kInitialAdherence = 274;
constexpr int kInitialModulus = 275;
constexpr int kInfinite = 276;
constexpr int kSoilFrost = 277;
constexpr int kNotFrostSusceptible = 278;
constexpr int kModeratelySusceptible = 279;
constexpr int kHighlySusceptible = 280;
constexpr int kModulusAt = 296;
constexpr int kModulusAtUnit = 297;
constexpr int kWaterTable = 298;
constexpr int kNoWaterTable = 299;
constexpr int kAnisotropy = 324;

// Parameters: the Poisson ratio of a cracked cement-bound base, the default anisotropy of the soil.
constexpr int kCrackedBasePoisson = 70;
constexpr int kDefaultAnisotropy = 112;

constexpr std::string_view kFlexibleLayerTableOpen =
    "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">";

using TMaterial = TSurfaceLayerMaterial;

int MaterialLabel(TMaterial material)
{
    switch (material)
    {
        case TMaterial::ExistingConcrete:
            return kExistingConcrete;
        case TMaterial::ExistingAsphalt:
            return kExistingAsphalt;
        case TMaterial::CatalogueWearingCourse:
        case TMaterial::CatalogueLowerLayer:
            return kAsphalt;
        case TMaterial::NewConcrete:
            return kConcrete;
        case TMaterial::KnownModuliWearingCourse:
        case TMaterial::KnownModuliLowerLayer:
            return kKnownModuliAsphalt;
        case TMaterial::ExistingAsphaltSecondOverlay:
            return kExistingKnownModuliAsphalt;
    }
    return 0; // a code no stored structure holds: the label cell stays blank
}

// Asphalt layers described by their composition, and those described by their known moduli.
bool HasComposition(TMaterial m)
{
    return m == TMaterial::ExistingAsphalt || m == TMaterial::CatalogueWearingCourse ||
           m == TMaterial::CatalogueLowerLayer;
}

bool HasKnownModuli(TMaterial m)
{
    return m == TMaterial::KnownModuliWearingCourse || m == TMaterial::KnownModuliLowerLayer ||
           m == TMaterial::ExistingAsphaltSecondOverlay;
}

std::vector<int> AsphaltLayers(const TAsphaltStructureCls& s)
{
    std::vector<int> layers;
    for (int i = 1; i <= AsphaltSurfaceLayerCount(s); ++i)
        if (!IsConcreteMaterial(s.GetLayerMaterial(i)))
            layers.push_back(i);
    return layers;
}

// A layer under the surface layers: the cement-bound base, the foundation or the sub-foundation.
struct TBaseLayer
{
    int text;
    double thickness;
    std::string_view name;
    double modulus;
};

std::vector<TBaseLayer> BaseLayers(const TAsphaltStructureCls& s, const TStructureSemiRigideCls* base)
{
    std::vector<TBaseLayer> layers;
    if (base != nullptr)
        layers.push_back({kBoundFoundation, base->LeafConcreteThickness, base->LeafConcreteName,
                          base->LeafConcreteModulus});
    if (s.FoundationThickness > 0)
        layers.push_back({kFoundation, s.FoundationThickness, s.FoundationName, s.FoundationModulus});
    if (s.SubfoundationThickness > 0)
        layers.push_back(
            {kSubfoundation, s.SubfoundationThickness, s.SubfoundationName, s.SubfoundationModulus});
    return layers;
}

// The rows of the mechanical table, one cell list per row, filled column by column.
struct TMechanicalRows
{
    std::vector<THTMLCell> names, poisson, anisotropy, jointNames, jointCoefficients, moduli, tensile,
        measureTemperature, compressive;
    std::array<std::vector<THTMLCell>, 3> periodModuli;

    // Appends a cell to every row; those that need another value are given it by the caller afterwards.
    void AddEmptyColumn()
    {
        for (std::vector<THTMLCell>* row : {&names, &poisson, &anisotropy, &jointNames, &jointCoefficients,
                                            &moduli, &tensile, &measureTemperature, &compressive})
            row->push_back(EmptyCell());
        for (std::vector<THTMLCell>& row : periodModuli)
            row.push_back(EmptyCell());
    }
};

void SetLast(std::vector<THTMLCell>& row, THTMLCell cell)
{
    row.back() = std::move(cell);
}

// The heading names the structure its layer table shows: with a concrete slab on top (the residual life of
// an existing concrete pavement) the structure is a rigid one, whatever foundation it lies on.
int StructureTitle(const TAsphaltStructureCls& s, int asphaltTitle)
{
    return AsphaltSurfaceLayerCount(s) >= 1 && IsConcreteMaterial(s.GetLayerMaterial(1)) ? kRigidTitle
                                                                                         : asphaltTitle;
}

} // namespace

void THTMLCls::WriteFlexibleStructureSection(int n, const TStructureSoupleCls& structure,
                                             const TParametresCls& parameters, const TReportCls& options,
                                             const TClimatCls& climate)
{
    WriteAsphaltStructureSection(n, StructureTitle(structure, kFlexibleTitle), structure, nullptr, parameters,
                                 options, climate);
}

void THTMLCls::WriteSemiRigidStructureSection(int n, const TStructureSemiRigideCls& structure,
                                              const TParametresCls& parameters, const TReportCls& options,
                                              const TClimatCls& climate)
{
    WriteAsphaltStructureSection(n, StructureTitle(structure, kSemiRigidTitle), structure, &structure,
                                 parameters, options, climate);
}

void THTMLCls::WriteFlexibleLayerTable(int n, int k, const TStructureSoupleCls& structure,
                                       const TReportCls& options, const TClimatCls& climate)
{
    WriteAsphaltLayerTable(n, k, structure, nullptr, options, climate);
}

void THTMLCls::WriteSemiRigidLayerTable(int n, int k, const TStructureSemiRigideCls& structure,
                                        const TReportCls& options, const TClimatCls& climate)
{
    WriteAsphaltLayerTable(n, k, structure, &structure, options, climate);
}

bool THTMLCls::WriteFlexibleCharacteristicsTable(int n, int k, const TStructureSoupleCls& structure)
{
    return WriteAsphaltCharacteristicsTable(n, k, structure);
}

bool THTMLCls::WriteSemiRigidCharacteristicsTable(int n, int k, const TStructureSemiRigideCls& structure)
{
    return WriteAsphaltCharacteristicsTable(n, k, structure);
}

void THTMLCls::WriteAsphaltStructureSection(int n, int title, const TAsphaltStructureCls& structure,
                                            const TStructureSemiRigideCls* base,
                                            const TParametresCls& parameters, const TReportCls& options,
                                            const TClimatCls& climate)
{
    Heading(n, Text(title));
    WriteAsphaltLayerTable(n, 1, structure, base, options, climate);
    int next = 2;
    if (options.IntrinsicCharact && WriteAsphaltCharacteristicsTable(n, 2, structure))
        next = 3;
    if (options.MechanicalCharact)
    {
        Subheading(n, next, Text(kMechanical));
        WriteAsphaltMechanicalTable(structure, base, parameters);
    }
}

std::string THTMLCls::AsphaltLayerName(const TAsphaltStructureCls& s, int layer) const
{
    const std::string& name = s.GetLayerName(layer);
    if (name.empty())
        return std::string(kBlank);
    return Esc(s.GetLayerRheoData(layer) ? Text(kModifiedBinderMark) + name : name);
}

void THTMLCls::WriteAsphaltLayerTable(int n, int k, const TAsphaltStructureCls& s,
                                      const TStructureSemiRigideCls* base, const TReportCls& options,
                                      const TClimatCls& climate)
{
    const bool moduli = options.MechanicalCharact;
    const auto spanned = [](std::string content) { return Cell(std::move(content)).RowSpan(2); };
    const auto whole = [this](double value) { return Number().Fixed(value, 0); };
    const auto lowerRow = [&](double bond)
    {
        Row({Cell(std::string(kBlank)).Class("adh_shadow_col_inter"),
             Cell(Number().Fixed(bond, 2)).RowSpan(2).Class("adh_inter")});
    };

    if (k > 0)
        Subheading(n, k, Text(kWholeStructure));
    else
        Write(UnnumberedSubsectionHeadingLine(EscText(kWholeStructure)));
    Write(base != nullptr ? kDataTableOpen : kFlexibleLayerTableOpen);
    std::vector<THTMLCell> header{Cell(EscText(kInitialAdherence)).ColSpan(3).Header(),
                                  Cell(EscText(kThickness)).Header(), Cell(EscText(kLayer)).Header(),
                                  Cell(EscText(kDenomination)).Header()};
    if (moduli)
        header.push_back(Cell(EscText(kInitialModulus)).Header());
    Row(header);

    bool modifiedBinder = false;
    const int surfaceLayers = AsphaltSurfaceLayerCount(s);
    for (int i = 1; i <= surfaceLayers; ++i)
    {
        std::vector<THTMLCell> upper;
        if (i == 1)
        {
            upper.push_back(Cell(std::string(kBlank)).Width(5).Class("adh_shadow_col_top"));
            upper.push_back(Cell(std::string(kBlank)).Class("adh_top"));
            upper.push_back(Cell(std::string(kBlank)).Width(30).RowSpan(2).Class("adh_top2"));
        }
        else
        {
            upper.push_back(Cell(std::string(kBlank)).Class("adh_shadow_col_inter"));
            upper.push_back(Cell(std::string(kBlank)).RowSpan(2).Class("adh_inter2"));
        }
        upper.push_back(spanned(whole(s.GetLayerThickness(i))));
        upper.push_back(spanned(EscText(MaterialLabel(s.GetLayerMaterial(i)))));
        upper.push_back(spanned(AsphaltLayerName(s, i)));
        modifiedBinder = modifiedBinder || (!s.GetLayerName(i).empty() && s.GetLayerRheoData(i));
        if (moduli)
            upper.push_back(spanned(whole(s.GetLayerReferenceModulus(i))));
        Row(upper);
        lowerRow(s.GetInterfaceBond(i));
    }

    int interface = surfaceLayers;
    for (const TBaseLayer& layer : BaseLayers(s, base))
    {
        std::vector<THTMLCell> upper{Cell(std::string(kBlank)).Class("adh_shadow_col_inter"),
                                     Cell(std::string(kBlank)).RowSpan(2).Class("adh_inter2"),
                                     spanned(whole(layer.thickness)), spanned(EscText(layer.text)),
                                     spanned(Esc(layer.name))};
        if (moduli)
            upper.push_back(spanned(whole(layer.modulus)));
        Row(upper);
        lowerRow(s.GetInterfaceBond(++interface));
    }

    std::vector<THTMLCell> soil{Cell(std::string(kBlank)).Class("adh_shadow_col_inter"),
                                Cell(std::string(kBlank)).RowSpan(2).Class("adh_bottom2"),
                                spanned(EscText(kInfinite)), spanned(EscText(kSoil)),
                                spanned(s.GroundUsesCbr ? std::string(kBlank) : Esc(s.GroundName))};
    if (moduli)
        soil.push_back(spanned(whole(s.GroundModulus)));
    Row(soil);
    Row({Cell(std::string(kBlank)).Class("adh_shadow_col_bottom"),
         Cell(std::string(kBlank)).Class("adh_bottom")});
    CloseTable();

    const int frost = climate.GroundFreezing == 1   ? kModeratelySusceptible
                      : climate.GroundFreezing == 2 ? kHighlySusceptible
                                                    : kNotFrostSusceptible;
    OpenLayoutTable();
    LabelValueRow(EscText(kSoilFrost), EscText(frost));
    LabelValueRow(EscText(kWaterTable),
                  climate.KnownDepth ? Number().Fixed(climate.WaterslickDepth, 0) : EscText(kNoWaterTable));
    CloseTable();
    if (modifiedBinder)
        Paragraph(Text(kModifiedBinderNote));
}

bool THTMLCls::WriteAsphaltCharacteristicsTable(int n, int k, const TAsphaltStructureCls& s)
{
    const std::vector<int> layers = AsphaltLayers(s);
    if (layers.empty())
        return false;
    bool composition = false;
    bool knownModuli = false;
    for (const int i : layers)
    {
        composition = composition || HasComposition(s.GetLayerMaterial(i));
        knownModuli = knownModuli || HasKnownModuli(s.GetLayerMaterial(i));
    }
    const auto row = [&](std::string label, const std::function<THTMLCell(int layer)>& value)
    {
        std::vector<THTMLCell> cells{LeftCell(std::move(label))};
        for (const int i : layers)
            cells.push_back(value(i));
        Row(cells);
    };

    Subheading(n, k, Text(kOtherCharacteristics));
    OpenDataTable();
    std::vector<THTMLCell> header{Cell(EscText(kLayer)).Header()};
    for (const int i : layers)
        header.push_back(Cell(EscText(MaterialLabel(s.GetLayerMaterial(i)))).Header());
    Row(header);
    row(EscText(kDenomination), [&](int i) { return Cell(AsphaltLayerName(s, i)); });
    if (composition)
    {
        // The strengthened layer was measured, so its composition does not describe it.
        const auto composed = [&](double (TAsphaltStructureCls::*value)(int) const)
        {
            return [&s, value, this](int i)
            {
                const double v = (s.*value)(i);
                return i != s.ReinforceLayer && v > 0 ? Cell(Number().Fixed(v, 2)) : EmptyCell();
            };
        };
        row(EscText(kBinderContent), composed(&TAsphaltStructureCls::GetLayerBinderContent));
        row(EscText(kVoids), composed(&TAsphaltStructureCls::GetLayerVoids));
        row(EscText(kPenetration), composed(&TAsphaltStructureCls::GetLayerPenetration));
        row(EscText(kRingBall), composed(&TAsphaltStructureCls::GetLayerRingBallTemp));
    }
    if (knownModuli)
    {
        const auto known = [&](double temperature, double (TAsphaltStructureCls::*value)(int) const)
        {
            row(Esc(Text(kModulusAt) + Number().Fixed(temperature, 0) + Text(kModulusAtUnit)),
                [&](int i) {
                    return HasKnownModuli(s.GetLayerMaterial(i)) ? Cell(Number().Fixed((s.*value)(i), 0))
                                                                 : EmptyCell();
                });
        };
        known(0, &TAsphaltStructureCls::GetLayerKnownModulus0);
        known(15, &TAsphaltStructureCls::GetLayerKnownModulus15);
        known(30, &TAsphaltStructureCls::GetLayerKnownModulus30);
    }
    row(EscText(kEpsilon6), [&](int i) { return Cell(Number().Fixed(s.GetLayerEpsi6(i), 2)); });
    CloseTable();
    return true;
}

void THTMLCls::WriteAsphaltMechanicalTable(const TAsphaltStructureCls& s, const TStructureSemiRigideCls* base,
                                           const TParametresCls& parameters)
{
    const auto whole = [this](double value) { return Cell(Number().Fixed(value, 0)); };
    const auto twoDecimals = [this](double value) { return Cell(Number().Fixed(value, 2)); };
    const int surfaceLayers = AsphaltSurfaceLayerCount(s);
    const TMaterial lastMaterial = surfaceLayers > 0 ? s.GetLayerMaterial(surfaceLayers) : TMaterial{};
    bool concrete = false;
    bool asphalt = false;
    bool newConcrete = false;
    for (int i = 1; i <= surfaceLayers; ++i)
    {
        const TMaterial m = s.GetLayerMaterial(i);
        concrete = concrete || IsConcreteMaterial(m);
        asphalt = asphalt || !IsConcreteMaterial(m);
        newConcrete = newConcrete || m == TMaterial::NewConcrete;
    }
    const double anisotropyParameter = parameters.GetValue(kDefaultAnisotropy);
    const double defaultAnisotropy = anisotropyParameter >= 0 ? anisotropyParameter : 1.0;

    std::vector<THTMLCell> headerTop;
    std::vector<THTMLCell> headerBottom;
    const auto header = [&](int text)
    {
        THTMLCell cell = Cell(EscText(text)).Header();
        headerTop.push_back(base != nullptr ? std::move(cell).RowSpan(2) : std::move(cell));
    };

    TMechanicalRows r;
    header(kLayer);
    for (int i = 1; i <= surfaceLayers; ++i)
    {
        const TMaterial m = s.GetLayerMaterial(i);
        header(MaterialLabel(m));
        r.AddEmptyColumn();
        SetLast(r.names, Cell(AsphaltLayerName(s, i)));
        SetLast(r.poisson, twoDecimals(s.GetLayerPoisson(i)));
        if (IsConcreteMaterial(m))
        {
            SetLast(r.jointNames, Cell(Esc(s.GetLayerJointTransferName(i))));
            SetLast(r.jointCoefficients, twoDecimals(s.GetLayerJointTransferCoef(i)));
        }
        if (i == s.ReinforceLayer)
            SetLast(r.moduli, whole(s.ReinforceModulus));
        else if (IsConcreteMaterial(m))
            SetLast(r.moduli, whole(s.GetLayerModulusPeriod1(i)));
        if (!IsConcreteMaterial(m))
        {
            SetLast(r.periodModuli[0], whole(s.GetLayerModulusPeriod1(i)));
            SetLast(r.periodModuli[1], whole(s.GetLayerModulusPeriod2(i)));
            SetLast(r.periodModuli[2], whole(s.GetLayerModulusPeriod3(i)));
        }
        if (i == s.ReinforceLayer)
            SetLast(r.measureTemperature, whole(s.ReinforceMeasureTemp));
        if (m == TMaterial::NewConcrete)
            SetLast(r.compressive, twoDecimals(s.GetLayerCompressiveStrength(i)));
    }
    if (base != nullptr)
    {
        headerTop.push_back(Cell(EscText(kBoundFoundation)).ColSpan(2).Header());
        headerBottom = {Cell(EscText(kSound)).Header(), Cell(EscText(kCracked)).Header()};
        r.AddEmptyColumn();
        r.AddEmptyColumn();
        // The name spans both columns of the base: one cell stands for two in that row.
        r.names.pop_back();
        SetLast(r.names, Cell(Esc(base->LeafConcreteName)).ColSpan(2));
        r.poisson.end()[-2] = twoDecimals(base->LeafConcretePoisson);
        SetLast(r.poisson, twoDecimals(parameters.GetValue(kCrackedBasePoisson)));
        r.moduli.end()[-2] = whole(base->LeafConcreteModulus);
        SetLast(r.moduli, whole(base->LeafConcreteCrackedModulus));
        r.tensile.end()[-2] = twoDecimals(base->LeafConcreteTensileStrength);
    }
    const auto unbound = [&](int text, const std::string& name, double poisson, double modulus)
    {
        header(text);
        r.AddEmptyColumn();
        SetLast(r.names, Cell(Esc(name)));
        SetLast(r.poisson, twoDecimals(poisson));
        SetLast(r.moduli, whole(modulus));
    };
    if (s.FoundationThickness > 0)
        unbound(kFoundation, s.FoundationName, s.FoundationPoisson, s.FoundationModulus);
    if (s.SubfoundationThickness > 0)
        unbound(kSubfoundation, s.SubfoundationName, s.SubfoundationPoisson, s.SubfoundationModulus);
    unbound(kSoil, s.GroundUsesCbr ? std::string() : s.GroundName, s.GroundPoisson, s.GroundModulus);
    SetLast(r.anisotropy, twoDecimals(s.GroundAnisotropy));

    const auto row = [this](int label, std::vector<THTMLCell>& cells)
    {
        cells.insert(cells.begin(), LeftCell(EscText(label)));
        Row(cells);
    };
    OpenDataTable();
    Row(headerTop);
    if (base != nullptr)
        Row(headerBottom);
    row(kDenomination, r.names);
    row(kPoisson, r.poisson);
    // Exactly the default anisotropy is the soil's isotropy assumption; any other value was chosen.
    if (s.GroundAnisotropy != defaultAnisotropy)
        row(kAnisotropy, r.anisotropy);
    if (concrete)
    {
        row(kJointTransferType, r.jointNames);
        row(kTransferCoefficient, r.jointCoefficients);
    }
    row(kModulus, r.moduli);
    if (asphalt)
        for (int p = 0; p < 3; ++p)
        {
            std::vector<THTMLCell>& cells = r.periodModuli[static_cast<std::size_t>(p)];
            cells.insert(cells.begin(),
                         LeftCell(Esc(Text(kModulusOf) + Label(kFirstSeasonLabel + p) + Text(kModulusUnit))));
            Row(cells);
        }
    if (base != nullptr)
        row(kTensileStrength, r.tensile);
    if (lastMaterial == TMaterial::ExistingAsphalt)
        row(kMeasureTemperature, r.measureTemperature);
    if (newConcrete)
        row(kCompressiveStrength, r.compressive);
    CloseTable();
}
