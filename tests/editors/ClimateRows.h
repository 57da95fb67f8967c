#pragma once
// Rows of the climate tables for the tests: a locality with its twelve monthly temperatures and
// radiations, written as SQL.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace climatetest
{

// A real as SQL writes it, whatever the process locale.
inline std::string Number(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The twelve values of a month row: start, start + step, ...
inline std::string Months(double start, double step)
{
    std::string values;
    for (int month = 0; month < 12; ++month)
        values += ", " + Number(start + month * step);
    return values;
}

// The three rows of a locality; withTemperatures / withRadiations false leave that row out.
inline std::string LocalitySql(std::int32_t id, const std::string& name, double frostIndex,
                               double temperature, double radiation, std::int32_t state = 10,
                               bool locked = false, bool withTemperatures = true, bool withRadiations = true)
{
    const std::string key = std::to_string(id);
    std::string sql = "INSERT INTO Villes VALUES (" + key + ", '" + name + "', " + Number(frostIndex) + ", " +
                      (locked ? "1" : "0") + ", " + std::to_string(state) + ");";
    if (withTemperatures)
        sql += "INSERT INTO HistoTemperatures VALUES (" + key + Months(temperature, 1.0) + ");";
    if (withRadiations)
        sql += "INSERT INTO RayonnementMensuel VALUES (" + key + Months(radiation, 2.0) + ");";
    return sql;
}

} // namespace climatetest
