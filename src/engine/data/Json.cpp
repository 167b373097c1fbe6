/*
 * Turns JSON text into a tree of `Json` values and back. The parser sends events to a builder,
 * which puts each value straight into the innermost open container; writing walks the tree
 * recursively and appends to one string. Reading a value checks its kind and throws `JsonError` on
 * a mismatch, whereas look-ups answer with null. Objects are vectors of members, so order is kept,
 * searches are linear, and adding or removing members can invalidate references handed out before.
 */
#include "engine/data/Json.h"

#include "engine/data/AsciiCase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Bounds the recursion that `Write` needs for a parsed tree: 512 open containers are accepted, the
// next one throws.
constexpr size_t kMaxDepth = 512;

/// Builds our value straight from the parser's events, so that no second tree is made.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(static_cast<int64_t>(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        // Beyond the signed range a number can only be kept approximately.
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Put(Json(static_cast<double>(value)));
        return Put(Json(static_cast<int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        m_Key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    // Throws instead of returning false, so `Parse` need not look at the result of `sax_parse`.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        std::string what = error.what();
        // The library's text starts with its own tag; the position and reason are what a reader needs.
        auto reason = what.find(": ");
        throw JsonError(fmt::format("invalid JSON at byte {}: {}", position,
                                    reason == std::string::npos ? what : what.substr(reason + 2)));
    }

private:
    // Stores a value where the parser stands: as the whole result, at the end of the open array,
    // or under the last key. The pointer returned is never null, so the event methods that return
    // it as a bool tell the parser to go on.
    Json* Put(Json value) {
        if (m_Open.empty()) {
            result = std::move(value);
            return &result;
        }
        Json& parent = *m_Open.back();
        if (parent.kind() == JsonKind::Array) return &parent.Add(std::move(value));
        // A repeated name finds its earlier member, so {"a":1,"b":2,"a":3} gives a as 3, still in
        // first place.
        Json& slot = parent[m_Key];
        slot = std::move(value);
        return &slot;
    }
    bool Open(Json container) {
        if (m_Open.size() >= kMaxDepth) throw JsonError(fmt::format("JSON nested deeper than {} levels", kMaxDepth));
        // Keeps the address of the stored container, not of the argument. It stays valid because a
        // parent receives nothing more until its open child is closed, so the vector holding that
        // child cannot reallocate.
        m_Open.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    // The containers still open, outermost first; empty before the top value and again after it is
    // complete.
    std::vector<Json*> m_Open;
    // Used up by the next `Put`, before a nested object can overwrite it.
    std::string m_Key;
};

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                else
                    out += c;
        }
    }
    out += '"';
}

void WriteFloat(std::string& out, double value) {
    // JSON has no infinities or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // `out` already holds earlier output, whose points or letters must not count for this number.
    // Written as "3", the float 3 becomes "3.0", which parses as a float again.
    size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    // A float stays a float when read back.
    if (out.find_first_of(".eEn", start) == std::string::npos) out += ".0";
}

void Write(std::string& out, const Json& value, int indent, int depth) {
    // A negative indent writes no breaks at all, and 0 writes breaks without spaces. With 2, the
    // items of the outermost array stand 2 spaces in and its closing bracket at 0.
    auto newline = [&](int level) {
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent * level), ' ');
    };
    switch (value.kind()) {
        case JsonKind::Null:
            out += "null";
            break;
        case JsonKind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case JsonKind::Int:
            fmt::format_to(std::back_inserter(out), "{}", value.AsInt());
            break;
        case JsonKind::Float:
            WriteFloat(out, value.AsFloat());
            break;
        case JsonKind::String:
            WriteString(out, value.AsString());
            break;
        case JsonKind::Array:
            out += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                newline(depth + 1);
                Write(out, value[i], indent, depth + 1);
            }
            // An empty container stays on one line, as [] or {}.
            if (value.size()) newline(depth);
            out += ']';
            break;
        case JsonKind::Object:
            out += '{';
            for (size_t i = 0; i < value.members().size(); ++i) {
                const JsonMember& member = value.members()[i];
                if (i) out += ',';
                newline(depth + 1);
                WriteString(out, member.key);
                out += indent < 0 ? ":" : ": ";
                Write(out, member.value, indent, depth + 1);
            }
            if (!value.members().empty()) newline(depth);
            out += '}';
            break;
    }
}

}  // namespace

Json Json::Parse(std::span<const std::byte> text) {
    JsonBuilder builder;
    auto begin = reinterpret_cast<const char*>(text.data());
    nlohmann::json::sax_parse(begin, begin + text.size(), &builder);
    return std::move(builder.result);
}

