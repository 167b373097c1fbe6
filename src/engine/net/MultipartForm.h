#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace Engine {

/// The `multipart/form-data` body of text fields. The boundary is random and contained in no value, so that a
/// value can never end its part early and add or replace a field.
class MultipartForm {
public:
    struct Encoded {
        std::string body;
        /// "multipart/form-data; boundary=...".
        std::string contentType;
    };

    static Encoded Encode(const HttpFields& fields);
    /// The same with a boundary of the caller's; none when a name or a value contains it.
    static std::optional<Encoded> Encode(const HttpFields& fields, const std::string& boundary);
    /// The fields of a body, given its content type; none when the body is not a well-formed form.
    static std::optional<HttpFields> Decode(std::string_view body, std::string_view contentType);
};

}  // namespace Engine
