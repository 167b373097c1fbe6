/*
 * Converts bytes to Base64 or hexadecimal text and back. Decoding is strict: a wrong length or a
 * foreign character, white space included, throws DecodeError and returns nothing partial. Base64
 * decoding uses a table built at compile time from the encoding alphabet, so the two directions
 * cannot drift apart.
 */
#include "engine/data/Base64.h"

#include <array>

namespace Engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // -1 marks characters outside the alphabet. The table is indexed through uint8_t because a
    // plain char may be negative.
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits from the top and leave as four 6-bit indexes. The single byte
        // 0x4D gives 19, 16 and two fill signs: "TQ==".
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) group |= uint32_t{bytes[i + 1]} << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw DecodeError("Base64 text length is not a multiple of 4");
    // Only signs at the very end count as fill; one anywhere else meets -1 in the table and
    // throws.
    size_t fill = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            bool filled = last && j >= 4 - fill;
            int value = filled ? 0 : kDecode[static_cast<uint8_t>(c)];
            if (value < 0) throw DecodeError("Base64 text has a character outside its alphabet");
            group = group << 6 | static_cast<uint32_t>(value);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        // Fill drops bytes from the last group only: "TQ==" yields one byte, and a single sign
        // yields two. Leftover low bits are ignored, so "TR==" also decodes to 0x4D.
        if (!last || fill < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (!last || fill < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

std::string Hex::Encode(ByteSpan bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Gives 0 to 15 for either letter case and -1 for anything else, which callers must test before
// shifting.
int Hex::Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Bytes Hex::Decode(std::string_view text) {
    if (text.size() % 2 != 0) throw DecodeError("hexadecimal text has an odd length");
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = Digit(text[i]), low = Digit(text[i + 1]);
        if (high < 0 || low < 0) throw DecodeError("hexadecimal text has a character that is no digit");
        // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127.
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

}  // namespace Engine
