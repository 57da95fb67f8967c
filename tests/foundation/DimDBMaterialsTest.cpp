#include "DesignDatabaseFixture.h"

#include "platform/SqlDatabase.h"

#include <algorithm>
#include <functional>
#include <utility>

using Kind = TDBRequestKind;
using Columns = std::vector<platform::SqlValue>;

namespace
{

// The rows of a table as the layer returns them, reduced to key and name.
using TKeyNames = std::vector<std::pair<std::int32_t, std::string>>;

// One writable material table seen through its reader, writer and deleter, whatever its record type.
struct TMaterialTable
{
    std::string table;
    Kind ownKind;
    Kind foreignKind; // the key kind of another table
    // The columns after the key of a typical row, as SQL literals in column order.
    std::vector<std::string> sampleColumns;
    std::function<int(TDimensionDB&, std::int32_t, Kind, TKeyNames&)> load;
    // Saves a record named name whose own Id field holds 3.
    std::function<int(TDimensionDB&, std::int32_t, Kind, const std::string& name)> save;
    std::function<int(TDimensionDB&, std::int32_t, Kind)> remove;
    // Reads the row of a key and returns its record's fields in column order.
    std::function<Columns(TDimensionDB&, std::int32_t)> readColumns;
};

// The fields of each record in the column order of its table (the catalogue-only fields have none).
Columns ColumnsOf(const TMaterial& r)
{
    return {DBValue(r.MaterialId), DBValue(r.Nom), DBValue(r.Flag), DBValue(r.Number)};
}
template <class Table>
Columns ColumnsOf(const TEnrobeRecord<Table>& r)
{
    return {DBValue(r.Id),          DBValue(r.Nom),       DBValue(r.BinderInMass), DBValue(r.VoidsInVol),
            DBValue(r.Penetration), DBValue(r.RandBTemp), DBValue(r.RheoData),     DBValue(r.Locked),
            DBValue(r.Etat),        DBValue(r.Epsi6)};
}
Columns ColumnsOf(const TBeton& r)
{
    return {DBValue(r.Id), DBValue(r.Nom), DBValue(r.CylComprSigma), DBValue(r.Locked), DBValue(r.Etat)};
}
template <class Table>
Columns ColumnsOf(const TUnboundRecord<Table>& r)
{
    return {DBValue(r.Id),     DBValue(r.Nom), DBValue(r.Modulus), DBValue(r.PoissonCoefficient),
            DBValue(r.Locked), DBValue(r.Etat)};
}
Columns ColumnsOf(const TFondationL& r)
{
    return {DBValue(r.Id),           DBValue(r.Nom),    DBValue(r.Modulus), DBValue(r.TensileStrength),
            DBValue(r.CrackModulus), DBValue(r.Locked), DBValue(r.Etat)};
}
Columns ColumnsOf(const TSol& r)
{
    return {DBValue(r.Id),           DBValue(r.Nom),    DBValue(r.Modulus), DBValue(r.PoissonCoefficient),
            DBValue(r.WestergaardK), DBValue(r.Locked), DBValue(r.Etat)};
}
Columns ColumnsOf(const TTypeTransfertJoint& r)
{
    return {DBValue(r.Id),     DBValue(r.Nom),  DBValue(r.CoefficientTransfert),
            DBValue(r.Locked), DBValue(r.Etat), DBValue(r.DynamicFactor)};
}

template <class Record>
using TLoader = int (TDimensionDB::*)(std::int32_t, Kind, std::vector<Record>&);
template <class Record>
using TSaver = int (TDimensionDB::*)(std::int32_t, Kind, const Record&);
using TDeleter = int (TDimensionDB::*)(std::int32_t, Kind);

template <class Record>
TMaterialTable Table(std::string table, Kind own, Kind foreign, std::vector<std::string> sample,
                     TLoader<Record> load, TSaver<Record> save,
                     std::function<int(TDimensionDB&, std::int32_t, Kind)> remove)
{
    TMaterialTable t{std::move(table), own, foreign, std::move(sample), {}, {}, std::move(remove), {}};
    t.load = [load](TDimensionDB& db, std::int32_t id, Kind kind, TKeyNames& rows)
    {
        std::vector<Record> records;
        for (const auto& [key, name] : rows)
        {
            Record r{};
            r.Id = key;
            r.Nom = name;
            records.push_back(r);
        }
        const int code = (db.*load)(id, kind, records);
        rows.clear();
        for (const Record& r : records)
            rows.emplace_back(r.Id, r.Nom);
        return code;
    };
    t.save = [save](TDimensionDB& db, std::int32_t id, Kind kind, const std::string& name)
    {
        Record r{};
        r.Id = 3;
        r.Nom = name;
        return (db.*save)(id, kind, r);
    };
    t.readColumns = [load](TDimensionDB& db, std::int32_t id)
    {
        std::vector<Record> records;
        EXPECT_EQ((db.*load)(id, Kind::rkAll, records), 0);
        for (const Record& r : records)
            if (r.Id == id)
                return ColumnsOf(r);
        return Columns{};
    };
    return t;
}

std::function<int(TDimensionDB&, std::int32_t, Kind)> Deleter(TDeleter remove)
{
    return [remove](TDimensionDB& db, std::int32_t id, Kind kind) { return (db.*remove)(id, kind); };
}

// Every writable material table. The sample values differ column by column, so a field read from or
// written to the wrong position shows.
std::vector<TMaterialTable> MaterialTables()
{
    const std::vector<std::string> enrobe = {"'BBSG 0/10'", "5.125", "4.5", "50.0", "52.5",
                                             "1",           "0",     "10",  "100.0"};
    const std::vector<std::string> unbound = {"'GNT B'", "600.0", "0.35", "1", "11"};
    return {
        Table<TCouchesREnrobe>("CouchesRoulEnrobe", Kind::rkCouchesRoulEnrobe, Kind::rkSousCouchesEnrobe,
                               enrobe, &TDimensionDB::LoadCouchesRoulEnrobe,
                               &TDimensionDB::SaveCouchesRoulEnrobe,
                               Deleter(&TDimensionDB::DeleteCouchesRoulEnrobe)),
        Table<TSousCouchesEnrobe>("SousCouchesEnrobe", Kind::rkSousCouchesEnrobe, Kind::rkCouchesRoulEnrobe,
                                  enrobe, &TDimensionDB::LoadSousCouchesEnrobe,
                                  &TDimensionDB::SaveSousCouchesEnrobe,
                                  Deleter(&TDimensionDB::DeleteSousCouchesEnrobe)),
        Table<TBeton>("Beton", Kind::rkBeton, Kind::rkFondation, {"'C35/45'", "35.0", "1", "12"},
                      &TDimensionDB::LoadBeton, &TDimensionDB::SaveBeton,
                      Deleter(&TDimensionDB::DeleteBeton)),
        Table<TFondationNL>("FondationNonLiee", Kind::rkFondation, Kind::rkSousFondation, unbound,
                            &TDimensionDB::LoadFondationNonLiee, &TDimensionDB::SaveFondationNonLiee,
                            Deleter(&TDimensionDB::DeleteFondationNonLiee)),
        Table<TFondationL>("FondationLiee", Kind::rkFondation, Kind::rkSousFondation,
                           {"'GC T3'", "23000.0", "0.75", "11500.0", "1", "13"},
                           &TDimensionDB::LoadFondationLiee, &TDimensionDB::SaveFondationLiee,
                           Deleter(&TDimensionDB::DeleteFondationLiee)),
        Table<TSousFondation>("SousFondation", Kind::rkSousFondation, Kind::rkFondation, unbound,
                              &TDimensionDB::LoadSousFondation, &TDimensionDB::SaveSousFondation,
                              Deleter(&TDimensionDB::DeleteSousFondation)),
        Table<TSol>("Sol", Kind::rkSol, Kind::rkBeton, {"'PF2'", "50.0", "0.35", "0.045", "1", "14"},
                    &TDimensionDB::LoadSol, &TDimensionDB::SaveSol, Deleter(&TDimensionDB::DeleteSol)),
        Table<TTypeTransfertJoint>("TypeTransfertJoint", Kind::rkTypeTransfertJoint, Kind::rkSol,
                                   {"'Goujons'", "0.7", "1", "15", "1.2"},
                                   &TDimensionDB::LoadTypeTransfertJoint,
                                   &TDimensionDB::SaveTypeTransfertJoint,
                                   // Joint types are deleted through the generic deleter.
                                   [](TDimensionDB& db, std::int32_t id, Kind kind)
                                   { return db.DeleteById(id, "TypeTransfertJoint", kind); }),
    };
}

std::string InsertSql(const TMaterialTable& t, std::int32_t id, int nullColumn = -1)
{
    std::string sql = "INSERT INTO " + t.table + " VALUES (" + std::to_string(id);
    for (std::size_t i = 0; i < t.sampleColumns.size(); ++i)
        sql += ", " + (static_cast<int>(i) + 1 == nullColumn ? std::string("NULL") : t.sampleColumns[i]);
    return sql + ");";
}

} // namespace

