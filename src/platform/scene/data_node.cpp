/*
 * Parses JSON text into a RapidJSON document and hands out light views of its values. Parse
 * streams the reader's events through NestingLimit into the document; each DataNode found in it
 * pairs a raw value pointer with shared ownership of the whole document, so a view outlives the
 * root node it came from. After parsing, the one thing still written is the parent index, which
 * path() builds on first use. Reading a value as the wrong kind gives a neutral default such as 0
 * or an empty string, and a missing member gives a node that remembers its key.
 */
#include "platform/scene/data_node.h"

#include <limits>
#include <mutex>
#include <unordered_map>

// RapidJSON: scene files are large and loaded often; its DOM parses several times faster
// than the general-purpose library and keeps object members in file order.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace pw {
namespace {
using Value = rapidjson::Value;
// Dereferences without a check, so callers first test value_ for null or go through a kind test
// that does.
const Value& J(const void* v) {
    return *static_cast<const Value*>(v);
}

bool IsInfinityText(const Value& v) {
    if (!v.IsString()) return false;
    std::string_view s(v.GetString(), v.GetStringLength());
    return s == "inf" || s == "-inf" || s == "Infinity" || s == "-Infinity";
}
}  // namespace

namespace {
// The parsed text, and for error messages the parent of every value, indexed on the first
// question about a path (most documents are never asked).
struct Document {
    rapidjson::Document json;
    struct Up {
        const Value* parent;
        rapidjson::SizeType index;  // element or member index within the parent
    };
    std::once_flag indexed;
    // Keyed by the values' addresses, which stay put because nothing edits the document after
    // Parse. The root gets no entry, and that is what ends the climb in path().
    std::unordered_map<const Value*, Up> parents;

    void Index() {
        // A work list instead of recursion; the order of visits does not matter, as each value
        // just records its own parent and index.
        std::vector<const Value*> todo{&json};
        while (!todo.empty()) {
            const Value* v = todo.back();
            todo.pop_back();
            if (v->IsObject()) {
                rapidjson::SizeType i = 0;
                for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it, ++i) {
                    parents.emplace(&it->value, Up{v, i});
                    todo.push_back(&it->value);
                }
            } else if (v->IsArray()) {
                for (rapidjson::SizeType i = 0; i < v->Size(); ++i) {
                    parents.emplace(&(*v)[i], Up{v, i});
                    todo.push_back(&(*v)[i]);
                }
            }
        }
    }
};

// Forwards the reader's events to the document, refusing a value nested deeper than
// kMaxNesting (so that no walk over a document can run out of stack), and keeps the path
// of the innermost open value for that message.
class NestingLimit {
public:
    explicit NestingLimit(rapidjson::Document& d) : d_(d) {}
    bool tooDeep() const { return tooDeep_; }
    // Each open container adds one segment: an array its current element, counted from 1 in count
    // and hence reduced by one, an object its latest key. With "objects" open in the root and its
    // third element just begun, the result is "/objects/2".
    std::string path() const {
        std::string out;
        for (const Open& o : open_) {
            if (o.array)
                out.append("/").append(std::to_string(o.count ? o.count - 1 : 0));
            else
                out.append("/").append(o.key);
        }
        return out.empty() ? "/" : out;
    }

