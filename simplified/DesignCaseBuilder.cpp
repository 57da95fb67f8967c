#include "simplified/DesignCaseBuilder.h"

#include "compute/AsphaltCaseAssembly.h"
#include "foundation/RegionalSettings.h"
#include "platform/StratovaError.h"
#include "simplified/LayerSteps.h"
#include "simplified/SimplifiedTexts.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace
{

// Parameters the build reads.
constexpr std::int32_t kClassicAsphaltPoisson = 2;
constexpr std::int32_t kBoundFoundationPoisson = 3;
constexpr std::int32_t kKnownModuliPoisson = 96;
constexpr std::int32_t kExistingAsphaltEpsi6 = 97;
constexpr std::int32_t kExistingKnownModuliEpsi6 = 98;
constexpr std::int32_t kGroundWaterDepth = 103;
constexpr std::int32_t kDefaultFailureProbability = 99;
constexpr std::int32_t kAdherenceModelId = 1;
constexpr int kMaxAsphaltLayers = 4;

// Reads that fail or find nothing stop the build with a message naming what is missing: an earlier
// build's values must never stand in for them.
// Texts of the window's table.
constexpr std::size_t kTrafficModelMissing = 454;
constexpr std::size_t kTrafficClassesMissing = 455;
constexpr std::size_t kTrafficKindUnknown = 456;
constexpr std::size_t kCityMissing = 457;
constexpr std::size_t kAdherenceModelMissing = 458;
constexpr std::size_t kProductMissing = 459;
constexpr std::size_t kCatalogueProductMissing = 460;

std::string With(const std::string& text, const std::string& value)
{
    return FillMarks(text, {value});
}

[[noreturn]] void Refuse(const std::string& text)
{
    throw platform::StratovaError(text);
}

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n\r") + line;
    return text;
}

// ---- step 1: the layers' states ----------------------------------------------------------------------

std::vector<std::string> StateLines(const TMaterialLayersCls& layers, const TSCIntArray1& indices,
                                    int closingText)
{
    std::vector<std::string> lines;
    for (const std::int32_t i : indices)
        lines.push_back(SimplifiedText(326) + layers.GetItem(i).ProductName + SimplifiedText(closingText));
    return lines;
}

// One of the four state checks; returns the lines of the layers it lists.
std::vector<std::string> StateCheck(TMaterialLayersCls& layers, TMaterialType type, int typeText,
                                    int closingText)
{
    TSCIntArray1 indices;
    const std::int32_t code = TSimplifiedComputationCls::LayerIndexesByType(indices, layers, type);
    if (code == -2)
        Refuse(SimplifiedText(335));
    if (code == -1)
        Refuse(SimplifiedText(330) + SimplifiedText(typeText));
    return StateLines(layers, indices, closingText);
}

void CheckLayerStates(TMaterialLayersCls& layers, const TWarningSink& warn)
{
    if (const auto bad = StateCheck(layers, TMaterialType::matBituminousMixture, 331, 327); !bad.empty())
        Refuse(JoinedLines(bad));
    if (CountLayersOfType(layers, TMaterialType::matBituminousMixture) > kMaxAsphaltLayers)
        Refuse(SimplifiedText(338) + SimplifiedText(341) + SimplifiedText(339) +
               std::to_string(kMaxAsphaltLayers) + SimplifiedText(340));
    if (const auto cracked = StateCheck(layers, TMaterialType::matPerviousLeanConcrete, 332, 336);
        !cracked.empty())
        warn(JoinedLines(cracked));
    if (const auto medium = StateCheck(layers, TMaterialType::matUnboundGranular, 333, 337); !medium.empty())
        Refuse(JoinedLines(medium));
    if (const auto medium = StateCheck(layers, TMaterialType::matSubBase, 334, 337); !medium.empty())
        Refuse(JoinedLines(medium));
}

// ---- steps 3 and 4: the traffic ----------------------------------------------------------------------

