#include "ui/forms/MissingRows.h"

#include "casemodel/untCas.h"
#include "editors/AdherenceModels.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/TextTools.h"

#include <optional>

namespace
{

// A table's rows as a form lists them; none when the table cannot be read.
using TRowsReading = std::function<std::optional<std::vector<TListedRow>>(TDimensionDB&)>;

template <class TRow, class TLoad>
TRowsReading TableRows(TLoad load)
{
    return [load](TDimensionDB& db) -> std::optional<std::vector<TListedRow>>
    {
        std::vector<TRow> rows;
        if ((db.*load)(0, TDBRequestKind::rkAll, rows) != 0)
            return std::nullopt;
        std::vector<TListedRow> listed;
        for (const TRow& row : rows)
            listed.push_back({row.Id, row.Nom});
        return listed;
    };
}

TRowsReading KnownModuliMixes(bool wearingCourse)
{
    return [wearingCourse](TDimensionDB& db) -> std::optional<std::vector<TListedRow>>
    {
        std::vector<TKnownModuliAsphaltCls> mixes;
        if (db.LoadKnownModuliAsphaltList(wearingCourse, mixes) != 0)
            return std::nullopt;
        std::vector<TListedRow> listed;
        for (const TKnownModuliAsphaltCls& mix : mixes)
            listed.push_back({mix.Id, mix.Name});
        return listed;
    };
}

std::optional<std::vector<TListedRow>> ReadAdherenceModels(TDimensionDB& db)
{
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    if (ListAdherenceModels(db, names, ids) != 0)
        return std::nullopt;
    std::vector<TListedRow> listed;
    for (std::size_t i = 0; i < names.size() && i < ids.size(); ++i)
        listed.push_back({ids[i], names[i]});
    return listed;
}

// The rows a surface layer's material is chosen among; none for a layer of the existing pavement, which
// is given by its modulus.
std::optional<TRowsReading> SurfaceLayerRows(TSurfaceLayerMaterial material)
{
    using M = TSurfaceLayerMaterial;
    using D = TDimensionDB;
    switch (material)
    {
        case M::CatalogueWearingCourse:
            return TableRows<TCouchesREnrobe>(&D::LoadCouchesRoulEnrobe);
        case M::CatalogueLowerLayer:
            return TableRows<TSousCouchesEnrobe>(&D::LoadSousCouchesEnrobe);
        case M::NewConcrete:
            return TableRows<TBeton>(&D::LoadBeton);
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
            return KnownModuliMixes(material == M::KnownModuliWearingCourse);
        default:
            return std::nullopt;
    }
}

class TRowCheck
{
public:
    TRowCheck(TDimensionDB& db, TDimensionDB* otherLanguage)
        : m_db(db)
        , m_otherLanguage(otherLanguage)
    {
    }

    // Adds the row when the name, given, stands for none of the rows read; a name left empty names none.
    void Name(TCaseRowKind kind, const std::string& name, const TRowsReading& rows, int layer = 0,
              std::int32_t id = 0)
    {
        if (name.empty())
            return;
        const std::optional<std::vector<TListedRow>> current = rows(m_db);
        if (!current)
        {
            m_missing.Unreadable = true;
            return;
        }
        std::vector<TListedRow> other;
        if (LastNamed(*current, name) == nullptr && m_otherLanguage != nullptr)
            other = rows(*m_otherLanguage).value_or(std::vector<TListedRow>());
        if (FindStoredMaterial(*current, other, name).row == nullptr)
            Add({kind, layer, name, id});
    }

    // A known-moduli layer is written with the mix of its number: a mix the database does not hold stops
    // the save as its name stops the Compute.
    void Mix(int layer, const TSurfaceLayer& surface)
    {
        TKnownModuliAsphaltCls mix;
        if (m_db.LoadKnownModuliAsphalt(surface.MaterialId, mix) != 0)
            m_missing.Unreadable = true;
        else if (mix.Id == 0)
            Add({TCaseRowKind::SurfaceLayer, layer, surface.Name, surface.MaterialId});
    }

    TMissingRows Take() { return std::move(m_missing); }

private:
    void Add(TMissingRow row)
    {
        for (const TMissingRow& listed : m_missing.Rows)
            if (listed.Kind == row.Kind && listed.Layer == row.Layer && listed.Name == row.Name)
                return;
        m_missing.Rows.push_back(std::move(row));
    }

