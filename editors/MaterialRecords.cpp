#include "editors/MaterialRecords.h"

#include "foundation/KnownModuliAsphaltCls.h"

#include <algorithm>

namespace
{

using R = TDBRequestKind;
using F = TMaterialFamily;
using Values = std::array<std::optional<double>, 5>;

constexpr const char* kLinkTable = "LoadTransferAtJoints_ThermalGradientModel";
constexpr std::array<double, 3> kKnownTemperatures = {0.0, 15.0, 30.0};

double ValueOrZero(const std::optional<double>& value)
{
    return value.value_or(0.0);
}

// ---- one table's record <-> the common record ------------------------------------------------------

template <class Table>
TMaterialRecord FromRecord(const TEnrobeRecord<Table>& r)
{
    return {r.Id,       r.Nom,    Values{r.BinderInMass, r.VoidsInVol, r.Penetration, r.RandBTemp, r.Epsi6},
            r.RheoData, r.Locked, r.Etat};
}
template <class Table>
void ToRecord(const TMaterialRecord& m, TEnrobeRecord<Table>& r)
{
    r.BinderInMass = ValueOrZero(m.Values[0]);
    r.VoidsInVol = ValueOrZero(m.Values[1]);
    r.Penetration = ValueOrZero(m.Values[2]);
    r.RandBTemp = ValueOrZero(m.Values[3]);
    r.Epsi6 = ValueOrZero(m.Values[4]);
    r.RheoData = m.NonClassic;
}
TMaterialRecord FromRecord(const TBeton& r)
{
    return {r.Id, r.Nom, Values{r.CylComprSigma}, false, r.Locked, r.Etat};
}
void ToRecord(const TMaterialRecord& m, TBeton& r)
{
    r.CylComprSigma = ValueOrZero(m.Values[0]);
}
TMaterialRecord FromRecord(const TTypeTransfertJoint& r)
{
    return {r.Id, r.Nom, Values{r.CoefficientTransfert, r.DynamicFactor}, false, r.Locked, r.Etat};
}
void ToRecord(const TMaterialRecord& m, TTypeTransfertJoint& r)
{
    r.CoefficientTransfert = ValueOrZero(m.Values[0]);
    r.DynamicFactor = ValueOrZero(m.Values[1]);
}
TMaterialRecord FromRecord(const TFondationL& r)
{
    return {r.Id, r.Nom, Values{r.Modulus, r.TensileStrength, r.CrackModulus}, false, r.Locked, r.Etat};
}
void ToRecord(const TMaterialRecord& m, TFondationL& r)
{
    r.Modulus = ValueOrZero(m.Values[0]);
    r.TensileStrength = ValueOrZero(m.Values[1]);
    r.CrackModulus = ValueOrZero(m.Values[2]);
}
template <class Table>
TMaterialRecord FromRecord(const TUnboundRecord<Table>& r)
{
    return {r.Id, r.Nom, Values{r.Modulus, r.PoissonCoefficient}, false, r.Locked, r.Etat};
}
template <class Table>
void ToRecord(const TMaterialRecord& m, TUnboundRecord<Table>& r)
{
    r.Modulus = ValueOrZero(m.Values[0]);
    r.PoissonCoefficient = ValueOrZero(m.Values[1]);
}
TMaterialRecord FromRecord(const TSol& r)
{
    return {r.Id, r.Nom, Values{r.Modulus, r.PoissonCoefficient, r.WestergaardK}, false, r.Locked, r.Etat};
}
void ToRecord(const TMaterialRecord& m, TSol& r)
{
    r.Modulus = ValueOrZero(m.Values[0]);
    r.PoissonCoefficient = ValueOrZero(m.Values[1]);
    r.WestergaardK = ValueOrZero(m.Values[2]);
}

// The last value stored at exactly that temperature, as the design computation looks moduli up.
const THMAValueCls* ValueAt(const TKnownModuliAsphaltCls& mix, double temperature)
{
    const THMAValueCls* found = nullptr;
    for (const THMAValueCls& value : mix.Values)
        if (value.Temperature == temperature)
            found = &value;
    return found;
}

TMaterialRecord FromMix(const TKnownModuliAsphaltCls& mix)
{
    TMaterialRecord record{mix.Id, mix.Name, {}, false, mix.Locked, mix.State};
    if (mix.Values.Count() > 0)
        record.Values[0] = mix.Values.GetValue(0).Frequency;
    for (std::size_t i = 0; i < kKnownTemperatures.size(); ++i)
        if (const THMAValueCls* value = ValueAt(mix, kKnownTemperatures[i]))
            record.Values[i + 1] = value->Modulus;
    record.Values[4] = mix.Epsi6;
    return record;
}

// ---- the readers and writers of one table ----------------------------------------------------------

template <class Row>
struct TTableAccess
{
    int (TDimensionDB::*Load)(std::int32_t, R, std::vector<Row>&);
    int (TDimensionDB::*Save)(std::int32_t, R, const Row&);
    R ByIdKind;
};

template <class Row>
int ReadAll(TDimensionDB& db, const TTableAccess<Row>& access, std::int32_t id, R kind,
            std::vector<TMaterialRecord>& records)
{
    std::vector<Row> rows;
    const int code = (db.*access.Load)(id, kind, rows);
    for (const Row& row : rows)
        records.push_back(FromRecord(row));
    return code;
}

template <class Row>
int WriteRow(TDimensionDB& db, const TTableAccess<Row>& access, bool isNew, const TMaterialRecord& record)
{
    Row row;
    row.Id = record.Id;
    row.Nom = record.Name;
    row.Locked = false;
    row.Etat = record.State;
    ToRecord(record, row);
    return (db.*access.Save)(record.Id, isNew ? R::rkAppend : R::rkUpdate, row);
}

// Calls f with the access of the kind's table; family 7 is handled apart.
template <class Fn>
int WithTable(TMaterialKind kind, Fn&& f)
{
    using D = TDimensionDB;
    switch (kind.Family)
    {
        case F::Asphalt:
            if (kind.SubFamily == 1)
                return f(TTableAccess<TCouchesREnrobe>{&D::LoadCouchesRoulEnrobe, &D::SaveCouchesRoulEnrobe,
                                                       R::rkCouchesRoulEnrobe});
            return f(TTableAccess<TSousCouchesEnrobe>{&D::LoadSousCouchesEnrobe, &D::SaveSousCouchesEnrobe,
                                                      R::rkSousCouchesEnrobe});
        case F::Concrete:
            if (kind.SubFamily == 1)
                return f(TTableAccess<TBeton>{&D::LoadBeton, &D::SaveBeton, R::rkBeton});
            return f(TTableAccess<TTypeTransfertJoint>{&D::LoadTypeTransfertJoint, &D::SaveTypeTransfertJoint,
                                                       R::rkTypeTransfertJoint});
        case F::BoundFoundation:
            return f(TTableAccess<TFondationL>{&D::LoadFondationLiee, &D::SaveFondationLiee, R::rkFondation});
        case F::UnboundFoundation:
            return f(TTableAccess<TFondationNL>{&D::LoadFondationNonLiee, &D::SaveFondationNonLiee,
                                                R::rkFondation});
        case F::SubFoundation:
            return f(TTableAccess<TSousFondation>{&D::LoadSousFondation, &D::SaveSousFondation,
                                                  R::rkSousFondation});
        case F::Soil:
            return f(TTableAccess<TSol>{&D::LoadSol, &D::SaveSol, R::rkSol});
        case F::KnownModuliAsphalt:
            break;
    }
    return -1;
}

// A modulus given for a temperature the stored mix has no value at becomes a value of its own, at the
// frequency of the mix's values (the one given when it has none), rather than being dropped.
int AddMissingTemperatures(TDimensionDB& db, const TKnownModuliAsphaltCls& mix, const TMaterialRecord& record,
                           double frequency)
{
    const double mixFrequency = mix.Values.Count() > 0 ? mix.Values.GetValue(0).Frequency : frequency;
    for (std::size_t i = 0; i < kKnownTemperatures.size(); ++i)
        if (record.Values[i + 1] && ValueAt(mix, kKnownTemperatures[i]) == nullptr &&
            db.SaveKnownModuliAsphaltValue(
                R::rkAppend, {0, mix.Id, kKnownTemperatures[i], mixFrequency, *record.Values[i + 1]}) != 0)
            return -2;
    return 0;
}

int WriteMix(TDimensionDB& db, TMaterialKind kind, bool isNew, const TMaterialRecord& record,
             double frequency)
{
    TKnownModuliAsphaltCls mix;
    if (isNew)
    {
        mix.Id = record.Id;
        mix.WearingCourse = kind.SubFamily == 1;
        for (std::size_t i = 0; i < kKnownTemperatures.size(); ++i)
            mix.Values.Add(
                {0, record.Id, kKnownTemperatures[i], frequency, ValueOrZero(record.Values[i + 1])});
    }
    else
    {
        if (db.LoadKnownModuliAsphalt(record.Id, mix) != 0)
            return -3;
        THMAValueListCls values;
        for (THMAValueCls value : mix.Values)
        {
            const auto at =
                std::find(kKnownTemperatures.begin(), kKnownTemperatures.end(), value.Temperature);
            if (at != kKnownTemperatures.end())
                value.Modulus =
                    ValueOrZero(record.Values[static_cast<std::size_t>(at - kKnownTemperatures.begin()) + 1]);
            values.Add(value);
        }
        mix.Values = values;
    }
    mix.Name = record.Name;
    mix.Epsi6 = ValueOrZero(record.Values[4]);
    mix.State = record.State;
    mix.Locked = false;
    if (const int code = db.SaveKnownModuliAsphalt(isNew ? R::rkAppend : R::rkUpdate, mix);
        code != 0 || isNew)
        return code;
    return AddMissingTemperatures(db, mix, record, frequency);
}

int DeleteJointType(TDimensionDB& db, std::int32_t id)
{
    // A joint type created later under the freed Id must not inherit the links.
    std::vector<TLTAJ_ThGrModelCls> links;
    if (db.LoadLTAJ_ThGrModel(id, R::rkTypeTransfertJoint, links) != 0)
        return -3;
    for (const TLTAJ_ThGrModelCls& link : links)
        if (db.DeleteById(link.Id, kLinkTable, R::rkDelete) != 0)
            return -4;
    return db.DeleteById(id, "TypeTransfertJoint", R::rkDelete);
}

int DeleteOne(TDimensionDB& db, TMaterialKind kind, std::int32_t id)
{
    switch (kind.Family)
    {
        case F::Asphalt:
            return kind.SubFamily == 1 ? db.DeleteCouchesRoulEnrobe(id, R::rkDelete)
                                       : db.DeleteSousCouchesEnrobe(id, R::rkDelete);
        case F::Concrete:
            return kind.SubFamily == 1 ? db.DeleteBeton(id, R::rkDelete) : DeleteJointType(db, id);
        case F::BoundFoundation:
            return db.DeleteFondationLiee(id, R::rkDelete);
        case F::UnboundFoundation:
            return db.DeleteFondationNonLiee(id, R::rkDelete);
        case F::SubFoundation:
            return db.DeleteSousFondation(id, R::rkDelete);
        case F::Soil:
            return db.DeleteSol(id, R::rkDelete);
        case F::KnownModuliAsphalt:
            return db.DeleteKnownModuliAsphalt(id);
    }
    return -1;
}

bool IsBlank(const std::string& text)
{
    return TrimmedText(text).empty();
}

} // namespace

