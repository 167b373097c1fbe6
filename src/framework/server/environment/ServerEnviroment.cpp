#include "framework/server/environment/ServerEnviroment.h"

#include <algorithm>

namespace Tarnwick::Core {

KELVO_REGISTER(ProjectCertificate);
KELVO_REGISTER(ServerEnviroment);
KELVO_REGISTER(ClientVersion);

const std::string& ClientVersion::versionBuild() {
    // TODO(device): the version code comes from the device utilities once they exist.
    static const std::string build = "1";
    return build;
}

std::string ClientVersion::PathSegment() const {
    std::string segment = version;
    std::replace(segment.begin(), segment.end(), '.', '-');
    return segment;
}

}  // namespace Tarnwick::Core
