#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The pinned server certificate of a build, in its PEM text, or, for a server whose certificate the player was
/// told, its SHA-256 in hexadecimal.
class ProjectCertificate : public Engine::Object {
public:
    static void Describe(Engine::Type<ProjectCertificate>& type) {
        type.Name("Tarnwick::Core::ProjectCertificate")
            .Field("certificate", &ProjectCertificate::certificate)
            .Field("sha256", &ProjectCertificate::sha256);
    }
    std::string certificate;
    std::string sha256;
};

/// Where the game server of one environment is: its name is logged and keys the configuration cache.
class ServerEnviroment : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerEnviroment>& type) {
        type.Name("Tarnwick::Core::ServerEnviroment")
            .Field("name", &ServerEnviroment::name)
            .Field("url", &ServerEnviroment::url)
            .Field("wsUrl", &ServerEnviroment::wsUrl)
            .Field("timeOuts", &ServerEnviroment::timeOuts)
            .Field("certificate", &ServerEnviroment::certificate);
    }
    std::string name;
    std::string url;
    std::string wsUrl;
    /// Seconds, one per attempt; at most the first three are used.
    std::vector<int32_t> timeOuts{5, 8, 11};
    /// When set, every request pins this certificate.
    Engine::Ref<ProjectCertificate> certificate;
};

/// Which client this is: its API version selects the server's path.
class ClientVersion : public Engine::Object {
public:
    static void Describe(Engine::Type<ClientVersion>& type) {
        type.Name("Tarnwick::Core::ClientVersion")
            .Field("version", &ClientVersion::version)
            .Field("platform", &ClientVersion::platform)
            .Field("addressablesRemoteUrl", &ClientVersion::addressablesRemoteUrl);
    }
    std::string version = "0.1.0";
    std::string platform;
    std::string addressablesRemoteUrl = "https://assets.kelvo.invalid/catalogue";

    /// The build number of the installed program, as decimal text.
    static const std::string& versionBuild();
    static std::string GetAppVersion() { return versionBuild(); }
    /// The version with every "." turned into "-", as the server's path segment.
    std::string PathSegment() const;
};

}  // namespace Tarnwick::Core
