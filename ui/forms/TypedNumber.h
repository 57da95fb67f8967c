#pragma once
// A number field of a structure form checked as the engineer types. A text that stops reading as a whole
// number (or as a real number, "," or "." as the decimal separator) is refused at once, with a message
// naming the field by its caption, and the field goes back to the last number it was accepted with (the one
// the form showed, or the one the engineer left the field with), never to a fixed default nor to a text
// still being typed: "12,5,3" typed over 120 goes back to 120, not to the "12,5" typed on the way. An empty
// text reads: the engineer may empty a field to type a new number; the form's rules refuse an empty field
// when it is read for a computation.
#include "foundation/NumberRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form's own words of the refusal, in its current language; the refusal is the format error followed
// by the sentence of the field's kind.
struct TTypedNumberWords
{
    std::string formatError;   // "Erreur du format de donnée! "
    std::string mustBeInteger; // "Ce champ doit être un entier."
    std::string mustBeReal;    // "Ce champ doit être un réel."
};

// The name of a field from the captions the engineer sees for it, the widest first (the group's title,
// then the label beside the field): each without its closing colon, joined by " - ", empty ones skipped.
std::string FieldCaption(const std::vector<std::string>& captions);

// What a field's text must read as while it is typed.
enum class TTypedKind
{
    WholeNumber, // the whole text an integer: "120" and "-20" read, "120,5" does not
    Integer,     // a number read as an integer: "12,5" reads (as 13)
    Real,
};

class TTypedNumber
{
public:
    // `shown`: the field's text when the check starts; accepted when it reads.
    TTypedNumber(TTypedKind kind, std::string_view shown, char separator);

    // A text the engineer is typing. Nothing when it reads, the field keeping the number it was accepted
    // with until the typing ends. Otherwise the refusal to show, the caption on the line above the form's
    // words; LastAccepted() is then the text to put back.
    std::optional<std::string> Change(std::string_view text, const std::string& caption,
                                      const TTypedNumberWords& words, char separator) const;
    // A text the field now stands on: one the form set (a case loaded, a default, an up-down step) or the
    // one the engineer left the field with. Accepted as the text to go back to when it reads; ignored,
    // without a refusal, when it does not.
    void Accept(std::string_view text, char separator);
    const std::string& LastAccepted() const { return m_lastAccepted; }

private:
    TTypedKind m_kind;
    std::string m_lastAccepted;
};
