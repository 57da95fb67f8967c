#pragma once
// The only way the program reaches its design databases: one reader per table, a writer and a deleter
// for the tables the editors change, and three table-independent operations. Every operation returns
// 0 done, -1 invalid argument (nothing done) or -2 failure; Open returns 0, -1 (after its own message)
// or -2 for an empty path. Rows come back in key order.
#include "foundation/untTypesDB.h"
#include "platform/SqlDatabase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TDBRequestKind : std::uint8_t
{
    rkAll = 0,
    rkTypeAdherence = 1,
    rkVilles = 2,
    rkHistoTemperatures = 3,
    rkRayonnementMensuel = 4,
    rkTrafics = 5,
    rkHistogrammesTrafic = 6,
    rkMaterials = 7,
    rkCouchesRoulEnrobe = 8,
    rkSousCouchesEnrobe = 9,
    rkBeton = 10,
    rkFondation = 11,
    rkSousFondation = 12,
    rkSol = 13,
    rkParametres = 14,
    rkGrThModels = 15,
    rkGrThLayers = 16,
    rkGrThPeriodes = 17,
    rkGrThLayerPeriode = 18,
    rkGrThValues = 19,
    rkTypeTransfertJoint = 20,
    rkAppend = 21,
    rkUpdate = 22,
    rkDelete = 23,
    rkModelAdherence = 24,
    rkLoadsByDevice = 25,
    rkCTDNLaneNumber = 26,
    rkCTDNLaneWidth = 27,
    rkCTDNDimSpeed = 28,
    rkCorrectedTrucksDailyNumberParams = 29,
    rkLTAJ_ThGrModel = 30,
};

// One row of a query, read by position with strict conversion: a Null, or a value that is not of the
// field's type, throws and so fails the read.
class TDBRow
{
public:
    explicit TDBRow(const platform::TSqlStatement& statement)
        : m_statement(statement)
    {
    }

    std::int32_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    // Any non-zero integer is true.
    bool Bool(int column) const;
    bool IsNull(int column) const;
    platform::SqlValue Value(int column) const { return m_statement.Column(column); }
    int ColumnCount() const { return m_statement.ColumnCount(); }

private:
    const platform::TSqlStatement& m_statement;
};

// Values for the writers, one per column from column 1 on.
using TDBValues = std::vector<platform::SqlValue>;
inline platform::SqlValue DBValue(std::int32_t value)
{
    return static_cast<std::int64_t>(value);
}
inline platform::SqlValue DBValue(double value)
{
    return value;
}
inline platform::SqlValue DBValue(bool value)
{
    return static_cast<std::int64_t>(value ? 1 : 0);
}
inline platform::SqlValue DBValue(const std::string& value)
{
    return value;
}

// The words of the box that a failed opening shows: its first line, and the reason given for a file
// that is empty or holds no database the engine can read ("%1" stands for the file).
struct TDatabaseOpeningWords
{
    std::string Failure = "Error opening of the database!";
    std::string EmptyOrDamaged = "The database [%1] is empty or damaged.";
};

class TDimensionDB
{
public:
    TDimensionDB();
    ~TDimensionDB();
    TDimensionDB(const TDimensionDB&) = delete;
    TDimensionDB& operator=(const TDimensionDB&) = delete;

    // A file of no bytes is refused as empty rather than opened as a database without tables; a file the
    // engine cannot read as a database is reported as empty or damaged, any other failure with the
    // engine's reason.
    int Open(const std::filesystem::path& path, std::string_view password);
    // Where the words of the opening box come from, asked at each failure (the program answers in the
    // language in use then); none: the built-in words above.
    static void SetOpeningWords(std::function<TDatabaseOpeningWords()> words);
    void Close();
    bool Connected() const { return m_connected; }
    const std::filesystem::path& DatabasePath() const { return m_databasePath; }

    int DeleteById(std::int32_t id, std::string_view tableName, TDBRequestKind kind);
    int NextFreeId(std::string_view tableName, std::int32_t& id);
    bool TableExists(std::string_view tableName);

