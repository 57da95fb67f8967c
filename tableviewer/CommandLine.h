#pragma once
// The viewer's command line: the database file, then optionally its password. A password given as "-"
// is read as one line from standard input, so that a program starting the viewer never shows the
// password in the process list.
#include <istream>
#include <string>
#include <vector>

inline constexpr char kPasswordFromInput[] = "-";

// The arguments (without the program's own name) with a "-" password replaced by the line read.
std::vector<std::string> ResolvePasswordArgument(std::vector<std::string> arguments, std::istream& input);
