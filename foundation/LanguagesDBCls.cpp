#include "foundation/LanguagesDBCls.h"

#include "foundation/untDimDB.h"

int TLanguagesDBCls::LoadSentences(std::int32_t id, std::uint8_t kind, std::vector<TSentenceDB>& sentences,
                                   std::vector<std::string>& columnNames)
{
    std::string sql;
    if (kind == kAllSentences)
        sql = "SELECT * FROM Sentences";
    else if (kind == kOneSentence)
    {
        if (id == 0)
            return -1;
        sql = "SELECT * FROM Sentences WHERE ID = " + std::to_string(id);
    }
    sentences.clear();
    columnNames.clear();
    if (sql.empty())
        return -2;
    try
    {
        // Sentence numbers are reading positions: the order must be stable.
        platform::TSqlStatement statement = Connection().Prepare(sql + " ORDER BY rowid");
        for (int column = 0; column < statement.ColumnCount(); ++column)
            columnNames.push_back(statement.ColumnName(column));
        while (statement.Step())
        {
            const TDBRow row(statement);
            TSentenceDB sentence;
            sentence.ID = row.Int(0);
            sentence.Text0 = row.IsNull(1) ? std::string() : row.Text(1);
            sentence.Text1 = row.IsNull(2) ? std::string() : row.Text(2);
            sentences.push_back(std::move(sentence));
        }
    }
    catch (const std::exception&)
    {
        return -2;
    }
    return 0;
}