    // A scope within which several operations change the database together: everything done inside it
    // is undone unless Commit is called. Every operation that writes several rows runs in one as well,
    // so that a failure changes nothing.
    class TTransaction
    {
    public:
        explicit TTransaction(TDimensionDB& db);
        ~TTransaction();
        TTransaction(const TTransaction&) = delete;
        TTransaction& operator=(const TTransaction&) = delete;
        // 0 done, -2 failure (the changes are then undone).
        int Commit();
        // False when the scope could not be opened: nothing must be written then.
        bool IsOpen() const { return m_open; }

    private:
        TDimensionDB& m_db;
        std::string m_name;
        bool m_open = false;
        bool m_outermost = false; // a transaction of its own rather than a savepoint inside one
    };

    // ---- parameters and climate --------------------------------------------------------------------
    int LoadParametres(std::int32_t id, TDBRequestKind kind, std::vector<TParametre>& list);
    // The values in key order: the numbered design parameter n is the row whose Id is n + 1 (Ids start at 1,
    // parameter numbers at 0), so values[n] is parameter n as long as the Ids have no gap.
    int LoadParameterValues(std::int32_t id, TDBRequestKind kind, TAParametre& values);
    int SaveParametres(std::int32_t id, TDBRequestKind kind, const TParametre& record);
    int LoadVilles(std::int32_t villeId, TDBRequestKind kind, std::vector<TVille>& list);
    int SaveVilles(std::int32_t villeId, TDBRequestKind kind, const TVille& record);
    int DeleteVilles(std::int32_t villeId, TDBRequestKind kind);
    int LoadHistoTemperatures(std::int32_t villeId, TDBRequestKind kind, std::vector<THistoMensuel>& list);
    int SaveHistoTemperatures(std::int32_t villeId, TDBRequestKind kind, const THistoMensuel& record);
    int DeleteHistoTemperatures(std::int32_t villeId, TDBRequestKind kind);
    int LoadRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind, std::vector<THistoMensuel>& list);
    int SaveRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind, const THistoMensuel& record);
    int DeleteRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind);

    // ---- adherence ---------------------------------------------------------------------------------
    int LoadModelAdherence(std::int32_t id, TDBRequestKind kind, std::vector<TModelADH>& list);
    // rkTypeAdherence selects the row by Id, rkModelAdherence the rows of one model by ModelID.
    int LoadTypeAdherence(std::int32_t value, TDBRequestKind kind, std::vector<TTypeADH>& list);
    // Entry code div 10 of every row of the interface kind receives the code and the coefficient rounded
    // to two decimals. Rows whose code names no period (below 10, or 50 and above) are ignored; entries
    // that no row names keep their values.
    int LoadAdherenceCouches(std::int32_t typeAdherenceId, TACoucheADH& entries);
    int SaveModelAdherence(TDBRequestKind kind, const TModelADH& record);
    int SaveTypeAdherence(TDBRequestKind kind, const TTypeADH& record);
    // rkAppend adds one row per entry 1 to 4 under the Ids following the largest one (1 to 4 in an
    // empty table); rkUpdate overwrites code and coefficient of the kind's first four rows in key order
    // with entries 1 to 4, leaving any further row untouched. Coefficients are rounded to two decimals.
    int SaveAdherenceCouches(std::int32_t typeAdherenceId, TDBRequestKind kind, const TACoucheADH& entries);
    int DeleteModelAdherence(std::int32_t id, TDBRequestKind kind);
    int DeleteTypeAdherence(std::int32_t id, TDBRequestKind kind);
    // Removes every coefficient row of the interface kind. No deleter of this family cascades.
    int DeleteAdherenceCouches(std::int32_t typeAdherenceId, TDBRequestKind kind);

    // ---- asphalt mixes with known moduli -----------------------------------------------------------
    // The values of one mix in key order; the list is cleared first.
    int LoadKnownModuliAsphaltValues(std::int32_t nameId, THMAValueListCls& values);
    // Clears the mix and fills it from its row and its values; no row gives 0 with the mix cleared.
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix);
    // Appends every wearing-course mix (or every other mix) with its values to the list.
    int LoadKnownModuliAsphaltList(bool wearingCourse, std::vector<TKnownModuliAsphaltCls>& list);
    // rkAppend writes the value under the next free Id (the value keeps its own Id); rkUpdate overwrites
    // the row of the value's Id.
    int SaveKnownModuliAsphaltValue(TDBRequestKind kind, const THMAValueCls& value);
    int SaveKnownModuliAsphaltValues(TDBRequestKind kind, const THMAValueListCls& values);
    // The mix's row under its own Id, then each of its values with the same kind.
    int SaveKnownModuliAsphalt(TDBRequestKind kind, const TKnownModuliAsphaltCls& mix);
    int DeleteKnownModuliAsphaltValue(std::int32_t id);
    int DeleteKnownModuliAsphaltValues(std::int32_t nameId);
    // Removes the mix's row and every value that names the mix.
    int DeleteKnownModuliAsphalt(std::int32_t id);

    // ---- materials ---------------------------------------------------------------------------------
    // Readers take rkAll or the table's own key kind (rkFondation for both foundation tables); writers
    // rkAppend (key = the id argument, not the record's) or rkUpdate; deleters rkDelete. Joint types
    // have no deleter of their own: DeleteById with "TypeTransfertJoint".
    int LoadMaterials(std::int32_t materialId, TDBRequestKind kind, std::vector<TMaterial>& list);
    int LoadCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind, std::vector<TCouchesREnrobe>& list);
    int SaveCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind, const TCouchesREnrobe& record);
    int DeleteCouchesRoulEnrobe(std::int32_t id, TDBRequestKind kind);
    int LoadSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind, std::vector<TSousCouchesEnrobe>& list);
    int SaveSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind, const TSousCouchesEnrobe& record);
    int DeleteSousCouchesEnrobe(std::int32_t id, TDBRequestKind kind);
    int LoadBeton(std::int32_t id, TDBRequestKind kind, std::vector<TBeton>& list);
    int SaveBeton(std::int32_t id, TDBRequestKind kind, const TBeton& record);
    int DeleteBeton(std::int32_t id, TDBRequestKind kind);
    int LoadFondationNonLiee(std::int32_t id, TDBRequestKind kind, std::vector<TFondationNL>& list);
    int SaveFondationNonLiee(std::int32_t id, TDBRequestKind kind, const TFondationNL& record);
    int DeleteFondationNonLiee(std::int32_t id, TDBRequestKind kind);
    int LoadFondationLiee(std::int32_t id, TDBRequestKind kind, std::vector<TFondationL>& list);
    int SaveFondationLiee(std::int32_t id, TDBRequestKind kind, const TFondationL& record);
    int DeleteFondationLiee(std::int32_t id, TDBRequestKind kind);
    int LoadSousFondation(std::int32_t id, TDBRequestKind kind, std::vector<TSousFondation>& list);
    int SaveSousFondation(std::int32_t id, TDBRequestKind kind, const TSousFondation& record);
    int DeleteSousFondation(std::int32_t id, TDBRequestKind kind);
    int LoadSol(std::int32_t id, TDBRequestKind kind, std::vector<TSol>& list);
    int SaveSol(std::int32_t id, TDBRequestKind kind, const TSol& record);
    int DeleteSol(std::int32_t id, TDBRequestKind kind);
    int LoadTypeTransfertJoint(std::int32_t id, TDBRequestKind kind, std::vector<TTypeTransfertJoint>& list);
    int SaveTypeTransfertJoint(std::int32_t id, TDBRequestKind kind, const TTypeTransfertJoint& record);

    // ---- traffic and loading devices ---------------------------------------------------------------
    // "Trafics": the corrected-daily-truck parameters Id is written only when positive (else Null on an
    // append, unchanged on an update); a Null or non-integer in it or in a corrected number reads as -1.
    int LoadTrafics(std::int32_t id, TDBRequestKind kind, std::vector<TTrafic>& list);
    int SaveTrafics(std::int32_t id, TDBRequestKind kind, const TTrafic& record);
    int DeleteTrafics(std::int32_t id, TDBRequestKind kind);
    // rkTrafics selects the classes of traficId, rkHistogrammesTrafic the class of id.
    int LoadHistogrammesTrafic(std::int32_t id, std::int32_t traficId, TDBRequestKind kind,
                               std::vector<THistoTrafic>& list);
    // rkAppend adds one row per record under the Ids that follow the largest of the table (1 on an empty
    // table), each with its record's own TraficId; rkUpdate overwrites the classes of traficId in key
    // order, and fails (-2, nothing changed) when the list has fewer records than the model has classes.
    int SaveHistogrammesTrafic(std::int32_t traficId, TDBRequestKind kind,
                               const std::vector<THistoTrafic>& list);
    // Removes every class of traficId.
    int DeleteHistogrammesTrafic(std::int32_t traficId, TDBRequestKind kind);
    int LoadLoadsByDevice(std::int32_t id, TDBRequestKind kind, std::vector<TLoadByDevice>& list);

    // ---- corrected daily truck number --------------------------------------------------------------
    int LoadCTDNLaneNumber(std::int32_t id, TDBRequestKind kind, std::vector<TCTDNLaneNumberCls>& list);
    int LoadCTDNLaneWidth(std::int32_t id, TDBRequestKind kind, std::vector<TCTDNLaneWidthCls>& list);
    int LoadCTDNDimSpeed(std::int32_t id, TDBRequestKind kind, std::vector<TCTDNDimSpeedCls>& list);
    int LoadCorrectedTrucksDailyNumberParams(std::int32_t id, TDBRequestKind kind,
                                             std::vector<TCTDNParamsCls>& list);
    // The same rows with their factor records cleared.
    int LoadTrafficCTDNParams(std::int32_t id, TDBRequestKind kind, std::vector<TTrafficCTDNParamsCls>& list);
    // Writes the row of params.Id (-1 when it is not positive).
    int SaveCorrectedTrucksDailyNumberParams(TDBRequestKind kind, const TCTDNParamsCls& params);
    // The items of a drop-down list: each row's wording with its Id, lock flag and state. 0 done; -1 when
    // a row's Id is not an integer (listing stops there, earlier items stay); -2 on any other failure.
    int ListCTDNLaneNumber(std::vector<TDBListItem>& list);
    int ListCTDNDimSpeed(std::vector<TDBListItem>& list);
    // With narrowOnly, only the widths available for a two-way roadway at most 5 m wide.
    int ListCTDNLaneWidth(std::vector<TDBListItem>& list, bool narrowOnly);

    // ---- thermal gradients and joint links ---------------------------------------------------------
    // Readers: rkAll or the kinds named after a parent or the table itself; a selecting kind with a zero
    // key (for rkGrThLayerPeriode, either of the two) gives -1. Rows of a model come in key order, which
    // is the order the editor wrote them (numbers 1 to 3).
    int LoadGrThModels(std::int32_t id, TDBRequestKind kind, std::vector<TGTModel>& list);
    // rkGrThModels: the layers of one model; rkGrThLayers: one layer.
    int LoadGrThLayers(std::int32_t key, TDBRequestKind kind, std::vector<TGTLayer>& list);
    // rkGrThModels: the periods of one model; rkGrThPeriodes: one period.
    int LoadGrThPeriodes(std::int32_t key, TDBRequestKind kind, std::vector<TGTPeriode>& list);
    // rkGrThLayers by layerId, rkGrThPeriodes by periodeId, rkGrThLayerPeriode by both, rkGrThValues by id.
    int LoadGrThValues(std::int32_t id, std::int32_t layerId, std::int32_t periodeId, TDBRequestKind kind,
                       std::vector<TGTValue>& list);
    // rkLTAJ_ThGrModel by link Id, rkTypeTransfertJoint by joint type, rkGrThModels by model; any other
    // kind reads every link.
    int LoadLTAJ_ThGrModel(std::int32_t key, TDBRequestKind kind, std::vector<TLTAJ_ThGrModelCls>& list);
    // The models linked to a joint type, in model Id order, each with its link's default flag.
    int LoadGrThModelsOfJointType(std::int32_t jointTypeId, std::vector<TThGrModelFromLTAJCls>& list);
    // The joint types linked to a model, in joint type Id order.
    int LoadJointTypesOfGrThModel(std::int32_t modelId, std::vector<TTypeTransfertJoint>& list);

    // Writers use the record's own Id: rkAppend writes it as the key, rkUpdate finds the row by it.
    int SaveGrThModels(TDBRequestKind kind, const TGTModel& record);
    int SaveGrThLayers(TDBRequestKind kind, const TGTLayer& record);
    int SaveGrThPeriodes(TDBRequestKind kind, const TGTPeriode& record);
    // rkUpdate rewrites the row of the record's layer and period (its key stays), not the row of its Id.
    int SaveGrThValues(TDBRequestKind kind, const TGTValue& record);
    // A link Id of 0 or below gives -1; every kind but rkUpdate appends.
    int SaveLTAJ_ThGrModel(TDBRequestKind kind, const TLTAJ_ThGrModelCls& link);

