#pragma once
// One number of a window with its label and unit: TNumberField for a number the user types, which reads
// it with either decimal separator, checks its limits and refuses it naming the field; TNumberDisplay for
// a number the window only shows. Both show numbers with the user's decimal separator. The rules live in
// foundation/NumberRules.h; these classes only move texts between the rules and the controls.
#include "foundation/NumberRules.h"
#include "foundation/qt/LanguageForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <vector>

// How a field reads, shows and names its number, written as a chain in the window's declarations:
//     TNumberField m_modulus{this, "edtModule", RealNumber(0).Caption(kModulus).Unit(kMPa).Within(
//         TNumberBounds::Positive())};
class TNumberFieldSpec
{
public:
    TNumberFieldSpec(TNumberKind kind, int digits)
        : m_kind(kind)
        , m_digits(digits)
    {
    }

    // The label in front of the field, named labelName when tests or the window look it up
    // by name.
    TNumberFieldSpec& Caption(TFormText text, const char* labelName = nullptr);
    TNumberFieldSpec& Unit(TFormText text);
    // Names the field in worded refusals ("La hauteur de la couche d'usure "); default: the caption
    // without its colon.
    TNumberFieldSpec& Name(TFormText text);
    // The window's own sentences for a text that is not a number, and for an empty one (default: the
    // sentence for not a number, else the worded refusals).
    TNumberFieldSpec& NotANumber(TFormText text);
    TNumberFieldSpec& Empty(TFormText text);
    // Limits checked in the order given, refused with the sentence when one is given.
    TNumberFieldSpec& Within(TNumberBounds limits, TFormText refusal = {});
    // Decimals of a limit in a refusal (default: those of the field).
    TNumberFieldSpec& LimitDigits(int digits);

private:
    friend class TNumberField;
    struct TFieldBounds
    {
        TNumberBounds Limits;
        TFormText Refusal;
    };

    TNumberKind m_kind;
    int m_digits;
    TFormText m_caption;
    const char* m_labelName = nullptr;
    TFormText m_unit;
    TFormText m_name;
    TFormText m_notANumber;
    TFormText m_empty;
    std::vector<TFieldBounds> m_bounds;
    int m_limitDigits = -1;
};

// A real shown with the decimals given; a whole number (a decimal entry rounded half up); a whole number as
// typed (a decimal entry refused as not whole).
inline TNumberFieldSpec RealNumber(int digits)
{
    return TNumberFieldSpec(TNumberKind::Real, digits);
}
inline TNumberFieldSpec WholeNumber()
{
    return TNumberFieldSpec(TNumberKind::Integer, 0);
}
inline TNumberFieldSpec StrictWholeNumber()
{
    return TNumberFieldSpec(TNumberKind::Whole, 0);
}

class TNumberField
{
public:
    // The label, the field (a QLineEdit named objectName) and the unit become children of the form.
    TNumberField(TLanguageForm* form, const char* objectName, TNumberFieldSpec spec);
    TNumberField(const TNumberField&) = delete;
    TNumberField& operator=(const TNumberField&) = delete;

    // Shows the value; the value itself, not its shown text, comes back from Read while the text stays.
    void Load(double value);
    // Empties the field.
    void Clear();
    // True with the value; false when the field refused its text, after showing the refusal and giving
    // the field the focus.
    bool Read(double& value) const;
    // The same for a whole-number field whose value the case keeps as an integer.
    bool Read(std::int32_t& value) const;
    // The verdict on the text, showing nothing.
    TNumberCheck Check() const;
    // How the field reads and names its number, in the window's current language.
    TNumberRule Rule() const;

    // Replaces the limits (numbered parameters read again).
    void SetLimits(const TNumberFieldSpec& spec) { m_spec.m_bounds = spec.m_bounds; }

    QLabel* Label() const { return m_label; }
    QLineEdit* Field() const { return m_field; }
    QLabel* UnitLabel() const { return m_unit; }

private:
    TLanguageForm& m_form;
    TNumberFieldSpec m_spec;
    QPointer<QLabel> m_label;
    QPointer<QLineEdit> m_field;
    QPointer<QLabel> m_unit;
    TNumberEntry m_entry;
};

class TNumberDisplaySpec
{
public:
    explicit TNumberDisplaySpec(int digits)
        : m_digits(digits)
    {
    }
    TNumberDisplaySpec& Caption(TFormText text, const char* labelName = nullptr);
    TNumberDisplaySpec& Unit(TFormText text);

private:
    friend class TNumberDisplay;
    int m_digits;
    TFormText m_caption;
    const char* m_labelName = nullptr;
    TFormText m_unit;
};

// A number shown with the decimals given.
inline TNumberDisplaySpec ShownNumber(int digits)
{
    return TNumberDisplaySpec(digits);
}

class TNumberDisplay
{
public:
    // The value is a sunken label named objectName.
    TNumberDisplay(TLanguageForm* form, const char* objectName, TNumberDisplaySpec spec);
    TNumberDisplay(const TNumberDisplay&) = delete;
    TNumberDisplay& operator=(const TNumberDisplay&) = delete;

    void Show(double value);
    void Clear();

    QLabel* Label() const { return m_label; }
    QLabel* Value() const { return m_value; }
    QLabel* UnitLabel() const { return m_unit; }

private:
    TNumberDisplaySpec m_spec;
    QPointer<QLabel> m_label;
    QPointer<QLabel> m_value;
    QPointer<QLabel> m_unit;
};
