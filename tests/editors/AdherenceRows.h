#pragma once
// Rows of the adherence tables for the tests.
#include <string>
#include <vector>

namespace adherencetest
{

// A model with the given kinds, its TypeAdherence rows in the order given (Id 10 x model + position)
// and the coefficient of class c of kind k being k / 100 + c / 10.
inline std::string ModelSql(int id, const std::string& name, const std::vector<int>& kinds, int state = 10,
                            bool locked = false)
{
    std::string sql = "INSERT INTO ModelAdherence VALUES (" + std::to_string(id) + ", '" + name + "', " +
                      (locked ? "1" : "0") + ", " + std::to_string(state) + ");";
    int position = 0;
    for (int kind : kinds)
    {
        const int typeId = 10 * id + position++;
        sql += "INSERT INTO TypeAdherence VALUES (" + std::to_string(typeId) + ", " + std::to_string(id) +
               ", " + std::to_string(kind) + ");";
        for (int c = 1; c <= 4; ++c)
            sql += "INSERT INTO AdherenceCouches (CodePeriode, Coefficient, TypeAdherenceID) VALUES (" +
                   std::to_string(10 * c) + ", " + "(" + std::to_string(kind + 10 * c) + " / 100.0)" + ", " +
                   std::to_string(typeId) + ");";
    }
    return sql;
}

inline double Expected(int kind, int c)
{
    return kind / 100.0 + c / 10.0;
}

inline const std::vector<int> kAllKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace adherencetest
