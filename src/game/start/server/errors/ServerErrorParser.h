#pragma once
#include "framework/core/scenes/GameManager.h"
#include "framework/server/errors/ServerError.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

/// Turns the result codes that only the game knows into information errors. It must start before the first
/// request: a reply that fails earlier gets the framework's generic error.
class ServerErrorParser : public Tarnwick::Core::GameManager, public Tarnwick::Core::IServerErrorParser {
public:
    static void Describe(Engine::Type<ServerErrorParser>& type) {
        type.Name("Kelvo::ServerErrorParser").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule) { m_ServerModule = std::move(serverModule); }

    Engine::Task<> InitAsync() override;
    /// The error the reply's code stands for, or none for a code the game does not know.
    Engine::Ref<Tarnwick::Core::ServerError> ParseError(
        const Engine::Ref<Tarnwick::Core::DatabaseResultObject>& result) override;
    void OnDestroy() override;

private:
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
};

}  // namespace Kelvo
