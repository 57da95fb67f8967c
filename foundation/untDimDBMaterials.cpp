// The material tables: "Materials" (the families, read only), the asphalt mixes "CouchesRoulEnrobe" and
// "SousCouchesEnrobe", and "Beton", "FondationNonLiee", "FondationLiee", "SousFondation", "Sol" and the
// joint load-transfer types "TypeTransfertJoint".
#include "foundation/untDimDB.h"

namespace
{

constexpr std::string_view kMaterials = "Materials";
constexpr std::string_view kCouchesRoulEnrobe = "CouchesRoulEnrobe";
constexpr std::string_view kSousCouchesEnrobe = "SousCouchesEnrobe";
constexpr std::string_view kBeton = "Beton";
constexpr std::string_view kFondationNonLiee = "FondationNonLiee";
constexpr std::string_view kFondationLiee = "FondationLiee";
constexpr std::string_view kSousFondation = "SousFondation";
constexpr std::string_view kSol = "Sol";
constexpr std::string_view kTypeTransfertJoint = "TypeTransfertJoint";

TMaterial ReadMaterial(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Bool(2), row.Int(3)};
}

template <class Record>
Record ReadEnrobe(const TDBRow& row)
{
    return {.Id = row.Int(0),
            .Nom = row.Text(1),
            .BinderInMass = row.Real(2),
            .VoidsInVol = row.Real(3),
            .Penetration = row.Real(4),
            .RandBTemp = row.Real(5),
            .RheoData = row.Bool(6),
            .Locked = row.Bool(7),
            .Etat = row.Int(8),
            .Epsi6 = row.Real(9)};
}

template <class Record>
TDBValues EnrobeValues(const Record& record)
{
    return {DBValue(record.Nom),         DBValue(record.BinderInMass), DBValue(record.VoidsInVol),
            DBValue(record.Penetration), DBValue(record.RandBTemp),    DBValue(record.RheoData),
            DBValue(record.Locked),      DBValue(record.Etat),         DBValue(record.Epsi6)};
}

TBeton ReadBeton(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Bool(3), row.Int(4)};
}

template <class Record>
Record ReadUnbound(const TDBRow& row)
{
    return {.Id = row.Int(0),
            .Nom = row.Text(1),
            .Modulus = row.Real(2),
            .PoissonCoefficient = row.Real(3),
            .Locked = row.Bool(4),
            .Etat = row.Int(5)};
}

template <class Record>
TDBValues UnboundValues(const Record& record)
{
    return {DBValue(record.Nom), DBValue(record.Modulus), DBValue(record.PoissonCoefficient),
            DBValue(record.Locked), DBValue(record.Etat)};
}

TFondationL ReadFondationL(const TDBRow& row)
{
    return {.Id = row.Int(0),
            .Nom = row.Text(1),
            .Modulus = row.Real(2),
            .TensileStrength = row.Real(3),
            .CrackModulus = row.Real(4),
            .Locked = row.Bool(5),
            .Etat = row.Int(6)};
}

TSol ReadSol(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Real(3), row.Real(4), row.Bool(5), row.Int(6)};
}

TTypeTransfertJoint ReadTypeTransfertJoint(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Bool(3), row.Int(4), row.Real(5)};
}

} // namespace

int TDimensionDB::LoadMaterials(std::int32_t materialId, TDBRequestKind kind, std::vector<TMaterial>& list)
{
    return ReadList(kMaterials, materialId, kind, {{TDBRequestKind::rkMaterials, "MaterialId"}}, list,
                    ReadMaterial);
}

int TDimensionDB::LoadCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind,
                                        std::vector<TCouchesREnrobe>& list)
{
    return ReadList(kCouchesRoulEnrobe, id, kind, {{TDBRequestKind::rkCouchesRoulEnrobe, "Id"}}, list,
                    ReadEnrobe<TCouchesREnrobe>);
}

int TDimensionDB::SaveCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind, const TCouchesREnrobe& record)
{
    return WriteRow(kCouchesRoulEnrobe, "Id", id, kind, EnrobeValues(record));
}

int TDimensionDB::DeleteCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kCouchesRoulEnrobe, "Id", id, kind);
}

int TDimensionDB::LoadSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind,
                                        std::vector<TSousCouchesEnrobe>& list)
{
    return ReadList(kSousCouchesEnrobe, id, kind, {{TDBRequestKind::rkSousCouchesEnrobe, "Id"}}, list,
                    ReadEnrobe<TSousCouchesEnrobe>);
}