Json Json::Parse(std::string_view text) { return Parse(std::as_bytes(std::span(text.data(), text.size()))); }

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

// Words a kind for error messages. `kind()` is the index into `m_Value`, so the order of
// `JsonKind` must match the order of the variant's types.
std::string_view Json::KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "a boolean";
        case JsonKind::Int:
            return "an integer";
        case JsonKind::Float:
            return "a number";
        case JsonKind::String:
            return "a text";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "?";
}

void Json::WrongKind(JsonKind wanted) const {
    throw JsonError(fmt::format("expected {}, got {}", KindName(wanted), KindName(kind())));
}

bool Json::AsBool() const {
    if (auto* value = std::get_if<bool>(&m_Value)) return *value;
    WrongKind(JsonKind::Bool);
}

// A float is refused even when it is whole: 3.0 in the text is no integer here.
int64_t Json::AsInt() const {
    if (auto* value = std::get_if<int64_t>(&m_Value)) return *value;
    WrongKind(JsonKind::Int);
}

double Json::AsFloat() const {
    if (auto* value = std::get_if<double>(&m_Value)) return *value;
    // Integers beyond 2^53 may be rounded by this conversion.
    if (auto* value = std::get_if<int64_t>(&m_Value)) return static_cast<double>(*value);
    WrongKind(JsonKind::Float);
}

const std::string& Json::AsString() const {
    if (auto* value = std::get_if<std::string>(&m_Value)) return *value;
    WrongKind(JsonKind::String);
}

// Counts items or members; null and the plain values, texts included, give 0 instead of throwing.
size_t Json::size() const {
    if (auto* items = std::get_if<Items>(&m_Value)) return items->size();
    if (auto* members = std::get_if<Members>(&m_Value)) return members->size();
    return 0;
}

// Another kind throws `JsonError` from `items()`, but an index past the end throws
// `std::out_of_range` from `at`.
const Json& Json::operator[](size_t index) const { return items().at(index); }

Json& Json::operator[](size_t index) { return const_cast<Items&>(items()).at(index); }

// A null value becomes an array first. The reference returned holds only until a later `Add` makes
// the vector grow.
Json& Json::Add(Json value) {
    if (IsNull()) m_Value = Items{};
    auto* items = std::get_if<Items>(&m_Value);
    if (!items) WrongKind(JsonKind::Array);
    return items->emplace_back(std::move(value));
}

const std::vector<Json>& Json::items() const {
    if (auto* items = std::get_if<Items>(&m_Value)) return *items;
    WrongKind(JsonKind::Array);
}

// A value that is no object simply has no such member. The exact pass covers all members before
// letter case is ignored, so looking for "id" in {"ID":1,"id":2} finds 2 either way.
const Json* Json::Find(std::string_view key, bool ignoreCase) const {
    auto* members = std::get_if<Members>(&m_Value);
    if (!members) return nullptr;
    for (const JsonMember& member : *members)
        if (member.key == key) return &member.value;
    if (ignoreCase)
        for (const JsonMember& member : *members)
            if (EqualsIgnoringCase(member.key, key)) return &member.value;
    return nullptr;
}

Json* Json::Find(std::string_view key, bool ignoreCase) {
    return const_cast<Json*>(static_cast<const Json&>(*this).Find(key, ignoreCase));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) m_Value = Members{};
    auto* members = std::get_if<Members>(&m_Value);
    if (!members) WrongKind(JsonKind::Object);
    if (Json* found = Find(key)) return *found;
    members->push_back({std::string(key), Json()});
    return members->back().value;
}

// As no search is made, a name already present is added twice, and `Find` then returns the earlier
// member.
Json& Json::AddMember(std::string key, Json value) {
    if (IsNull()) m_Value = Members{};
    auto* members = std::get_if<Members>(&m_Value);
    if (!members) WrongKind(JsonKind::Object);
    members->push_back({std::move(key), std::move(value)});
    return members->back().value;
}

// Erases the first member of that name and moves the later ones up, so their order stays.
bool Json::Remove(std::string_view key) {
    auto* members = std::get_if<Members>(&m_Value);
    if (!members) return false;
    auto found = std::find_if(members->begin(), members->end(), [&](auto& member) { return member.key == key; });
    if (found == members->end()) return false;
    members->erase(found);
    return true;
}

const std::vector<JsonMember>& Json::members() const {
    if (auto* members = std::get_if<Members>(&m_Value)) return *members;
    WrongKind(JsonKind::Object);
}

// The kinds must match too, so integer 1 differs from float 1.0. Members are compared in order:
// {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const { return m_Value == other.m_Value; }

}  // namespace Engine
