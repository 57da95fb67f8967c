#pragma once
// What a number typed into a window must be before the program takes it: the rule of one field or grid
// cell (integer or real, the digits it is shown with, its limits) and the check that reads the text with
// either decimal separator, applies the limits and words the refusal naming the field. A field keeps the
// value it was loaded with, so that a text left as shown gives that value back to the last bit instead
// of the coarser number the text shows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TNumberKind : int
{
    Real = 0,
    Integer = 1, // read as a whole number, a decimal entry rounded half up
    Whole = 2,   // a whole number as typed: 20.5 is refused, never rounded; so is a count past 32 bits
};

// One end of a range: an inclusive limit is a value the field accepts.
struct TNumberLimit
{
    double Value = 0.0;
    bool Inclusive = true;
};

// The limits of a field, checked together; a field may have several (a sign rule with a sentence of its
// own, then the limits of the numbered design parameters with the worded refusal).
struct TNumberBounds
{
    std::optional<TNumberLimit> Minimum;
    std::optional<TNumberLimit> Maximum;
    // A sentence of its own shown when the value lies outside ("... doit être supérieure à zéro!");
    // empty: the refusal is worded from the field's name, the limit and the window's words.
    std::string Refusal;

    static TNumberBounds None() { return {}; }
    static TNumberBounds AtLeast(double minimum) { return {TNumberLimit{minimum, true}, std::nullopt, {}}; }
    static TNumberBounds Above(double minimum) { return {TNumberLimit{minimum, false}, std::nullopt, {}}; }
    static TNumberBounds AtMost(double maximum) { return {std::nullopt, TNumberLimit{maximum, true}, {}}; }
    static TNumberBounds Below(double maximum) { return {std::nullopt, TNumberLimit{maximum, false}, {}}; }
    static TNumberBounds Between(double minimum, double maximum)
    {
        return {TNumberLimit{minimum, true}, TNumberLimit{maximum, true}, {}};
    }
    static TNumberBounds Positive() { return Above(0.0); }
    // The limits that two numbered design parameters give a field: both inclusive, and a parameter
    // below 0 sets no limit.
    static TNumberBounds FromParameterValues(double minimum, double maximum);
    // The same from the parameters themselves (anything with GetValue(number), TParametresCls).
    template <class Parameters>
    static TNumberBounds FromParameters(const Parameters& parameters, int minimum, int maximum)
    {
        return FromParameterValues(parameters.GetValue(minimum), parameters.GetValue(maximum));
    }

    // The same limits, refused with the given sentence.
    TNumberBounds RefusedWith(std::string sentence) const;
};

// The words from which refusals are built, entries of the window's text table in its language. The
// defaults are the French sentences.
struct TNumberWords
{
    static constexpr std::size_t kCount = 8;

    std::string NotAReal = "Erreur du format de donnée! Ce champ doit être un réel.";
    std::string NotAnInteger = "Erreur du format de donnée! Ce champ doit être un entier.";
    std::string Empty = "Ce champ est vide! Veuillez introduire une valeur!";
    std::string BelowMinimum = "est inférieure au minimum de ";
    std::string AboveMaximum = "est supérieure au maximum de ";
    std::string NotAbove = "doit être supérieure à ";
    std::string NotBelow = "doit être inférieure à ";
    std::string End = " !";

    // The words from kCount consecutive texts in the order above.
    static TNumberWords FromTexts(const std::vector<std::string>& texts, std::size_t first);
};

struct TNumberRule
{
    TNumberKind Kind = TNumberKind::Real;
    int Digits = 2;       // decimals shown (none for whole numbers)
    int LimitDigits = -1; // decimals of a limit in a refusal; below 0: those shown
    std::vector<TNumberBounds> Bounds;
    // Names the field in worded refusals, as a sentence's subject ("La hauteur de la couche d'usure ").
    std::string Name;
    // Sentences of the field's own, shown instead of the worded refusals when set.
    std::string NotANumber;
    std::string Empty; // falls back to NotANumber, then to the worded refusal
};

enum class TNumberVerdict : int
{
    Taken = 0,
    Empty = 1,
    NotANumber = 2,
    OutOfBounds = 3,
};

struct TNumberCheck
{
    TNumberVerdict Verdict = TNumberVerdict::Taken;
    double Value = 0.0;     // when taken, or the value that lies outside the bounds
    std::size_t Bounds = 0; // the failing entry of the rule's bounds (past them: a whole count's range)
    std::string Refusal;    // what to show the user; empty when taken

    bool Taken() const { return Verdict == TNumberVerdict::Taken; }
};

// The value as a field of the rule shows it, with the separator.
std::string ShowNumber(double value, const TNumberRule& rule, char separator);

// The name on a line of its own above the sentence saying what is wrong; the sentence alone without a name.
std::string NamedSentence(const std::string& name, const std::string& sentence);

// Reads the text ("," or "." as decimal separator) and checks it against the rule.
TNumberCheck CheckNumberText(std::string_view text, const TNumberRule& rule, const TNumberWords& words,
                             char separator);

// Checks a value already read against the rule's bounds.
TNumberCheck CheckNumberValue(double value, const TNumberRule& rule, const TNumberWords& words,
                              char separator);

// The fewest decimals, up to six, that show each limit of the bounds exactly, so that a refusal names
// -89.2, 0.5 and 4000 as they are (a rule's LimitDigits).
int LimitDigits(const TNumberBounds& bounds);

// One field between load and store: what it was loaded with and the text it showed for it.
class TNumberEntry
{
public:
    // The text to show for the value.
    std::string Load(double value, const TNumberRule& rule, char separator);
    // Forgets the loaded value: the next store reads whatever the text says.
    void Clear();
    // The text as typed; a text equal to the one shown at load gives the loaded value unchanged (checked
    // against the bounds all the same).
    TNumberCheck Store(std::string_view text, const TNumberRule& rule, const TNumberWords& words,
                       char separator) const;

private:
    std::optional<double> m_loaded;
    std::string m_shown;
};
