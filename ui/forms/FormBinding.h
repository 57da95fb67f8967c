#pragma once
// Each control of a structure form declared once: the entries field its text (or its check state) is read
// into, the name by which the form's rules point back at it, its object name and, for a number typed by the
// engineer, how its text is checked while it is typed and the controls that caption it. Reading the controls
// into the entries, finding the control a refusal names, guarding the typed numbers and wiring the change
// reactions all walk the one table, so that they can never disagree:
//
//     const TBinding<TConcreteFormEntries, TConcreteControl> kBindings[] = {
//         {TextAt<&TConcreteFormEntries::jointType>(), TConcreteControl::JointType, "cbxTransfertJoint"},
//         {TextAt<&TConcreteFormEntries::concrete, &TConcreteLayerEntries::thickness>(),
//          TConcreteControl::ConcreteThickness, "edtHauteurBeton",
//          Typed(TTypedKind::WholeNumber, "gbxBeton", "lblHauteurBeton")},
//         {FlagAt<&TConcreteFormEntries::concrete, &TConcreteLayerEntries::byType>(), TConcreteControl::None,
//          "rdnClasseResistanceBeton"},
//     };
//
// Besides texts and flags, a binding may take a list's current index, the identifier of its current item,
// one row of an array field (TextAtRow<2, &TEntries::thickness>()), a list's item and its text together
// (ItemAtRow<0, &TEntries::materialId, &TEntries::materialName>()) or a choice among radio buttons
// (ChoiceAt<&TEntries::soil, kSoilRadios>()).
//
// Plain C++: the window hands the walk how it reads a control's text, state, index and item identifier.
#include "ui/forms/TypedNumber.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace formbinding
{

template <class Member>
struct TMemberOf;
template <class Field, class Owner>
struct TMemberOf<Field Owner::*>
{
    using Class = Owner;
};

// entries.*path[0].*path[1]...: the field at the end of a nested member path, of the type the binding
// reads into.
template <class Value, class Entries, auto... path>
Value& Field(Entries& entries)
{
    return (entries.*....*path);
}

// Row `row` of the array at the end of the path.
template <class Value, class Entries, std::size_t row, auto... path>
Value& RowField(Entries& entries)
{
    return (entries.*....*path).at(row);
}

template <auto first>
using TEntriesOf = typename TMemberOf<decltype(first)>::Class;

} // namespace formbinding

// A radio button of a group and the value the group's field takes when it is the one checked.
template <class Value>
struct TRadioValue
{
    const char* objectName;
    Value value;
};

using TCheckedOf = std::function<bool(const char*)>;

// Where a control's text goes in the entries: a text field, or a flag for a check box or a radio button.
template <class Entries>
using TTextField = std::string& (*)(Entries&);
template <class Entries>
using TFlagField = bool& (*)(Entries&);
// A list's current index (0 when none is chosen), or the identifier of its current item (none then).
template <class Entries>
using TIndexField = int& (*)(Entries&);
template <class Entries>
using TItemIdField = std::optional<std::int32_t>& (*)(Entries&);
// A field set from its group of radio buttons, through the window's check states.
template <class Entries>
using TChoiceField = void (*)(Entries&, const TCheckedOf&);
// A list's current item: its identifier (none when none is chosen) and its text, both from the one list.
template <class Entries>
using TItemField = void (*)(Entries&, std::optional<std::int32_t>, std::string);
template <class Entries>
using TEntryField = std::variant<TTextField<Entries>, TFlagField<Entries>, TIndexField<Entries>,
                                 TItemIdField<Entries>, TChoiceField<Entries>, TItemField<Entries>>;

// The text field reached from the entries through the members given (a nested member path).
template <auto first, auto... rest>
constexpr auto TextAt()
{
    using Entries = typename formbinding::TMemberOf<decltype(first)>::Class;
    return TEntryField<Entries>(&formbinding::Field<std::string, Entries, first, rest...>);
}

template <auto first, auto... rest>
constexpr auto FlagAt()
{
    using Entries = typename formbinding::TMemberOf<decltype(first)>::Class;
    return TEntryField<Entries>(&formbinding::Field<bool, Entries, first, rest...>);
}

template <auto first, auto... rest>
constexpr auto IndexAt()
{
    using Entries = formbinding::TEntriesOf<first>;
    return TEntryField<Entries>(&formbinding::Field<int, Entries, first, rest...>);
}

template <auto first, auto... rest>
constexpr auto ItemIdAt()
{
    using Entries = formbinding::TEntriesOf<first>;
    return TEntryField<Entries>(&formbinding::Field<std::optional<std::int32_t>, Entries, first, rest...>);
}

// Row `row` of an array of texts or of item identifiers: one binding per row, each row its own control.
template <std::size_t row, auto first, auto... rest>
constexpr auto TextAtRow()
{
    using Entries = formbinding::TEntriesOf<first>;
    return TEntryField<Entries>(&formbinding::RowField<std::string, Entries, row, first, rest...>);
}