class MaterialTablesTest : public DesignDatabaseTest
{
};

TEST_F(MaterialTablesTest, EveryTableFollowsTheReadWriteAndDeleteProtocol)
{
    Build();
    const TKeyNames stale = {{99, "stale"}};
    for (const TMaterialTable& t : MaterialTables())
    {
        SCOPED_TRACE(t.table);
        EXPECT_EQ(t.save(m_db, 0, Kind::rkAppend, "x"), -1);
        EXPECT_EQ(t.save(m_db, 0, Kind::rkUpdate, "x"), -1);
        EXPECT_EQ(t.save(m_db, 12, Kind::rkDelete, "x"), -2);
        EXPECT_EQ(Count(t.table), 0);

        EXPECT_EQ(t.save(m_db, 12, Kind::rkAppend, "first"), 0);
        EXPECT_EQ(t.save(m_db, 14, Kind::rkAppend, "second"), 0);
        EXPECT_EQ(t.save(m_db, 14, Kind::rkAppend, "again"), -2) << "a key the table already holds";
        EXPECT_EQ(t.save(m_db, 13, Kind::rkUpdate, "ghost"), 0) << "no row: nothing written";
        EXPECT_EQ(t.save(m_db, 12, Kind::rkUpdate, "renamed"), 0);
        EXPECT_EQ(Count(t.table), 2);

        TKeyNames rows = stale;
        EXPECT_EQ(t.load(m_db, 0, t.ownKind, rows), -1);
        EXPECT_EQ(rows, stale) << "the list is untouched on -1";
        EXPECT_EQ(t.load(m_db, 5, Kind::rkAll, rows), 0);
        EXPECT_EQ(rows, (TKeyNames{{12, "renamed"}, {14, "second"}}))
            << "the key is the id argument, not the record's";
        EXPECT_EQ(t.load(m_db, 14, t.ownKind, rows), 0);
        EXPECT_EQ(rows, (TKeyNames{{14, "second"}}));
        EXPECT_EQ(t.load(m_db, 13, t.ownKind, rows), 0);
        EXPECT_TRUE(rows.empty());
        rows = stale;
        EXPECT_EQ(t.load(m_db, 12, t.foreignKind, rows), -2);
        EXPECT_TRUE(rows.empty()) << "another table's kind empties the list and fails";

        EXPECT_EQ(t.remove(m_db, 13, Kind::rkDelete), 0) << "no row is not a failure";
        EXPECT_EQ(t.remove(m_db, 12, Kind::rkUpdate), -2);
        EXPECT_EQ(t.remove(m_db, 0, Kind::rkDelete), -1);
        EXPECT_EQ(Count(t.table), 2);
        EXPECT_EQ(t.remove(m_db, 12, Kind::rkDelete), 0);
        EXPECT_EQ(t.load(m_db, 0, Kind::rkAll, rows), 0);
        EXPECT_EQ(rows, (TKeyNames{{14, "second"}}));
    }
}

