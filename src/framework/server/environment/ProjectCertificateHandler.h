#pragma once
#include <string>

#include "engine/data/Bytes.h"
#include "framework/server/environment/ServerEnviroment.h"

namespace Tarnwick::Core {

/// Accepts a server only when it presents exactly the pinned certificate, byte for byte; no chain, expiry or host
/// name counts besides.
class ProjectCertificateHandler {
public:
    explicit ProjectCertificateHandler(const ProjectCertificate& projectCertificate)
        : m_MyCert(projectCertificate.certificate) {}

    const std::string& myCert() const { return m_MyCert; }
    /// Throws when the pinned text is no certificate, which refuses the connection too.
    bool ValidateCertificate(const Engine::Bytes& certificateData) const;

private:
    std::string m_MyCert;
};

}  // namespace Tarnwick::Core