std::int32_t DailyTrucks(const std::string& text)
{
    TRegionalSettings parser;
    const std::int32_t trucks = parser.StringToInteger(text);
    if (parser.ErrorCode() != TRegionalSettings::Code::Done)
        Refuse(SimplifiedText(66) + SimplifiedText(28) + SimplifiedText(67));
    return trucks;
}

void BuildTraffic(const TSimplifiedComputationCls& simplifiedCase, std::int32_t trucks, TDimensionDB& db,
                  TTraficCls& traffic)
{
    traffic.Clear();
    const std::int32_t modelId = simplifiedCase.TrafficModelId;
    std::vector<TTrafic> models;
    if (db.LoadTrafics(modelId, TDBRequestKind::rkTrafics, models) != 0 || models.empty())
        Refuse(With(SimplifiedText(kTrafficModelMissing), std::to_string(modelId)));
    const TTrafic& model = models.front();
    traffic.Id = model.Id;
    traffic.Name = model.Name;
    traffic.HistoType = model.HistoType;
    traffic.WorkDays = model.WorkDays;
    traffic.IncreaseRate = model.IncreaseRate;
    traffic.LifeExpectancy = model.LifeExpectancy;
    traffic.TrucksCount = model.TrucksCount;
    traffic.AxlesTruckAverage = model.AxlesTruckAverage;
    traffic.TrucksByDay = trucks;
    // The method has no corrected-number calculator: the trucks the engineer counted are the design's.
    traffic.IsCTDNManual = true;
    traffic.CTDNValue = trucks;
    traffic.CTDNCsrCsValue = trucks;
    std::vector<THistoTrafic> classes;
    if (db.LoadHistogrammesTrafic(0, modelId, TDBRequestKind::rkTrafics, classes) != 0 || classes.empty())
        Refuse(With(SimplifiedText(kTrafficClassesMissing), std::to_string(modelId)));
    for (const THistoTrafic& row : classes)
    {
        THistoTrafic c;
        c.AxleWeight = row.AxleWeight;
        if (model.HistoType == 1)
            c.Frequency = row.Frequency;
        else
        {
            c.SimpleAxles = row.SimpleAxles;
            c.TandemAxles = row.TandemAxles;
            c.TridemAxles = row.TridemAxles;
        }
        traffic.Classes.push_back(c);
    }
    if (model.HistoType == 1 && !traffic.CheckHistogram())
    {
        traffic.TrafficType = 0;
        Refuse(SimplifiedText(22));
    }
    if (model.HistoType != 1 && model.HistoType != 2)
        Refuse(With(SimplifiedText(kTrafficKindUnknown), std::to_string(modelId)));
    try
    {
        traffic.ComputeCumulativeTrucks();
    }
    catch (const std::domain_error&)
    {
        Refuse(SimplifiedText(22));
    }
    traffic.TrafficType = simplifiedCase.TrafficType;
}

// ---- step 5: the climate -----------------------------------------------------------------------------

int BuildClimate(const TSiteInputs& site, TDimensionDB& db, const TParametresCls& parameters,
                 TClimatCls& climate, const TWarningSink& warn)
{
    if (!site.CityId)
        Refuse(SimplifiedText(23));
    const std::int32_t cityId = *site.CityId;
    std::vector<TVille> cities;
    std::vector<THistoMensuel> temperatures;
    std::vector<THistoMensuel> radiations;
    if (db.LoadVilles(cityId, TDBRequestKind::rkVilles, cities) != 0 || cities.empty() ||
        db.LoadHistoTemperatures(cityId, TDBRequestKind::rkHistoTemperatures, temperatures) != 0 ||
        temperatures.empty() ||
        db.LoadRayonnementMensuel(cityId, TDBRequestKind::rkRayonnementMensuel, radiations) != 0 ||
        radiations.empty())
        Refuse(With(SimplifiedText(kCityMissing), std::to_string(cityId)));
    climate.CityId = cityId;
    climate.Name = cities.front().Nom;
    climate.FrostIndex = cities.front().IndiceGel;
    for (int month = 1; month <= 12; ++month)
    {
        climate.SetMonthlyTemperature(month,
                                      temperatures.front().Mois.at(static_cast<std::size_t>(month - 1)));
        climate.SetMonthlyRadiation(month, radiations.front().Mois.at(static_cast<std::size_t>(month - 1)));
    }
    climate.WaterslickDepth = parameters.GetValue(kGroundWaterDepth);
    climate.KnownDepth = false;
    int frost = site.FrostSusceptibility.value_or(-1);
    if (frost < 0 || frost > 2)
    {
        warn(SimplifiedText(24));
        frost = 2;
    }
    climate.GroundFreezing = frost;
    climate.IsSet = true;
    return frost;
}

