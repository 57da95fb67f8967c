#include "casemodel/untParametres.h"

#include "foundation/untDimDB.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace
{

// ln 10 to the precision of the extended type.
constexpr long double kLn10 = 2.302585092994045684017991454684364208L;

std::size_t Index(std::int32_t number, std::size_t count)
{
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        throw std::out_of_range("Parameter " + std::to_string(number) + " does not exist (the design " +
                                "database holds " + std::to_string(count) + " parameters)");
    return static_cast<std::size_t>(number);
}

} // namespace

TParametresCls::TParametresCls(std::int32_t count)
{
    if (count < 0)
        throw std::invalid_argument("A negative parameter count");
    m_values.assign(static_cast<std::size_t>(count), 0.0);
}

double TParametresCls::GetValue(std::int32_t number) const
{
    const double stored = m_values[Index(number, m_values.size())];
    if (number == 14 || number == 15)
        return static_cast<double>(static_cast<long double>(stored) * kLn10);
    return stored;
}

void TParametresCls::SetValue(std::int32_t number, double value)
{
    m_values[Index(number, m_values.size())] = value;
}

int LoadDesignParameters(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters)
{
    TAParametre values;
    if (db.LoadParameterValues(0, TDBRequestKind::rkAll, values) != 0)
        return -2;
    try
    {
        // Every computation would read past a shorter table.
        if (values.size() < static_cast<std::size_t>(kHighestParameterNumber) + 1)
            return -1;
        auto loaded = std::make_unique<TParametresCls>(static_cast<std::int32_t>(values.size()));
        // The rows come in key order and parameter n is stored in the row of Id n + 1: the n-th value read
        // (counting from 0) is parameter n.
        for (std::size_t i = 0; i < values.size(); ++i)
            loaded->SetValue(static_cast<std::int32_t>(i), values[i]);
        parameters = std::move(loaded);
        return 0;
    }
    catch (const std::exception&)
    {
        return -1;
    }
}
