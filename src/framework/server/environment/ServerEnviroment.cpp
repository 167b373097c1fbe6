/*
 * Registers the environment types and derives the client's build text and path segment.
 */
#include "framework/server/environment/ServerEnviroment.h"

#include <algorithm>

#include "framework/server/device/ObbChecker.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ProjectCertificate);
KELVO_REGISTER(ServerEnviroment);
KELVO_REGISTER(ClientVersion);

const std::string& ClientVersion::versionBuild() {
    // Read once, at the first call, and kept.
    static const std::string build = std::to_string(ObbChecker::versionCode());
    return build;
}

std::string ClientVersion::PathSegment() const {
    // Works on a copy: "0.1.0" gives "0-1-0" while `version` keeps its dots.
    std::string segment = version;
    std::replace(segment.begin(), segment.end(), '.', '-');
    return segment;
}

}  // namespace Tarnwick::Core
