/*
 * Builds, checks and searches save documents with pugixml. When writing, a Draft sets up the
 * frame, Writers fill it, KeepUnknown merges in what an earlier document had beyond it, and Text
 * turns the tree into ASCII. When reading, Parse refuses a text that is damaged or of another
 * kind, and the functions at the end fetch nodes and values from the tree. Node and Writer are
 * handles into a pugi::xml_document, which must outlive them. Text is checked in both directions,
 * so that a value XML cannot hold is refused before it gets into a file or a profile.
 */
#include "game/profile/save/SaveXml.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace skerrow::SaveDocument {
namespace {

constexpr const char* RootName = "GameSave";
// Comments and processing instructions stay in the tree. Blank text is kept where it is the sole
// child of its element, so a value made of spaces survives while the indentation between elements
// is dropped.
constexpr unsigned ParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

/// Lists whose every child this build reads as an entry, whatever its name: an entry that was read but is not
/// written again has been dropped on purpose, such as an unknown item, even where the list is now empty.
constexpr std::array<std::string_view, 22> Lists{
    "Active",     "BattlePass", "Chests",          "ClaimedChests",  "Collectables",  "Discoverables",
    "FriendlyAI", "GameChests", "Items",           "Missions",       "Notifications", "NotificationText",
    "Passive",    "Perks",      "Quests",          "Ships",          "SpinToWin",     "Structures",
    "Summon",     "ToolTips",   "TutorialWindows", "UnlockedLocales"};
/// Read by their position, whatever their names: those beyond the ones written are another build's.
constexpr std::array<std::string_view, 1> ReadByPosition{"SavedBosses"};
/// Written whole from what this build knows, so nothing inside is kept.
constexpr std::array<std::string_view, 1> Rebuilt{"Music"};

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// ASCII.
bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

bool IsXmlCharacter(char32_t character) {
    if (character < U' ')
        return character == U'\t' || character == U'\n' || character == U'\r';
    return character != 0xFFFE && character != 0xFFFF;
}

void RequireXmlText(std::string_view text) {
    if (!IsXmlText(text))
        throw SaveError("the text holds a character that XML cannot hold");
}

/// The parser lets references to forbidden characters through, and a profile read from them could never be saved.
bool HoldsForbiddenText(Node node) {
    // Looks at the decoded values of this node and its attributes. An element's text lies in child
    // nodes, which the search in Parse visits in their turn.
    return !IsXmlText(node.value()) || node.find_attribute([](pugi::xml_attribute a) { return !IsXmlText(a.value()); });
}

// Gathers the output of pugixml, which may arrive in several pieces, so each is appended.
struct TextSink : pugi::xml_writer {
    void write(const void* data, size_t size) override { Text.append(static_cast<const char*>(data), size); }

    std::string Text;
};

/// Turns the characters outside ASCII, and line breaks when asked, into numeric references.
std::string Escape(std::string_view text, bool lineBreaks) {
    // Each round copies a run of plain bytes and then replaces the one character that ended it.
    // With line breaks included, "aé" followed by a line feed becomes "a&#xE9;&#xA;".
    const auto isPlain = [&](char byte) { return IsAscii(byte) && !(lineBreaks && (byte == '\r' || byte == '\n')); };
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 16);
    while (true) {
        const size_t plain = std::ranges::find_if_not(text, isPlain) - text.begin();
        escaped += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty())
            return escaped;
        // An ASCII byte that ends a run can only be a carriage return or a line feed, since the
        // others are plain.
        if (IsAscii(text.front())) {
            escaped += text.front() == '\r' ? "&#xD;" : "&#xA;";
            text.remove_prefix(1);
        } else {
            // TakeCodePoint also removes what it read from the text, which moves the loop on.
            // Bytes that it cannot decode become a question mark, written as "&#x3F;".
            fmt::format_to(std::back_inserter(escaped), "&#x{:X};",
                           static_cast<uint32_t>(TakeCodePoint(text).value_or(U'?')));
        }
    }
}

bool IsElement(Node node) {
    return node.type() == pugi::node_element;
}

/// Entries of a list are told apart by their first attribute, such as an item's id, and otherwise by their order.
bool SameEntry(Node written, Node read) {
    // The reader finds a ship's loadouts by name in any letter case.
    if (!EqualsIgnoringCase(written.name(), read.name()))
        return false;
    // Both must have a first attribute or both must lack one. Its value is compared but not its
    // name, so an item "A" with a count of 1 matches an item "A" with a count of 3.
    const pugi::xml_attribute key = written.first_attribute();
    return !key == !read.first_attribute() && (!key || std::string_view(key.value()) == read.first_attribute().value());
}

