/*
 * Writes text fields as a multipart body and reads such a body back. Encoding puts a delimiter, a
 * header and the value for each field, then a closing delimiter, once the boundary is known to
 * occur in none of them. Decoding takes the boundary from the content type and walks from
 * delimiter to delimiter, giving up on the whole body at the first part that does not fit.
 */
#include "engine/net/MultipartForm.h"

#include "engine/data/Base64.h"
#include "engine/data/SecureRandom.h"

namespace Engine {

namespace {

constexpr std::string_view kBoundaryKey = "boundary=";
constexpr std::string_view kNameKey = "name=\"";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool Contains(const HttpFields& fields, const std::string& boundary) {
    for (const auto& [name, value] : fields)
        if (name.find(boundary) != std::string::npos || value.find(boundary) != std::string::npos) return true;
    return false;
}

/// A field's name stands in quotes in its part's header, which must stay one line.
bool NameFits(const std::string& name) { return name.find_first_of("\"\r\n") == std::string::npos; }

// Gives an empty view when there is no usable boundary, which `Decode` refuses. Quotes and later
// parameters are cut off: `boundary="ab"; x=1` gives `ab`.
std::string_view BoundaryOf(std::string_view contentType) {
    if (!contentType.starts_with("multipart/form-data")) return {};
    const size_t at = contentType.find(kBoundaryKey);
    if (at == std::string_view::npos) return {};
    std::string_view boundary = contentType.substr(at + kBoundaryKey.size());
    if (const size_t end = boundary.find(';'); end != std::string_view::npos) boundary = boundary.substr(0, end);
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    return boundary;
}

/// One part between two delimiters: its header's field name and its content.
std::optional<std::pair<std::string, std::string>> ReadPart(std::string_view part) {
    // The first blank line ends the header, so later blank lines stay part of the value.
    const size_t headEnd = part.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return std::nullopt;
    const std::string_view head = part.substr(0, headEnd);
    const size_t nameAt = head.find(kNameKey);
    if (nameAt == std::string_view::npos) return std::nullopt;
    const size_t nameEnd = head.find('"', nameAt + kNameKey.size());
    if (nameEnd == std::string_view::npos) return std::nullopt;
    return std::pair{std::string(head.substr(nameAt + kNameKey.size(), nameEnd - nameAt - kNameKey.size())),
                     std::string(part.substr(headEnd + kHeadEnd.size()))};
}

}  // namespace

MultipartForm::Encoded MultipartForm::Encode(const HttpFields& fields) {
    for (;;) {
        // A boundary that happens to occur in a field is thrown away and a new one drawn.
        const std::string boundary = "----KelvoForm" + Hex::Encode(SecureRandom::Get(16));
        if (auto encoded = Encode(fields, boundary)) return *encoded;
    }
}

std::optional<MultipartForm::Encoded> MultipartForm::Encode(const HttpFields& fields, const std::string& boundary) {
    if (boundary.empty() || Contains(fields, boundary)) return std::nullopt;
    Encoded encoded;
    for (const auto& [name, value] : fields) {
        // One unfit name refuses the whole form; no field is dropped or altered.
        if (!NameFits(name)) return std::nullopt;
        encoded.body += "--" + boundary + std::string(kLineEnd);
        encoded.body += "Content-Disposition: form-data; name=\"" + name + "\"" + std::string(kHeadEnd);
        encoded.body += value + std::string(kLineEnd);
    }
    // With no fields this line is the whole body, and `Decode` reads it back as an empty list.
    encoded.body += "--" + boundary + "--" + std::string(kLineEnd);
    encoded.contentType = "multipart/form-data; boundary=" + boundary;
    return encoded;
}

std::optional<HttpFields> MultipartForm::Decode(std::string_view body, std::string_view contentType) {
    const std::string_view boundary = BoundaryOf(contentType);
    if (boundary.empty()) return std::nullopt;
    const std::string delimiter = "--" + std::string(boundary);
    if (!body.starts_with(delimiter)) return std::nullopt;
    HttpFields fields;
    size_t at = delimiter.size();
    for (;;) {
        // The closing delimiter is tested first; whatever follows it is ignored.
        if (body.substr(at).starts_with("--")) return fields;
        if (!body.substr(at).starts_with(kLineEnd)) return std::nullopt;
        at += kLineEnd.size();
        // The line break before a delimiter belongs to the delimiter, so it is not part of the
        // value.
        const size_t next = body.find(std::string(kLineEnd) + delimiter, at);
        if (next == std::string_view::npos) return std::nullopt;
        auto part = ReadPart(body.substr(at, next - at));
        if (!part) return std::nullopt;
        fields.push_back(std::move(*part));
        // With boundary "b" the delimiter has 3 characters, so a match at 40 continues at 45. The
        // match lies inside the body, which keeps `at` in range for `substr`.
        at = next + kLineEnd.size() + delimiter.size();
    }
}

}  // namespace Engine
