#pragma once
// Each control of a structure form bound once: the entries field its text (or its check state) is read
// into, the name by which the form's rules point back at it, its object name, and the text entry of the
// caption that names it to the engineer. The form walks one table of bindings both to read its controls
// into the entries and to find the control a refusal names, so that the two can never disagree:
//
//     const TBinding<TConcreteFormEntries, TConcreteControl> kBindings[] = {
//         {TextAt<&TConcreteFormEntries::jointType>(), TConcreteControl::JointType, "cbxTransfertJoint"},
//         {TextAt<&TConcreteFormEntries::concrete, &TConcreteLayerEntries::thickness>(),
//          TConcreteControl::ConcreteThickness, "edtHauteurBeton", kHauteurBeton},
//         {FlagAt<&TConcreteFormEntries::concrete, &TConcreteLayerEntries::byType>(), TConcreteControl::None,
//          "rdnClasseResistanceBeton"},
//     };
//
// Besides texts and flags, a binding may take a list's current index, the identifier of its current item,
// one row of an array field (TextAtRow<2, &TEntries::thickness>()) or a choice among radio buttons
// (ChoiceAt<&TEntries::soil, kSoilRadios>()).
//
// Plain C++: the window hands the walk how it reads a control's text, state, index and item identifier.
#include <algorithm>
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
template <class Entries>
using TEntryField = std::variant<TTextField<Entries>, TFlagField<Entries>, TIndexField<Entries>,
                                 TItemIdField<Entries>, TChoiceField<Entries>>;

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

template <class Entries, class Control>
struct TBinding
{
    TEntryField<Entries> field;
    Control control;         // how a refusal of the rules names it; Control{} when none names it
    const char* objectName;  // the control
    std::size_t caption = 0; // the text entry of its caption; 0 when it has none of its own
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