TEST_F(MaterialTablesTest, FieldsComeFromAndGoToTheirColumnPositions)
{
    // Epsi6 and DynamicFactor stand after Locked and Etat; FondationLiee has no Poisson column.
    std::string rows;
    for (const TMaterialTable& t : MaterialTables())
        rows += InsertSql(t, 5);
    Build(rows);
    for (const TMaterialTable& t : MaterialTables())
    {
        SCOPED_TRACE(t.table);
        Columns stored = RawRow(t.table, 5);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(t.readColumns(m_db, 5), stored) << "read by position";
    }

    // Written back under another key, each record fills the same columns.
    TCouchesREnrobe mix{3, "BBSG 0/10", 5.125, 4.5, 50.0, 52.5, true, false, 10, 100.0};
    TSousCouchesEnrobe baseMix{3, "GB3 0/14", 4.2, 7.5, 35.0, 55.0, false, true, 11, 90.0};
    TBeton concrete{3, "C35/45", 35.0, true, 12};
    TFondationNL unbound{3, "GNT B", 600.0, 0.35, 2.5, true, 11};
    TFondationL bound{3, "GC T3", 23000.0, 0.75, 11500.0, 0.25, 0.35, 2.5, true, 13};
    TSousFondation subbase{3, "GNT B", 600.0, 0.35, 2.5, true, 11};
    TSol soil{3, "PF2", 50.0, 0.35, 0.045, true, 14};
    TTypeTransfertJoint joint{3, "Goujons", 0.7, true, 15, 1.2};
    ASSERT_EQ(m_db.SaveCouchesRoulEnrobe(6, Kind::rkAppend, mix), 0);
    ASSERT_EQ(m_db.SaveSousCouchesEnrobe(6, Kind::rkAppend, baseMix), 0);
    ASSERT_EQ(m_db.SaveBeton(6, Kind::rkAppend, concrete), 0);
    ASSERT_EQ(m_db.SaveFondationNonLiee(6, Kind::rkAppend, unbound), 0);
    ASSERT_EQ(m_db.SaveFondationLiee(6, Kind::rkAppend, bound), 0);
    ASSERT_EQ(m_db.SaveSousFondation(6, Kind::rkAppend, subbase), 0);
    ASSERT_EQ(m_db.SaveSol(6, Kind::rkAppend, soil), 0);
    ASSERT_EQ(m_db.SaveTypeTransfertJoint(6, Kind::rkAppend, joint), 0);
    const auto keyed = [](Columns columns)
    {
        columns[0] = DBValue(std::int32_t{6});
        return columns;
    };
    EXPECT_EQ(RawRow("CouchesRoulEnrobe", 6), keyed(ColumnsOf(mix)));
    EXPECT_EQ(RawRow("SousCouchesEnrobe", 6), keyed(ColumnsOf(baseMix)));
    EXPECT_EQ(RawRow("Beton", 6), keyed(ColumnsOf(concrete)));
    EXPECT_EQ(RawRow("FondationNonLiee", 6), keyed(ColumnsOf(unbound)));
    EXPECT_EQ(RawRow("FondationLiee", 6), keyed(ColumnsOf(bound))) << "no Poisson ratio, no reliability";
    EXPECT_EQ(RawRow("SousFondation", 6), keyed(ColumnsOf(subbase)));
    EXPECT_EQ(RawRow("Sol", 6), keyed(ColumnsOf(soil)));
    EXPECT_EQ(RawRow("TypeTransfertJoint", 6), keyed(ColumnsOf(joint)));
}

