/*
 * Builds requests for the common kinds of body, looks up reply headers, and converts between field
 * lists and URL-encoded text. The POST factories all go through `PostRaw`, which sets the method
 * and content type. `Encode` escapes names and values, so a raw "&" or "=" in its output is a
 * separator, and `Decode` splits on those before it unescapes.
 */
#include "engine/net/HttpRequest.h"

#include "engine/data/AsciiCase.h"
#include "engine/data/Base64.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

// A malformed escape is kept as text, not rejected: "%4" at the end comes out unchanged, while
// "a%20b+c" becomes "a b c".
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hex::Digit(text[i + 1]) >= 0 &&
                   Hex::Digit(text[i + 2]) >= 0) {
            // For "%41" this is 4 << 4 | 1 = 0x41, the letter "A".
            plain += static_cast<char>(Hex::Digit(text[i + 1]) << 4 | Hex::Digit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    return PostRaw(std::move(url), UrlForm::Encode(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", contentType);
    return request;
}

HttpRequest HttpRequest::PostFile(std::string url, std::filesystem::path file) {
    HttpRequest request = PostRaw(std::move(url), {}, "application/octet-stream");
    request.bodyFile = std::move(file);
    return request;
}

// The first match wins when a header is repeated.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

std::string UrlForm::Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        // The cast matters: a negative char from a UTF-8 byte would be undefined behaviour in
        // isalnum.
        bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string UrlForm::Encode(const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

HttpFields UrlForm::Decode(std::string_view body) {
    HttpFields fields;
    while (!body.empty()) {
        std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no "&" behind it, so its size + 1 is clamped to what is left.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        if (pair.empty()) continue;
        auto equals = pair.find('=');
        // Only the first "=" splits: "a=b=c" gives the value "b=c", and "a" alone gives an empty
        // value.
        fields.emplace_back(Unescape(pair.substr(0, equals)),
                            equals == std::string_view::npos ? std::string() : Unescape(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace Engine
