#pragma once
// Rows of the thermal-gradient tables for the tests.
#include <string>

namespace gradienttest
{

// A model with three layers (Ids 10 x id + 1..3, coefficients 1.1e-5, 1.2e-5, 1.3e-5), three periods
// (Ids 10 x id + 11..13, 20, 40 and 60 %) and nine values (Id 100 x id + 10 x period + layer, gradient
// "period.layer"); L 7500 mm, Y 1250.5 mm.
inline std::string ModelSql(int id = 7, const std::string& name = "Dalle", int state = 10)
{
    const std::string m = std::to_string(id);
    std::string sql = "INSERT INTO GrThModels VALUES (" + m + ", '" + name + "', 7500, 1250.5, 0, " +
                      std::to_string(state) + ");";
    for (int k = 1; k <= 3; ++k)
    {
        const std::string layer = std::to_string(id * 10 + k);
        const std::string period = std::to_string(id * 10 + 10 + k);
        sql += "INSERT INTO GrThLayers VALUES (" + layer + ", " + std::to_string(k) + ", " + m + ", 0.00001" +
               std::to_string(k) + ");";
        sql += "INSERT INTO GrThPeriodes VALUES (" + period + ", " + std::to_string(k) + ", " + m + ", " +
               std::to_string(20 * k) + ");";
    }
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k)
            sql += "INSERT INTO GrThValues VALUES (" + std::to_string(id * 100 + 10 * j + k) + ", " +
                   std::to_string(j) + "." + std::to_string(k) + ", " + std::to_string(id * 10 + k) + ", " +
                   std::to_string(id * 10 + 10 + j) + ");";
    return sql;
}

// Two joint types share a name.
inline const std::string kJointTypes =
    "INSERT INTO TypeTransfertJoint VALUES (1, 'Goujons', 0.7, 0, 10, 1.0);"
    "INSERT INTO TypeTransfertJoint VALUES (2, 'Sans goujons', 0.3, 0, 10, 1.1);"
    "INSERT INTO TypeTransfertJoint VALUES (3, 'Goujons', 0.8, 0, 10, 1.0);";

} // namespace gradienttest
