/*
 * Turns YAML text into a tree of shared, read-only values and gives checked access to them. Load
 * vets the path, reads the file and hands the text to Parse, whose Parser pulls libyaml events one
 * at a time and builds values recursively. Each parsed value keeps its file and line, so a mistake
 * found long after parsing can still be placed. The parser has a single current event: a read
 * function starts on a node's first event and returns with its last one still current, so the
 * caller advances between nodes.
 */
#include "engine/assets/DataNode.h"

#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"

#include <yaml.h>

#include <map>

namespace skerrow {

// Is tells which of Text, Items and Entries is in use; the others stay empty. File is shared by
// the nodes of one file, and is null for a value that was made in code.
struct DataNode::Value {
    enum class Kind { Empty, Scalar, List, Map };

    Kind Is = Kind::Empty;
    std::shared_ptr<const std::string> File;
    size_t Line = 0;
    std::string Text;
    std::vector<DataNode> Items;
    std::vector<Entry> Entries;
};

/// Builds the tree from libyaml's events.
class DataNode::Parser {
public:
    Parser(std::string_view yaml, std::string_view fileName) : File(std::make_shared<std::string>(fileName)) {
        yaml_parser_initialize(&State);
        // libyaml keeps this pointer and does not copy the text, so the text must outlive the
        // parser. It also refuses a null pointer, which an empty view may hold.
        yaml_parser_set_input_string(&State, reinterpret_cast<const yaml_char_t*>(yaml.empty() ? "" : yaml.data()),
                                     yaml.size());
    }
    // State and Event own memory that the destructor frees, so a copy would free it twice.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&Event);
        yaml_parser_delete(&State);
    }

    // The events are stream start, document start, those of the root, document end and stream end.
    // A file that is blank or has only comments goes straight from stream start to stream end, and
    // gives an empty value.
    DataNode ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return DataNode(NewValue());
        Advance();
        DataNode root = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            FailHere("a file holds only one document");
        return root;
    }

