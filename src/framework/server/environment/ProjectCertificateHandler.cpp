/*
 * Compares a presented certificate with the pinned hash, or with the pinned PEM text when no hash
 * was given.
 */
#include "framework/server/environment/ProjectCertificateHandler.h"

#include <cctype>

#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/net/Certificate.h"

namespace Tarnwick::Core {

std::string ProjectCertificateHandler::NormalPin(const std::string& pin) {
    std::string normal;
    // The cast matters because `tolower` is undefined for a negative `char`; "AB:0C" becomes
    // "ab0c".
    for (char c : pin)
        if (c != ':') normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normal;
}

bool ProjectCertificateHandler::ValidateCertificate(const Engine::Bytes& certificateData) const {
    // A hash takes precedence, and the PEM text is then not parsed at all.
    if (!m_Sha256.empty()) {
        const Engine::Certificate presented = Engine::Certificate::FromDer(certificateData);
        return Engine::Hash::ConstantTimeEquals(Engine::Hex::Encode(Engine::Hash::Sha256(presented.der())), m_Sha256);
    }
    const Engine::Certificate pinned = Engine::Certificate::FromPem(m_MyCert);
    const Engine::Certificate presented = Engine::Certificate::FromDer(certificateData);
    return pinned == presented;
}

}  // namespace Tarnwick::Core
