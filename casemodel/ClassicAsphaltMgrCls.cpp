#include "casemodel/ClassicAsphaltMgrCls.h"

int TCATempValueListCls::Add(const TCATempValueCls& value)
{
    m_values.push_back(value);
    return Count() - 1;
}

const TCATempValueCls* TClassicAsphaltCls::LastValueAt(int selector) const
{
    static constexpr double kSelectorTemperatures[] = {0.0, 15.0, 30.0};
    if (selector < 1 || selector > 3)
        return nullptr;
    const double temperature = kSelectorTemperatures[selector - 1];
    const TCATempValueCls* found = nullptr;
    for (const TCATempValueCls& value : TemperatureValues)
        if (value.Temperature == temperature)
            found = &value;
    return found;
}

double TClassicAsphaltCls::GetReductionFactor(int selector) const
{
    const TCATempValueCls* value = LastValueAt(selector);
    return value ? value->ReductionFactor : 0.0;
}

double TClassicAsphaltCls::GetReliabilityIndicator(int selector) const
{
    const TCATempValueCls* value = LastValueAt(selector);
    return value ? value->ReliabilityIndicator : 0.0;
}
