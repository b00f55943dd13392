/*
 * Reformats JSON by parsing it into a small tree and printing that tree within a given width. The
 * reader sends events to TreeBuilder, which fills Node values while a stack tracks the open
 * containers; Printer then walks the finished tree, choosing for each container between one line,
 * filled lines and one entry per line. Scalars keep their source text throughout, while strings
 * are decoded on the way in and escaped again on the way out. Nothing is printed unless the whole
 * text parses.
 */
#include "platform/scene/json_format.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Numbers are read as their own text, so that 1.50 stays 1.50 and 1e3 stays 1e3.
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "platform/serialization/json_text.h"

namespace pw {
namespace {

// Deeper than any scene; keeps the writer's recursion bounded on hostile input.
constexpr int kMaxDepth = 256;

// Node and Member contain each other; the vector in Node accepts a type that is completed later.
struct Member;

struct Node {
    enum class Kind { Scalar, String, Array, Object } kind = Kind::Scalar;
    std::string text;  // a scalar's JSON text, or a string's decoded value
    // A list rather than a map, so key order and repeated keys are kept.
    std::vector<Member> members;
    std::vector<Node> items;

    bool container() const { return kind == Kind::Array || kind == Kind::Object; }
    bool empty() const { return members.empty() && items.empty(); }
};

struct Member {
    std::string first;  // the key
    Node second;
};

// Builds the tree from the reader's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Node root;

