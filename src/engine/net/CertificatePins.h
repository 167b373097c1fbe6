#pragma once
#include <string>

#include "engine/net/CertificateCheck.h"

namespace Engine {

/// The certificate checks the program pins to origins, for the transfers that bring no check of their own (the
/// downloads, the account service's requests): a TLS connection to a pinned origin is accepted only by its check.
class CertificatePins {
public:
    /// Pins the origin of `url` ("https://host:port"; a "wss://" address names the same origin).
    static void Pin(const std::string& url, CertificateCheck::Function check);
    /// The check pinned to the origin of `url`, or none.
    static CertificateCheck::Function For(const std::string& url);
    static void Clear();
    /// "https://host:port" of an https:// or wss:// address, in lower case; empty for any other.
    static std::string OriginOf(const std::string& url);
};

}  // namespace Engine
