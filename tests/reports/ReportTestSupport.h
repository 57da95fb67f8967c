#pragma once
// Writing a report into a temporary folder and reading it back as a browser would, in lines; and the
// check that every table of a report is a rectangle once its row and column spans are counted.
#include "reports/RapportHTML.h"

#include "tests/support/TempFolder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace report_test
{

// A report with the frame of every report around the sections the function writes, decoded from
// Windows-1252 into UTF-8.
std::string WriteReport(const std::function<void(THTMLCls&)>& sections, char decimalSeparator = ',');

// The lines of a report: its text split at CR LF.
std::vector<std::string> Lines(std::string_view report);
int Count(const std::vector<std::string>& lines, std::string_view line);
bool Has(const std::vector<std::string>& lines, std::string_view line);
// The section and sub-section heading lines, in order.
std::vector<std::string> Headings(const std::vector<std::string>& lines);

// Every table that is not a rectangle, described: its number from 1, the row and the widths found.
// Empty when every table is rectangular.
std::vector<std::string> NonRectangularTables(std::string_view html);

// The rows of the n-th table (from 0) of a report, each row its cells' contents.
std::vector<std::vector<std::string>> TableCells(std::string_view html, int table);

} // namespace report_test
