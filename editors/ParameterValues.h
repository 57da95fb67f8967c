#pragma once
// The numbered design parameters as the parameter editor shows and takes them: a value in exponent form
// with three significant digits, or the word that stands for -1, "not defined"; a typed value read with
// its exponent, refused naming its parameter when it is not a number or lies outside what the parameter
// may hold (ParameterKind).
#include "casemodel/untParametres.h"
#include "foundation/NumberRules.h"
#include "foundation/RecordTable.h"
#include "foundation/untTypesDB.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

// "1.23E+005": one digit, the separator, two digits, "E", the exponent's sign and three digits; the word
// for -1.
std::string ShowParameterValue(double value, char separator, const std::string& notDefined);

// The words of the parameter editor that its cells need.
struct TParameterValueTexts
{
    std::string NotDefined; // stands for -1
    std::string Missing;    // an empty cell
    std::string NotANumber; // under the parameter's designation
    TNumberWords Numbers;   // a value outside its kind's limits, worded after the designation
};

// Why the parameter cannot hold the value ("Coefficient de Poisson du béton est supérieure au maximum de
// 0,5 !"); none when it can. No parameter holds a value that is not finite.
std::optional<std::string> ParameterValueRefusal(const TParametre& parameter, double value,
                                                 const TNumberWords& words, char separator);

// A text typed into a parameter's value cell: the word for "not defined" gives -1; any other text must
// read as a number (with its exponent, either decimal separator); either must suit the parameter's kind.
// A refused text leaves the value as it was.
TCellEdit EditParameterValue(TParametre& parameter, std::string_view text, const TParameterValueTexts& texts,
                             char separator);

// The delivered row of each row that has one, matched by Id (never by position, so that databases of
// different lengths misassign nothing); a row without a delivered row keeps its own values.
struct TParameterDefault
{
    int Row = 0;
    TParametre Delivered;
};
std::vector<TParameterDefault> MatchParameterDefaults(const std::vector<TParametre>& rows,
                                                      const std::vector<TParametre>& defaults);
