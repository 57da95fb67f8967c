#include "ui/asphalt/AsphaltListHints.h"

#include "compute/UnboundBasePoisson.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"
#include "ui/asphalt/MataspText.h"

#include <vector>

namespace
{

// Entries of the form's table that open the hints' lines.
enum THintText : std::size_t
{
    kBoundFoundation = 124,
    kModulus = 125,
    kTensile = 126,
    kCracked = 127,
    kPoisson = 128,
    kUnboundFoundation = 129,
    kSubfoundation = 130,
    kSoil = 131,
    kCbr = 132,
    kMix = 136,
    kBinder = 137,
    kVoids = 138,
    kPenetration = 139,
    kRingAndBall = 140,
    kConcrete = 141,
    kStrength = 142,
    kJointType = 145,
    kJointCoefficient = 146,
    kKnownModuliMix = 508,
    kMeasuredTemperature = 509,
    kMeasuredModulus = 510,
    kMeasuredFrequency = 511,
    kMixEpsilon6 = 556,
    kKnownModuliEpsilon6 = 557,
};

// The first row with that name.
template <class TRow>
const TRow* Named(const std::vector<TRow>& rows, const std::string& name)
{
    for (const TRow& row : rows)
        if (row.Nom == name)
            return &row;
    return nullptr;
}

// The row with that Id.
template <class TRow>
const TRow* WithId(const std::vector<TRow>& rows, std::int32_t id)
{
    for (const TRow& row : rows)
        if (row.Id == id)
            return &row;
    return nullptr;
}

} // namespace

TMaterialHintWords AsphaltHintWords(const TLanguageMessages& texts)
{
    return {.concrete = texts.at(kConcrete),
            .strength = texts.at(kStrength),
            .jointType = texts.at(kJointType),
            .jointCoefficient = texts.at(kJointCoefficient),
            .dynamicFactor = {},
            .boundFoundation = texts.at(kBoundFoundation),
            .modulus = texts.at(kModulus),
            .tensile = texts.at(kTensile),
            .cracked = texts.at(kCracked),
            .poisson = texts.at(kPoisson),
            .soil = texts.at(kSoil),
            .cbr = texts.at(kCbr)};
}

TAsphaltListHints::TAsphaltListHints(const TAsphaltFormTables& tables, TDimensionDB& db,
                                     const TParametresCls& parameters, const TLanguageMessages& texts,
                                     char decimalSeparator)
    : m_tables(tables)
    , m_db(db)
    , m_parameters(parameters)
    , m_texts(texts)
    , m_separator(decimalSeparator)
{
}

std::string TAsphaltListHints::Number(double value, int decimals) const
{
    return FormatFixed(value, decimals, m_separator);
}

template <class TRow>
std::string TAsphaltListHints::AsphaltMix(const TRow& row) const
{
    const auto line = [this](std::size_t words, double value, int decimals)
    { return kHintBreak + m_texts.at(words) + Number(value, decimals); };
    // Every asphalt mix of the catalogue takes the design's Poisson ratio of asphalt (parameter 2).
    return m_texts.at(kMix) + row.Nom + line(kBinder, row.BinderInMass, 2) + line(kVoids, row.VoidsInVol, 2) +
           line(kPenetration, row.Penetration, 0) + line(kRingAndBall, row.RandBTemp, 1) +
           line(kPoisson, m_parameters.GetValue(2), 2) + line(kMixEpsilon6, row.Epsi6, 1);
}

std::string TAsphaltListHints::KnownModuliMix(std::int32_t id) const
{
    TKnownModuliAsphaltCls mix;
    if (m_db.LoadKnownModuliAsphalt(id, mix) != 0 || mix.Id != id)
        return {};
    std::string hint = m_texts.at(kKnownModuliMix) + mix.Name + kHintBreak +
                       m_texts.at(kKnownModuliEpsilon6) + Number(mix.Epsi6, 1);
    for (const THMAValueCls& value : mix.Values)
        hint += kHintBreak + m_texts.at(kMeasuredTemperature) + Number(value.Temperature, 1) +
                m_texts.at(kMeasuredModulus) + Number(value.Modulus, 0) + m_texts.at(kMeasuredFrequency) +
                Number(value.Frequency, 1);
    return hint;
}

std::string TAsphaltListHints::SurfaceLayer(int code, std::int32_t id) const
{
    switch (code)
    {
        case 3:
            if (const TCouchesREnrobe* row = WithId(m_tables.wearingCourses, id))
                return AsphaltMix(*row);
            return {};
        case 4:
            if (const TSousCouchesEnrobe* row = WithId(m_tables.lowerLayers, id))
                return AsphaltMix(*row);
            return {};
        case 5:
            if (const TBeton* row = WithId(m_tables.concretes, id))
                return ConcreteHint(*row, AsphaltHintWords(m_texts), m_separator);
            return {};
        case 6:
        case 7:
            return KnownModuliMix(id);
        default:
            return {};
    }
}

std::string TAsphaltListHints::BoundFoundation(const std::string& name) const
{
    const TFondationL* row = Named(m_tables.boundFoundations, name);
    return row ? BoundFoundationHint(*row, m_parameters.GetValue(3), AsphaltHintWords(m_texts), m_separator)
               : std::string();
}

std::string TAsphaltListHints::UnboundFoundation(const std::string& name) const
{
    const TFondationNL* row = Named(m_tables.unboundFoundations, name);
    return row ? UnboundHint(m_texts.at(kUnboundFoundation), row->Nom, row->Modulus, row->PoissonCoefficient,
                             AsphaltHintWords(m_texts), m_separator)
               : std::string();
}

std::string TAsphaltListHints::Subfoundation(const std::string& name) const
{
    const TSousFondation* row = Named(m_tables.subfoundations, name);
    return row ? UnboundHint(m_texts.at(kSubfoundation), row->Nom, row->Modulus, row->PoissonCoefficient,
                             AsphaltHintWords(m_texts), m_separator)
               : std::string();
}

std::string TAsphaltListHints::Soil(const std::string& name) const
{
    const TSol* row = Named(m_tables.soils, name);
    return row ? SoilHint(*row, AsphaltHintWords(m_texts), m_separator) : std::string();
}

std::string TAsphaltListHints::JointType(const std::string& name) const
{
    const TTypeTransfertJoint* row = Named(m_tables.jointTypes, name);
    return row ? JointTypeHint(*row, AsphaltHintWords(m_texts), m_separator) : std::string();
}

std::string TAsphaltListHints::BoundFoundationByModulus() const
{
    return m_texts.at(kTensile) + Number(m_parameters.GetValue(75), 2) + kHintBreak + m_texts.at(kCracked) +
           Number(m_parameters.GetValue(76), 0) + kHintBreak + m_texts.at(kPoisson) +
           Number(m_parameters.GetValue(3), 2);
}

std::string TAsphaltListHints::UnboundFoundationByModulus() const
{
    return m_texts.at(kPoisson) + Number(UnboundBasePoisson(m_parameters, TUnboundBase::Foundation), 2);
}

std::string TAsphaltListHints::SubfoundationByModulus() const
{
    return m_texts.at(kPoisson) + Number(UnboundBasePoisson(m_parameters, TUnboundBase::Subfoundation), 2);
}
