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

class TDimensionDB
{
public:
    TDimensionDB();
    ~TDimensionDB();
    TDimensionDB(const TDimensionDB&) = delete;
    TDimensionDB& operator=(const TDimensionDB&) = delete;

    int Open(const std::filesystem::path& path, std::string_view password);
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

    private:
        TDimensionDB& m_db;
        std::string m_name;
        bool m_open = false;
    };

    // ---- parameters and climate --------------------------------------------------------------------
    int LoadParametres(std::int32_t id, TDBRequestKind kind, std::vector<TParametre>& list);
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

    // ---- asphalt mixes with known moduli -----------------------------------------------------------

    // ---- materials ---------------------------------------------------------------------------------

    // ---- traffic and loading devices ---------------------------------------------------------------

    // ---- corrected daily truck number --------------------------------------------------------------

    // ---- thermal gradients and joint links ---------------------------------------------------------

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
    // Runs body inside one transaction: committed when it returns 0, undone otherwise (also on a throw).
    int InTransaction(const std::function<int()>& body);

    std::filesystem::path m_databasePath;
    std::unique_ptr<platform::TSqlDatabase> m_connection;
    bool m_connected = false;
    int m_transactionCounter = 0;
};

// The tables of the design databases; table names in built SQL texts come only from this list.
bool IsDesignTable(std::string_view tableName);