bool IsMaterialFamily(int code)
{
    return code >= 1 && code <= 7;
}

bool HasLowerGrid(TMaterialFamily family)
{
    return family == F::Asphalt || family == F::Concrete || family == F::KnownModuliAsphalt;
}

const char* MaterialTable(TMaterialKind kind)
{
    switch (kind.Family)
    {
        case F::Asphalt:
            return kind.SubFamily == 1 ? "CouchesRoulEnrobe" : "SousCouchesEnrobe";
        case F::Concrete:
            return kind.SubFamily == 1 ? "Beton" : "TypeTransfertJoint";
        case F::BoundFoundation:
            return "FondationLiee";
        case F::UnboundFoundation:
            return "FondationNonLiee";
        case F::SubFoundation:
            return "SousFondation";
        case F::Soil:
            return "Sol";
        case F::KnownModuliAsphalt:
            return "KnownModuliAsphaltName";
    }
    return "";
}

int MaterialValueCount(TMaterialKind kind)
{
    switch (kind.Family)
    {
        case F::Asphalt:
        case F::KnownModuliAsphalt:
            return 5;
        case F::Concrete:
            return kind.SubFamily == 1 ? 1 : 2;
        case F::BoundFoundation:
        case F::Soil:
            return 3;
        case F::UnboundFoundation:
        case F::SubFoundation:
            return 2;
    }
    return 0;
}