// ---- step 8: the layers ------------------------------------------------------------------------------

TTermValues TermsOf(const TMaterialLayerCls& layer)
{
    return {std::to_string(layer.VisualAppearanceId), std::to_string(layer.AgeTermId)};
}

template <class TRow, class TLoad>
TRow DatabaseRow(TDimensionDB& db, TLoad load, const TMaterialLayerCls& layer, TDBRequestKind kind)
{
    std::vector<TRow> rows;
    if ((db.*load)(layer.ProductId, kind, rows) != 0 || rows.empty())
        Refuse(With(SimplifiedText(kProductMissing), layer.ProductName));
    return rows.front();
}

template <class TRow>
void SetMixRow(TSurfaceLayer& s, const TRow& row)
{
    s.Name = row.Nom;
    s.BinderContent = row.BinderInMass;
    s.Voids = row.VoidsInVol;
    s.Penetration = row.Penetration;
    s.RingBallTemp = row.RandBTemp;
    s.RheoData = row.RheoData;
    s.Epsi6 = row.Epsi6;
}

class TLayerBuilder
{
public:
    TLayerBuilder(const TDesignSources& sources, TAsphaltStructureCls& structure,
                  TStructureSemiRigideCls* semiRigid)
        : m_sources(sources)
        , m_structure(structure)
        , m_semiRigid(semiRigid)
    {
    }

    void Add(const TMaterialLayerCls& layer)
    {
        switch (layer.MaterialType)
        {
            case TMaterialType::matBituminousMixture:
                AddSurfaceLayer(layer);
                break;
            case TMaterialType::matPerviousLeanConcrete:
                if (m_semiRigid != nullptr && layer.VisualAppearanceId <= 1)
                    AddBoundBase(layer);
                else
                    AddFoundation(layer, BoundProductAsUnbound(layer));
                break;
            case TMaterialType::matUnboundGranular:
                AddFoundation(layer, UnboundProduct(layer));
                break;
            case TMaterialType::matSubBase:
                AddSubfoundation(layer, SubfoundationProduct(layer));
                break;
            default:
                break;
        }
    }

private:
    // What a base record takes from a product.
    struct TBaseProduct
    {
        std::string name;
        double modulus = 0;
        double poisson = 0;
        bool fromCatalogue = false;
    };

    double Parameter(std::int32_t number) const { return m_sources.Parameters.GetValue(number); }

