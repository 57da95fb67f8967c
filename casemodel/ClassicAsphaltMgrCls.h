#pragma once
// A classic asphalt mix of the simplified method's catalogue: its composition and, per temperature, the
// modulus reduction factor and reliability indicator that the method's design applies.
#include <cstdint>
#include <string>
#include <vector>

// One temperature of a classic mix.
class TCATempValueCls
{
public:
    void Clear() { *this = TCATempValueCls(); }

    double Temperature = 0.0; // °C
    double ReductionFactor = 0.0;
    double ReliabilityIndicator = 0.0;
};

// The temperatures of a mix in the order the catalogue lists them.
class TCATempValueListCls
{
public:
    int Add(const TCATempValueCls& value);
    // Index from 0; throws std::out_of_range outside the list.
    const TCATempValueCls& Items(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_values.size()); }
    void Clear() { m_values.clear(); }
    std::vector<TCATempValueCls>::const_iterator begin() const { return m_values.begin(); }
    std::vector<TCATempValueCls>::const_iterator end() const { return m_values.end(); }

private:
    std::vector<TCATempValueCls> m_values;
};

class TClassicAsphaltCls
{
public:
    // No temperatures, Id and state 0, empty name, both flags false, every number 0.
    void Clear() { *this = TClassicAsphaltCls(); }

    // Selector 1 (0 °C), 2 (15 °C) or 3 (30 °C): the value of the last entry at exactly that temperature,
    // 0 when there is none or for any other selector. No interpolation.
    double GetReductionFactor(int selector) const;
    double GetReliabilityIndicator(int selector) const;

    std::int32_t Id = 0;
    std::int32_t State = 0; // 10 when filled from the catalogue
    std::string Name;
    TCATempValueListCls TemperatureValues;
    bool Locked = false;
    bool WearingCourse = false; // else a base-course mix
    std::uint8_t RheoData = 0;  // a modified binder
    double LoadingFrequency = 0.0;
    double PoissonRatio = 0.0;
    double BinderInMass = 0.0; // % by mass
    double VoidsInVol = 0.0;   // % by volume
    double Penetration = 0.0;  // of the binder, 1/10 mm
    double RandBTemp = 0.0;    // ring-and-ball softening point of the binder, °C

private:
    const TCATempValueCls* LastValueAt(int selector) const;
};