bool IsAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::vector<Node> ElementsIn(Node node) {
    std::vector<Node> elements;
    for (Node child : node.children())
        if (IsElement(child))
            elements.push_back(child);
    return elements;
}

void Graft(Node written, Node read);

// Pairs elements by index, with comments left out of the count. With 5 written and 7 read, the
// first 5 pairs are merged and the last 2 read are appended. Both lists are taken before anything
// is added, so the additions do not disturb the pairing.
void GraftByPosition(Node written, Node read) {
    const std::vector<Node> writtenChildren = ElementsIn(written);
    const std::vector<Node> readChildren = ElementsIn(read);
    for (size_t i = 0; i < readChildren.size(); ++i)
        if (i < writtenChildren.size())
            Graft(writtenChildren[i], readChildren[i]);
        else
            written.append_copy(readChildren[i]);
}

// Merges into a written element what the read one has beyond it, then does the same for their
// children. The written values win; nothing written is changed or removed.
void Graft(Node written, Node read) {
    const auto attributes = written.attributes();
    // Counted before anything is appended. Attributes are read by position, so those within this
    // count are known whatever their names: with 2 written and 3 read, only the third can be
    // copied.
    const auto numWritten = std::distance(attributes.begin(), attributes.end());
    auto attribute = read.attributes().begin();
    for (auto i = 0; attribute != read.attributes().end(); ++attribute, ++i)
        if (i >= numWritten && !written.attribute(attribute->name()))
            written.append_copy(*attribute);
    if (IsAmong(Rebuilt, written.name()))
        return;
    if (IsAmong(ReadByPosition, written.name()))
        return GraftByPosition(written, read);

    // A written element can answer for just one read entry, so two chests with the same id pair
    // off with the first and the second written one.
    std::vector<Node> matched;
    Node previous;
    for (Node child : read.children()) {
        if (!IsElement(child))
            continue;
        Node match = written.find_child([&](Node candidate) {
            return IsElement(candidate) && SameEntry(candidate, child) &&
                   std::ranges::find(matched, candidate) == matched.end();
        });
        // A read child without a match is dropped if its parent is a list or already has a child
        // of that name. The second case covers a Battle Pass read with SeasonIndex 1 when 2 is
        // written: the two do not match, yet a second element must not appear.
        if (match) {
            matched.push_back(match);
            Graft(match, child);
            previous = match;
        } else if (!IsAmong(Lists, written.name()) && !written.find_child([&](Node candidate) {
                       return EqualsIgnoringCase(candidate.name(), child.name());
                   })) {
            // The copy goes after the last sibling that was matched or copied, or to the front if
            // there is none. Reading A, New, B when A and B are written gives A, New, B.
            previous = previous ? written.insert_copy_after(child, previous) : written.prepend_copy(child);
            matched.push_back(previous);
        }
    }
}

} // namespace

// An empty text passes. Bytes that do not decode as UTF-8 fail, as do control characters other
// than tab, line feed and carriage return.
bool IsXmlText(std::string_view text) {
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCodePoint(text);
        if (!character || !IsXmlCharacter(*character))
            return false;
    }
    return true;
}

// Line breaks stay as they are, because in a whole document they may stand between elements, where
// XML does not allow a reference.
std::string EscapeToAscii(std::string_view document) {
    return Escape(document, false);
}

// The check also rules out a null character, at which c_str would cut the text short. An empty
// text adds no text node, and TextOf reads such an element as empty again.
void Writer::SetText(const std::string& text) {
    RequireXmlText(text);
    if (!text.empty())
        Element.text().set(text.c_str());
}

// The attribute is added even when its text is empty, since leaving it out would shift the
// positions of those after it.
void Writer::AddAttribute(const char* name, const std::string& text) {
    RequireXmlText(text);
    Element.append_attribute(name).set_value(text.c_str());
}

Draft::Draft(std::string_view name, int level, int xp, int maxXp) {
    // The declaration names the encoding of the file, although the text stays ASCII.
    Writer(Document.append_child(pugi::node_declaration))
        .With("version", "1.0")
        .With("encoding", "utf-16")
        .With("standalone", "yes");
    Document.append_child(pugi::node_doctype).set_value("GameSave [<!ATTLIST Items id ID #REQUIRED >]");
    Writer(Document).Add(RootName).With("name", name).With("level", level).With("exp", xp).With("maxExp", maxXp);
}

