#include "ui/asphalt/FormToStructure.h"

#include "casemodel/CaseValueLimits.h"
#include "casemodel/untParametres.h"
#include "compute/AsphaltCaseAssembly.h"
#include "compute/UnboundBasePoisson.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "foundation/untDimDB.h"
#include "platform/StratovaError.h"
#include "ui/asphalt/MataspText.h"
#include "ui/forms/StoredMaterial.h"

#include <cmath>
#include <vector>

namespace
{

using C = TAsphaltControl;
using Box = TMessageBoxKind;

// A step's failure: the outcome the form shows.
struct TStop
{
    TFormToStructureOutcome outcome;
};

class TFormReader
{
public:
    TFormReader(const TAsphaltFormEntries& entries, const TLayerTypes& layerTypes, bool soilByCbr,
                TCasCls& designCase, TAsphaltStructureCls& structure, TStructureSemiRigideCls* semiRigid,
                const TAsphaltFormContext& context, TSolverState& solver)
        : m_entries(entries)
        , m_layerTypes(layerTypes)
        , m_soilByCbr(soilByCbr)
        , m_case(designCase)
        , m_s(structure)
        , m_semi(semiRigid)
        , m_context(context)
        , m_solver(solver)
        , m_parser(context.decimalSeparator)
    {
    }

    TFormToStructureOutcome Read()
    {
        try
        {
            ReadThicknesses();
            ReadSoil();
            ReadBases();
            ReadSurfaceLayers();
            CheckBaseBounds();
            m_case.Adherence.TimesPeriod = m_entries.timesPeriod;
            SetSolver();
            ReadFailureProbability();
        }
        catch (const TStop& stop)
        {
            return stop.outcome;
        }
        return {};
    }

private:
    const std::string& Text(std::size_t k) const { return m_context.texts.at(k); }
    double Parameter(int n) const { return m_context.parameters.GetValue(n); }

    [[noreturn]] static void Stop(int code, std::string message, Box box, C control, bool empty = false)
    {
        TFormToStructureOutcome outcome;
        outcome.code = code;
        outcome.message = std::move(message);
        outcome.box = box;
        outcome.control = control;
        outcome.emptyControl = empty;
        throw TStop{std::move(outcome)};
    }

