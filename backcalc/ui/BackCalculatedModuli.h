#pragma once
// The moduli of the case's last back-calculation, offered by the design forms among the moduli of their
// layers.
#include "casemodel/BackCalculationCls.h"

#include <QString>

class QComboBox;

// Adds each layer's computed modulus to a form's modulus list, as a whole number with the user's decimal
// conventions. When the run that found them stopped at its iteration limit, each of them carries the
// warning as its hint and a warning mark, so that the engineer sees that the fit had not settled.
void OfferBackCalculatedModuli(QComboBox& list, const TBackCalculationCls& layers, const QString& warning);

// Words that warning again on the moduli offered with it, for a form that receives its texts after filling
// its lists.
void WordBackCalculatedWarning(QComboBox& list, const QString& warning);
