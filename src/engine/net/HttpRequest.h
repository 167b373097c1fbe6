#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Bytes.h"

namespace Engine {

/// Name and value pairs in their order: form fields, headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request as the client sends it.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    /// When set, the body is this file's content instead of `body`.
    std::filesystem::path bodyFile;
    /// Seconds of real time for the whole exchange, connecting included.
    double timeoutSeconds = 30;
    /// When set, replaces the normal certificate validation: it receives the server's certificate (DER) during
    /// the TLS handshake and accepts the connection by returning true. Chain, expiry and host name are not checked.
    std::function<bool(const Bytes& der)> validateCertificate;

    static HttpRequest Get(std::string url);
    /// A POST of fields as a URL-encoded form.
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostRaw(std::string url, std::string body, std::string_view contentType);
    static HttpRequest PostFile(std::string url, std::filesystem::path file);
};

/// What came back: the status and body of any reply, error statuses included, or the transport's error text.
struct HttpResponse {
    int status = 0;  // 0 when no reply came
    std::string body;
    HttpFields headers;
    std::string error;  // empty when a reply came
    bool cancelled = false;

    bool replied() const { return error.empty(); }
    bool succeeded() const { return replied() && status >= 200 && status < 300; }
    /// The value of a reply header, by name in any letter case; empty when absent.
    std::string Header(std::string_view name) const;
};

/// The `application/x-www-form-urlencoded` form: UTF-8, percent-escaped names and values, pairs joined by "&".
class UrlForm {
public:
    static std::string Encode(const HttpFields& fields);
    static std::string Escape(std::string_view text);
    /// Also reads "+" as a space, as browsers write it.
    static HttpFields Decode(std::string_view body);
};

}  // namespace Engine
