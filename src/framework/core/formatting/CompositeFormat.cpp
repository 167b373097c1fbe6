/*
 * Fills the holes of a format text with arguments and writes numbers by standard or custom
 * patterns. Format cuts out each hole, FillHole splits it into index, alignment and pattern, and
 * FormatValue turns integers and finite floating values into a Decimal that the Write functions
 * round and lay out. Rounding and scaling work on decimal digits, so once a Decimal exists no
 * binary arithmetic can disturb the result. Malformed formats and bad argument indexes end in a
 * FormatError.
 */
#include "framework/core/formatting/CompositeFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tarnwick::Core {

namespace {

// A number as its decimal digits: value = 0.digits x 10^exponent, digits without leading or trailing zeros.
struct Decimal {
    bool negative = false;
    // For example, 123.45 is "12345" with exponent 3, and 0.05 is "5" with exponent -1. Zero is
    // the empty string with exponent 0.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the normal form after digits were set or changed. Dropping a leading zero moves the
// point, so the exponent falls with it: "0050" with exponent 4 becomes "5" with exponent 2, still
// 50. Trailing zeros carry no value and leave the exponent alone.
void Trim(Decimal& number) {
    size_t lead = number.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    number.digits.erase(0, lead);
    number.exponent -= static_cast<int>(lead);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(int64_t value) {
    Decimal number;
    number.negative = value < 0;
    // The magnitude as unsigned, so that the lowest value has one too.
    const uint64_t magnitude = number.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    number.digits = std::to_string(magnitude);
    number.exponent = static_cast<int>(number.digits.size());
    Trim(number);
    return number;
}

// `significant` 0 asks for the shortest text that reads back as the same number.
template <class F>
Decimal FromFloating(F value, int significant) {
    // The value must be finite: the parsing below relies on the 'e' of the scientific form, which
    // the texts for NaN and infinity lack. WriteFloating handles those before calling.
    char buffer[64];
    const auto result =
        significant > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr);
    Decimal number;
    size_t at = 0;
    if (text[at] == '-') {
        number.negative = true;
        ++at;
    }
    const size_t e = text.find('e');
    for (size_t i = at; i < e; ++i)
        if (text[i] != '.') number.digits += text[i];
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus has to be stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Scientific form has one digit before the point, Decimal has none, hence the extra one:
    // 0.00123 reads "1.23e-03" and becomes "123" with exponent -2.
    number.exponent = exponent + 1;
    Trim(number);
    return number;
}

// Keeps `decimals` digits after the point, rounding the dropped part half away from zero.
void RoundToDecimals(Decimal& number, int decimals) {
    // The number of leading digits that survive. It is negative when the value is less than a
    // tenth of the last kept place, which can only round to zero; at 0 the first digit still
    // decides, so 0.5 without decimals becomes 1.
    const int keep = number.exponent + decimals;
    if (keep >= static_cast<int>(number.digits.size())) return;
    if (keep < 0) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    const bool up = number.digits[static_cast<size_t>(keep)] >= '5';
    number.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') number.digits[static_cast<size_t>(i--)] = '0';
        // The carry ran through every kept digit. 9.99 to one decimal keeps "99", turns it into
        // "00" and then "100" with exponent 2, which Trim shortens to "1": the value 10.
        if (i < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++number.digits[static_cast<size_t>(i)];
        }
    }
    Trim(number);
}

// The exponent cancels out in RoundToDecimals, leaving exactly `significant` digits. The decimals
// passed may be negative: 1234 to two digits asks for -2 and gives 1200.
void RoundToSignificant(Decimal& number, int significant) { RoundToDecimals(number, significant - number.exponent); }

// Digits before the point, with zeros filled in where the trimmed number has run out: "12" with
// exponent 4 gives "1200". A value below 1 gives no digits, so a minimum of 0 leaves the part
// empty.
std::string IntegerDigits(const Decimal& number, int minimumDigits) {
    std::string digits;
    for (int i = 0; i < number.exponent; ++i)
        digits += i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<size_t>(i)] : '0';
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, static_cast<size_t>(minimumDigits) - digits.size(), '0');
    return digits;
}

// Digits after the point. A negative exponent stands for zeros between the point and the first
// digit: "123" with exponent -2 gives "00123". It cuts nothing, so the caller must round first.
std::string FractionDigits(const Decimal& number, int minimumDigits) {
    std::string digits;
    for (int i = number.exponent; i < static_cast<int>(number.digits.size()); ++i)
        digits += i < 0 ? '0' : number.digits[static_cast<size_t>(i)];
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.append(static_cast<size_t>(minimumDigits) - digits.size(), '0');
    return digits;
}

