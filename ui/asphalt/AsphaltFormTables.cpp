#include "ui/asphalt/AsphaltFormTables.h"

namespace
{

template <class TRow, class TLoad>
std::vector<TRow> Whole(TDimensionDB& db, TLoad load)
{
    std::vector<TRow> rows;
    if ((db.*load)(0, TDBRequestKind::rkAll, rows) != 0)
        rows.clear();
    return rows;
}

std::vector<TKnownModuliAsphaltCls> Mixes(TDimensionDB& db, bool wearingCourse)
{
    std::vector<TKnownModuliAsphaltCls> mixes;
    if (db.LoadKnownModuliAsphaltList(wearingCourse, mixes) != 0)
        mixes.clear();
    return mixes;
}

} // namespace

TAsphaltFormTables TAsphaltFormTables::Read(TDimensionDB& db)
{
    using D = TDimensionDB;
    TAsphaltFormTables tables;
    tables.wearingCourses = Whole<TCouchesREnrobe>(db, &D::LoadCouchesRoulEnrobe);
    tables.lowerLayers = Whole<TSousCouchesEnrobe>(db, &D::LoadSousCouchesEnrobe);
    tables.concretes = Whole<TBeton>(db, &D::LoadBeton);
    tables.knownModuliWearingCourses = Mixes(db, true);
    tables.knownModuliLowerLayers = Mixes(db, false);
    tables.boundFoundations = Whole<TFondationL>(db, &D::LoadFondationLiee);
    tables.unboundFoundations = Whole<TFondationNL>(db, &D::LoadFondationNonLiee);
    tables.subfoundations = Whole<TSousFondation>(db, &D::LoadSousFondation);
    tables.soils = Whole<TSol>(db, &D::LoadSol);
    tables.jointTypes = Whole<TTypeTransfertJoint>(db, &D::LoadTypeTransfertJoint);
    return tables;
}
