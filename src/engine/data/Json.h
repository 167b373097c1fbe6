#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Thrown for text that is not JSON, and for a value of the wrong kind or range; the message names the member.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind : uint8_t { Null, Bool, Int, Float, String, Array, Object };

struct JsonMember;

/// A JSON value as records and replies need it: members keep their order, integers stay exact to 64 bits, and
/// null is a kind of its own, apart from the empty text.
class Json {
public:
    Json();
    Json(std::nullptr_t);
    Json(bool value);
    /// Any integer; an unsigned one beyond the signed 64-bit range would not stay exact, so it is refused.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Json(I value) : Json(static_cast<int64_t>(value), CheckedTag{}) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t))
            if (value > static_cast<uint64_t>(INT64_MAX)) throw JsonError("integer beyond the signed 64-bit range");
    }
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();
    static Json Array();
    static Json Object();

    /// Parses one JSON text; anything else, trailing content included, throws `JsonError`.
    static Json Parse(std::span<const std::byte> text);
    static Json Parse(std::string_view text);
    /// Compact text, or indented by `indent` spaces a level.
    std::string Dump(int indent = -1) const;

    JsonKind kind() const { return static_cast<JsonKind>(m_Value.index()); }
    bool IsNull() const { return kind() == JsonKind::Null; }
    bool IsNumber() const { return kind() == JsonKind::Int || kind() == JsonKind::Float; }
    static std::string_view KindName(JsonKind kind);

    // Reading a value of another kind throws; an integer reads as a float too.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsFloat() const;
    const std::string& AsString() const;

    // Arrays.
    size_t size() const;
    const Json& operator[](size_t index) const;
    Json& operator[](size_t index);
    Json& Add(Json value);
    const std::vector<Json>& items() const;

    // Objects. Look-up is by exact name unless `ignoreCase`; assignment keeps an existing member's place.
    const Json* Find(std::string_view key, bool ignoreCase = false) const;
    Json* Find(std::string_view key, bool ignoreCase = false);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member of that name, added at the end as null when missing. Turns a null value into an object.
    Json& operator[](std::string_view key);
    /// Adds a member at the end without looking for one of that name first, for a writer whose names are new:
    /// many members are then added in linear time.
    Json& AddMember(std::string key, Json value);
    bool Remove(std::string_view key);
    const std::vector<JsonMember>& members() const;

    bool operator==(const Json& other) const;

private:
    using Items = std::vector<Json>;
    using Members = std::vector<JsonMember>;
    struct CheckedTag {};
    Json(int64_t value, CheckedTag);
    explicit Json(Items items);
    explicit Json(Members members);
    [[noreturn]] void WrongKind(JsonKind wanted) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> m_Value;
};

struct JsonMember {
    std::string key;
    Json value;
    bool operator==(const JsonMember& other) const = default;
};

// Defined here, where a member is a complete type.
inline Json::Json() = default;
inline Json::Json(std::nullptr_t) {}
inline Json::Json(bool value) : m_Value(value) {}
inline Json::Json(int64_t value, CheckedTag) : m_Value(value) {}
inline Json::Json(double value) : m_Value(value) {}
inline Json::Json(const char* text) : m_Value(std::string(text)) {}
inline Json::Json(std::string text) : m_Value(std::move(text)) {}
inline Json::Json(std::string_view text) : m_Value(std::string(text)) {}
inline Json::Json(Items items) : m_Value(std::move(items)) {}
inline Json::Json(Members members) : m_Value(std::move(members)) {}
inline Json::Json(const Json& other) = default;
inline Json::Json(Json&& other) noexcept = default;
inline Json& Json::operator=(const Json& other) = default;
inline Json& Json::operator=(Json&& other) noexcept = default;
inline Json::~Json() = default;
inline Json Json::Array() { return Json(Items{}); }
inline Json Json::Object() { return Json(Members{}); }

}  // namespace Engine