    // ---- surface layers ----
    void AddSurfaceLayer(const TMaterialLayerCls& layer)
    {
        const int n = ++m_structure.SurfaceLayerCount;
        TSurfaceLayer& s = m_structure.Layer(n);
        s = TSurfaceLayer{};
        s.Thickness = layer.Thickness;
        s.MaterialId = layer.ProductId;
        const bool wearing = layer.Position == 0;
        if (layer.Origin == 0 && layer.KnownModuli == 0)
            SetExistingClassic(s, layer);
        else if (layer.Origin == 0)
            SetExistingKnownModuli(s, n, layer);
        else if (layer.KnownModuli == 1)
            SetNewKnownModuli(s, layer);
        else if (wearing)
            SetMixRow(s,
                      DatabaseRow<TCouchesREnrobe>(m_sources.Database, &TDimensionDB::LoadCouchesRoulEnrobe,
                                                   layer, TDBRequestKind::rkCouchesRoulEnrobe));
        else
            SetMixRow(s, DatabaseRow<TSousCouchesEnrobe>(m_sources.Database,
                                                         &TDimensionDB::LoadSousCouchesEnrobe, layer,
                                                         TDBRequestKind::rkSousCouchesEnrobe));
        if (layer.Origin == 1 && layer.KnownModuli == 0)
        {
            s.Poisson = Parameter(kClassicAsphaltPoisson);
            s.Material = wearing ? TSurfaceLayerMaterial::CatalogueWearingCourse
                                 : TSurfaceLayerMaterial::CatalogueLowerLayer;
        }
        else if (layer.KnownModuli == 1)
            s.Material = wearing ? TSurfaceLayerMaterial::KnownModuliWearingCourse
                                 : TSurfaceLayerMaterial::KnownModuliLowerLayer;
        else
            s.Material = wearing ? TSurfaceLayerMaterial::CatalogueWearingCourse
                                 : TSurfaceLayerMaterial::CatalogueLowerLayer;
    }

    // The catalogue level a layer's product is read at: the wearing-course mixes when the engineer chose
    // from them for a lower layer.
    static std::uint8_t Level(const TMaterialLayerCls& layer)
    {
        return layer.UsesWearingCourseList != 0 ? 0 : layer.Position;
    }

    void SetExistingClassic(TSurfaceLayer& s, const TMaterialLayerCls& layer)
    {
        TClassicAsphaltCls mix;
        m_sources.Catalogue.GetClassicAsphalts(layer.ProductId, TermsOf(layer), Level(layer), mix);
        s.Name = mix.Name;
        s.BinderContent = mix.BinderInMass;
        s.Voids = mix.VoidsInVol;
        s.Penetration = mix.Penetration;
        s.RingBallTemp = mix.RandBTemp;
        s.RheoData = mix.RheoData != 0;
        s.Poisson = mix.PoissonRatio;
        // The catalogue gives no fatigue strain of its own: an aged layer takes the design's one.
        s.Epsi6 = Parameter(kExistingAsphaltEpsi6);
        s.Condition = 0; // existing: the design reduces its moduli by the catalogue's factors
        for (int i = 1; i <= 3; ++i)
        {
            s.ReductionFactor.at(static_cast<std::size_t>(i - 1)) = mix.GetReductionFactor(i);
            s.ReliabilityIndicator.at(static_cast<std::size_t>(i - 1)) = mix.GetReliabilityIndicator(i);
        }
    }

    void SetExistingKnownModuli(TSurfaceLayer& s, int n, const TMaterialLayerCls& layer)
    {
        TKnownModuliAsphaltCls mix;
        m_sources.Catalogue.GetKnownModuliAsphaltValues(layer.ProductId, TermsOf(layer), Level(layer), mix);
        s.Name = mix.Name;
        s.Poisson = mix.PoissonRatio;
        s.Epsi6 = Parameter(kExistingKnownModuliEpsi6);
        s.Condition = 0;
        TKnownModuliAsphaltCls reduced = mix;
        reduced.Values.Clear();
        for (const THMAValueCls& value : mix.Values)
        {
            THMAValueCls r = value;
            r.Modulus = value.Modulus * value.ReductionFactor;
            reduced.Values.Add(r);
        }
        for (int i = 1; i <= 3; ++i)
        {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            s.ReductionFactor.at(k) = mix.GetReductionFactorAt(i);
            s.ReliabilityIndicator.at(k) = mix.GetReliabilityIndicatorAt(i);
            s.KnownModulus.at(k) = mix.GetModulusAt(i) * mix.GetReductionFactorAt(i);
            s.ModulusPeriod.at(k) = s.KnownModulus.at(k);
        }
        s.MaterialId = m_sources.KnownModuli.KeepCatalogueMix(n, reduced);
    }

