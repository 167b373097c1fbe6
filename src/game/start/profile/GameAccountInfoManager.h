#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class Authentication;
class FirebaseAccount;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerDetailManager;
class PlayerManager;

/// Keeps a copy of the profile (id, name, portrait, level) in the sign-in account's display name, so that a
/// screen that chooses between accounts can show which game profile each one holds.
class GameAccountInfoManager : public Tarnwick::Core::GameManager {
public:
    /// The profile as the account holds it.
    struct GameAccountInfo {
        static void Describe(Engine::Type<GameAccountInfo>& type) {
            type.Name("Kelvo::GameAccountInfoManager::GameAccountInfo")
                .Field("id", &GameAccountInfo::id)
                .Field("name", &GameAccountInfo::name)
                .Field("icon", &GameAccountInfo::icon)
                .Field("level", &GameAccountInfo::level);
        }
        std::string id;
        std::string name;
        std::string icon;
        int32_t level = 0;
    };

    static void Describe(Engine::Type<GameAccountInfoManager>& type) {
        type.Name("Kelvo::GameAccountInfoManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::Authentication> authentication, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<PlayerDetailManager> playerDetailManager);

    /// Updates the copy after every successful player-data request, portrait change and level-up.
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The profile an account's display name holds; none for an empty or foreign one.
    static std::optional<GameAccountInfo> GetAccountInfo(const Tarnwick::Core::FirebaseAccount& account);
    /// The display-name text of a profile: a JSON array of that one profile.
    static std::string Serialize(const GameAccountInfo& info);
    /// The first profile of a display-name text; none for blank, foreign or empty text.
    static std::optional<GameAccountInfo> Parse(const std::string& displayName);

    /// Writes the current profile into the primary account, without waiting for it.
    void UpdateAccountInfo();

private:
    GameAccountInfo CurrentInfo() const;
    Engine::Task<> WriteAsync(std::string text);
    void OnLevelUp(int32_t level);

    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
};

}  // namespace Kelvo
