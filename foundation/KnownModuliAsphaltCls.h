#pragma once
// Asphalt mixes whose stiffness was measured: a list of moduli by temperature and loading frequency in
// place of a modulus derived from the mix's composition. The design computation looks the modulus of a
// surface layer up by temperature; the case file keeps a copy of each mix a structure uses.
#include "foundation/CaseFileIO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One measured point of a mix.
class THMAValueCls
{
public:
    // Both Ids and every number 0.
    void Clear() { *this = THMAValueCls(); }

    // The value record at the indentation (blanks), its fields two blanks deeper. False when a number
    // cannot be written.
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    // Reads the value record starting at the next line; its empty form reads nothing. False when a line
    // does not hold the element expected there or a number is blank or does not convert.
    bool ReadFromCaseFile(TCaseFileReader& file);

    std::int32_t Id = 0;     // row in "KnownModuliAsphaltValue"
    std::int32_t NameId = 0; // the mix's Id
    double Temperature = 0.0;
    double Frequency = 0.0;
    double Modulus = 0.0;
    // Set by the simplified method's catalogue only; neither stored nor written to case files.
    double ReductionFactor = 0.0;
    double ReliabilityIndicator = 0.0;
};

// The measured points of a mix, in the order they were added.
class THMAValueListCls
{
public:
    void Add(THMAValueCls value) { m_values.push_back(std::move(value)); }
    // Index from 0; throws std::out_of_range outside the list.
    THMAValueCls& GetValue(int index) { return m_values.at(static_cast<std::size_t>(index)); }
    const THMAValueCls& GetValue(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_values.size()); }
    void Clear() { m_values.clear(); }
    std::vector<THMAValueCls>::const_iterator begin() const { return m_values.begin(); }
    std::vector<THMAValueCls>::const_iterator end() const { return m_values.end(); }

    // The value table with its count at the indentation, the values two blanks deeper; false at the
    // first value that cannot be written.
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    // Clears the list, then reads the value table starting at the next line; its empty form holds no
    // value.
    bool ReadFromCaseFile(TCaseFileReader& file);

private:
    std::vector<THMAValueCls> m_values;
};

class TKnownModuliAsphaltCls
{
public:
    // Id, state and every number 0, name empty, both flags false, no values.
    void Clear() { *this = TKnownModuliAsphaltCls(); }

    // The measured point at code 1 (0 °C), 2 (15 °C) or 3 (30 °C): the last value in list order whose
    // temperature is exactly that one. 0 when there is none or for another code.
    double GetModulusAt(int code) const;
    double GetReductionFactorAt(int code) const;
    double GetReliabilityIndicatorAt(int code) const;

    // The straight line through values a and b (list indices) at the temperature: 0 when a >= b, the
    // modulus of a when both share their temperature. Throws std::out_of_range for an index outside the
    // list.
    double InterpolateModulus(int a, int b, double temperature) const;

    // The modulus at a temperature, interpolated linearly between the measured points taken in
    // ascending temperature order (equal temperatures keep their list order): the first point's modulus
    // at or below its temperature, the last segment extended above the last temperature. Empty when the
    // points give no positive modulus there (fewer than two points, the extended segment reaching zero,
    // a stored modulus of zero or less, a temperature that is not a number): the layer then has no
    // usable stiffness, and the caller must say so instead of computing with it.
    std::optional<double> ModulusAtTemperature(double temperature) const;

    // The mix record at the indentation (blanks), its fields two blanks deeper: the copy of the mix that
    // a surface layer keeps. The lock is written as "False" and the catalogue-only numbers not at all.
    // False when a number cannot be written; nothing is written then.
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    // Reads the mix record starting at the next line; its empty form reads nothing. State and lock are
    // read past, a blank name reads as the empty text. False when a line does not hold the element
    // expected there or a number is blank or does not convert.
    bool ReadFromCaseFile(TCaseFileReader& file);

    std::int32_t Id = 0;    // row in "KnownModuliAsphaltName"
    std::int32_t State = 0; // Etat
    std::string Name;
    THMAValueListCls Values;
    bool Locked = false;
    bool WearingCourse = false; // a wearing-course mix, else a base-course mix
    // Set by the simplified method's catalogue only; neither stored nor written to case files.
    double LoadingFrequency = 0.0;
    double PoissonRatio = 0.0;
    double Epsi6 = 0.0; // fatigue strain at one million load cycles

private:
    // The temperature of a code, or none.
    static std::optional<double> TemperatureOfCode(int code);
    // The last value at the code's temperature, or none.
    const THMAValueCls* LastValueAt(int code) const;
};