    void SetNewKnownModuli(TSurfaceLayer& s, const TMaterialLayerCls& layer)
    {
        TKnownModuliAsphaltCls mix;
        if (m_sources.Database.LoadKnownModuliAsphalt(layer.ProductId, mix) != 0 || mix.Id == 0)
            Refuse(With(SimplifiedText(kProductMissing), layer.ProductName));
        s.Name = mix.Name;
        s.Poisson = Parameter(kKnownModuliPoisson);
        s.Epsi6 = mix.Epsi6;
        for (int i = 1; i <= 3; ++i)
        {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            s.KnownModulus.at(k) = mix.GetModulusAt(i);
            s.ModulusPeriod.at(k) = mix.GetModulusAt(i);
        }
    }

    // ---- base records ----
    template <class TRow>
    TRow CatalogueProduct(const TMaterialLayerCls& layer, TDBRequestKind kind,
                          void (TSimplifiedComputationDBCls::*query)(std::int32_t, TDBRequestKind,
                                                                     const TTermValues&, std::vector<TRow>&))
    {
        std::vector<TRow> rows;
        (m_sources.Catalogue.*query)(layer.ProductId, kind, TermsOf(layer), rows);
        if (rows.empty())
            Refuse(With(SimplifiedText(kCatalogueProductMissing), layer.ProductName));
        return rows.front();
    }

    TBaseProduct BoundProductAsUnbound(const TMaterialLayerCls& layer)
    {
        const TFondationL row = CatalogueProduct<TFondationL>(
            layer, TDBRequestKind::rkFondation, &TSimplifiedComputationDBCls::GetBoundFoundations);
        return {row.Nom, row.Modulus, row.PoissonCoefficient, true};
    }

    TBaseProduct UnboundProduct(const TMaterialLayerCls& layer)
    {
        if (layer.Origin == 0)
        {
            const TFondationNL row = CatalogueProduct<TFondationNL>(
                layer, TDBRequestKind::rkFondation, &TSimplifiedComputationDBCls::GetUnboundFoundations);
            return {row.Nom, row.Modulus, row.PoissonCoefficient, true};
        }
        const TFondationNL row = DatabaseRow<TFondationNL>(
            m_sources.Database, &TDimensionDB::LoadFondationNonLiee, layer, TDBRequestKind::rkFondation);
        return {row.Nom, row.Modulus, row.PoissonCoefficient, false};
    }

    TBaseProduct SubfoundationProduct(const TMaterialLayerCls& layer)
    {
        if (layer.Origin == 0)
        {
            const TSousFondation row = CatalogueProduct<TSousFondation>(
                layer, TDBRequestKind::rkSousFondation, &TSimplifiedComputationDBCls::GetSubFoundations);
            return {row.Nom, row.Modulus, row.PoissonCoefficient, true};
        }
        const TSousFondation row = DatabaseRow<TSousFondation>(
            m_sources.Database, &TDimensionDB::LoadSousFondation, layer, TDBRequestKind::rkSousFondation);
        return {row.Nom, row.Modulus, row.PoissonCoefficient, false};
    }

    // The merge rule: the first layer of a record gives it its thickness, name and modulus; each next one
    // adds its thickness, joins its name with " + " and weighs the moduli by thickness.
    static void Fill(int& slots, std::string& name, double& thickness, double& modulus,
                     const TMaterialLayerCls& layer, const std::string& productName, double productModulus)
    {
        if (slots == 0)
        {
            name = productName;
            thickness = layer.Thickness;
            modulus = productModulus;
        }
        else
        {
            modulus = WeightedMean(layer.Thickness, productModulus, thickness, modulus);
            thickness += layer.Thickness;
            name += SimplifiedText(342) + productName;
        }
        ++slots;
    }