    TDimensionDB& m_db;
    TDimensionDB* m_otherLanguage;
    TMissingRows m_missing;
};

void CheckAsphalt(const TAsphaltStructureCls& s, const TStructureSemiRigideCls* semi, TRowCheck& check)
{
    using K = TCaseRowKind;
    using D = TDimensionDB;
    for (int i = 1; i <= s.SurfaceLayerCount; ++i)
    {
        const TSurfaceLayer& layer = s.Layer(i);
        if (const std::optional<TRowsReading> rows = SurfaceLayerRows(layer.Material))
            check.Name(K::SurfaceLayer, layer.Name, *rows, i, layer.MaterialId);
        if (IsKnownModuliMaterial(layer.Material))
            check.Mix(i, layer);
    }
    // The joint type the form shows is the topmost concrete layer's.
    for (int i = 1; i <= s.SurfaceLayerCount; ++i)
        if (IsConcreteMaterial(s.GetLayerMaterial(i)))
        {
            check.Name(K::JointType, s.GetLayerJointTransferName(i),
                       TableRows<TTypeTransfertJoint>(&D::LoadTypeTransfertJoint));
            break;
        }
    if (semi != nullptr)
        check.Name(K::BoundFoundation, semi->LeafConcreteName, TableRows<TFondationL>(&D::LoadFondationLiee));
    if (s.FoundationThickness > 0)
        check.Name(K::UnboundFoundation, s.FoundationName, TableRows<TFondationNL>(&D::LoadFondationNonLiee));
    if (s.SubfoundationThickness > 0)
        check.Name(K::Subfoundation, s.SubfoundationName, TableRows<TSousFondation>(&D::LoadSousFondation));
    check.Name(K::Soil, s.GroundName, TableRows<TSol>(&D::LoadSol));
}

void CheckRigid(const TStructureRigideCls& s, TRowCheck& check)
{
    using K = TCaseRowKind;
    using D = TDimensionDB;
    check.Name(K::Concrete, s.ConcreteName, TableRows<TBeton>(&D::LoadBeton));
    check.Name(K::JointType, s.JointName, TableRows<TTypeTransfertJoint>(&D::LoadTypeTransfertJoint));
    if (s.LeafConcreteThickness > 0)
        check.Name(K::BoundFoundation, s.LeafConcreteName, TableRows<TFondationL>(&D::LoadFondationLiee));
    if (s.FoundationThickness > 0)
        check.Name(K::UnboundFoundation, s.FoundationName, TableRows<TFondationNL>(&D::LoadFondationNonLiee));
    if (s.SubfoundationThickness > 0)
        check.Name(K::Subfoundation, s.SubfoundationName, TableRows<TSousFondation>(&D::LoadSousFondation));
    check.Name(K::Soil, s.GroundName, TableRows<TSol>(&D::LoadSol));
}

} // namespace

TListedRows AdherenceModelRows()
{
    return [](TDimensionDB& db) { return ReadAdherenceModels(db).value_or(std::vector<TListedRow>()); };
}

TMissingRows MissingCaseRows(const TCasCls& cas, TDimensionDB& db, TDimensionDB* otherLanguage)
{
    TRowCheck check(db, otherLanguage);
    switch (cas.StructType())
    {
        case TStructureKind::Flexible:
            if (const TStructureSoupleCls* s = cas.Souple(); s != nullptr && s->IsComplete)
                CheckAsphalt(*s, nullptr, check);
            break;
        case TStructureKind::SemiRigid:
            if (const TStructureSemiRigideCls* s = cas.SemiRigide(); s != nullptr && s->IsComplete)
                CheckAsphalt(*s, s, check);
            break;
        case TStructureKind::Rigid:
            if (const TStructureRigideCls* s = cas.Rigide(); s != nullptr && s->IsComplete != 0)
                CheckRigid(*s, check);
            break;
        default:
            break;
    }
    check.Name(TCaseRowKind::AdherenceModel, cas.Adherence.Name(), ReadAdherenceModels);
    return check.Take();
}

int TCheckedMixSource::LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    const int result = m_mixes.LoadKnownModuliAsphalt(id, mix);
    if (result != 0)
        m_unreadable = true;
    return result;
}

std::string MissingRowsText(const TMissingRows& missing, const TMissingRowsWords& words)
{
    using K = TCaseRowKind;
    std::string text;
    if (!missing.Rows.empty())
    {
        text = words.opening;
        for (const TMissingRow& row : missing.Rows)
        {
            std::string line;
            switch (row.Kind)
            {
                case K::SurfaceLayer:
                    line = FillMarks(words.surfaceLayer,
                                     {std::to_string(row.Layer), row.Name, std::to_string(row.Id)});
                    break;
                case K::BoundFoundation:
                    line = FillMarks(words.boundFoundation, {row.Name});
                    break;
                case K::UnboundFoundation:
                    line = FillMarks(words.unboundFoundation, {row.Name});
                    break;
                case K::Subfoundation:
                    line = FillMarks(words.subfoundation, {row.Name});
                    break;
                case K::Soil:
                    line = FillMarks(words.soil, {row.Name});
                    break;
                case K::JointType:
                    line = FillMarks(words.jointType, {row.Name});
                    break;
                case K::Concrete:
                    line = FillMarks(words.concrete, {row.Name});
                    break;
                case K::AdherenceModel:
                    line = FillMarks(words.adherenceModel, {row.Name});
                    break;
            }
            text += "\n" + line;
        }
        text += "\n" + words.advice;
    }
    if (missing.Unreadable)
        text += (text.empty() ? "" : "\n\n") + words.unreadable;
    return text;
}
