#pragma once
// Numbers written for engineers: the decimal separator of the user's regional settings, captured once at
// start-up, and the one fixed-point formatter every writer uses. Nothing here follows the process locale.
#include <string>

// The program-wide decimal separator; '.' until the program sets it at start-up.
void SetUserDecimalSeparator(char separator);
char UserDecimalSeparator();

// x with exactly `decimals` digits after the separator (none and no separator when decimals <= 0).
// Rounds the exact binary value half away from zero: 2.5 gives "3", -2.5 gives "-3", 0.125 gives "0.13"
// with two decimals, while 2.675 gives "2.67" because the double nearest to it lies below the half.
// A result that rounds to zero never carries a minus sign. Infinities and NaN give "INF", "-INF", "NAN".
std::string FormatFixed(double x, int decimals, char separator);

// The nearest integer, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double x);