TEST_F(MaterialTablesTest, RealsRoundTripBitForBitAndCatalogueFieldsStayZero)
{
    Build();
    ASSERT_EQ(m_db.SaveSol(1, Kind::rkAppend, {0, "PF2", 50.0, 0.35, 0.045, false, 10}), 0);
    ASSERT_EQ(m_db.SaveFondationLiee(1, Kind::rkAppend,
                                     {0, "GC T3", 23000.0, 0.75, 11500.0, 0.2, 0.3, 1.5, false, 10}),
              0);
    ASSERT_EQ(m_db.SaveCouchesRoulEnrobe(1, Kind::rkAppend,
                                         {0, "BBSG", 5.125, 1.0 / 3.0, 50.0, 52.5, false, false, 10, 1e-4}),
              0);
    std::vector<TSol> soils;
    std::vector<TFondationL> bound;
    std::vector<TCouchesREnrobe> mixes;
    ASSERT_EQ(m_db.LoadSol(1, Kind::rkSol, soils), 0);
    ASSERT_EQ(m_db.LoadFondationLiee(1, Kind::rkFondation, bound), 0);
    ASSERT_EQ(m_db.LoadCouchesRoulEnrobe(1, Kind::rkCouchesRoulEnrobe, mixes), 0);
    ASSERT_EQ(soils.size() + bound.size() + mixes.size(), 3u);
    EXPECT_EQ(soils[0].PoissonCoefficient, 0.35);
    EXPECT_EQ(soils[0].WestergaardK, 0.045);
    EXPECT_EQ(mixes[0].BinderInMass, 5.125);
    EXPECT_EQ(mixes[0].VoidsInVol, 1.0 / 3.0);
    EXPECT_EQ(mixes[0].Epsi6, 1e-4);
    EXPECT_EQ(bound[0].PoissonCoefficient, 0.0);
    EXPECT_EQ(bound[0].CrackPoissonCoefficient, 0.0);
    EXPECT_EQ(bound[0].ReliabilityIndicator, 0.0);
}