    void AddBoundBase(const TMaterialLayerCls& layer)
    {
        TStructureSemiRigideCls& s = *m_semiRigid;
        TFondationL row;
        if (layer.Origin == 0)
            row = CatalogueProduct<TFondationL>(layer, TDBRequestKind::rkFondation,
                                                &TSimplifiedComputationDBCls::GetBoundFoundations);
        else
            row = DatabaseRow<TFondationL>(m_sources.Database, &TDimensionDB::LoadFondationLiee, layer,
                                           TDBRequestKind::rkFondation);
        Fill(m_baseSlots, s.LeafConcreteName, s.LeafConcreteThickness, s.LeafConcreteModulus, layer, row.Nom,
             row.Modulus);
        s.LeafConcreteTensileStrength = row.TensileStrength;
        s.LeafConcreteCrackedModulus = row.CrackModulus;
        if (layer.Origin == 0)
        {
            s.LeafConcretePoisson = row.PoissonCoefficient;
            s.LeafConcreteCondition = 0;
        }
        else
            s.LeafConcretePoisson = Parameter(kBoundFoundationPoisson);
    }

    void AddFoundation(const TMaterialLayerCls& layer, const TBaseProduct& product)
    {
        Fill(m_foundationSlots, m_structure.FoundationName, m_structure.FoundationThickness,
             m_structure.FoundationModulus, layer, product.name, product.modulus);
        m_structure.FoundationPoisson = product.poisson;
        if (product.fromCatalogue)
            m_structure.FoundationCondition = 0;
    }

    void AddSubfoundation(const TMaterialLayerCls& layer, const TBaseProduct& product)
    {
        Fill(m_subfoundationSlots, m_structure.SubfoundationName, m_structure.SubfoundationThickness,
             m_structure.SubfoundationModulus, layer, product.name, product.modulus);
        m_structure.SubfoundationPoisson = product.poisson;
        if (product.fromCatalogue)
            m_structure.SubfoundationCondition = 0;
    }

    const TDesignSources& m_sources;
    TAsphaltStructureCls& m_structure;
    TStructureSemiRigideCls* m_semiRigid;
    int m_baseSlots = 0;
    int m_foundationSlots = 0;
    int m_subfoundationSlots = 0;
};

// ---- step 9: the soil --------------------------------------------------------------------------------

std::optional<std::string> SetSoil(const TSiteInputs& site, TSimplifiedComputationDBCls& catalogue,
                                   TAsphaltStructureCls& s)
{
    // A soil by type takes its row's Poisson ratio below instead of the isotropic soil's.
    SetSoilAnisotropy(s, kIsotropicSoil);
    if (site.SoilByCBR)
    {
        TRegionalSettings parser;
        s.GroundCbr = parser.StringToInteger(site.CBRText);
        s.GroundModulus = 10.0 * s.GroundCbr;
        s.GroundName.clear();
        s.GroundUsesCbr = true;
        return std::nullopt;
    }
    if (!site.SoilProductId)
        Refuse(SimplifiedText(69));
    std::vector<TSol> soils;
    catalogue.GetSoils(*site.SoilProductId, TDBRequestKind::rkSol, {"0", "0"}, soils);
    if (soils.empty())
        Refuse(With(SimplifiedText(kCatalogueProductMissing), std::to_string(*site.SoilProductId)));
    s.GroundName = soils.front().Nom;
    s.GroundModulus = soils.front().Modulus;
    s.GroundPoisson = soils.front().PoissonCoefficient;
    s.GroundCbr = static_cast<std::int32_t>(std::trunc(s.GroundModulus / 10.0));
    s.GroundUsesCbr = false;
    return std::to_string(s.GroundCbr);
}

// ---- step 10: the adherence --------------------------------------------------------------------------