int MaterialValueDigits(TMaterialKind kind, int value)
{
    switch (kind.Family)
    {
        case F::Asphalt:
        case F::Concrete:
            return kind.IsJointType() && value == 1 ? 1 : 2;
        case F::BoundFoundation:
            return value == 1 ? 2 : 1;
        case F::UnboundFoundation:
            return value == 0 ? 1 : 2;
        case F::SubFoundation:
            return value == 0 ? 0 : 2;
        case F::Soil:
            return value == 0 ? 0 : value == 1 ? 2 : 3;
        case F::KnownModuliAsphalt:
            return value == 4 ? 2 : 0;
    }
    return 2;
}

std::optional<TPhysicalKind> MaterialValueKind(TMaterialKind kind, int value)
{
    using P = TPhysicalKind;
    switch (kind.Family)
    {
        case F::Asphalt:
        {
            constexpr P kAsphalt[] = {P::Percentage, P::Percentage, P::Length, P::MaterialTemperature,
                                      P::Microstrain};
            return kAsphalt[value];
        }
        case F::Concrete:
            if (kind.IsJointType())
                return value == 0 ? P::Fraction : P::Factor;
            return P::Strength;
        case F::BoundFoundation:
            return value == 1 ? P::Strength : P::Modulus;
        case F::UnboundFoundation:
        case F::SubFoundation:
            return value == 0 ? P::Modulus : P::IsotropicPoisson;
        case F::Soil:
        {
            constexpr P kSoil[] = {P::Modulus, P::CrossAnisotropicPoisson, P::ReactionModulus};
            return kSoil[value];
        }
        case F::KnownModuliAsphalt:
            // The frequency is the numbered parameter's, not the user's.
            if (value == 0)
                return std::nullopt;
            return value == 4 ? P::Microstrain : P::Modulus;
    }
    return std::nullopt;
}