private:
    static constexpr int DeepestNesting = 100;

    static std::string_view View(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    yaml_event_type_t Advance() {
        // This frees the text of the last event, so any View of it must be copied before
        // advancing. On the first call Event is still zeroed, which libyaml accepts.
        yaml_event_delete(&Event);
        if (!yaml_parser_parse(&State, &Event))
            throw ContentError(fmt::format("{}:{}: {}", *File, State.problem_mark.line + 1,
                                           State.problem ? State.problem : "cannot be parsed"));
        return Event.type;
    }

    std::shared_ptr<Value> NewValue() const {
        return std::make_shared<Value>(Value{.File = File, .Line = Event.start_mark.line + 1});
    }

    [[noreturn]] void FailHere(std::string_view message) const { DataNode(NewValue()).Fail(message); }

    DataNode ReadNode(int depth) {
        // The limit stops a deeply nested file with an error before the recursion can exhaust the
        // stack. The root has depth 0, so depth 100 still passes and 101 fails.
        if (depth > DeepestNesting)
            FailHere("nested too deeply");
        if (Event.type == YAML_ALIAS_EVENT)
            return ReadAlias();

        const std::shared_ptr<Value> value = NewValue();
        // A copy is needed, because reading the children frees the event that holds the name.
        std::string anchor;
        if (Event.type == YAML_SCALAR_EVENT) {
            anchor = View(Event.data.scalar.anchor);
            ReadScalar(*value);
        } else if (Event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = View(Event.data.sequence_start.anchor);
            ReadList(*value, depth);
        } else {
            // A node can begin only with an alias, a scalar, a list or a map, so a map is what
            // remains.
            anchor = View(Event.data.mapping_start.anchor);
            ReadMap(*value, depth);
        }
        // The anchor becomes known only once its node is complete, so a node cannot contain itself
        // and the tree has no cycles. Using an anchor name again redefines it for the aliases that
        // follow.
        if (!anchor.empty())
            Anchors.insert_or_assign(anchor, DataNode(value));
        return DataNode(value);
    }

    DataNode ReadAlias() const {
        const auto found = Anchors.find(View(Event.data.alias.anchor));
        if (found == Anchors.end())
            FailHere(fmt::format("unknown anchor '{}'", View(Event.data.alias.anchor)));
        // The alias shares the anchored value, so its mistakes are reported where the anchor was
        // written.
        return found->second;
    }

    void ReadScalar(Value& value) const {
        const std::string_view text = View(Event.data.scalar.value);
        // Only unquoted text can mean nothing: null is an empty value, while "null" and "" in
        // quotes are scalars.
        if (Event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null"))
            return;
        value.Is = Value::Kind::Scalar;
        value.Text = text;
    }

    void ReadList(Value& value, int depth) {
        value.Is = Value::Kind::List;
        // Each nested node reads up to its own end event, so an end seen here closes this list.
        while (Advance() != YAML_SEQUENCE_END_EVENT)
            value.Items.push_back(ReadNode(depth + 1));
    }

    void ReadMap(Value& value, int depth) {
        value.Is = Value::Kind::Map;
        // For `a: 1`, the Advance in the condition brings the key a and the one in the body brings
        // the 1; the next in the condition brings the end of the map.
        while (Advance() != YAML_MAPPING_END_EVENT) {
            DataNode key = ReadNode(depth + 1);
            // Text fails for a key that is empty, a list or a map, so every stored key is a
            // scalar, as Find relies on.
            const std::string& name = key.Text();
            if (FindIf(value.Entries, [&](const Entry& entry) { return entry.Key.Text() == name; }))
                key.Fail(fmt::format("'{}' is given twice", name));
            Advance();
            value.Entries.push_back({std::move(key), ReadNode(depth + 1)});
        }
    }

    std::shared_ptr<const std::string> File;
    std::map<std::string, DataNode, std::less<>> Anchors;
    yaml_parser_t State{};
    yaml_event_t Event{};
};

DataNode::DataNode() {
    // Default nodes share one empty value, so accessors can follow Data without a null check and
    // nothing is allocated for each node.
    static const auto nothing = std::make_shared<const Value>();
    Data = nothing;
}

DataNode DataNode::Parse(std::string_view yaml, std::string_view fileName) {
    return Parser(yaml, fileName).ReadDocument();
}

DataNode DataNode::Load(std::string_view contentPath) {
    const std::string fileName = fmt::format("content/{}", contentPath);
    if (!Files::StaysInside(contentPath))
        throw ContentError(fileName + ":1: the path leaves the content folder");
    const std::optional<std::string> yaml = Files::Read(Files::ContentFolder() / contentPath);
    if (!yaml)
        throw ContentError(fileName + ":1: the file cannot be read");
    return Parse(*yaml, fileName);
}

bool DataNode::IsEmpty() const {
    return Data->Is == Value::Kind::Empty;
}
bool DataNode::IsScalar() const {
    return Data->Is == Value::Kind::Scalar;
}
bool DataNode::IsList() const {
    return Data->Is == Value::Kind::List;
}
bool DataNode::IsMap() const {
    return Data->Is == Value::Kind::Map;
}

const std::string& DataNode::Text() const {
    // YAML takes an unquoted # after a space as the start of a comment, so `Tint: #FF8800` arrives
    // here as an empty value; hence the hint.
    if (!IsScalar())
        Fail(IsEmpty() ? "a value is missing (text that starts with # needs quotes)" : "expected a single value");
    return Data->Text;
}

std::span<const DataNode> DataNode::Items() const {
    if (!IsList() && !IsEmpty())
        Fail("expected a list");
    // The span points into the shared value, so it is valid only while some node still holds that
    // value. The same goes for Entries, and for the pointer that Find returns.
    return Data->Items;
}

std::span<const DataNode::Entry> DataNode::Entries() const {
    if (!IsMap() && !IsEmpty())
        Fail("expected keys and values");
    return Data->Entries;
}

const DataNode* DataNode::Find(std::string_view key) const {
    // An empty value has no entries and gives null, but a scalar or a list fails in Entries.
    for (const Entry& entry : Entries())
        if (entry.Key.Text() == key)
            return &entry.Value;
    return nullptr;
}

const DataNode& DataNode::Require(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries())
        if (!Contains(keys, entry.Key.Text()))
            entry.Key.FailUnknown("key", entry.Key.Text(), keys);
}

DataNode DataNode::WithText(std::string_view text) const {
    return DataNode(std::make_shared<Value>(Value{Value::Kind::Scalar, Data->File, Data->Line, std::string(text)}));
}

std::string DataNode::Where() const {
    return Data->File ? fmt::format("{}:{}", *Data->File, Data->Line) : "code";
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void DataNode::FailUnknown(std::string_view kind, std::string_view name,
                           std::span<const std::string_view> known) const {
    Fail(fmt::format("unknown {} '{}'{}", kind, name, SuggestName(name, known)));
}

} // namespace skerrow
