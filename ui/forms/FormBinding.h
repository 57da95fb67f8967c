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
// Plain C++: the window hands the walk how it reads a control's text and state.
#include <cstddef>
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

// entries.*path[0].*path[1]...: the field at the end of a nested member path.
template <class Entries, auto... path>
std::string& TextField(Entries& entries)
{
    return (entries.*....*path);
}

template <class Entries, auto... path>
bool& FlagField(Entries& entries)
{
    return (entries.*....*path);
}

} // namespace formbinding

// Where a control's text goes in the entries: a text field, or a flag for a check box or a radio button.
template <class Entries>
using TTextField = std::string& (*)(Entries&);
template <class Entries>
using TFlagField = bool& (*)(Entries&);
template <class Entries>
using TEntryField = std::variant<TTextField<Entries>, TFlagField<Entries>>;

// The text field reached from the entries through the members given (a nested member path).
template <auto first, auto... rest>
constexpr auto TextAt()
{
    using Entries = typename formbinding::TMemberOf<decltype(first)>::Class;
    return TEntryField<Entries>(&formbinding::TextField<Entries, first, rest...>);
}

template <auto first, auto... rest>
constexpr auto FlagAt()
{
    using Entries = typename formbinding::TMemberOf<decltype(first)>::Class;
    return TEntryField<Entries>(&formbinding::FlagField<Entries, first, rest...>);
}

template <class Entries, class Control>
struct TBinding
{
    TEntryField<Entries> field;
    Control control;         // how a refusal of the rules names it; Control{} when none names it
    const char* objectName;  // the control
    std::size_t caption = 0; // the text entry of its caption; 0 when it has none of its own
};

// The entries as the controls hold them: text(objectName) gives a control's text, checked(objectName) its
// check state.
template <class Entries, class Control, class TextOf, class CheckedOf>
Entries ReadBoundEntries(std::span<const TBinding<Entries, Control>> table, TextOf text, CheckedOf checked)
{
    Entries entries;
    for (const TBinding<Entries, Control>& binding : table)
    {
        if (const auto* field = std::get_if<TTextField<Entries>>(&binding.field))
            (*field)(entries) = text(binding.objectName);
        else
            std::get<TFlagField<Entries>>(binding.field)(entries) = checked(binding.objectName);
    }
    return entries;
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
