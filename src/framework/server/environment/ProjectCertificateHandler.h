#pragma once
#include <string>

#include "engine/data/Bytes.h"
#include "framework/server/environment/ServerEnviroment.h"

namespace Tarnwick::Core {

/// Accepts a server only when it presents exactly the pinned certificate, byte for byte, or one whose SHA-256 is the
/// pinned one; no chain, expiry or host name counts besides.
class ProjectCertificateHandler {
public:
    explicit ProjectCertificateHandler(const ProjectCertificate& projectCertificate)
        : m_MyCert(projectCertificate.certificate), m_Sha256(NormalPin(projectCertificate.sha256)) {}
    /// A pin as the comparison reads it: lower case, without the colons between its bytes.
    static std::string NormalPin(const std::string& pin);

    const std::string& myCert() const { return m_MyCert; }
    /// Throws when the pinned text is no certificate, which refuses the connection too.
    bool ValidateCertificate(const Engine::Bytes& certificateData) const;

private:
    std::string m_MyCert;
    std::string m_Sha256;
};

}  // namespace Tarnwick::Core
