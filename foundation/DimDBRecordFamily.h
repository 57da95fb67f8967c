#pragma once
// A family of records of the design database behind IRecordFamily: the table's reader, writer and
// deleter of TDimensionDB, its name for the next free Id, and the deleters of the rows that belong to a
// record (a town's monthly values, a traffic model's classes), removed before the record itself.
#include "foundation/RecordTable.h"
#include "foundation/untDimDB.h"

#include <initializer_list>
#include <string>
#include <vector>

template <class Record>
class TDimDBFamily : public IRecordFamily<Record>
{
public:
    using TLoader = int (TDimensionDB::*)(std::int32_t, TDBRequestKind, std::vector<Record>&);
    using TSaver = int (TDimensionDB::*)(std::int32_t, TDBRequestKind, const Record&);
    using TDeleter = int (TDimensionDB::*)(std::int32_t, TDBRequestKind);

    // deleters: the children's first, the record's own last; each is given the record's Id.
    TDimDBFamily(TDimensionDB& db, std::string table, std::int32_t Record::*id, TLoader load, TSaver save,
                 std::initializer_list<TDeleter> deleters)
        : m_db(db)
        , m_table(std::move(table))
        , m_id(id)
        , m_load(load)
        , m_save(save)
        , m_deleters(deleters)
    {
    }

    int Load(std::vector<Record>& records) override
    {
        return (m_db.*m_load)(0, TDBRequestKind::rkAll, records);
    }

    int Append(Record& record) override
    {
        std::int32_t id = 0;
        if (const int code = m_db.NextFreeId(m_table, id); code != 0)
            return code;
        record.*m_id = id;
        return (m_db.*m_save)(id, TDBRequestKind::rkAppend, record);
    }

    int Update(const Record& record) override
    {
        return (m_db.*m_save)(record.*m_id, TDBRequestKind::rkUpdate, record);
    }

    int Delete(const Record& record) override
    {
        for (const TDeleter deleter : m_deleters)
            if (const int code = (m_db.*deleter)(record.*m_id, TDBRequestKind::rkDelete); code != 0)
                return code;
        return 0;
    }

    int Together(const std::function<int()>& body) override
    {
        TDimensionDB::TTransaction transaction(m_db);
        if (!transaction.IsOpen())
            return -2;
        const int code = body();
        return code != 0 ? code : transaction.Commit();
    }

private:
    TDimensionDB& m_db;
    std::string m_table;
    std::int32_t Record::*m_id;
    TLoader m_load;
    TSaver m_save;
    std::vector<TDeleter> m_deleters;
};
