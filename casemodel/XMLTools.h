#pragma once
// Lookups and conversions on the nodes of the simplified method's XML catalogue. A "text element" is an
// element whose only child is one text node; numbers are read from text elements and attributes only.
#include "platform/StratovaError.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// True for an element whose only child is one text (or CDATA) node.
bool IsTextElement(const pugi::xml_node& node);

// The first child of the element carrying the attribute with exactly that value; none when the node is no
// element, is a text element, or no child matches.
pugi::xml_node FindChildByAttribute(const pugi::xml_node& element, std::string_view attribute,
                                    std::string_view value);
// The first child carrying every named attribute with its paired value (texts compared exactly); none when
// the node is no element, is a text element, or the two lists differ in length.
pugi::xml_node FindChildByAttributes(const pugi::xml_node& element,
                                     const std::vector<std::string>& attributes,
                                     const std::vector<std::string>& values);

// The text of a text element as a signed decimal integer; 0 for any other node (an element without text,
// a missing element). Throws platform::StratovaError with the conversion message for a text that is no
// integer (a TNodeConversionError).
std::int32_t NodeToInteger(const pugi::xml_node& node);
// The value of an attribute as a signed decimal integer. A missing attribute reads as the empty text and,
// like any text that is no integer, throws the conversion message.
std::int32_t NodeToInteger(const pugi::xml_attribute& attribute);
// As NodeToInteger, but 0 for anything that is neither a text element nor an attribute.
std::int32_t NodeToIntegerOrZero(const pugi::xml_node& node);

// The text of a text element as a real, "," or "." as decimal separator; 0 for any other node. Throws
// "Impossible to convert "<text>" in a float value !" when the text does not convert (empty included).
double NodeToFloat(const pugi::xml_node& node);
double NodeToFloat(const pugi::xml_attribute& attribute);

// The conversion messages, for callers that report them.
std::string IntegerConversionMessage(std::string_view text);
std::string FloatConversionMessage(std::string_view text);

// What the conversions throw for a text that is no number: what() is the built-in message above; a reader
// with words in the user's language rewords it from the kind and the text.
class TNodeConversionError : public platform::StratovaError
{
public:
    enum class Kind
    {
        Integer,
        Float
    };

    TNodeConversionError(Kind kind, std::string_view text);

    Kind ValueKind() const { return m_kind; }
    const std::string& Text() const { return m_text; }

private:
    Kind m_kind;
    std::string m_text;
};