int ReadMaterials(TDimensionDB& db, TMaterialKind kind, std::vector<TMaterialRecord>& records)
{
    records.clear();
    if (kind.Family == F::KnownModuliAsphalt)
    {
        std::vector<TKnownModuliAsphaltCls> mixes;
        const int code = db.LoadKnownModuliAsphaltList(kind.SubFamily == 1, mixes);
        for (const TKnownModuliAsphaltCls& mix : mixes)
            records.push_back(FromMix(mix));
        return code;
    }
    return WithTable(kind, [&](const auto& access) { return ReadAll(db, access, 0, R::rkAll, records); });
}

std::optional<TMaterialRecord> ReadMaterial(TDimensionDB& db, TMaterialKind kind, std::int32_t id)
{
    if (kind.Family == F::KnownModuliAsphalt)
    {
        TKnownModuliAsphaltCls mix;
        if (db.LoadKnownModuliAsphalt(id, mix) != 0 || mix.Id != id)
            return std::nullopt;
        return FromMix(mix);
    }
    std::vector<TMaterialRecord> records;
    if (WithTable(kind,
                  [&](const auto& access) { return ReadAll(db, access, id, access.ByIdKind, records); }) != 0)
        return std::nullopt;
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const TMaterialRecord& r) { return r.Id == id; });
    if (found == records.end())
        return std::nullopt;
    return *found;
}

int WriteMaterial(TDimensionDB& db, TMaterialKind kind, bool isNew, const TMaterialRecord& record,
                  double frequency)
{
    if (record.Id <= 0)
        return -1;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return -2;
    const int code =
        kind.Family == F::KnownModuliAsphalt
            ? WriteMix(db, kind, isNew, record, frequency)
            : WithTable(kind, [&](const auto& access) { return WriteRow(db, access, isNew, record); });
    return code != 0 ? code : transaction.Commit();
}

int DeleteMaterial(TDimensionDB& db, TMaterialKind kind, std::int32_t id)
{
    if (id <= 0)
        return -1;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return -2;
    const int code = DeleteOne(db, kind, id);
    return code != 0 ? code : transaction.Commit();
}

