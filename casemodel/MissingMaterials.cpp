#include "casemodel/MissingMaterials.h"

#include "casemodel/KnownModuliSource.h"
#include "casemodel/untCas.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/untDimDB.h"

namespace
{

// Whether the table holds a row of that Id; a table that cannot be read holds none.
template <class TRow, class TLoad>
bool HoldsRow(TDimensionDB& db, TLoad load, TDBRequestKind kind, std::int32_t id)
{
    std::vector<TRow> rows;
    return (db.*load)(id, kind, rows) == 0 && !rows.empty();
}

bool HoldsMaterial(TDimensionDB& db, const TSurfaceLayer& layer, TDimensionDBKnownModuliSource& mixes)
{
    using M = TSurfaceLayerMaterial;
    switch (layer.Material)
    {
        case M::CatalogueWearingCourse:
            return HoldsRow<TCouchesREnrobe>(db, &TDimensionDB::LoadCouchesRoulEnrobe,
                                             TDBRequestKind::rkCouchesRoulEnrobe, layer.MaterialId);
        case M::CatalogueLowerLayer:
            return HoldsRow<TSousCouchesEnrobe>(db, &TDimensionDB::LoadSousCouchesEnrobe,
                                                TDBRequestKind::rkSousCouchesEnrobe, layer.MaterialId);
        case M::NewConcrete:
            return HoldsRow<TBeton>(db, &TDimensionDB::LoadBeton, TDBRequestKind::rkBeton, layer.MaterialId);
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
        {
            TKnownModuliAsphaltCls mix;
            return LoadHeldMix(mixes, layer.MaterialId, mix);
        }
        default:
            return true;
    }
}

} // namespace

std::vector<TMissingMaterial> MissingLayerMaterials(const TCasCls& cas, TDimensionDB& db)
{
    const TAsphaltStructureCls* structure =
        cas.Souple() != nullptr ? static_cast<const TAsphaltStructureCls*>(cas.Souple()) : cas.SemiRigide();
    std::vector<TMissingMaterial> missing;
    if (structure == nullptr || !structure->IsComplete)
        return missing;
    TDimensionDBKnownModuliSource mixes(db);
    for (int i = 1; i <= structure->SurfaceLayerCount; ++i)
    {
        const TSurfaceLayer& layer = structure->Layer(i);
        if (!HoldsMaterial(db, layer, mixes))
            missing.push_back({i, layer.Name, layer.MaterialId});
    }
    return missing;
}