std::string Grouped(const std::string& digits, const NumberFormatInfo& info) {
    if (info.groupSize <= 0) return digits;
    std::string text;
    const size_t size = digits.size();
    for (size_t i = 0; i < size; ++i) {
        // Counts from the right end, so the first group may be short: with groups of three,
        // 1234567 gets separators before the digits at 1 and 4. The test on i prevents a separator
        // in front of the number.
        if (i > 0 && (size - i) % static_cast<size_t>(info.groupSize) == 0) text += info.groupSeparator;
        text += digits[i];
    }
    return text;
}

// The minimums pad with zeros, while the maximum is where the number is rounded.
struct FixedLayout {
    int minimumIntegerDigits = 1;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool grouping = false;
};

// A minus sign only in front of a number that still shows a non-zero digit: "-0" is never written.
std::string WriteFixed(Decimal number, const FixedLayout& layout, const NumberFormatInfo& info) {
    // Rounding has to precede the sign test at the end: -0.004 with two decimals becomes zero here
    // and is written "0.00".
    RoundToDecimals(number, layout.maximumDecimals);
    std::string integer = IntegerDigits(number, layout.minimumIntegerDigits);
    std::string text = layout.grouping ? Grouped(integer, info) : integer;
    const std::string fraction = FractionDigits(number, layout.minimumDecimals);
    if (!fraction.empty()) text += info.decimalSeparator + fraction;
    return number.negative && !number.IsZero() ? info.negativeSign + text : text;
}

std::string WriteGeneral(Decimal number, int precision, const NumberFormatInfo& info) {
    if (precision > 0) RoundToSignificant(number, precision);
    if (number.IsZero()) return "0";
    // Without a precision the limit is at least 15 and grows with the digits present. 1E+15
    // therefore goes scientific, while the 19 digits of 1234567890123456789 are written in full.
    const int limit = precision > 0 ? precision : std::max(15, static_cast<int>(number.digits.size()));
    const int scientificExponent = number.exponent - 1;
    // The decimals passed are exactly those the number has, so WriteFixed drops nothing here. On
    // the small side 0.00001 is still plain and 0.000001 becomes "1E-06".
    if (scientificExponent >= -5 && scientificExponent < limit)
        return WriteFixed(number, {1, 0, std::max(0, static_cast<int>(number.digits.size()) - number.exponent), false},
                          info);
    std::string text = number.negative ? info.negativeSign : "";
    text += number.digits.substr(0, 1);
    if (number.digits.size() > 1) text += info.decimalSeparator + number.digits.substr(1);
    const int magnitude = std::abs(scientificExponent);
    text += scientificExponent < 0 ? "E-" : "E+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return text;
}

// Digit placeholders, grouping, a decimal point, a percent sign and literal text (quoted or escaped).
std::string WriteCustom(Decimal number, std::string_view pattern, const NumberFormatInfo& info) {
    FixedLayout layout{0, 0, 0, false};
    bool inFraction = false, percent = false, sawDigit = false;
    std::string prefix, suffix;
    // Text ahead of the first digit placeholder goes before the number, later text after it.
    auto literal = [&](std::string_view text) { (sawDigit ? suffix : prefix) += text; };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            sawDigit = true;
            if (!inFraction && c == '0') ++layout.minimumIntegerDigits;
            if (inFraction) {
                ++layout.maximumDecimals;
                // A '0' makes every decimal place up to its own obligatory: "0.0#" asks for one to
                // two decimals, "0.#0" for two.
                if (c == '0') layout.minimumDecimals = layout.maximumDecimals;
            }
        } else if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            if (!inFraction) layout.grouping = true;
        } else if (c == '%') {
            percent = true;
            literal(info.percentSymbol);
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("unclosed quote in the format \"" + std::string(pattern) + "\"");
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(pattern.substr(i, 1));
        }
    }
    if (!sawDigit) return prefix;
    // Raising the exponent by two multiplies by 100, once however many percent signs there are.
    // Zero must keep exponent 0, or IntegerDigits would write "00" for it.
    if (percent && !number.IsZero()) number.exponent += 2;
    RoundToDecimals(number, layout.maximumDecimals);
    const bool negative = number.negative && !number.IsZero();
    // The sign is taken off so that it can stand before the prefix: -1.5 in "$0.00" gives
    // "-$1.50", where WriteFixed would have put the minus after the dollar sign.
    number.negative = false;
    std::string body = WriteFixed(number, layout, info);
    return (negative ? info.negativeSign : "") + prefix + body + suffix;
}