    bool Null() { return Scalar() && d_.Null(); }
    bool Bool(bool b) { return Scalar() && d_.Bool(b); }
    bool Int(int i) { return Scalar() && d_.Int(i); }
    bool Uint(unsigned i) { return Scalar() && d_.Uint(i); }
    bool Int64(int64_t i) { return Scalar() && d_.Int64(i); }
    bool Uint64(uint64_t i) { return Scalar() && d_.Uint64(i); }
    bool Double(double v) { return Scalar() && d_.Double(v); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) {
        return Scalar() && d_.RawNumber(s, n, copy);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return Scalar() && d_.String(s, n, copy);
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        // open_ cannot be empty here, because the reader sends a key only within an object whose
        // StartObject was accepted.
        open_.back().key.assign(s, n);
        return d_.Key(s, n, copy);
    }
    bool StartObject() { return Open_(false) && d_.StartObject(); }
    bool StartArray() { return Open_(true) && d_.StartArray(); }
    bool EndObject(rapidjson::SizeType n) {
        open_.pop_back();
        return d_.EndObject(n);
    }
    bool EndArray(rapidjson::SizeType n) {
        open_.pop_back();
        return d_.EndArray(n);
    }

private:
    struct Open {
        bool array;
        rapidjson::SizeType count = 0;
        std::string key;
    };
    // Counts a value begun directly inside an array. Containers are counted as well, through
    // Open_. The constant true lets the event methods chain it with &&.
    bool Scalar() {
        if (!open_.empty() && open_.back().array) ++open_.back().count;
        return true;
    }
    bool Open_(bool array) {
        // Counted in the parent before the depth test, so that path() ends at the refused
        // container itself.
        Scalar();
        // Tested before the push: 256 containers may be open at once and the 257th is refused.
        // Returning false makes the reader stop with an error, and tooDeep_ tells Parse that depth
        // was the cause and not the syntax.
        if (open_.size() >= DataNode::kMaxNesting) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back({array});
        return true;
    }
    rapidjson::Document& d_;
    std::vector<Open> open_;
    bool tooDeep_ = false;
};
}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string* error) {
    DataNode n;
    auto doc = std::make_shared<Document>();
    // Iterative, so that nesting costs heap rather than stack; default precision, since the
    // full-precision path of the system library reads past its table of powers of ten for
    // some long numbers with a large negative exponent.
    rapidjson::Reader reader;
    NestingLimit limit(doc->json);
    rapidjson::MemoryStream bytes(text.data(), text.size());
    auto generate = [&](rapidjson::Document&) {
        return reader.Parse<rapidjson::kParseIterativeFlag>(bytes, limit);
    };
    // Populate takes the finished root off the document's build stack only if the generator's
    // result converts to true, which a ParseResult does when there was no error.
    doc->json.Populate(generate);
    if (reader.HasParseError()) {
        if (error) {
            if (limit.tooDeep()) {
                *error = "nested too deeply (more than " + std::to_string(kMaxNesting) +
                         " levels) at " + limit.path();
                return n;
            }
            // Line and column of the offset, for people.
            size_t offset = reader.GetErrorOffset(), line = 1, column = 1;
            for (size_t i = 0; i < offset && i < text.size(); ++i, ++column)
                if (text[i] == '\n') ++line, column = 0;
            *error = std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode())) +
                     " at line " + std::to_string(line) + ", column " + std::to_string(column);
        }
        // n still has neither value nor document, which is what makes its kind() Missing.
        return n;
    }
    // The address is taken while doc still points at the document; after the move on the next line
    // doc is null, though the document itself stays where it was.
    n.value_ = &doc->json;
    n.doc_ = std::move(doc);
    return n;
}

DataNode::Kind DataNode::kind() const {
    if (!value_) return Kind::Missing;
    const Value& v = J(value_);
    switch (v.GetType()) {
        case rapidjson::kNullType:
            return Kind::Null;
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return Kind::Bool;
        case rapidjson::kNumberType:
            // The spelling decides: 5 is an Integer and 5.0 a Float. Whole numbers too large even
            // for 64 unsigned bits are parsed as doubles and so count as Float.
            return v.IsInt64() || v.IsUint64() ? Kind::Integer : Kind::Float;
        case rapidjson::kStringType:
            return Kind::String;
        case rapidjson::kArrayType:
            return Kind::Array;
        case rapidjson::kObjectType:
            return Kind::Object;
    }
    return Kind::Null;
}

bool DataNode::asBool() const {
    return value_ && J(value_).IsBool() && J(value_).GetBool();
}

