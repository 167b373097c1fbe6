/*
 * Measures, prints and reads back an analytics value according to the type its variant holds, and
 * cuts texts by code points instead of bytes.
 */
#include "game/analytics/AnalyticValue.h"

#include <sstream>

namespace Kelvo {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The stream's default of six significant digits applies: 0.1f prints as 0.1 and 1234567.0 as
// 1.23457e+06.
std::string FloatingText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): é is C3 A9, and only C3
// counts.
size_t CodePoints(const std::string& text) {
    size_t points = 0;
    for (const char byte : text) points += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return points;
}

}  // namespace

// A primitive narrower than four bytes counts as four, so a bool or char weighs as much as an
// int32_t.
size_t AnalyticValue::Size() const {
    return std::visit(
        Overloaded{[](std::monostate) -> size_t { return 0; }, [](const std::string& text) { return CodePoints(text); },
                   [](const Unsupported&) -> size_t { return 0; },
                   [](const auto& primitive) -> size_t { return sizeof(primitive) < 4 ? 4 : sizeof(primitive); }},
        m_Value);
}

std::string AnalyticValue::Text() const {
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); },
                   [](bool flag) { return std::string(flag ? "True" : "False"); },
                   [](char letter) { return std::string(1, letter); }, [](const std::string& text) { return text; },
                   [](const Unsupported& unsupported) { return unsupported.typeName; },
                   [](float number) { return FloatingText(number); },
                   [](double number) { return FloatingText(number); },
                   [](auto integer) { return std::to_string(integer); }},
        m_Value);
}

// Gives 0 for every other type, floating ones included, so check isInteger first.
int64_t AnalyticValue::Integer() const {
    if (const auto* small = std::get_if<int32_t>(&m_Value)) return *small;
    if (const auto* wide = std::get_if<int64_t>(&m_Value)) return *wide;
    return 0;
}

// Falls back to Integer, so an int32_t of 7 gives 7.0 and a text 0.0.
double AnalyticValue::Floating() const {
    if (const auto* single = std::get_if<float>(&m_Value)) return *single;
    if (const auto* wide = std::get_if<double>(&m_Value)) return *wide;
    return static_cast<double>(Integer());
}

std::string CutCodePoints(const std::string& text, size_t count) {
    size_t points = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80) continue;
        // The scan stands on the lead byte of the first code point too many, so the cut falls on a
        // boundary: aéb cut to 2 gives the three bytes of aé.
        if (points == count) return text.substr(0, at);
        ++points;
    }
    return text;
}

}  // namespace Kelvo