struct StandardFormat {
    char letter = 0;
    // -1 means that no precision was written, which keeps "F" (two decimals) apart from "F0"
    // (none).
    int precision = -1;
};

// Returns false and leaves `standard` alone when the text is not one of these letters with an
// optional number; WriteNumber then decides between an error and a custom pattern.
bool ParseStandard(std::string_view format, StandardFormat& standard) {
    if (format.empty() || format.size() > 3 || std::string_view("DdFfNnPpGg").find(format[0]) == std::string_view::npos)
        return false;
    int precision = -1;
    if (format.size() > 1) {
        const auto result = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        if (result.ptr != format.data() + format.size()) return false;
    }
    standard = {static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))), precision};
    return true;
}

// A letter and at most two digits is a standard format, even when it is not one of ours.
bool LooksStandard(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    return std::all_of(format.begin() + 1, format.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string WriteStandard(Decimal number, bool integral, const StandardFormat& format, const NumberFormatInfo& info) {
    const int precision = format.precision;
    switch (format.letter) {
        case 'D':
            if (!integral) throw FormatError("the format D takes integers only");
            // The precision is a minimum width in digits and the sign comes on top: -42 in "D5"
            // gives "-00042".
            return WriteFixed(number, {std::max(precision, 1), 0, 0, false}, info);
        case 'F':
            return WriteFixed(number, {1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, false}, info);
        case 'N':
            return WriteFixed(number, {1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, true}, info);
        case 'P': {
            if (!number.IsZero()) number.exponent += 2;
            const int decimals = precision < 0 ? 2 : precision;
            return WriteFixed(number, {1, decimals, decimals, true}, info) + info.percentSymbol;
        }
        // Only G gets here, since ParseStandard lets no other letters through.
        default:
            return WriteGeneral(number, precision, info);
    }
}

std::string WriteNumber(const Decimal& number, bool integral, std::string_view format, const NumberFormatInfo& info) {
    // An integer without a format goes through the fixed layout, so it never turns scientific.
    if (format.empty()) return integral ? WriteFixed(number, {1, 0, 0, false}, info) : WriteGeneral(number, 0, info);
    StandardFormat standard;
    if (ParseStandard(format, standard)) return WriteStandard(number, integral, standard, info);
    // Without this check an unsupported code such as "X2" would pass as a custom pattern and be
    // written out as literal text.
    if (LooksStandard(format)) throw FormatError("the format \"" + std::string(format) + "\" is not supported");
    return WriteCustom(number, format, info);
}

template <class F>
std::string WriteFloating(F value, std::string_view format, const NumberFormatInfo& info) {
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    const bool shortest = format.empty() || ((format[0] == 'G' || format[0] == 'g') && format.size() == 1);
    // Cutting to 7 or 15 digits removes binary noise before the decimal rounding. The double
    // nearest 2.675 lies slightly below it, yet becomes "2675" here, so "F2" gives 2.68.
    const int significant = shortest ? 0 : (std::is_same_v<F, float> ? 7 : 15);
    return WriteNumber(FromFloating(value, significant), false, format, info);
}

std::string Aligned(std::string text, int alignment) {
    // Width counts characters, not bytes, so the no-break space counts once.
    size_t characters = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so only the first byte of
    // each character counts.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    const size_t width = static_cast<size_t>(std::abs(alignment));
    if (characters >= width) return text;
    const std::string padding(width - characters, ' ');
    // A negative alignment sets the text to the left, a positive one to the right. Longer text is
    // never cut.
    return alignment < 0 ? text + padding : padding + text;
}

int ReadIndex(std::string_view text, std::string_view whole) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "0x" or a leading space fails. Empty text needs its own
    // test because there the parse also stops at the end. A minus is accepted here for alignments;
    // Argument rejects negative indexes.
    if (text.empty() || result.ptr != text.data() + text.size())
        throw FormatError("malformed hole in the format \"" + std::string(whole) + "\"");
    return value;
}

// A count that comes already written as a text may be wrapped in rich-text tags ("<color=#3FFFFC>1</color>").
std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            plain += text[i];
            continue;
        }
        const size_t close = text.find('>', i);
        // A '<' that is never closed is no tag, so the rest is kept as it stands.
        if (close == std::string_view::npos) return plain + std::string(text.substr(i));
        i = close;
    }
    return plain;
}

