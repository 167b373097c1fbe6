#include "framework/server/environment/ProjectCertificateHandler.h"

#include "engine/net/Certificate.h"

namespace Tarnwick::Core {

bool ProjectCertificateHandler::ValidateCertificate(const Engine::Bytes& certificateData) const {
    const Engine::Certificate pinned = Engine::Certificate::FromPem(m_MyCert);
    const Engine::Certificate presented = Engine::Certificate::FromDer(certificateData);
    return pinned == presented;
}

}  // namespace Tarnwick::Core
