#include "compute/UnboundBasePoisson.h"

#include "casemodel/untParametres.h"

double UnboundBasePoisson(const TParametresCls& parameters, TUnboundBase base)
{
    return parameters.GetValue(base == TUnboundBase::Subfoundation ? kSubfoundationPoissonParameter
                                                                   : kFoundationPoissonParameter);
}
