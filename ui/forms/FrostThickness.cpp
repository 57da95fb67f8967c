#include "ui/forms/FrostThickness.h"

#include "foundation/NumberFormat.h"

std::string FrostThicknessText(std::string comparison, double centimetres, const std::string& unit,
                               char decimalSeparator)
{
    comparison.erase(comparison.find_last_not_of(' ') + 1);
    return comparison + " " + FormatFixed(centimetres, 1, decimalSeparator) + unit;
}
