#pragma once
#include <optional>
#include <vector>

#include "framework/config/DatabaseSheet.h"
#include "framework/server/actions/DatabaseResultObject.h"

namespace Tarnwick::Core {

/// The envelope of a player-data reply with its configuration: the changed sheets (absent differs from none)
/// and their versions. Classes derived from it add the player's record.
class GetDataServerResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<GetDataServerResult>& type) {
        type.Name("Tarnwick::Core::GetDataServerResult").Base<DatabaseResultObject>();
    }

    std::optional<std::vector<Engine::Ref<DatabaseSheet>>> sheets;
    Engine::Ref<DatabaseConfiguration> configuration;

    /// Reads "sheets" and "configuration" of a reply. A sheet that does not read is logged and stays as an absent
    /// entry, so that the others still apply; a configuration that does not read is logged and left absent.
    void ReadConfiguration(const Engine::Json& reply);
};

/// Marks the player-data action for those who watch finished actions.
class IGetDataServerAction {
public:
    virtual ~IGetDataServerAction() = default;
    /// Whether the request belongs to a login.
    virtual bool isLogin() const = 0;
};

/// A manager fed with every player-data reply, in the order the managers were added.
template <class T>
class IPlayerDataManager {
public:
    virtual ~IPlayerDataManager() = default;
    virtual void ProcessPlayerData(Engine::Ref<T> result) = 0;
};

}  // namespace Tarnwick::Core
