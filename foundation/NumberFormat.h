#pragma once
// Numbers written for engineers: the decimal separator of the user's regional settings, captured once at
// start-up, and the one fixed-point formatter every writer uses. Nothing here follows the process locale.
#include <optional>
#include <string>
#include <string_view>

// The program-wide decimal separator; '.' until the program sets it at start-up.
void SetUserDecimalSeparator(char separator);
char UserDecimalSeparator();

// x with exactly `decimals` digits after the separator (none and no separator when decimals <= 0).
// Rounds the exact binary value half away from zero: 2.5 gives "3", -2.5 gives "-3", 0.125 gives "0.13"
// with two decimals, while 2.675 gives "2.67" because the double nearest to it lies below the half.
// A result that rounds to zero never carries a minus sign. Infinities and NaN give "INF", "-INF", "NAN".
std::string FormatFixed(double x, int decimals, char separator);

// x in scientific notation: `significantDigits` digits (at least 1) with the separator after the first,
// "E", the exponent's sign and at least `exponentDigits` digits; 1234567 with 3 and 3 gives "1.23E+006".
// Rounds the exact binary value half away from zero, as FormatFixed does; 0 gives "0.00E+000".
// Infinities and NaN give "INF", "-INF", "NAN".
std::string FormatScientific(double x, int significantDigits, int exponentDigits, char separator);

// The nearest integer, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double x);

// x as the general float-to-text conversion writes it with at most 15 significant digits: plain decimals
// ("0.1", "6074342.45", "-0.5", "0.0001") unless the value needs more than 15 integer digits or is below
// 0.0001 in magnitude, then "mantissa E exponent" ("1E-5", "1.5E-7", "1E20"). Throws std::domain_error for
// an infinity or NaN, which no file may hold.
std::string FormatGeneral15(double x, char separator);

// Reads a real written by any machine: "," or "." as the decimal separator, an optional sign and exponent;
// nothing else (no blanks, no thousands separators, no "inf" or "nan", no hexadecimal). Empty when the text
// is not such a number or its value overflows.
std::optional<double> ParsePortableReal(std::string_view text);