    // An integer entry, 0 when unreadable.
    std::optional<std::int32_t> Integer(const std::string& text)
    {
        const std::int32_t value = m_parser.StringToInteger(text);
        if (m_parser.ErrorCode() != TRegionalSettings::Code::Done)
            return std::nullopt;
        return value;
    }
    std::optional<double> Real(const std::string& text)
    {
        const double value = m_parser.StringToFloat(text);
        if (m_parser.ErrorCode() != TRegionalSettings::Code::Done || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // A thickness written first (0 when unreadable), then checked.
    double Thickness(const std::string& text, double& field, std::size_t unreadable, std::size_t signText,
                     bool zeroAllowed, C control)
    {
        const std::optional<std::int32_t> value = Integer(text);
        field = value.value_or(0);
        if (!value)
            Stop(-1, Text(unreadable), Box::Error, control);
        using V = TStructureValue;
        if (!IsWithin(field, StructureBounds(zeroAllowed ? V::OptionalThickness : V::LayerThickness)))
            Stop(-2, Text(signText), Box::Error, control);
        return field;
    }

    void ReadThicknesses()
    {
        const std::optional<std::int32_t> count = Integer(m_entries.layerCount);
        const Box countBox = m_semi != nullptr ? Box::Plain : Box::Error;
        if (!count || *count < 1 || *count > m_s.MaxSurfaceLayerCount)
            Stop(-1, Text(kLayerCountError), countBox, C::LayerCount);
        m_s.SurfaceLayerCount = *count;
        for (int i = 1; i <= *count; ++i)
        {
            double thickness = 0;
            const std::size_t first = kWearingCourseThicknessError + 2 * static_cast<std::size_t>(i - 1);
            Thickness(m_entries.thickness.at(static_cast<std::size_t>(i - 1)), thickness, first, first + 1,
                      false, static_cast<C>(static_cast<int>(C::Thickness1) + i - 1));
            m_s.SetLayerThickness(i, thickness);
        }
        m_s.TotalLayerCount = *count;
        if (m_semi != nullptr)
            Thickness(m_entries.boundFoundation.thickness, m_semi->LeafConcreteThickness,
                      kBoundFoundationThicknessError, kBoundFoundationThicknessNotPositive, false,
                      C::BoundFoundationThickness);
        Thickness(m_entries.unboundFoundation.thickness, m_s.FoundationThickness,
                  kUnboundFoundationThicknessError, kUnboundFoundationThicknessNegative, true,
                  C::UnboundFoundationThickness);
        Thickness(m_entries.subfoundation.thickness, m_s.SubfoundationThickness, kSubfoundationThicknessError,
                  kSubfoundationThicknessNegative, true, C::SubfoundationThickness);
    }

    void ReadSoil()
    {
        // An unreadable anisotropy would reach the solver as 0 (or a division by zero): refused like any
        // other number.
        const std::optional<double> a = Real(m_entries.anisotropy);
        if (!a)
            Stop(-1, Text(kFormatError) + Text(kMustBeReal), Box::Error, C::Anisotropy);
        SetSoilAnisotropy(m_s, *a);
        if (m_soilByCbr)
        {
            const std::optional<std::int32_t> cbr = Integer(m_entries.soilCbr);
            if (!cbr)
                Stop(-1, Text(kCbrError), Box::Plain, C::SoilCbr, true);
            m_s.GroundCbr = *cbr;
            m_cbrShown = *cbr;
            m_s.GroundModulus = 10.0 * *cbr;
        }
        if (m_entries.soil == TSoilEntry::ByType)
        {
            const TSol row = Named<TSol>(&TDimensionDB::LoadSol, m_entries.soilName, C::SoilMaterial);
            m_s.GroundName = row.Nom;
            m_s.GroundModulus = row.Modulus;
            m_s.GroundPoisson = row.PoissonCoefficient;
            m_s.GroundCbr = static_cast<std::int32_t>(row.Modulus / 10);
            m_cbrShown = m_s.GroundCbr;
        }
        m_s.GroundUsesCbr = m_soilByCbr;
        if (m_entries.soil == TSoilEntry::ByModulus)
        {
            const std::optional<double> modulus = Real(m_entries.soilModulus);
            if (!modulus)
                Stop(-1, Text(kSoilModulusError), Box::Plain, C::SoilModulus, true);
            m_s.GroundModulus = *modulus;
            m_s.GroundName.clear();
            m_s.GroundCbr = static_cast<std::int32_t>(*modulus / 10);
            m_cbrShown = m_s.GroundCbr;
        }
    }

    // The row of a table whose name is the list's text; the last of several rows of that name.
    template <class TRow, class TLoad>
    TRow Named(TLoad load, const std::string& name, C control)
    {
        std::vector<TRow> rows;
        const int read = (m_context.db.*load)(0, TDBRequestKind::rkAll, rows);
        const TRow* found = LastNamed(rows, name);
        if (read != 0 || found == nullptr)
            Stop(-1, Text(kMaterialNotFound) + name, Box::Error, control);
        return *found;
    }

    // An unbound layer under the surface layers, only when it is present.
    void ReadUnbound(const TBaseEntries& entries, double thickness, std::string& name, double& modulus,
                     double& poisson, TUnboundBase base)
    {
        if (thickness <= 0)
            return;
        const bool subfoundation = base == TUnboundBase::Subfoundation;
        if (entries.byType)
        {
            const auto row = subfoundation
                                 ? ToUnbound(Named<TSousFondation>(&TDimensionDB::LoadSousFondation,
                                                                   entries.name, C::SubfoundationMaterial))
                                 : ToUnbound(Named<TFondationNL>(&TDimensionDB::LoadFondationNonLiee,
                                                                 entries.name, C::UnboundFoundationMaterial));
            name = row.name;
            modulus = row.modulus;
            poisson = row.poisson;
            return;
        }
        const std::optional<double> value = Real(entries.modulus);
        if (!value)
            Stop(-1, Text(subfoundation ? kSubfoundationModulusError : kUnboundFoundationModulusError),
                 Box::Plain, subfoundation ? C::SubfoundationModulus : C::UnboundFoundationModulus, true);
        modulus = *value;
        name.clear();
        poisson = UnboundBasePoisson(m_context.parameters, base);
    }

    struct TUnbound
    {
        std::string name;
        double modulus;
        double poisson;
    };
    template <class TRow>
    static TUnbound ToUnbound(const TRow& row)
    {
        return {row.Nom, row.Modulus, row.PoissonCoefficient};
    }

    void ReadBases()
    {
        ReadUnbound(m_entries.subfoundation, m_s.SubfoundationThickness, m_s.SubfoundationName,
                    m_s.SubfoundationModulus, m_s.SubfoundationPoisson, TUnboundBase::Subfoundation);
        ReadUnbound(m_entries.unboundFoundation, m_s.FoundationThickness, m_s.FoundationName,
                    m_s.FoundationModulus, m_s.FoundationPoisson, TUnboundBase::Foundation);
        if (m_semi == nullptr)
            return;
        const TBaseEntries& bound = m_entries.boundFoundation;
        if (bound.byType)
        {
            const TFondationL row =
                Named<TFondationL>(&TDimensionDB::LoadFondationLiee, bound.name, C::BoundFoundationMaterial);
            m_semi->LeafConcreteName = row.Nom;
            m_semi->LeafConcreteModulus = row.Modulus;
            m_semi->LeafConcreteTensileStrength = row.TensileStrength;
            m_semi->LeafConcreteCrackedModulus = row.CrackModulus;
        }
        else
        {
            const std::optional<double> modulus = Real(bound.modulus);
            if (!modulus)
                Stop(-1, Text(kBoundFoundationModulusError), Box::Plain, C::BoundFoundationModulus, true);
            m_semi->LeafConcreteModulus = *modulus;
            m_semi->LeafConcreteName.clear();
            m_semi->LeafConcreteCrackedModulus = Parameter(76);
            m_semi->LeafConcreteTensileStrength = Parameter(75);
        }
        m_semi->LeafConcretePoisson = Parameter(3);
    }

    // ---- surface layers ------------------------------------------------------------------------------

    static void ZeroFields(TSurfaceLayer& layer)
    {
        layer.Name.clear();
        layer.BinderContent = 0;
        layer.Voids = 0;
        layer.Penetration = 0;
        layer.RingBallTemp = 0;
        layer.RheoData = false;
        layer.CompressiveStrength = 0;
        layer.JointTransferName.clear();
        layer.JointTransferCoef = 0;
        layer.MaterialId = 0;
        layer.Epsi6 = 0;
    }

    // The joint type of a concrete layer; a name that no row carries stops, as any other material would,
    // instead of designing the slab without load transfer.
    void SetJointTransfer(TSurfaceLayer& layer)
    {
        const TTypeTransfertJoint row = Named<TTypeTransfertJoint>(&TDimensionDB::LoadTypeTransfertJoint,
                                                                   m_entries.jointTransfer, C::JointTransfer);
        layer.JointTransferName = row.Nom;
        layer.JointTransferCoef = row.CoefficientTransfert;
    }

    double ReinforceModulus(std::size_t text)
    {
        const std::optional<double> value = Real(m_entries.reinforceModulus);
        if (!value)
            Stop(-1, Text(text), Box::Plain, C::ReinforceModulus, true);
        return *value;
    }

    std::int32_t MaterialId(int layer)
    {
        const std::optional<std::int32_t> id = m_entries.materialId.at(static_cast<std::size_t>(layer - 1));
        if (!id)
            MaterialNotFound(layer);
        return *id;
    }

    [[noreturn]] void MaterialNotFound(int layer)
    {
        Stop(-1, Text(kMaterialNotFound) + m_entries.materialName.at(static_cast<std::size_t>(layer - 1)),
             Box::Error, static_cast<C>(static_cast<int>(C::Material1) + layer - 1));
    }

    template <class TRow, class TLoad>
    TRow ById(TLoad load, TDBRequestKind kind, int layer)
    {
        const std::int32_t id = MaterialId(layer);
        std::vector<TRow> rows;
        if ((m_context.db.*load)(id, kind, rows) != 0 || rows.empty())
            MaterialNotFound(layer);
        return rows.back();
    }

    template <class TRow>
    static void SetMix(TSurfaceLayer& layer, const TRow& row)
    {
        layer.Name = row.Nom;
        layer.BinderContent = row.BinderInMass;
        layer.Voids = row.VoidsInVol;
        layer.Penetration = row.Penetration;
        layer.RingBallTemp = row.RandBTemp;
        layer.RheoData = row.RheoData;
        layer.Epsi6 = row.Epsi6;
        layer.MaterialId = row.Id;
    }

    void SetKnownModuli(TSurfaceLayer& layer, int i)
    {
        const std::int32_t id = MaterialId(i);
        TKnownModuliAsphaltCls mix;
        if (m_context.db.LoadKnownModuliAsphalt(id, mix) != 0 || mix.Id == 0)
            MaterialNotFound(i);
        ZeroFields(layer);
        layer.Name = mix.Name;
        layer.Epsi6 = mix.Epsi6;
        for (int t = 0; t < 3; ++t)
        {
            layer.KnownModulus.at(static_cast<std::size_t>(t)) = mix.GetModulusAt(t + 1);
            layer.ModulusPeriod.at(static_cast<std::size_t>(t)) = mix.GetModulusAt(t + 1);
        }
        layer.MaterialId = id;
    }

    // The existing layer to strengthen: its measured modulus and temperature, read before anything of the
    // layer is written.
    void SetExisting(TSurfaceLayer& layer, int i, bool asphalt, double epsi6)
    {
        const double modulus = ReinforceModulus(asphalt ? kAsphaltModulusError : kConcreteModulusError);
        double temperature = 0;
        if (asphalt)
        {
            const std::optional<double> value = Real(m_entries.reinforceTemperature);
            if (!value)
                Stop(-1, Text(kAsphaltTemperatureError), Box::Plain, C::ReinforceTemperature, true);
            temperature = *value;
        }
        ZeroFields(layer);
        if (asphalt)
            layer.Epsi6 = epsi6;
        else
            SetJointTransfer(layer);
        m_s.ReinforceModulus = modulus;
        m_s.ReinforceMeasureTemp = temperature;
        m_s.ReinforceLayer = i;
    }

    struct TLayerRule
    {
        int poissonParameter;
        int minimum;
        int maximum;
        enum class Label
        {
            WearingCourse,
            SubLayer,
            ByPosition
        } label;
    };

    static std::optional<TLayerRule> RuleOf(TSurfaceLayerMaterial material)
    {
        using L = TLayerRule::Label;
        using M = TSurfaceLayerMaterial;
        switch (material)
        {
            case M::ExistingConcrete:
            case M::NewConcrete:
                return TLayerRule{1, 134, 135, L::ByPosition};
            case M::ExistingAsphalt:
                return TLayerRule{2, 63, 64, L::ByPosition};
            case M::CatalogueWearingCourse:
                return TLayerRule{2, 61, 62, L::WearingCourse};
            case M::CatalogueLowerLayer:
                return TLayerRule{2, 63, 64, L::SubLayer};
            case M::KnownModuliWearingCourse:
                return TLayerRule{96, 92, 93, L::WearingCourse};
            case M::KnownModuliLowerLayer:
                return TLayerRule{96, 94, 95, L::SubLayer};
            case M::ExistingAsphaltSecondOverlay:
                return TLayerRule{96, 94, 95, L::ByPosition};
            default:
                return std::nullopt;
        }
    }

    std::string LayerLabel(TLayerRule::Label label, int i) const
    {
        const bool wearing =
            label == TLayerRule::Label::WearingCourse || (label == TLayerRule::Label::ByPosition && i == 1);
        if (wearing)
            return Text(kWearingCourseHeight);
        return Text(kSubLayerHeight) + std::to_string(i - 1) + " ";
    }

    void WriteLayer(TSurfaceLayer& layer, int i, TSurfaceLayerMaterial material)
    {
        using M = TSurfaceLayerMaterial;
        switch (material)
        {
            case M::ExistingConcrete:
                SetExisting(layer, i, false, 0);
                break;
            case M::ExistingAsphalt:
                SetExisting(layer, i, true, Parameter(97));
                break;
            case M::ExistingAsphaltSecondOverlay:
                SetExisting(layer, i, true, Parameter(98));
                break;
            case M::CatalogueWearingCourse:
            {
                const auto row = ById<TCouchesREnrobe>(&TDimensionDB::LoadCouchesRoulEnrobe,
                                                       TDBRequestKind::rkCouchesRoulEnrobe, i);
                ZeroFields(layer);
                SetMix(layer, row);
                break;
            }
            case M::CatalogueLowerLayer:
            {
                const auto row = ById<TSousCouchesEnrobe>(&TDimensionDB::LoadSousCouchesEnrobe,
                                                          TDBRequestKind::rkSousCouchesEnrobe, i);
                ZeroFields(layer);
                SetMix(layer, row);
                break;
            }
            case M::NewConcrete:
            {
                const auto row = ById<TBeton>(&TDimensionDB::LoadBeton, TDBRequestKind::rkBeton, i);
                ZeroFields(layer);
                layer.Name = row.Nom;
                layer.CompressiveStrength = row.CylComprSigma;
                layer.MaterialId = row.Id;
                SetJointTransfer(layer);
                break;
            }
            case M::KnownModuliWearingCourse:
            case M::KnownModuliLowerLayer:
                SetKnownModuli(layer, i);
                break;
            default:
                return;
        }
        layer.Material = material;
    }

    void ReadSurfaceLayers()
    {
        m_s.ReinforceModulus = 0;
        m_s.ReinforceMeasureTemp = 0;
        m_s.ReinforceLayer = 0;
        const int count = m_layerTypes.Count();
        for (int p = 1; p <= count; ++p)
        {
            const int i = count - p + 1;
            const TSurfaceLayerMaterial material = m_layerTypes.GetItem(p - 1).Material();
            if (i > m_s.MaxSurfaceLayerCount)
                continue;
            const std::optional<TLayerRule> rule = RuleOf(material);
            if (!rule)
                continue;
            TSurfaceLayer& layer = m_s.Layer(i);
            WriteLayer(layer, i, material);
            layer.Poisson = Parameter(rule->poissonParameter);
            CheckBound(layer.Thickness, rule->minimum, rule->maximum, LayerLabel(rule->label, i),
                       static_cast<C>(static_cast<int>(C::Thickness1) + i - 1));
        }
    }

    // A value outside the limits of two numbered parameters (a parameter below 0 sets no limit).
    void CheckBound(double value, int minimum, int maximum, const std::string& label, C control)
    {
        const double low = Parameter(minimum);
        const double high = Parameter(maximum);
        const char sep = m_context.decimalSeparator;
        if (low >= 0 && value < low)
            Stop(-3, label + Text(kBelowMinimum) + FormatFixed(low, 0, sep) + Text(kBoundEnd), Box::Error,
                 control);
        if (high >= 0 && value > high)
            Stop(-3, label + Text(kAboveMaximum) + FormatFixed(high, 0, sep) + Text(kBoundEnd), Box::Error,
                 control);
    }

    void CheckBaseBounds()
    {
        if (m_semi != nullptr)
            CheckBound(m_semi->LeafConcreteThickness, 120, 121, Text(kBoundFoundationHeight),
                       C::BoundFoundationThickness);
        if (m_s.FoundationThickness > 0)
            CheckBound(m_s.FoundationThickness, 124, 125, Text(kUnboundFoundationHeight),
                       C::UnboundFoundationThickness);
        if (m_s.SubfoundationThickness > 0)
            CheckBound(m_s.SubfoundationThickness, 128, 129, Text(kSubfoundationHeight),
                       C::SubfoundationThickness);
        if (m_s.GroundUsesCbr)
            CheckBound(m_s.GroundCbr, 59, 60, Text(kCbrValue), C::SoilCbr);
        CheckBound(m_s.GroundAnisotropy, kSoilAnisotropyMinimumParameter, kSoilAnisotropyMaximumParameter,
                   Text(kAnisotropyValue), C::Anisotropy);
    }

    void SetSolver()
    {
        if (SetCaseSolverInputs(m_case, m_solver) == TSolverInputsResult::NoCriticalLayer)
            Stop(-4, Text(kNoCriticalLayer), Box::Error, C::None);
    }

    void ReadFailureProbability()
    {
        const std::optional<double> value = Real(m_entries.failureProbability);
        if (!value)
        {
            TFormToStructureOutcome outcome;
            outcome.code = -1;
            outcome.message = Text(kFailureProbabilityError);
            outcome.box = Box::Error;
            outcome.control = C::FailureProbability;
            outcome.resetText = FormatFixed(Parameter(99), 0, m_context.decimalSeparator);
            throw TStop{std::move(outcome)};
        }
        m_s.UserFailureProbability = *value;
        const char sep = m_context.decimalSeparator;
        const double low = Parameter(100);
        const double high = Parameter(101);
        const std::string& label = Text(kFailureProbabilityValue);
        if (low >= 0 && *value < low)
            Stop(-3, label + Text(kBelowMinimum) + FormatFixed(low, 0, sep) + Text(kBoundEnd), Box::Error,
                 C::FailureProbability);
        if (high >= 0 && *value > high)
            Stop(-3, label + Text(kAboveMaximum) + FormatFixed(high, 0, sep) + Text(kBoundEnd), Box::Error,
                 C::FailureProbability);
    }

public:
    std::optional<std::int32_t> m_cbrShown;

private:
    const TAsphaltFormEntries& m_entries;
    const TLayerTypes& m_layerTypes;
    bool m_soilByCbr;
    TCasCls& m_case;
    TAsphaltStructureCls& m_s;
    TStructureSemiRigideCls* m_semi;
    const TAsphaltFormContext& m_context;
    TSolverState& m_solver;
    TRegionalSettings m_parser;
};

} // namespace

TFormToStructureOutcome FormToStructure(const TAsphaltFormEntries& entries, const TLayerTypes& layerTypes,
                                        bool soilByCbr, TCasCls& designCase,
                                        const TAsphaltFormContext& context, TSolverState& solver)
{
    TStructureSemiRigideCls* semi =
        designCase.StructType() == TStructureKind::SemiRigid ? designCase.SemiRigide() : nullptr;
    TAsphaltStructureCls* structure = semi;
    if (structure == nullptr)
        structure = designCase.Souple();
    if (structure == nullptr)
        throw platform::StratovaError("The case has no flexible or semi-rigid structure.");
    TFormReader reader(entries, layerTypes, soilByCbr, designCase, *structure, semi, context, solver);
    TFormToStructureOutcome outcome = reader.Read();
    if (reader.m_cbrShown)
        outcome.shownCbr = std::to_string(*reader.m_cbrShown);
    return outcome;
}
