#pragma once
// The words of a case file's refusals, in the language of the sentences they are given: where a refused
// value stands and why it is refused, the name of a part of the case, why a case was not written, and why
// the file system refused a file. The design window shows them; they are made here, without a window, so
// that each place and value can be checked in both languages.
#include "casemodel/CaseValueLimits.h"
#include "casemodel/untCas.h"
#include "foundation/NumberRules.h"

#include <functional>
#include <string>

// Sentence n of the sentence table, in the interface's language.
using TSentenceOf = std::function<std::string(int)>;

// Where the value stands, then on a line of its own why it is refused ("Dans la classe 1 du trafic :",
// "La valeur 1E308 de « axle_weight » est supérieure au maximum de 4000 !"). Numbers are shown with the
// separator; a limit with the fewest decimals that show it exactly.
std::string ValueFaultText(const TCaseValueFault& fault, const TSentenceOf& sentence,
                           const TNumberWords& words, char separator);

// The name of a part of the case, as the overview and the menus name it.
std::string PartName(TCaseFilePart part, const TSentenceOf& sentence);

// Why a case was not written: the layer without its mix (the design database lacking it, or unreadable when
// mixesUnreadable), the value outside its limits, the part that cannot be written, or the file system's
// refusal.
std::string WriteFaultText(const TCaseWriteFault& fault, const TSentenceOf& sentence,
                           const TNumberWords& words, char separator, bool mixesUnreadable = false);

// Why the system refused a file operation of the given error number, in the user's words; a number the
// sentences do not name is given with the system's name for it ("ENAMETOOLONG"), in no language.
std::string FileErrorCause(int errorNumber, const TSentenceOf& sentence);