    bool Null() { return Scalar("null"); }
    bool Bool(bool b) { return Scalar(b ? "true" : "false"); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) { return Scalar(std::string(s, n)); }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        Node v;
        v.kind = Node::Kind::String;
        v.text.assign(s, n);
        return Add(std::move(v));
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        // Held until its value arrives. In {"a": {"b": 1}} the key a is used up when the inner
        // object opens, so b can take its place here.
        key_.assign(s, n);
        return true;
    }
    bool StartObject() { return Open(Node::Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Node::Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool tooDeep = false;

private:
    bool Scalar(std::string text) {
        Node v;
        v.text = std::move(text);
        return Add(std::move(v));
    }
    // Places a finished value in the open container (or as the root).
    Node* Place(Node v) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        Node& parent = *open_.back();
        if (parent.kind == Node::Kind::Array) {
            parent.items.push_back(std::move(v));
            return &parent.items.back();
        }
        parent.members.push_back({std::move(key_), std::move(v)});
        return &parent.members.back().second;
    }
    bool Add(Node v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Node::Kind kind) {
        // With 256 containers already open, the next one is refused. Returning false makes the
        // reader stop with a general termination error, so tooDeep records the real cause for the
        // message.
        if (open_.size() >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        Node v;
        v.kind = kind;
        // Place runs before the push, so the new container goes into its parent rather than into
        // itself. It is stored empty and filled through the pointer.
        open_.push_back(Place(std::move(v)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string key_;
    // Pointers stay good: a container grows only while it is the innermost open one.
    std::vector<Node*> open_;
};

std::string ScalarText(const Node& n) {
    // Numbers, booleans and null go out as they were read; only strings need quotes and escapes.
    if (n.kind != Node::Kind::String) return n.text;
    std::string out;
    AppendJsonString(out, n.text);
    return out;
}

// Columns a text takes: UTF-8 continuation bytes take none.
int Columns(std::string_view s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Containers nested in a container (a flat list is 1).
int Depth(const Node& n) {
    // Scalars add nothing: [1, 2] gives 1 and {"a": [1, 2]} gives 2.
    int d = 0;
    for (auto& item : n.items) d = std::max(d, item.container() ? Depth(item) : 0);
    for (auto& [k, v] : n.members) d = std::max(d, v.container() ? Depth(v) : 0);
    return d + 1;
}

std::string OneLine(const Node& n) {
    if (!n.container()) return ScalarText(n);
    if (n.kind == Node::Kind::Array) {
        std::string out = "[";
        for (size_t i = 0; i < n.items.size(); ++i) out += (i ? ", " : "") + OneLine(n.items[i]);
        return out + "]";
    }
    std::string out = "{";
    for (size_t i = 0; i < n.members.size(); ++i) {
        if (i) out += ", ";
        AppendJsonString(out, n.members[i].first);
        out += ": " + OneLine(n.members[i].second);
    }
    return out + "}";
}

class Printer {
public:
    // Keeps a reference, so the options must outlive the printer.
    explicit Printer(const JsonFormatOptions& o) : o_(o) {}

    // Writes `n` where the line already holds `column` columns; `tail` columns (a comma)
    // follow it on its last line.
    void Write(const Node& n, int level, int column, int tail) {
        if (!n.container()) {
            out += ScalarText(n);
            return;
        }
        if (n.empty()) {
            out += n.kind == Node::Kind::Array ? "[]" : "{}";
            return;
        }
        // Small containers of values or of flat containers go on one line where they fit.
        if (Depth(n) <= 2) {
            std::string line = OneLine(n);
            // With a width of 80, a 69-column text at column 10 fits exactly with its comma (10 +
            // 69 + 1); at column 11 it is split.
            if (column + Columns(line) + tail <= o_.width) {
                out += line;
                return;
            }
        }
        const bool flatList = n.kind == Node::Kind::Array &&
                              std::none_of(n.items.begin(), n.items.end(),
                                           [](const Node& i) { return i.container(); });
        // Reached only by a flat list too wide for one line. Objects and lists holding containers
        // go on to one entry per line.
        if (flatList) return Fill(n, level);
        const int inner = (level + 1) * o_.indent;
        if (n.kind == Node::Kind::Array) {
            out += "[";
            for (size_t i = 0; i < n.items.size(); ++i) {
                const bool last = i + 1 == n.items.size();
                NewLine(inner);
                Write(n.items[i], level + 1, inner, last ? 0 : 1);
                if (!last) out += ",";
            }
            NewLine(level * o_.indent);
            out += "]";
            return;
        }
        out += "{";
        for (size_t i = 0; i < n.members.size(); ++i) {
            const bool last = i + 1 == n.members.size();
            NewLine(inner);
            // Marks where the key begins, after the line break, so its columns are measured as
            // written, escapes included. The key pos takes 7 columns with its quotes, colon and
            // space, and the value is fitted after them.
            const size_t start = out.size();
            AppendJsonString(out, n.members[i].first);
            out += ": ";
            const int keyColumns = Columns(std::string_view(out).substr(start));
            Write(n.members[i].second, level + 1, inner + keyColumns, last ? 0 : 1);
            if (!last) out += ",";
        }
        NewLine(level * o_.indent);
        out += "}";
    }

    std::string out;

private:
    void NewLine(int columns) {
        out += '\n';
        out.append(static_cast<size_t>(columns), ' ');
    }

    // A long list of values: as many to a line as fit.
    void Fill(const Node& n, int level) {
        const int inner = (level + 1) * o_.indent;
        out += "[";
        NewLine(inner);
        int column = inner;
        for (size_t i = 0; i < n.items.size(); ++i) {
            const std::string item = ScalarText(n.items[i]);
            const bool last = i + 1 == n.items.size();
            const int need = Columns(item) + (last ? 0 : 1);
            // A column beyond inner means the line already holds an item. An item too wide for any
            // line is therefore still written, alone, without leaving a blank line. With width 20,
            // inner 4 and three-digit items (4 columns with the comma), the column goes 4, 8, 13,
            // 18; a further item would need 23, so it starts a new line.
            if (column > inner && column + 1 + need > o_.width) {
                NewLine(inner);
                column = inner;
            } else if (column > inner) {
                out += ' ';
                ++column;
            }
            out += item;
            if (!last) out += ",";
            column += need;
        }
        NewLine(level * o_.indent);
        out += "]";
    }

    const JsonFormatOptions& o_;
};

}  // namespace

std::optional<std::string> FormatJson(std::string_view text, std::string* error,
                                      const JsonFormatOptions& options) {
    TreeBuilder builder;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The first flag makes numbers arrive through RawNumber as text. The iterative flag keeps the
    // reader from recursing on nested input, so depth is limited by Open alone. Invalid UTF-8 is a
    // parse error.
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseIterativeFlag;
    rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
    if (!ok) {
        if (error) {
            size_t line = 1, column = 1;
            for (size_t i = 0; i < ok.Offset() && i < text.size(); ++i, ++column)
                if (text[i] == '\n') ++line, column = 0;
            const std::string why = builder.tooDeep
                                        ? "nested deeper than " + std::to_string(kMaxDepth)
                                        : rapidjson::GetParseError_En(ok.Code());
            *error = "malformed JSON: " + why + " at line " + std::to_string(line) + ", column " +
                     std::to_string(column);
        }
        return std::nullopt;
    }
    Printer printer(options);
    // Starts at the left edge with no comma to follow the root.
    printer.Write(builder.root, 0, 0, 0);
    printer.out += '\n';
    // The move is spelled out because a member of a local is not moved implicitly on return.
    return std::move(printer.out);
}

}  // namespace pw
