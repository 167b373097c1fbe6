#pragma once
#include <functional>
#include <string>

#include "engine/data/Bytes.h"

namespace Engine {

/// Puts a caller's function in place of a TLS context's certificate validation: the function sees the
/// certificate the peer presented (DER) and accepts the connection by returning true; one that throws rejects it.
class CertificateCheck {
public:
    using Function = std::function<bool(const Bytes& der)>;

    explicit CertificateCheck(Function check) : m_Check(std::move(check)) {}
    /// `context` is an OpenSSL `SSL_CTX*`; this object must outlive every handshake made with it.
    void InstallOn(void* context);
    /// Why the last check refused, empty when it accepted.
    const std::string& failure() const { return m_Failure; }
    /// Runs the check on a store context during a handshake; OpenSSL's callback calls it.
    int Verify(void* storeContext);

private:
    Function m_Check;
    std::string m_Failure;
};

}  // namespace Engine