int64_t DataNode::asInt() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsInt64()) return v.GetInt64();
    // Only values above INT64_MAX reach this line, as IsInt64 took the rest; 9223372036854775808
    // becomes 9223372036854775807 and does not wrap to a negative.
    if (v.IsUint64()) return static_cast<int64_t>(std::min<uint64_t>(v.GetUint64(), INT64_MAX));
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (v.IsDouble()) return static_cast<int64_t>(v.GetDouble());
    return 0;
}

bool DataNode::isFloatLike() const {
    return isNumber() || (value_ && IsInfinityText(J(value_)));
}

double DataNode::asFloat() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsNumber()) return v.GetDouble();
    // The first character is enough to tell the sign, since IsInfinityText accepts just four exact
    // spellings.
    if (IsInfinityText(v))
        return v.GetString()[0] == '-' ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
    return 0;
}

std::string DataNode::asString() const {
    if (!isString()) return "";
    return std::string(J(value_).GetString(), J(value_).GetStringLength());
}

size_t DataNode::size() const {
    if (!value_) return 0;
    const Value& v = J(value_);
    if (v.IsArray()) return v.Size();
    if (v.IsObject()) return v.MemberCount();
    return 0;
}

DataNode DataNode::at(size_t index) const {
    DataNode n;
    if (!isArray() || index >= size()) return n;
    n.doc_ = doc_;
    n.value_ = &J(value_)[static_cast<rapidjson::SizeType>(index)];
    return n;
}

// A member whose value is null still counts as present, so this differs from asking whether the
// value is usable.
bool DataNode::has(std::string_view key) const {
    if (!isObject()) return false;
    const Value& v = J(value_);
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) return true;
    return false;
}

// Searches in file order, so the first of two equal keys wins and the cost grows with the member
// count. A miss keeps the document and the nearest existing value, from which path() can still
// name what was asked for.
DataNode DataNode::operator[](std::string_view key) const {
    DataNode n;
    n.doc_ = doc_;
    if (isObject()) {
        const Value& v = J(value_);
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key) {
                n.value_ = &it->value;
                return n;
            }
        }
    }
    n.parent_ = value_ ? value_ : parent_;
    // Misses can be chained: asking an existing object for "a" and that result for "b" keeps the
    // object as parent_ and makes missingKey_ "a/b".
    n.missingKey_ = value_ ? std::string(key) : missingKey_ + "/" + std::string(key);
    return n;
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    const Value& v = J(value_);
    out.reserve(v.MemberCount());
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        out.emplace_back(it->name.GetString(), it->name.GetStringLength());
    return out;
}

std::string DataNode::path() const {
    std::string out;
    if (!doc_) return "/" + missingKey_;
    auto& doc = const_cast<Document&>(*static_cast<const Document*>(doc_.get()));
    // Nodes that share the document also share this index; call_once lets one thread build it
    // while others asking at the same time wait.
    std::call_once(doc.indexed, [&doc] { doc.Index(); });
    std::vector<std::string> segments;
    const Value* at = static_cast<const Value*>(value_ ? value_ : parent_);
    // Climbs from the value, or from the parent of a missing one, up to the root. Segments are
    // gathered innermost first, hence the reversed loop below.
    for (auto up = doc.parents.find(at); up != doc.parents.end(); up = doc.parents.find(at)) {
        const Value* parent = up->second.parent;
        if (parent->IsObject()) {
            const auto& name = (parent->MemberBegin() + up->second.index)->name;
            segments.emplace_back(name.GetString(), name.GetStringLength());
        } else {
            segments.push_back(std::to_string(up->second.index));
        }
        at = parent;
    }
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) out.append("/").append(*it);
    if (!value_) out.append("/").append(missingKey_);
    return out;
}

std::string_view DataNode::kindName() const {
    switch (kind()) {
        case Kind::Missing:
            return "nothing";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a bool";
        case Kind::Integer:
            return "an integer";
        case Kind::Float:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "nothing";
}

}  // namespace pw
