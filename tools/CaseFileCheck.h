#pragma once
// What the developer programs check before they write a case file, and how they tell what went wrong: a
// file is written only once it reads back as the program would open it and saves again to the same bytes,
// so that a rewritten fixture is never a file the program cannot read.
#include "casemodel/untCas.h"

#include <string>
#include <string_view>

// A new case with no name, kept out of the session's settings.
TCasCls BlankCase();

// "part 3 (traffic)"
std::string CasePartText(TCaseFilePart part);
// "\"axle_weight\" of class 1 is 1e+308, outside its limits"
std::string CaseValueFaultText(const TCaseValueFault& fault);
// Why a case could not be written, as the case's LastWriteFault has it.
std::string CaseWriteFaultText(const TCaseWriteFault& fault);

// Why the content, opened as the program opens a case file (with the decimal separator in force), does not
// come back as it is: the part at which it fails to read, or the first line that a save of what was read
// writes otherwise; empty when it comes back byte for byte. The known-moduli mixes are those it carries.
std::string CaseReadBackFault(const TCaseFileContent& content, std::string_view programVersion);
