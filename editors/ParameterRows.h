#pragma once
// The rows of Parametres as the parameter editor reads and writes them. Another program may change the
// same table while the editor is open: a save writes only the rows the editor changed, and refuses every
// one of them whose stored row is no longer the row the editor read, so that nobody's change is undone
// without a word. The rows a save writes are written together or not at all.
#include "foundation/RecordTable.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TParameterRows : public IRecordFamily<TParametre>
{
public:
    // The result of a save refused for rows changed since they were read; Stale() names them.
    static constexpr int kStale = -10;

    explicit TParameterRows(TDimensionDB& db);

    // Reads every row and keeps them as read.
    int Load(std::vector<TParametre>& records) override;
    // Writes the row under its Id unless its stored row changed since it was read; such a row is kept in
    // Stale() and nothing is written for it. A row equal to the row as read is no change: not written.
    int Update(const TParametre& record) override;
    // The editor neither adds nor deletes parameters: their numbers are their row positions.
    int Append(TParametre& record) override;
    int Delete(const TParametre& record) override;
    // One change of the database: undone when the body fails or a row proved stale (kStale), and then the
    // rows stay as read; once kept, the rows written are the rows as read for the next save.
    int Together(const std::function<int()>& body) override;

    // Readies a row the window changed for the next save: unlocked, with the state of a delivered value
    // (10) after the default values were brought back, of a changed one (11) otherwise. A row whose
    // designation and value are as read, when no default values were brought back, keeps its lock and
    // state: it is no change, and the save leaves it as stored.
    void PrepareSave(TParametre& row, bool defaultsRestored) const;

    // The rows the last save refused, as this editor read them (Id and designation), in the order written.
    const std::vector<TParametre>& Stale() const { return m_stale; }

private:
    TDimensionDB& m_db;
    std::map<std::int32_t, TParametre> m_read;
    std::map<std::int32_t, TParametre> m_written;
    std::vector<TParametre> m_stale;
};

// The refusal of a save: the sentence, a blank line, then one line per stale row, its number (the Id the grid
// shows) and its designation.
std::string StaleParametersRefusal(const std::vector<TParametre>& stale, const std::string& sentence);
