#pragma once
// What the tests of the simplified method's rules share: numbered parameters that are all "not given", so
// that every bound takes its fall-back unless a test sets the parameter, and the window's built-in texts.
#include "casemodel/untParametres.h"
#include "foundation/LanguageTypesCls.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

inline TParametresCls UndefinedParameters()
{
    TParametresCls parameters(kHighestParameterNumber + 1);
    for (std::int32_t number = 0; number < parameters.Count(); ++number)
        parameters.SetValue(number, -1.0);
    return parameters;
}

// The method window's built-in French table, as a table a window hands over.
inline TLanguageMessages BuiltInWindowTexts()
{
    return {windowtexts::kSimplifiedComputationFrmTexts.begin(),
            windowtexts::kSimplifiedComputationFrmTexts.end()};
}
