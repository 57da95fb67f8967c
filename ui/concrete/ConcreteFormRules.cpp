#include "ui/concrete/ConcreteFormRules.h"

#include "casemodel/CaseValueLimits.h"
#include "compute/UnboundBasePoisson.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "foundation/untDimDB.h"
#include "ui/concrete/MatbetText.h"
#include "ui/forms/StoredMaterial.h"

#include <cmath>

using namespace matbet;

// ---- the design database ---------------------------------------------------------------------------

int TDimDBConcreteMaterials::Beton(std::vector<TBeton>& rows)
{
    return m_db.LoadBeton(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::JointTypes(std::vector<TTypeTransfertJoint>& rows)
{
    return m_db.LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::LeanConcretes(std::vector<TFondationL>& rows)
{
    return m_db.LoadFondationLiee(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::Foundations(std::vector<TFondationNL>& rows)
{
    return m_db.LoadFondationNonLiee(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::Subfoundations(std::vector<TSousFondation>& rows)
{
    return m_db.LoadSousFondation(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::Soils(std::vector<TSol>& rows)
{
    return m_db.LoadSol(0, TDBRequestKind::rkAll, rows);
}
int TDimDBConcreteMaterials::AdherenceTypes(std::int32_t modelId, std::vector<TTypeADH>& rows)
{
    return m_db.LoadTypeAdherence(modelId, TDBRequestKind::rkModelAdherence, rows);
}
int TDimDBConcreteMaterials::AdherenceValues(std::int32_t typeId, TACoucheADH& values)
{
    return m_db.LoadAdherenceCouches(typeId, values);
}

// ---- helpers ---------------------------------------------------------------------------------------

namespace
{

class TReading
{
public:
    TReading(const TConcreteFormContext& context)
        : m_context(context)
        , m_parser(context.decimalSeparator)
    {
    }

    const std::string& T(std::size_t n) const { return At(m_context.texts, n); }
    double P(int number) const { return m_context.parameters.GetValue(number); }
    std::string Fixed(double value, int decimals) const
    {
        return FormatFixed(value, decimals, m_context.decimalSeparator);
    }

    std::optional<double> Parse(const std::string& text)
    {
        const double value = m_parser.StringToFloat(text);
        if (static_cast<int>(m_parser.ErrorCode()) < 0 || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // A reading that failed: the message in an error box, the control reset or emptied.
    static TConcreteReadOutcome Refused(std::string message, TConcreteControl control,
                                        std::optional<std::string> reset,
                                        TConcreteBox box = TConcreteBox::Error)
    {
        TConcreteReadOutcome outcome;
        outcome.ok = false;
        outcome.message = std::move(message);
        outcome.box = box;
        outcome.control = control;
        outcome.emptyControl = !reset.has_value();
        outcome.resetText = std::move(reset);
        return outcome;
    }
    static TConcreteReadOutcome OutOfRange(std::string message, TConcreteControl control)
    {
        TConcreteReadOutcome outcome;
        outcome.ok = false;
        outcome.message = std::move(message);
        outcome.box = TConcreteBox::Error;
        outcome.control = control;
        return outcome;
    }
    TConcreteReadOutcome NotFound(const std::string& name, TConcreteControl control) const
    {
        return OutOfRange(T(kMaterialNotFound) + name, control);
    }

    // The parameter's text when it is not negative, else the fallback.
    std::string ParameterOr(int number, int decimals, const char* fallback) const
    {
        return P(number) < 0 ? std::string(fallback) : Fixed(P(number), decimals);
    }

    const TConcreteFormContext& m_context;
    TRegionalSettings m_parser;
};

struct TRangeCheck
{
    double value;
    int minimum;
    int maximum;
    std::string belowText;
    std::string aboveText;
    int decimals;
    TConcreteControl control;
};

std::optional<TConcreteReadOutcome> CheckRange(const TReading& r, const TRangeCheck& check,
                                               const std::string& end)
{
    const double low = r.P(check.minimum);
    if (low >= 0 && check.value < low)
        return TReading::OutOfRange(check.belowText + r.Fixed(low, check.decimals) + end, check.control);
    const double high = r.P(check.maximum);
    if (high >= 0 && check.value > high)
        return TReading::OutOfRange(check.aboveText + r.Fixed(high, check.decimals) + end, check.control);
    return std::nullopt;
}

} // namespace

double ConcreteModulusOfStrength(double fck)
{
    return 23100.0 * std::pow(0.073 * 1.1645 * fck, 0.3);
}

double ConcreteStrengthOfModulus(double modulus)
{
    return 11.7635295294 * std::pow(modulus / 23100.0, 10.0 / 3.0);
}

double ConcreteTensileStrength(double fck)
{
    return 0.04250425 * fck + 4.0;
}

// ---- slab geometry -----------------------------------------------------------------------------------

TConcreteReadOutcome ReadSlabGeometry(const TConcreteFormEntries& e, TStructureRigideCls& s,
                                      const TConcreteFormContext& context)
{
    TReading r(context);
    using C = TConcreteControl;
    struct TStep
    {
        const std::string& text;
        double& target;
        std::size_t unreadable;
        C control;
        std::string reset;
        bool thickness;
    };
    const TStep thicknesses[] = {
        {e.concrete.thickness, s.ConcreteThickness, kConcreteThicknessUnreadable, C::ConcreteThickness,
         r.Fixed(r.P(19), 0), true},
        {e.asphaltThickness, s.AsphaltThickness, kAsphaltThicknessUnreadable, C::AsphaltThickness, "0", true},
        {e.lean.thickness, s.LeafConcreteThickness, kLeanThicknessUnreadable, C::LeanThickness, "0", true},
        {e.pasternakG, s.PasternakG, kPasternakUnreadable, C::PasternakG, r.ParameterOr(33, 0, "0"), false},
    };
    for (const TStep& step : thicknesses)
    {
        const std::optional<double> value = r.Parse(step.text);
        if (!value ||
            (step.thickness && !IsWithin(*value, StructureBounds(TStructureValue::OptionalThickness))))
            return TReading::Refused(r.T(step.unreadable), step.control, step.reset);
        step.target = *value;
    }

    const std::optional<double> probability = r.Parse(e.failureProbability);
    if (!probability)
    {
        TConcreteReadOutcome outcome =
            TReading::Refused(r.T(kFailureProbabilityUnreadable), C::FailureProbability, r.Fixed(r.P(99), 0));
        outcome.failureProbabilityReset = true;
        return outcome;
    }
    s.UserFailureProbability = *probability;
    if (auto refused = CheckRange(r,
                                  {*probability, 100, 101, r.T(kFailureProbabilityIs) + r.T(kFailureBelow),
                                   r.T(kFailureProbabilityIs) + r.T(kFailureAbove), 0, C::FailureProbability},
                                  r.T(kFailureEnd)))
        return *refused;

    const TStep coefficients[] = {
        {e.dynamicFactor, s.DynamicFactor, kDynamicFactorUnreadable, C::DynamicFactor,
         r.ParameterOr(35, 1, "1.0"), false},
        {e.calibration, s.PseudoCoefficient, kCalibrationUnreadable, C::Calibration,
         r.ParameterOr(85, 1, "1.1"), false},
    };
    for (const TStep& step : coefficients)
    {
        const std::optional<double> value = r.Parse(step.text);
        if (!value)
            return TReading::Refused(r.T(step.unreadable), step.control, step.reset);
        step.target = *value;
    }

    std::vector<TRangeCheck> checks = {
        {s.ConcreteThickness, 21, 22, r.T(kConcreteBelow), r.T(kConcreteAbove), 0, C::ConcreteThickness}};
    if (s.AsphaltThickness > 0)
        checks.push_back({s.AsphaltThickness, 23, 24, r.T(kAsphaltThicknessIs) + r.T(kBelowMinimum),
                          r.T(kAsphaltThicknessIs) + r.T(kAboveMaximum), 0, C::AsphaltThickness});
    if (s.LeafConcreteThickness > 0)
        checks.push_back({s.LeafConcreteThickness, 25, 26, r.T(kLeanThicknessIs) + r.T(kBelowMinimum),
                          r.T(kLeanThicknessIs) + r.T(kAboveMaximum), 0, C::LeanThickness});
    checks.push_back({s.PasternakG, 33, 34, r.T(kPasternakBelow), r.T(kPasternakAbove), 0, C::PasternakG});
    checks.push_back({s.DynamicFactor, 35, 36, r.T(kDynamicBelow), r.T(kDynamicAbove), 1, C::DynamicFactor});
    checks.push_back(
        {s.PseudoCoefficient, 37, 38, r.T(kCalibrationBelow), r.T(kCalibrationAbove), 1, C::Calibration});
    for (const TRangeCheck& check : checks)
        if (auto refused = CheckRange(r, check, r.T(kEnd)))
            return *refused;
    return {};
}

// ---- slab materials ----------------------------------------------------------------------------------

namespace
{

std::optional<TConcreteReadOutcome> ReadConcrete(TReading& r, const TConcreteFormEntries& e,
                                                 TStructureRigideCls& s)
{
    double fck = 0;
    if (e.concrete.byType)
    {
        std::vector<TBeton> rows;
        const TBeton* row =
            r.m_context.materials.Beton(rows) < 0 ? nullptr : LastNamed(rows, e.concrete.name);
        if (row == nullptr)
            return r.NotFound(e.concrete.name, TConcreteControl::ConcreteClass);
        s.ConcreteName = row->Nom;
        fck = row->CylComprSigma;
        s.ConcreteModulus = ConcreteModulusOfStrength(fck);
    }
    else
    {
        const std::optional<double> modulus = r.Parse(e.concrete.modulus);
        if (!modulus)
            return TReading::Refused(r.T(kConcreteModulusUnreadable), TConcreteControl::ConcreteModulus,
                                     std::nullopt, TConcreteBox::Plain);
        s.ConcreteName.clear();
        s.ConcreteModulus = *modulus;
        fck = ConcreteStrengthOfModulus(*modulus);
    }
    s.ConcreteCompressiveStrength = fck;
    s.ConcreteTensileStrength = ConcreteTensileStrength(fck);
    s.ConcretePoisson = r.P(1);
    return std::nullopt;
}

std::optional<TConcreteReadOutcome> ReadLean(TReading& r, const TConcreteFormEntries& e,
                                             TStructureRigideCls& s)
{
    if (e.lean.byType)
    {
        std::vector<TFondationL> rows;
        const TFondationL* row =
            r.m_context.materials.LeanConcretes(rows) < 0 ? nullptr : LastNamed(rows, e.lean.name);
        if (row == nullptr)
            return r.NotFound(e.lean.name, TConcreteControl::LeanType);
        s.LeafConcreteName = row->Nom;
        s.LeafConcreteModulus = row->Modulus;
        s.LeafConcreteTensileStrength = row->TensileStrength;
        s.LeafConcreteCrackedModulus = row->CrackModulus;
    }
    else
    {
        const std::optional<double> modulus = r.Parse(e.lean.modulus);
        if (!modulus)
            return TReading::Refused(r.T(kLeanModulusUnreadable), TConcreteControl::LeanModulus, std::nullopt,
                                     TConcreteBox::Plain);
        s.LeafConcreteName.clear();
        s.LeafConcreteModulus = *modulus;
        s.LeafConcreteTensileStrength = r.P(75);
        s.LeafConcreteCrackedModulus = r.P(76);
    }
    s.LeafConcretePoisson = r.P(3);
    return std::nullopt;
}

// An unbound base when it is present: its row chosen by name, or its typed modulus with the Poisson ratio
// the design gives a base of its kind.
template <class TRow>
std::optional<TConcreteReadOutcome>
ReadUnbound(TReading& r, TUnboundBase base, const TConcreteLayerEntries& entries,
            int (IConcreteMaterials::*load)(std::vector<TRow>&), double thickness, std::string& name,
            double& modulus, double& poisson)
{
    using C = TConcreteControl;
    if (thickness <= 0)
        return std::nullopt;
    const bool subfoundation = base == TUnboundBase::Subfoundation;
    if (entries.byType)
    {
        std::vector<TRow> rows;
        const TRow* row = (r.m_context.materials.*load)(rows) < 0 ? nullptr : LastNamed(rows, entries.name);
        if (row == nullptr)
            return r.NotFound(entries.name, subfoundation ? C::SubfoundationType : C::FoundationType);
        name = row->Nom;
        modulus = row->Modulus;
        poisson = row->PoissonCoefficient;
        return std::nullopt;
    }
    const std::optional<double> value = r.Parse(entries.modulus);
    if (!value)
        return TReading::Refused(
            r.T(subfoundation ? kSubfoundationModulusUnreadable : kFoundationModulusUnreadable),
            subfoundation ? C::SubfoundationModulus : C::FoundationModulus, std::nullopt,
            TConcreteBox::Plain);
    name.clear();
    modulus = *value;
    poisson = UnboundBasePoisson(r.m_context.parameters, base);
    return std::nullopt;
}

} // namespace

TConcreteReadOutcome ReadSlabMaterials(const TConcreteFormEntries& e, TStructureRigideCls& s,
                                       const TConcreteFormContext& context)
{
    TReading r(context);
    if (auto refused = ReadConcrete(r, e, s))
        return *refused;

    std::vector<TTypeTransfertJoint> joints;
    const TTypeTransfertJoint* joint =
        context.materials.JointTypes(joints) < 0 ? nullptr : LastNamed(joints, e.jointType);
    if (joint == nullptr)
        return r.NotFound(e.jointType, TConcreteControl::JointType);
    s.JointName = joint->Nom;
    s.JointCoefficient = joint->CoefficientTransfert;

    if (e.asphaltModulus.empty())
        s.AsphaltModulus = r.P(0);
    else
    {
        const std::optional<double> modulus = r.Parse(e.asphaltModulus);
        if (!modulus)
            return TReading::Refused(r.T(kAsphaltModulusUnreadable), TConcreteControl::AsphaltModulus,
                                     std::nullopt, TConcreteBox::Plain);
        s.AsphaltModulus = *modulus;
    }
    s.AsphaltPoisson = r.P(2);

    if (s.LeafConcreteThickness > 0)
        if (auto refused = ReadLean(r, e, s))
            return *refused;
    return {};
}

// ---- foundations -------------------------------------------------------------------------------------

TConcreteReadOutcome ReadFoundationThicknesses(const TConcreteFormEntries& e, TStructureRigideCls& s,
                                               const TConcreteFormContext& context)
{
    TReading r(context);
    using C = TConcreteControl;
    const TNumberBounds thicknesses = StructureBounds(TStructureValue::OptionalThickness);
    const std::optional<double> foundation = r.Parse(e.foundation.thickness);
    if (!foundation || !IsWithin(*foundation, thicknesses))
        return TReading::Refused(r.T(kFoundationThicknessUnreadable), C::FoundationThickness, "0");
    s.FoundationThickness = *foundation;
    const std::optional<double> subfoundation = r.Parse(e.subfoundation.thickness);
    if (!subfoundation || !IsWithin(*subfoundation, thicknesses))
        return TReading::Refused(r.T(kSubfoundationThicknessUnreadable), C::SubfoundationThickness, "0");
    s.SubfoundationThickness = *subfoundation;

    TConcreteReadOutcome outcome;
    const auto check =
        [&](double thickness, int minimum, std::size_t label, std::optional<TErrorPicture>& picture)
    {
        picture = TErrorPicture{};
        if (thickness <= 0)
            return true;
        const TRangeCheck range{
            thickness, minimum, minimum + 1, r.T(label) + r.T(kBelowMinimum), r.T(label) + r.T(kAboveMaximum),
            0,         C::None};
        if (auto refused = CheckRange(r, range, r.T(kEnd)))
        {
            picture = TErrorPicture{true, refused->message};
            outcome.ok = false;
            return false;
        }
        return true;
    };
    if (check(s.FoundationThickness, 27, kFoundationThicknessIs, outcome.foundationPicture))
        check(s.SubfoundationThickness, 29, kSubfoundationThicknessIs, outcome.subfoundationPicture);
    return outcome;
}

TConcreteReadOutcome ReadFoundationMaterials(const TConcreteFormEntries& e, TStructureRigideCls& s,
                                             const TConcreteFormContext& context)
{
    TReading r(context);
    using C = TConcreteControl;
    if (auto refused =
            ReadUnbound(r, TUnboundBase::Foundation, e.foundation, &IConcreteMaterials::Foundations,
                        s.FoundationThickness, s.FoundationName, s.FoundationModulus, s.FoundationPoisson))
        return *refused;
    if (auto refused = ReadUnbound(r, TUnboundBase::Subfoundation, e.subfoundation,
                                   &IConcreteMaterials::Subfoundations, s.SubfoundationThickness,
                                   s.SubfoundationName, s.SubfoundationModulus, s.SubfoundationPoisson))
        return *refused;
    std::vector<TSol> soils;
    const TSol* soil = context.materials.Soils(soils) < 0 ? nullptr : LastNamed(soils, e.soilName);
    if (soil == nullptr)
        return r.NotFound(e.soilName, C::SoilType);
    s.GroundName = soil->Nom;
    s.GroundModulus = soil->Modulus;
    s.GroundPoisson = soil->PoissonCoefficient;
    s.GroundK = soil->WestergaardK;
    return {};
}

TConcreteReadOutcome ReadWestergaardK(const TConcreteFormEntries& e, TStructureRigideCls& s,
                                      const TConcreteFormContext& context)
{
    TReading r(context);
    const std::optional<double> k = r.Parse(e.kWestergaard);
    if (!k)
        return TReading::Refused(r.T(kKUnreadable), TConcreteControl::KWestergaard, std::nullopt);
    s.WestergaardK = *k;
    const TRangeCheck range{*k, 31, 32, r.T(kKBelow), r.T(kKAbove), 3, TConcreteControl::KWestergaard};
    if (auto refused = CheckRange(r, range, r.T(kEnd)))
        return *refused;
    return {};
}

// ---- preparing the computation -----------------------------------------------------------------------

void ArrangeBoundLayers(TStructureRigideCls& s)
{
    int count = 0;
    const auto add = [&](double thickness, double modulus, double poisson)
    {
        ++count;
        s.BoundLayerThickness(count) = thickness;
        s.BoundLayerModulus(count) = modulus;
        s.BoundLayerPoisson(count) = poisson;
    };
    add(s.ConcreteThickness, s.ConcreteModulus, s.ConcretePoisson);
    if (s.AsphaltThickness > 0)
        add(s.AsphaltThickness, s.AsphaltModulus, s.AsphaltPoisson);
    if (s.LeafConcreteThickness > 0)
        add(s.LeafConcreteThickness, s.LeafConcreteModulus, s.LeafConcretePoisson);
    s.SetBoundLayerCount(count);
    s.ComputationK = s.WestergaardK;
    s.ComputationG = s.PasternakG;
}

int LoadAdherenceModel(std::int32_t modelId, const std::string& modelName, IConcreteMaterials& materials,
                       TAdherenceCls& adherence)
{
    adherence.Id = modelId;
    adherence.SetName(modelName);
    std::vector<TTypeADH> types;
    if (materials.AdherenceTypes(modelId, types) < 0)
        return -1;
    int result = 0;
    for (const TTypeADH& type : types)
    {
        if (type.TypeInterface < 1 || type.TypeInterface >= 4)
            continue;
        TACoucheADH values{};
        if (materials.AdherenceValues(type.Id, values) < 0)
        {
            result = -2;
            continue;
        }
        for (int period = 1; period <= TAdherenceCls::kPeriodCount; ++period)
            adherence.SetAdherence(type.TypeInterface, period,
                                   values[static_cast<std::size_t>(period)].Coefficient);
    }
    return result;
}

std::string StructureTypeLabel(const std::string& caption)
{
    const std::size_t dash = caption.find(" - ");
    return dash == std::string::npos ? caption : caption.substr(dash + 3);
}

bool HoldsSlab(const TStructureRigideCls& structure)
{
    return structure.ConcreteThickness > 0;
}