std::string TrimmedText(const std::string& text)
{
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && blank(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

TMaterialEntryCheck CheckMaterialEntry(TMaterialKind kind, const std::array<std::string, 6>& fields,
                                       std::int32_t id, const std::vector<TMaterialRecord>& tableRecords)
{
    const bool concrete = kind.Family == F::Concrete && kind.SubFamily == 1;
    const bool sixFields = kind.Family == F::Asphalt || kind.Family == F::KnownModuliAsphalt;
    const bool fourFields = sixFields || kind.Family == F::BoundFoundation || kind.Family == F::Soil;
    const bool missing = IsBlank(fields[0]) || IsBlank(fields[1]) || (!concrete && IsBlank(fields[2])) ||
                         (fourFields && IsBlank(fields[3])) ||
                         (sixFields && (IsBlank(fields[4]) || IsBlank(fields[5])));
    if (missing)
        return TMaterialEntryCheck::MissingData;
    const std::string name = TrimmedText(fields[0]);
    const bool used = std::any_of(tableRecords.begin(), tableRecords.end(),
                                  [&](const TMaterialRecord& r) { return r.Id != id && r.Name == name; });
    return used ? TMaterialEntryCheck::NameUsed : TMaterialEntryCheck::Done;
}

std::optional<std::vector<std::string>> ReadJointTypeModelNames(TDimensionDB& db, std::int32_t jointTypeId)
{
    std::vector<TThGrModelFromLTAJCls> models;
    if (db.LoadGrThModelsOfJointType(jointTypeId, models) != 0)
        return std::nullopt;
    std::vector<std::string> names;
    for (const TThGrModelFromLTAJCls& model : models)
        names.push_back(model.Nom);
    return names;
}

namespace
{

// Makes the joint type's links those of the chosen models; the first failure ends it.
TJointTypeWrite WriteLinks(TDimensionDB& db, std::int32_t jointTypeId, const TJointTypeLinks& links)
{
    using J = TJointTypeFailure;
    std::vector<TLTAJ_ThGrModelCls> existing;
    if (db.LoadLTAJ_ThGrModel(jointTypeId, R::rkTypeTransfertJoint, existing) != 0)
        return {J::LinksUnreadable};
    const auto chosen = [&](std::int32_t modelId)
    { return std::find(links.ModelIds.begin(), links.ModelIds.end(), modelId) != links.ModelIds.end(); };
    std::map<std::int32_t, std::int32_t> kept; // model Id -> link Id
    for (const TLTAJ_ThGrModelCls& link : existing)
        if (!chosen(link.ModelId) || kept.count(link.ModelId) != 0)
        {
            if (db.DeleteById(link.Id, kLinkTable, R::rkDelete) != 0)
                return {J::LinkNotDeleted, 0, link.Id};
        }
        else
            kept[link.ModelId] = link.Id;
    for (std::size_t i = 0; i < links.ModelIds.size(); ++i)
    {
        TLTAJ_ThGrModelCls link{0, jointTypeId, links.ModelIds[i], i == links.DefaultIndex};
        const auto found = kept.find(link.ModelId);
        if (found != kept.end())
            link.Id = found->second;
        else if (db.NextFreeId(kLinkTable, link.Id) != 0)
            return {J::NoFreeLinkId, link.ModelId};
        if (db.SaveLTAJ_ThGrModel(found != kept.end() ? R::rkUpdate : R::rkAppend, link) != 0)
            return {J::LinkNotWritten, link.ModelId};
        kept[link.ModelId] = link.Id;
    }
    return {};
}

} // namespace

TJointTypeWrite WriteJointType(TDimensionDB& db, bool isNew, const TMaterialRecord& record,
                               const std::optional<TJointTypeLinks>& links)
{
    using J = TJointTypeFailure;
    if (record.Id <= 0)
        return {J::TypeNotWritten};
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return {J::TypeNotWritten};
    if (WriteMaterial(db, {F::Concrete, 2}, isNew, record, 0.0) != 0)
        return {J::TypeNotWritten};
    if (links)
        if (const TJointTypeWrite written = WriteLinks(db, record.Id, *links); written.Failure != J::None)
            return written;
    return transaction.Commit() == 0 ? TJointTypeWrite{} : TJointTypeWrite{J::TypeNotWritten};
}

TMaterialRecordFamily::TMaterialRecordFamily(TDimensionDB& db, TMaterialKind kind)
    : m_db(db)
    , m_kind(kind)
{
}

std::optional<std::vector<std::string>> TMaterialRecordFamily::ModelNames(std::int32_t jointTypeId) const
{
    const auto found = m_modelNames.find(jointTypeId);
    return found != m_modelNames.end() ? found->second : std::nullopt;
}

int TMaterialRecordFamily::Load(std::vector<TMaterialRecord>& records)
{
    const int code = ReadMaterials(m_db, m_kind, records);
    m_modelNames.clear();
    if (m_kind.IsJointType())
        for (const TMaterialRecord& record : records)
            m_modelNames[record.Id] = ReadJointTypeModelNames(m_db, record.Id);
    return code;
}

int TMaterialRecordFamily::Append(TMaterialRecord&)
{
    return -1; // the record dialog writes records
}

int TMaterialRecordFamily::Update(const TMaterialRecord&)
{
    return -1;
}

int TMaterialRecordFamily::Delete(const TMaterialRecord& record)
{
    return DeleteMaterial(m_db, m_kind, record.Id);
}

int TMaterialRecordFamily::Together(const std::function<int()>& body)
{
    TDimensionDB::TTransaction transaction(m_db);
    if (!transaction.IsOpen())
        return -2;
    const int code = body();
    return code != 0 ? code : transaction.Commit();
}
