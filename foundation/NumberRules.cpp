#include "foundation/NumberRules.h"

#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace
{

bool IsWholeKind(TNumberKind kind)
{
    return kind != TNumberKind::Real;
}

int ShownDigits(const TNumberRule& rule)
{
    return IsWholeKind(rule.Kind) ? 0 : rule.Digits;
}

// The name as the subject of a worded limit: followed by one blank.
std::string Subject(const std::string& name)
{
    if (name.empty() || name.back() == ' ')
        return name;
    return name + ' ';
}

TNumberCheck Refused(TNumberVerdict verdict, std::string refusal, std::size_t bounds = 0, double value = 0.0)
{
    return {verdict, value, bounds, std::move(refusal)};
}

bool BelowLimit(double value, const TNumberLimit& limit)
{
    return value < limit.Value || (!limit.Inclusive && value == limit.Value);
}

bool AboveLimit(double value, const TNumberLimit& limit)
{
    return value > limit.Value || (!limit.Inclusive && value == limit.Value);
}

// The rule's sentence for a text that is no number, or the field's name above the window's words.
std::string NotANumberRefusal(const TNumberRule& rule, const TNumberWords& words)
{
    if (!rule.NotANumber.empty())
        return rule.NotANumber;
    return NamedSentence(rule.Name, IsWholeKind(rule.Kind) ? words.NotAnInteger : words.NotAReal);
}

// A whole number as typed: a real without a fraction ("20", "20,0", "99999999999": its limits name it), or a
// text that only the integer syntax reads (a hexadecimal "$1A"). A fraction ("20.5") is no whole number; the
// parser's code says why the text is not read.
double ReadWhole(std::string_view text, TRegionalSettings& parser)
{
    const double real = parser.StringToFloat(text);
    switch (parser.ErrorCode())
    {
        case TRegionalSettings::Code::Done:
            return real;
        case TRegionalSettings::Code::Empty:
            return 0.0;
        case TRegionalSettings::Code::BadCharacter:
        case TRegionalSettings::Code::NotConvertible:
            break;
    }
    return static_cast<double>(parser.StringToInteger(text));
}

// The whole numbers that a count of the program holds.
TNumberBounds WholeCountBounds()
{
    return TNumberBounds::Between(static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                  static_cast<double>(std::numeric_limits<std::int32_t>::max()));
}

std::string WordedLimit(const TNumberRule& rule, const std::string& words, const TNumberLimit& limit,
                        const std::string& end, char separator)
{
    const int digits = rule.LimitDigits >= 0 ? rule.LimitDigits : ShownDigits(rule);
    return Subject(rule.Name) + words + FormatFixed(limit.Value, digits, separator) + end;
}

} // namespace

std::string NamedSentence(const std::string& name, const std::string& sentence)
{
    const std::size_t end = name.find_last_not_of(' ');
    if (end == std::string::npos)
        return sentence;
    return name.substr(0, end + 1) + '\n' + sentence;
}

TNumberBounds TNumberBounds::FromParameterValues(double minimum, double maximum)
{
    TNumberBounds bounds;
    if (minimum >= 0.0)
        bounds.Minimum = TNumberLimit{minimum, true};
    if (maximum >= 0.0)
        bounds.Maximum = TNumberLimit{maximum, true};
    return bounds;
}

TNumberBounds TNumberBounds::RefusedWith(std::string sentence) const
{
    TNumberBounds bounds = *this;
    bounds.Refusal = std::move(sentence);
    return bounds;
}

TNumberWords TNumberWords::FromTexts(const std::vector<std::string>& texts, std::size_t first)
{
    if (first + kCount > texts.size())
        throw std::out_of_range("The number words lie outside the text table.");
    const auto* t = &texts[first];
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
}

std::string ShowNumber(double value, const TNumberRule& rule, char separator)
{
    return FormatFixed(value, ShownDigits(rule), separator);
}