private:
    // Which request kind selects rows by which column; rkAll needs no entry.
    struct TKindColumn
    {
        TDBRequestKind kind;
        std::string_view column;
    };
    using TRowReader = std::function<void(const TDBRow&)>;

    platform::TSqlDatabase& Connection();

    // The read pattern: -1 for a selecting kind with identifier 0 (onClear not called), otherwise
    // onClear, then onRow for each row in key order; -2 when the kind is unknown or a row fails,
    // after the rows read so far were handed over.
    int ReadRows(std::string_view table, std::int32_t id, TDBRequestKind kind,
                 std::initializer_list<TKindColumn> selectors, const std::function<void()>& onClear,
                 const TRowReader& onRow);
    template <class Record, class Reader>
    int ReadList(std::string_view table, std::int32_t id, TDBRequestKind kind,
                 std::initializer_list<TKindColumn> selectors, std::vector<Record>& list, Reader read)
    {
        return ReadRows(
            table, id, kind, selectors, [&] { list.clear(); },
            [&](const TDBRow& row) { list.push_back(read(row)); });
    }
    // The write pattern: rkAppend writes column 0 from id and the values into columns 1 on; rkUpdate
    // writes the values into columns 1 on of the first row whose key column equals id (0 when none).
    int WriteRow(std::string_view table, std::string_view keyColumn, std::int32_t id, TDBRequestKind kind,
                 const TDBValues& values);
    // The delete pattern: removes the first row whose key column equals id.
    int DeleteRow(std::string_view table, std::string_view keyColumn, std::int32_t id, TDBRequestKind kind);
    // Removes every row whose column equals id (the deleters of child rows of a parent).
    int DeleteRows(std::string_view table, std::string_view column, std::int32_t id, TDBRequestKind kind);
    // The checks of the delete pattern, then "DELETE FROM table" + condition.
    int DeleteWhere(std::string_view table, std::int32_t id, TDBRequestKind kind,
                    const std::string& condition);
    // Runs body inside one transaction: committed when it returns 0, undone otherwise (also on a throw).
    int InTransaction(const std::function<int()>& body);

    std::filesystem::path m_databasePath;
    std::unique_ptr<platform::TSqlDatabase> m_connection;
    bool m_connected = false;
    int m_transactionCounter = 0;
};

// The tables of the design databases; table names in built SQL texts come only from this list.
bool IsDesignTable(std::string_view tableName);

// The result -2 of an operation of the design database that failed: the caller's own message tells that
// the operation failed, this one tells the user, when it is so, that another program keeps the database
// busy (platform::SqlBusyError).
int DesignDatabaseRefused(const std::exception& failure);
