#pragma once
// The numbered design parameters: real constants of the design laws, material formulas and form limits,
// kept as the rows of the table "Parametres" of the design database. Parameter n is the (n + 1)-th row in
// key order, the row of Id n + 1; the computations, forms and reports read them only through GetValue.
#include <cstdint>
#include <memory>
#include <vector>

class TDimensionDB;

// The highest parameter number that the program reads (146 and 147 drive the frost check). A table with
// fewer rows than this number + 1 cannot serve the program.
inline constexpr std::int32_t kHighestParameterNumber = 147;

class TParametresCls
{
public:
    // `count` parameters, all 0. A negative count throws std::invalid_argument.
    explicit TParametresCls(std::int32_t count);

    std::int32_t Count() const { return static_cast<std::int32_t>(m_values.size()); }
    // The stored value; for 14 and 15 (fatigue slopes) the stored value times ln 10, computed in extended
    // precision and rounded once. A number outside 0..Count() - 1 throws std::out_of_range.
    double GetValue(std::int32_t number) const;
    // Only the loader stores values. Throws std::out_of_range as GetValue.
    void SetValue(std::int32_t number, double value);

private:
    std::vector<double> m_values;
};

// Fills a new parameter object from the design database: 0 with `parameters` replaced; -2 when the table
// cannot be read; -1 when the table holds fewer than kHighestParameterNumber + 1 rows (or the object
// cannot be made). On -1 and -2 `parameters` is left as it was.
int LoadDesignParameters(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters);