int LimitDigits(const TNumberBounds& bounds)
{
    constexpr int kMostDigits = 6;
    int digits = 0;
    for (const std::optional<TNumberLimit>& limit : {bounds.Minimum, bounds.Maximum})
        if (limit)
            while (digits < kMostDigits &&
                   ParsePortableReal(FormatFixed(limit->Value, digits, '.')) != limit->Value)
                ++digits;
    return digits;
}

TNumberCheck CheckNumberValue(double value, const TNumberRule& rule, const TNumberWords& words,
                              char separator)
{
    // Every comparison with NaN is false, so no limit would stop it, and an infinity passes every
    // one-sided limit: neither is a value any field can hold.
    if (!std::isfinite(value))
        return Refused(TNumberVerdict::NotANumber, NotANumberRefusal(rule, words));
    // A whole number as typed is also held to what a whole count holds, after the rule's own limits.
    const std::size_t count = rule.Bounds.size() + (rule.Kind == TNumberKind::Whole ? 1 : 0);
    for (std::size_t i = 0; i < count; ++i)
    {
        const TNumberBounds bounds = i < rule.Bounds.size() ? rule.Bounds[i] : WholeCountBounds();
        if (bounds.Minimum && BelowLimit(value, *bounds.Minimum))
            return Refused(TNumberVerdict::OutOfBounds,
                           !bounds.Refusal.empty()
                               ? bounds.Refusal
                               : WordedLimit(rule,
                                             bounds.Minimum->Inclusive ? words.BelowMinimum : words.NotAbove,
                                             *bounds.Minimum, words.End, separator),
                           i, value);
        if (bounds.Maximum && AboveLimit(value, *bounds.Maximum))
            return Refused(TNumberVerdict::OutOfBounds,
                           !bounds.Refusal.empty()
                               ? bounds.Refusal
                               : WordedLimit(rule,
                                             bounds.Maximum->Inclusive ? words.AboveMaximum : words.NotBelow,
                                             *bounds.Maximum, words.End, separator),
                           i, value);
    }
    return {TNumberVerdict::Taken, value, 0, {}};
}

TNumberCheck CheckNumberText(std::string_view text, const TNumberRule& rule, const TNumberWords& words,
                             char separator)
{
    TRegionalSettings parser(separator);
    const double value = rule.Kind == TNumberKind::Whole ? ReadWhole(text, parser)
                         : rule.Kind == TNumberKind::Integer
                             ? static_cast<double>(parser.StringToInteger(text))
                             : parser.StringToFloat(text);
    switch (parser.ErrorCode())
    {
        case TRegionalSettings::Code::Done:
            if (rule.Kind == TNumberKind::Whole && value != std::trunc(value))
                break;
            return CheckNumberValue(value, rule, words, separator);
        case TRegionalSettings::Code::Empty:
            if (!rule.Empty.empty())
                return Refused(TNumberVerdict::Empty, rule.Empty);
            return Refused(TNumberVerdict::Empty, !rule.NotANumber.empty()
                                                      ? rule.NotANumber
                                                      : NamedSentence(rule.Name, words.Empty));
        case TRegionalSettings::Code::BadCharacter:
        case TRegionalSettings::Code::NotConvertible:
            break;
    }
    return Refused(TNumberVerdict::NotANumber, NotANumberRefusal(rule, words));
}

std::string TNumberEntry::Load(double value, const TNumberRule& rule, char separator)
{
    m_loaded = value;
    m_shown = ShowNumber(value, rule, separator);
    return m_shown;
}

void TNumberEntry::Clear()
{
    m_loaded.reset();
    m_shown.clear();
}

TNumberCheck TNumberEntry::Store(std::string_view text, const TNumberRule& rule, const TNumberWords& words,
                                 char separator) const
{
    if (m_loaded && text == m_shown)
        return CheckNumberValue(*m_loaded, rule, words, separator);
    return CheckNumberText(text, rule, words, separator);
}