// English and German use the singular for one and the plural for every other count, fractions included. A name
// in a count's place takes the plural.
bool TakesSingular(const FormatArg& value) {
    return std::visit(
        [](auto v) {
            if constexpr (std::is_same_v<decltype(v), std::string_view>) {
                const std::string plain = WithoutTags(v);
                // Texts are compared literally, so "1.0" takes the plural, whereas a numeric 1.0
                // takes the singular.
                return plain == "1" || plain == "-1";
            } else {
                return v == 1 || v == -1;
            }
        },
        value.value());
}

const FormatArg& Argument(int index, std::span<const FormatArg> args, std::string_view whole) {
    if (index < 0 || index >= static_cast<int>(args.size()))
        throw FormatError("the format \"" + std::string(whole) + "\" asks for argument " + std::to_string(index) +
                          " of " + std::to_string(args.size()));
    return args[static_cast<size_t>(index)];
}

// A plural hole, "{0|hero|heroes}", writes the form of a noun that agrees with argument 0, not the number itself:
// "Unlock {0} {0|hero|heroes}".
std::string ChooseForm(std::string_view hole, std::span<const FormatArg> args, std::string_view whole) {
    const size_t first = hole.find('|');
    const size_t second = hole.find('|', first + 1);
    // Exactly two bars are required, but either form may be empty: "{0||s}" writes nothing for one
    // and "s" otherwise.
    if (second == std::string_view::npos || hole.find('|', second + 1) != std::string_view::npos)
        throw FormatError("a plural hole takes a singular and a plural form in \"" + std::string(whole) + "\"");
    const FormatArg& count = Argument(ReadIndex(hole.substr(0, first), whole), args, whole);
    return std::string(TakesSingular(count) ? hole.substr(first + 1, second - first - 1) : hole.substr(second + 1));
}

std::string FillHole(std::string_view hole, std::span<const FormatArg> args, std::string_view whole) {
    // A bar anywhere makes this a plural hole, so a number pattern cannot contain one.
    if (hole.find('|') != std::string_view::npos) return ChooseForm(hole, args, whole);
    // The colon is split off first, so that the comma in "{0:#,##0}" stays in the pattern and is
    // not read as an alignment. "{0,-8:F1}" yields index 0, alignment -8 and pattern "F1".
    const size_t colon = hole.find(':');
    const std::string_view head = hole.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    const size_t comma = head.find(',');
    const int index = ReadIndex(head.substr(0, comma), whole);
    const int alignment = comma == std::string_view::npos ? 0 : ReadIndex(head.substr(comma + 1), whole);
    return Aligned(CompositeFormat::FormatValue(Argument(index, args, whole), format), alignment);
}

}  // namespace

const NumberFormatInfo& NumberFormatInfo::Shared() {
    static const NumberFormatInfo shared;
    return shared;
}

std::string CompositeFormat::FormatValue(const FormatArg& value, std::string_view format) {
    return FormatValue(value, format, NumberFormatInfo::Shared());
}

std::string CompositeFormat::FormatValue(const FormatArg& value, std::string_view format,
                                         const NumberFormatInfo& info) {
    return std::visit(
        [&](auto v) -> std::string {
            using V = decltype(v);
            // Text ignores the pattern after the colon; only the alignment of its hole still
            // applies.
            if constexpr (std::is_same_v<V, std::string_view>)
                return std::string(v);
            else if constexpr (std::is_same_v<V, int64_t>)
                return WriteNumber(FromInteger(v), true, format, info);
            else
                return WriteFloating(v, format, info);
        },
        value.value());
}

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before holes, so "{{0}}" writes "{0}" without touching an
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
        } else if (c == '{') {
            // The first closing brace ends the hole, so a pattern cannot contain one, not even in
            // quotes.
            const size_t end = format.find('}', i);
            if (end == std::string_view::npos)
                throw FormatError("unclosed hole in the format \"" + std::string(format) + "\"");
            // The filled-in text is not scanned again, so braces inside an argument come out
            // unchanged.
            text += FillHole(format.substr(i + 1, end - i - 1), args, format);
            i = end;
        } else if (c == '}') {
            throw FormatError("lone closing brace in the format \"" + std::string(format) + "\"");
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace Tarnwick::Core
