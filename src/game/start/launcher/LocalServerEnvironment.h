#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

/// Points the server environment "LOCAL" at the game server the program runs beside it, whose address the command
/// line gives (the in-process server's, or one that `--server` names), and the remote content at that server's
/// content host; with `--pin`, every request and the push channel accept only the certificate of that SHA-256.
/// Other environments keep their addresses.
class LocalServerEnvironment : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalServerEnvironment>& type) {
        type.Name("Kelvo::LocalServerEnvironment").Base<Engine::Component>();
    }
    static constexpr const char* kName = "LOCAL";

    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule);
    /// The web-socket address of an HTTP one: "http://host:1" gives "ws://host:1".
    static std::string SocketAddressOf(const std::string& httpAddress);
    /// Where a game server at `httpAddress` serves the remote content: "http://host:1" gives "http://host:1/content".
    static std::string ContentAddressOf(const std::string& httpAddress);
};

}  // namespace Kelvo