template <std::size_t row, auto first, auto... rest>
constexpr auto ItemIdAtRow()
{
    using Entries = formbinding::TEntriesOf<first>;
    return TEntryField<Entries>(
        &formbinding::RowField<std::optional<std::int32_t>, Entries, row, first, rest...>);
}

// Row `row` of an array of item identifiers and of the array of their texts, read from one list.
template <std::size_t row, auto ids, auto texts>
constexpr auto ItemAtRow()
{
    using Entries = formbinding::TEntriesOf<ids>;
    const TItemField<Entries> take = [](Entries& entries, std::optional<std::int32_t> id, std::string text)
    {
        (entries.*ids).at(row) = id;
        (entries.*texts).at(row) = std::move(text);
    };
    return TEntryField<Entries>(take);
}

// The field takes the value of the first radio checked, the last radio's value when none is (the last
// radio stands for the group's remaining state). radios: an array of TRadioValue of static storage.
template <auto member, const auto& radios>
constexpr auto ChoiceAt()
{
    using Entries = formbinding::TEntriesOf<member>;
    const TChoiceField<Entries> choose = [](Entries& entries, const TCheckedOf& checked)
    {
        for (const auto& radio : radios)
            if (checked(radio.objectName))
            {
                entries.*member = radio.value;
                return;
            }
        entries.*member = radios[std::size(radios) - 1].value;
    };
    return TEntryField<Entries>(choose);
}

// How a field's text is checked while the engineer types it, and how a refusal names the field: by the
// texts of the controls that caption it, the widest first (a group box, then the label beside the field),
// after the form's words for its place when several rows are captioned alike.
struct TTypedCheck
{
    std::optional<TTypedKind> kind;           // none: the text is not checked as it is typed
    std::array<const char*, 2> captions = {}; // object names; nullptr where there is none
    std::size_t place = 0;                    // the form's text entry naming the field's row; 0: none

    // The same, its refusal naming first the row's place.
    constexpr TTypedCheck At(std::size_t placeEntry) const
    {
        TTypedCheck check = *this;
        check.place = placeEntry;
        return check;
    }
};

constexpr TTypedCheck Typed(TTypedKind kind, const char* widestCaption, const char* caption = nullptr)
{
    return {kind, {widestCaption, caption}, 0};
}

template <class Entries, class Control>
struct TBinding
{
    TEntryField<Entries> field;
    Control control;        // how a refusal of the rules names it; Control{} when none names it
    const char* objectName; // the control
    TTypedCheck typed = {}; // a number checked as it is typed, and its captions
};

// How the window reads a control by its object name.
struct TControlReader
{
    std::function<std::string(const char*)> text;
    TCheckedOf checked;
    std::function<int(const char*)> index;                          // a list's current index; -1: none
    std::function<std::optional<std::int32_t>(const char*)> itemId; // its current item's identifier
};

// The entries as the controls hold them. A list's index reads 0 when nothing is chosen.
template <class Entries, class Control>
Entries ReadBoundEntries(std::span<const TBinding<Entries, Control>> table, const TControlReader& read)
{
    Entries entries;
    for (const TBinding<Entries, Control>& binding : table)
    {
        const char* name = binding.objectName;
        if (const auto* text = std::get_if<TTextField<Entries>>(&binding.field))
            (*text)(entries) = read.text(name);
        else if (const auto* flag = std::get_if<TFlagField<Entries>>(&binding.field))
            (*flag)(entries) = read.checked(name);
        else if (const auto* index = std::get_if<TIndexField<Entries>>(&binding.field))
            (*index)(entries) = std::max(0, read.index(name));
        else if (const auto* itemId = std::get_if<TItemIdField<Entries>>(&binding.field))
            (*itemId)(entries) = read.itemId(name);
        else if (const auto* item = std::get_if<TItemField<Entries>>(&binding.field))
            (*item)(entries, read.itemId(name), read.text(name));
        else
            std::get<TChoiceField<Entries>>(binding.field)(entries, read.checked);
    }
    return entries;
}

// The same for a table of texts and flags only: text(objectName) gives a control's text,
// checked(objectName) its check state.
template <class Entries, class Control, class TextOf, class CheckedOf>
Entries ReadBoundEntries(std::span<const TBinding<Entries, Control>> table, TextOf text, CheckedOf checked)
{
    return ReadBoundEntries(table,
                            TControlReader{.text = text, .checked = checked, .index = {}, .itemId = {}});
}

// The binding of the control a refusal names; nullptr for Control{} or a control the table does not hold.
template <class Entries, class Control>
const TBinding<Entries, Control>* BindingOf(std::span<const TBinding<Entries, Control>> table,
                                            Control control)
{
    if (control == Control{})
        return nullptr;
    for (const TBinding<Entries, Control>& binding : table)
        if (binding.control == control)
            return &binding;
    return nullptr;
}