void SetAdherence(const TSimplifiedComputationCls& simplifiedCase, const TDesignSources& sources,
                  TAdherenceCls& adherence, const TWarningSink& warn)
{
    adherence.Clear();
    if (LoadAdherenceModel(sources.Database, kAdherenceModelId, 0, adherence) != 0)
        Refuse(With(SimplifiedText(kAdherenceModelMissing), std::to_string(kAdherenceModelId)));
    TAdherenceInterfacesCls interfaces;
    sources.Catalogue.GetAdherenceDefinition(simplifiedCase.BaseAdherenceTermId, interfaces);
    struct Pair
    {
        TMaterialType upper;
        TMaterialType lower;
        int row;
        int text;
    };
    const Pair pairs[] = {
        {TMaterialType::matBituminousMixture, TMaterialType::matUnboundGranular, 6, 347},
        {TMaterialType::matPerviousLeanConcrete, TMaterialType::matUnboundGranular, 9, 348},
        {TMaterialType::matBituminousMixture, TMaterialType::matPerviousLeanConcrete, 2, 349},
    };
    for (const Pair& pair : pairs)
    {
        if (const TAdherenceInterfaceCls* found = interfaces.FindByCategories(pair.upper, pair.lower))
            adherence.SetAdherence(pair.row, 1, found->BondCoefficient);
        else
            warn(SimplifiedText(346) + SimplifiedText(pair.text) + SimplifiedText(350));
    }
}

} // namespace

int TSimplifiedKnownModuliSource::LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    if (id >= 0)
        return m_database.LoadKnownModuliAsphalt(id, mix);
    const auto found = m_catalogueMixes.find(id);
    if (found == m_catalogueMixes.end())
        mix.Clear();
    else
        mix = found->second;
    return 0;
}

std::int32_t TSimplifiedKnownModuliSource::KeepCatalogueMix(int layer, const TKnownModuliAsphaltCls& mix)
{
    const std::int32_t id = -layer;
    m_catalogueMixes[id] = mix;
    // The design asks for a mix whose Id is set.
    m_catalogueMixes[id].Id = id;
    return id;
}

TDesignCaseBuild BuildDesignCase(TSimplifiedComputationCls& simplifiedCase, const TSiteInputs& site,
                                 const TDesignSources& sources, TCasCls& designCase, TSolverState& solver,
                                 const TWarningSink& warn)
{
    TMaterialLayersCls& layers = simplifiedCase.ResultLayers;
    CheckLayerStates(layers, warn);
    // Every build starts from a new structure: a record of an earlier build that this one does not fill
    // would otherwise enter the design with its old thickness and modulus.
    const bool semiRigid = LayerListHasBoundFoundation(layers) != 0;
    designCase.SetStructureType(semiRigid ? TStructureKind::SemiRigid : TStructureKind::Flexible);
    TAsphaltStructureCls& structure = semiRigid ? static_cast<TAsphaltStructureCls&>(*designCase.SemiRigide())
                                                : static_cast<TAsphaltStructureCls&>(*designCase.Souple());
    structure.ReinforceType = designCase.ReinforceType;
    // The method shows the probability at the design traffic; the design also works out the traffic at a
    // chosen probability, for which the method has no field: the design's default one.
    structure.UserFailureProbability = sources.Parameters.GetValue(kDefaultFailureProbability);

    const std::int32_t trucks = DailyTrucks(site.DailyTrucksText);
    BuildTraffic(simplifiedCase, trucks, sources.Database, designCase.Trafic);
    TDesignCaseBuild build;
    build.FrostSusceptibility =
        BuildClimate(site, sources.Database, sources.Parameters, designCase.Climat, warn);
    designCase.GradientThermique.Clear();

    sources.KnownModuli.Clear();
    structure.SurfaceLayerCount = 0;
    structure.TotalLayerCount = 0;
    TLayerBuilder builder(sources, structure, semiRigid ? designCase.SemiRigide() : nullptr);
    for (const TMaterialLayerCls& layer : layers)
        builder.Add(layer);
    build.ShownCBR = SetSoil(site, sources.Catalogue, structure);

    SetAdherence(simplifiedCase, sources, designCase.Adherence, warn);
    if (SetCaseSolverInputs(designCase, solver) == TSolverInputsResult::NoCriticalLayer)
        Refuse(SimplifiedText(70));
    structure.IsComplete = true;
    return build;
}
