#pragma once
// The numbered design parameters: real constants of the design laws, material formulas and form limits,
// kept as the rows of the table "Parametres" of the design database. Parameter n is the (n + 1)-th row in
// key order, the row of Id n + 1; the computations, forms and reports read them only through GetValue.
// What each parameter may hold is kept here too, by the Id the parameter editor shows, so that the editor
// refuses a typed value and a design refuses a stored one by the same rule.
#include "foundation/PhysicalRanges.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TDimensionDB;

// The highest parameter number that the program reads (146 and 147 drive the frost check). A table with
// fewer rows than this number + 1 cannot serve the program.
inline constexpr std::int32_t kHighestParameterNumber = 147;

// The value that means a parameter is not defined.
inline constexpr double kParameterNotDefined = -1.0;

class TParametresCls
{
public:
    // `count` parameters, all 0. A negative count throws std::invalid_argument.
    explicit TParametresCls(std::int32_t count);

    std::int32_t Count() const { return static_cast<std::int32_t>(m_values.size()); }
    // The stored value; for 14 and 15 (fatigue slopes) the stored value times ln 10, computed in extended
    // precision and rounded once. A number outside 0..Count() - 1 throws std::out_of_range.
    double GetValue(std::int32_t number) const;
    // The value as stored and typed in the parameter editor, 14 and 15 included. Throws as GetValue.
    double StoredValue(std::int32_t number) const;
    // Only the loader stores values. Throws std::out_of_range as GetValue.
    void SetValue(std::int32_t number, double value);

private:
    std::vector<double> m_values;
};

// The Id of a parameter's row, which the parameter editor shows as its number, and the parameter number
// the computations read it by.
constexpr std::int32_t ParameterId(std::int32_t number)
{
    return number + 1;
}
constexpr std::int32_t ParameterNumber(std::int32_t id)
{
    return id - 1;
}

// Fills a new parameter object from the design database: 0 with `parameters` replaced; -2 when the table
// cannot be read; -1 when the table holds fewer than kHighestParameterNumber + 1 rows (or the object
// cannot be made). On -1 and -2 `parameters` is left as it was.
int LoadDesignParameters(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters);

// What a parameter may hold: the kind of physical value it is, when it is one (a Poisson ratio, a
// modulus, a thickness...), whether it may be "not defined" (-1), whether the program takes it as a whole
// number, and the limits that its use sets inside its kind's physical range, so that every law and form
// that reads it stays finite and physical. The parameters that bound, start or step a form's field may be
// undefined: the forms then apply no such limit, or say that it is missing. A parameter of a kind that a
// computation takes as it is may not. A parameter of no kind (a polynomial's coefficient, a reserved
// number) takes any finite number.
struct TParameterKind
{
    std::optional<TPhysicalKind> Kind;
    bool MayBeUndefined = true;
    bool Whole = false;      // a count, or a limit of an up-down, which counts in whole numbers
    TNumberBounds Use;       // inside the kind's range; both inclusive
    int UseLimitDigits = -1; // the decimals that show the use's limits exactly; below 0: the kind's
};
// By the parameter's Id.
TParameterKind ParameterKind(std::int32_t id);

// Why a parameter cannot hold a value: the value is not a finite number, not a whole number where one is
// needed, or lies beyond a limit (Limit, shown with LimitDigits decimals).
struct TParameterBreach
{
    enum class Fault : int
    {
        NotFinite = 0,
        NotWhole = 1,
        BelowMinimum = 2, // below an inclusive minimum
        NotAbove = 3,     // at or below an exclusive minimum
        AboveMaximum = 4, // above an inclusive maximum
        NotBelow = 5,     // at or above an exclusive maximum
    };
    Fault What = Fault::NotFinite;
    double Limit = 0.0;
    int LimitDigits = 0;
};
// None when the parameter of this Id may hold the value ("not defined" included where it may be).
std::optional<TParameterBreach> ParameterBreach(std::int32_t id, double value);