int TDimensionDB::SaveSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind,
                                        const TSousCouchesEnrobe& record)
{
    return WriteRow(kSousCouchesEnrobe, "Id", id, kind, EnrobeValues(record));
}

int TDimensionDB::DeleteSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kSousCouchesEnrobe, "Id", id, kind);
}

int TDimensionDB::LoadBeton(std::int32_t id, TDBRequestKind kind, std::vector<TBeton>& list)
{
    return ReadList(kBeton, id, kind, {{TDBRequestKind::rkBeton, "Id"}}, list, ReadBeton);
}

int TDimensionDB::SaveBeton(std::int32_t id, TDBRequestKind kind, const TBeton& record)
{
    return WriteRow(
        kBeton, "Id", id, kind,
        {DBValue(record.Nom), DBValue(record.CylComprSigma), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::DeleteBeton(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kBeton, "Id", id, kind);
}

int TDimensionDB::LoadFondationNonLiee(std::int32_t id, TDBRequestKind kind, std::vector<TFondationNL>& list)
{
    return ReadList(kFondationNonLiee, id, kind, {{TDBRequestKind::rkFondation, "Id"}}, list,
                    ReadUnbound<TFondationNL>);
}

int TDimensionDB::SaveFondationNonLiee(std::int32_t id, TDBRequestKind kind, const TFondationNL& record)
{
    return WriteRow(kFondationNonLiee, "Id", id, kind, UnboundValues(record));
}

int TDimensionDB::DeleteFondationNonLiee(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kFondationNonLiee, "Id", id, kind);
}

int TDimensionDB::LoadFondationLiee(std::int32_t id, TDBRequestKind kind, std::vector<TFondationL>& list)
{
    return ReadList(kFondationLiee, id, kind, {{TDBRequestKind::rkFondation, "Id"}}, list, ReadFondationL);
}

int TDimensionDB::SaveFondationLiee(std::int32_t id, TDBRequestKind kind, const TFondationL& record)
{
    // The Poisson ratios and the reliability indicator have no column: only the catalogue fills them.
    return WriteRow(kFondationLiee, "Id", id, kind,
                    {DBValue(record.Nom), DBValue(record.Modulus), DBValue(record.TensileStrength),
                     DBValue(record.CrackModulus), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::DeleteFondationLiee(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kFondationLiee, "Id", id, kind);
}

int TDimensionDB::LoadSousFondation(std::int32_t id, TDBRequestKind kind, std::vector<TSousFondation>& list)
{
    return ReadList(kSousFondation, id, kind, {{TDBRequestKind::rkSousFondation, "Id"}}, list,
                    ReadUnbound<TSousFondation>);
}

int TDimensionDB::SaveSousFondation(std::int32_t id, TDBRequestKind kind, const TSousFondation& record)
{
    return WriteRow(kSousFondation, "Id", id, kind, UnboundValues(record));
}

int TDimensionDB::DeleteSousFondation(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kSousFondation, "Id", id, kind);
}

int TDimensionDB::LoadSol(std::int32_t id, TDBRequestKind kind, std::vector<TSol>& list)
{
    return ReadList(kSol, id, kind, {{TDBRequestKind::rkSol, "Id"}}, list, ReadSol);
}

int TDimensionDB::SaveSol(std::int32_t id, TDBRequestKind kind, const TSol& record)
{
    return WriteRow(kSol, "Id", id, kind,
                    {DBValue(record.Nom), DBValue(record.Modulus), DBValue(record.PoissonCoefficient),
                     DBValue(record.WestergaardK), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::DeleteSol(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kSol, "Id", id, kind);
}

int TDimensionDB::LoadTypeTransfertJoint(std::int32_t id, TDBRequestKind kind,
                                         std::vector<TTypeTransfertJoint>& list)
{
    return ReadList(kTypeTransfertJoint, id, kind, {{TDBRequestKind::rkTypeTransfertJoint, "Id"}}, list,
                    ReadTypeTransfertJoint);
}

int TDimensionDB::SaveTypeTransfertJoint(std::int32_t id, TDBRequestKind kind,
                                         const TTypeTransfertJoint& record)
{
    return WriteRow(kTypeTransfertJoint, "Id", id, kind,
                    {DBValue(record.Nom), DBValue(record.CoefficientTransfert), DBValue(record.Locked),
                     DBValue(record.Etat), DBValue(record.DynamicFactor)});
}
