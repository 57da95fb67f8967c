#pragma once
// Rows of the climate tables for the tests: a locality with its twelve monthly temperatures and
// radiations, written as SQL.
#include <array>
#include <cstdint>
#include <string>

namespace climatetest
{

// The twelve values of a month row: start, start + step, ...
inline std::string Months(double start, double step)
{
    std::string values;
    for (int month = 0; month < 12; ++month)
        values += ", " + std::to_string(start + month * step);
    return values;
}

// The three rows of a locality; withTemperatures / withRadiations false leave that row out.
inline std::string LocalitySql(std::int32_t id, const std::string& name, double frostIndex,
                               double temperature, double radiation, std::int32_t state = 10,
                               bool locked = false, bool withTemperatures = true, bool withRadiations = true)
{
    const std::string key = std::to_string(id);
    std::string sql = "INSERT INTO Villes VALUES (" + key + ", '" + name + "', " +
                      std::to_string(frostIndex) + ", " + (locked ? "1" : "0") + ", " +
                      std::to_string(state) + ");";
    if (withTemperatures)
        sql += "INSERT INTO HistoTemperatures VALUES (" + key + Months(temperature, 1.0) + ");";
    if (withRadiations)
        sql += "INSERT INTO RayonnementMensuel VALUES (" + key + Months(radiation, 2.0) + ");";
    return sql;
}

} // namespace climatetest
