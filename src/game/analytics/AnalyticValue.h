#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Kelvo {

/// One value of an analytics parameter: none, a text, or a plain primitive of a known width. Anything else a
/// caller hands in (an enumeration, say) is kept as unsupported, naming its type, and cancels the event it is in.
class AnalyticValue {
public:
    struct Unsupported {
        std::string typeName;
        bool operator==(const Unsupported&) const = default;
    };
    using Storage = std::variant<std::monostate, bool, char, int32_t, int64_t, float, double, std::string, Unsupported>;

    AnalyticValue() = default;
    AnalyticValue(std::nullptr_t) {}
    AnalyticValue(bool value) : m_Value(value) {}
    AnalyticValue(char value) : m_Value(value) {}
    AnalyticValue(int32_t value) : m_Value(value) {}
    AnalyticValue(int64_t value) : m_Value(value) {}
    AnalyticValue(float value) : m_Value(value) {}
    AnalyticValue(double value) : m_Value(value) {}
    AnalyticValue(std::string value) : m_Value(std::move(value)) {}
    AnalyticValue(const char* value) : m_Value(std::string(value)) {}
    /// An enumeration value is not sent: it marks the event as carrying an unsupported value.
    template <class E>
        requires std::is_enum_v<E>
    AnalyticValue(E) : m_Value(Unsupported{"enumeration"}) {}

    static AnalyticValue MakeUnsupported(std::string typeName) {
        AnalyticValue value;
        value.m_Value = Unsupported{std::move(typeName)};
        return value;
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool isText() const { return std::holds_alternative<std::string>(m_Value); }
    bool isSupported() const { return !std::holds_alternative<Unsupported>(m_Value); }
    /// A 32- or 64-bit integer, which the mobile SDK takes as an integer parameter.
    bool isInteger() const {
        return std::holds_alternative<int32_t>(m_Value) || std::holds_alternative<int64_t>(m_Value);
    }
    bool isFloating() const {
        return std::holds_alternative<float>(m_Value) || std::holds_alternative<double>(m_Value);
    }

    /// What the value counts towards an event's size: its code points for a text, its width for a primitive.
    size_t Size() const;
    /// The value's default text form: a boolean gives "True" or "False", none an empty text.
    std::string Text() const;
    int64_t Integer() const;
    double Floating() const;
    const Storage& storage() const { return m_Value; }

    bool operator==(const AnalyticValue&) const = default;

private:
    Storage m_Value;
};

/// The text's first `count` code points, never cutting a UTF-8 sequence.
std::string CutCodePoints(const std::string& text, size_t count);

/// Ready-made parameters handed between features and reporters, in order.
using AnalyticPairs = std::vector<std::pair<std::string, AnalyticValue>>;

}  // namespace Kelvo
