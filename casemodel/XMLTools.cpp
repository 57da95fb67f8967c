#include "casemodel/XMLTools.h"

#include "foundation/RegionalSettings.h"

#include <charconv>

namespace
{

bool IsTextNode(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool IsElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

std::int32_t TextToInteger(std::string_view text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        throw TNodeConversionError(TNodeConversionError::Kind::Integer, text);
    return value;
}

double TextToFloat(std::string_view text)
{
    TRegionalSettings settings;
    const double value = settings.StringToFloat(text);
    if (settings.ErrorCode() != TRegionalSettings::Code::Done)
        throw TNodeConversionError(TNodeConversionError::Kind::Float, text);
    return value;
}

} // namespace

bool IsTextElement(const pugi::xml_node& node)
{
    const pugi::xml_node first = node.first_child();
    return IsElement(node) && first && IsTextNode(first) && !first.next_sibling();
}

pugi::xml_node FindChildByAttribute(const pugi::xml_node& element, std::string_view attribute,
                                    std::string_view value)
{
    if (!IsElement(element) || IsTextElement(element))
        return {};
    for (const pugi::xml_node& child : element.children())
    {
        const pugi::xml_attribute found = child.attribute(std::string(attribute).c_str());
        if (found && value == found.value())
            return child;
    }
    return {};
}

pugi::xml_node FindChildByAttributes(const pugi::xml_node& element,
                                     const std::vector<std::string>& attributes,
                                     const std::vector<std::string>& values)
{
    if (!IsElement(element) || IsTextElement(element) || attributes.size() != values.size())
        return {};
    for (const pugi::xml_node& child : element.children())
    {
        bool matches = true;
        for (std::size_t i = 0; i < attributes.size() && matches; ++i)
        {
            const pugi::xml_attribute found = child.attribute(attributes[i].c_str());
            matches = found && values[i] == found.value();
        }
        if (matches)
            return child;
    }
    return {};
}

std::int32_t NodeToInteger(const pugi::xml_node& node)
{
    return IsTextElement(node) ? TextToInteger(node.first_child().value()) : 0;
}

std::int32_t NodeToInteger(const pugi::xml_attribute& attribute)
{
    return TextToInteger(attribute.value());
}

std::int32_t NodeToIntegerOrZero(const pugi::xml_node& node)
{
    return NodeToInteger(node);
}

double NodeToFloat(const pugi::xml_node& node)
{
    return IsTextElement(node) ? TextToFloat(node.first_child().value()) : 0.0;
}

double NodeToFloat(const pugi::xml_attribute& attribute)
{
    return TextToFloat(attribute.value());
}

std::string IntegerConversionMessage(std::string_view text)
{
    return "\"" + std::string(text) + "\" is not a valid integer value";
}

std::string FloatConversionMessage(std::string_view text)
{
    return "Impossible to convert \"" + std::string(text) + "\" in a float value !";
}

TNodeConversionError::TNodeConversionError(Kind kind, std::string_view text)
    : platform::StratovaError(kind == Kind::Integer ? IntegerConversionMessage(text)
                                                    : FloatConversionMessage(text))
    , m_kind(kind)
    , m_text(text)
{
}