// An earlier document that does not parse or has another root is passed over without an error, so
// it cannot keep the profile from being saved. The copies belong to this draft and outlast the
// local tree.
void Draft::KeepUnknown(std::string_view readDocument) {
    if (readDocument.empty())
        return;
    pugi::xml_document read;
    if (read.load_buffer(readDocument.data(), readDocument.size(), ParseOptions, pugi::encoding_utf8) &&
        std::string_view(read.document_element().name()) == RootName)
        Graft(Document.document_element(), read.document_element());
}

// Escaping has to follow the saving: references put into the tree beforehand would have their
// ampersands escaped again.
std::string Draft::Text() const {
    TextSink sink;
    sink.Text.reserve(64 * 1024);
    Document.save(sink, "", pugi::format_raw, pugi::encoding_utf8);
    // Line breaks can only be inside values here, where a parser would otherwise normalise them.
    return Escape(sink.Text, true);
}

// The raw text is checked first and the decoded values last, since neither check can do the
// other's work: "&#x1;" is plain ASCII in the raw text and becomes a forbidden character once
// parsed.
pugi::xml_document Parse(std::string_view text) {
    RequireXmlText(text);
    pugi::xml_document document;
    // A cut text leaves a partial tree, so only the result tells whether the document is whole.
    if (const auto result = document.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8); !result)
        throw SaveError(result.description());
    if (std::string_view(document.document_element().name()) != RootName)
        throw SaveError("it is not a save document");
    if (document.find_node(HoldsForbiddenText))
        throw SaveError("it refers to a character that XML cannot hold");
    return document;
}

// Goes through the checks of Parse in the same order, but gives words instead of throwing. The
// last answer is left for a document that is well formed and has the right root, so that the fault
// must lie in a value.
std::string DescribeDamage(std::string_view text) {
    if (Trim(text).empty())
        return "it is empty";
    if (!IsXmlText(text))
        return "it is garbled";
    pugi::xml_document document;
    // Called cut short only if it begins like a save and lacks the closing tag of the root; other
    // parse failures count as garbled.
    if (!document.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8))
        return text.find("</GameSave>") == text.npos && text.starts_with("<?xml") ? "it is cut short" : "it is garbled";
    if (std::string_view(document.document_element().name()) != RootName)
        return "it is not a save";
    return "a value in it cannot be read";
}

// Searches depth first below the given node, not the node itself, and gives an empty node when
// nothing matches.
Node GetNodeByTag(Node document, const char* tag) {
    const std::string_view wanted = tag;
    return document.find_node([&](Node node) { return node.type() == pugi::node_element && node.name() == wanted; });
}

std::vector<Node> ChildrenOf(Node node) {
    std::vector<Node> children;
    for (Node child : node.children())
        if (child.type() != pugi::node_pcdata || !Trim(child.value()).empty())
            children.push_back(child);
    return children;
}

// Joins the text and CDATA directly inside the node and ignores nested elements. Since comments
// are nodes that split a text, "1<!-- x -->2" has two parts and gives "12".
std::string TextOf(Node node) {
    std::string text;
    for (Node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

// A missing node is only warned about: pugixml lets an empty node be asked for a child and gives
// another empty node, so callers can go on.
Node GetElementByName(Node node, const char* name) {
    if (!node)
        Log::Warning("GetElementByName is NULL!");
    return node.child(name);
}

// A missing child gives an empty text, which ReadChild then turns into the default value of its
// type.
std::string GetInnerTextFromElement(Node node, const char* name) {
    const Node child = GetElementByName(node, name);
    if (!child)
        Log::Warning("GetElementByName node {} is NULL!", name);
    return TextOf(child);
}

// Stepping past the last attribute yields an empty one, so a position that is too high ends in a
// warning and an empty text. The view points into the document and is valid only as long as that
// lives.
std::string_view GetTextFromAttributeCollection(Node node, int position) {
    pugi::xml_attribute attribute = node.first_attribute();
    for (int i = 0; i < position; ++i)
        attribute = attribute.next_attribute();
    if (!attribute)
        Log::Warning("GeTextFromAttributeCollection INDEX IS TOO HIGH {}", position);
    return attribute.value();
}

} // namespace skerrow::SaveDocument