TEST_F(MaterialTablesTest, RowsComeInKeyOrderAndANullEndsTheReadKeepingTheRowsBefore)
{
    struct Case
    {
        const char* table;
        int nullColumn; // the column planted as Null in the last row
    };
    // Penetration of a mix, k of a soil, and the columns that follow Locked and Etat.
    const Case cases[] = {
        {"CouchesRoulEnrobe", 4}, {"SousCouchesEnrobe", 9}, {"Beton", 1}, {"FondationNonLiee", 5},
        {"FondationLiee", 2},     {"SousFondation", 3},     {"Sol", 4},   {"TypeTransfertJoint", 5}};
    const std::vector<TMaterialTable> tables = MaterialTables();
    std::string rows;
    for (const TMaterialTable& t : tables)
        rows += InsertSql(t, 3) + InsertSql(t, 1);
    Build(rows);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.table) + " with a Null in column " + std::to_string(c.nullColumn));
        const TMaterialTable& t = *std::find_if(tables.begin(), tables.end(),
                                                [&](const TMaterialTable& x) { return x.table == c.table; });
        AllowNulls(t.table);
        Sql(InsertSql(t, 2) + InsertSql(t, 9, c.nullColumn));
        TKeyNames read;
        EXPECT_EQ(t.load(m_db, 0, Kind::rkAll, read), -2);
        std::vector<std::int32_t> keys;
        for (const auto& row : read)
            keys.push_back(row.first);
        EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 2, 3}));
    }
}

TEST_F(MaterialTablesTest, FamiliesAreReadByTheirCode)
{
    Build("INSERT INTO Materials VALUES (7, 'Enrobés à modules connus', 1, 3);"
          "INSERT INTO Materials VALUES (1, 'Enrobés', 0, 0);"
          "INSERT INTO Materials VALUES (2, 'Bétons', 0, 0);");
    std::vector<TMaterial> families{{42, "stale", false, 0}};
    EXPECT_EQ(m_db.LoadMaterials(0, Kind::rkMaterials, families), -1);
    EXPECT_EQ(families.size(), 1u);
    ASSERT_EQ(m_db.LoadMaterials(7, Kind::rkMaterials, families), 0);
    ASSERT_EQ(families.size(), 1u);
    EXPECT_EQ(ColumnsOf(families[0]), RawRow("Materials", 7));
    ASSERT_EQ(m_db.LoadMaterials(0, Kind::rkAll, families), 0);
    ASSERT_EQ(families.size(), 3u);
    EXPECT_EQ(families[2].Nom, "Enrobés à modules connus");
    EXPECT_EQ(m_db.LoadMaterials(1, Kind::rkBeton, families), -2);
    EXPECT_TRUE(families.empty());
}
