#pragma once
#include <string>

#include "engine/data/Bytes.h"

namespace Engine::Testing {

/// A freshly made self-signed certificate for "localhost" and its private key, for loopback TLS servers.
struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
    Bytes der;

    static TestCertificate Make(const std::string& commonName = "localhost");
};

}  // namespace Engine::Testing
