#pragma once
// The thickness part of a structure form's frost verdict, written alike by the asphalt and the concrete
// form.
#include <string>

// The comparison ("épaisseur de la structure >="), one space, the thickness in centimetres with one
// decimal, then the unit's text as it stands. The sentence tables end some comparisons with a blank of
// their own: it is not doubled.
std::string FrostThicknessText(std::string comparison, double centimetres, const std::string& unit,
                               char decimalSeparator);
