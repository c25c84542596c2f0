#pragma once

#include "game/profile/save/SaveValues.h"

#include <pugixml.hpp>

// How save documents are built, parsed and searched. Failures throw SaveError.
namespace skerrow::SaveDocument {

using Node = pugi::xml_node;

/// Whether the text is UTF-8 made only of characters that XML can hold.
bool IsXmlText(std::string_view text);

/// Turns every character outside ASCII into a numeric reference, which both the scrambling and the cloud copy can
/// carry.
std::string EscapeToAscii(std::string_view document);

/// An element being written. Attributes and children keep the order in which they are added.
class Writer {
public:
    explicit Writer(Node element) : Element(element) {}

    Writer Add(const char* name) { return Writer(Element.append_child(name)); }
    /// Adds a child that holds one value.
    void Add(const char* name, const auto& value) { Add(name).SetText(ToText(value)); }
    Writer With(const char* attribute, const auto& value) {
        AddAttribute(attribute, ToText(value));
        return *this;
    }

private:
    void SetText(const std::string& text);
    void AddAttribute(const char* name, const std::string& text);

    Node Element;
};

/// A document being written, with its frame in place.
class Draft {
public:
    Draft(std::string_view name, int level, int xp, int maxXp);

    Writer Root() const { return Writer(Document.document_element()); }
    /// Puts back, where they stood, the elements and attributes of a document read earlier that this draft lacks and
    /// this build does not write: a newer build's. Records that were read and dropped, such as an unknown item, stay
    /// dropped.
    void KeepUnknown(std::string_view readDocument);
    /// One line of ASCII.
    std::string Text() const;

private:
    pugi::xml_document Document;
};

/// Fails unless the text is a whole document with a GameSave root.
pugi::xml_document Parse(std::string_view text);
/// What is wrong with a document that cannot be read as a profile, in a few plain words.
std::string DescribeDamage(std::string_view text);

/// The first element of that name anywhere in the document.
Node GetNodeByTag(Node document, const char* tag);
/// Comments count as children; blanks between elements do not.
std::vector<Node> ChildrenOf(Node node);
/// The node's own text, untrimmed.
std::string TextOf(Node node);

// These warn about what is missing and then give nothing.
Node GetElementByName(Node node, const char* name);
std::string GetInnerTextFromElement(Node node, const char* name);
/// Attributes are found by their position, counted from 0, and never by name.
std::string_view GetTextFromAttributeCollection(Node node, int position);

/// Reads a named child leniently.
template <class T>
void ReadChild(Node node, const char* name, T& value) {
    value = Lenient<T>(GetInnerTextFromElement(node, name));
}

template <class T>
T ReadAttribute(Node node, int position) {
    return Lenient<T>(GetTextFromAttributeCollection(node, position));
}

template <class T>
T ReadText(Node node) {
    return Lenient<T>(TextOf(node));
}

/// None when the child is missing or names no member.
template <NamedEnum E>
std::optional<E> GetEnumFromXMLNode(Node node, const char* name) {
    return FromText<E>(GetInnerTextFromElement(node, name));
}

} // namespace skerrow::SaveDocument
