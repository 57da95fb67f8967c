#include "editors/ParameterRows.h"

#include <cmath>

namespace
{

bool SameContent(const TParametre& a, const TParametre& b)
{
    const bool sameValue = a.Valeur == b.Valeur || (std::isnan(a.Valeur) && std::isnan(b.Valeur));
    return a.Id == b.Id && a.Nom == b.Nom && sameValue;
}

bool SameRow(const TParametre& a, const TParametre& b)
{
    return SameContent(a, b) && a.Locked == b.Locked && a.Etat == b.Etat;
}

} // namespace

TParameterRows::TParameterRows(TDimensionDB& db)
    : m_db(db)
{
}

int TParameterRows::Load(std::vector<TParametre>& records)
{
    const int code = m_db.LoadParametres(0, TDBRequestKind::rkAll, records);
    m_read.clear();
    for (const TParametre& record : records)
        m_read[record.Id] = record;
    return code;
}

void TParameterRows::PrepareSave(TParametre& row, bool defaultsRestored) const
{
    if (const auto read = m_read.find(row.Id);
        !defaultsRestored && read != m_read.end() && SameContent(row, read->second))
    {
        row.Locked = read->second.Locked;
        row.Etat = read->second.Etat;
        return;
    }
    row.Locked = false;
    row.Etat = defaultsRestored ? 10 : 11;
}

int TParameterRows::Update(const TParametre& record)
{
    const auto read = m_read.find(record.Id);
    if (read != m_read.end() && SameRow(record, read->second))
        return 0;
    std::vector<TParametre> stored;
    if (const int code = m_db.LoadParametres(record.Id, TDBRequestKind::rkParametres, stored); code != 0)
        return code;
    if (read == m_read.end() || stored.size() != 1 || !SameRow(stored.front(), read->second))
    {
        // The row as this editor read it: the refusal names it as the grid showed it.
        m_stale.push_back(read != m_read.end() ? read->second : record);
        return 0;
    }
    if (const int code = m_db.SaveParametres(record.Id, TDBRequestKind::rkUpdate, record); code != 0)
        return code;
    m_written[record.Id] = record;
    return 0;
}

int TParameterRows::Append(TParametre&)
{
    return -1;
}

int TParameterRows::Delete(const TParametre&)
{
    return -1;
}

int TParameterRows::Together(const std::function<int()>& body)
{
    m_stale.clear();
    m_written.clear();
    TDimensionDB::TTransaction transaction(m_db);
    if (!transaction.IsOpen())
        return -2;
    // The stored rows are compared inside the change, which holds the right to write from its start: no
    // other program can write between the comparison and the write.
    int code = body();
    if (code == 0 && !m_stale.empty())
        code = kStale;
    if (code == 0)
        code = transaction.Commit();
    if (code != 0)
        return code;
    for (const auto& [id, row] : m_written)
        m_read[id] = row;
    return 0;
}

std::string StaleParametersRefusal(const std::vector<TParametre>& stale, const std::string& sentence)
{
    // A blank line sets the rows apart from the sentence.
    std::string text = sentence + "\n";
    for (const TParametre& row : stale)
        text += "\n" + std::to_string(row.Id) + "  " + row.Nom;
    return text;
}
