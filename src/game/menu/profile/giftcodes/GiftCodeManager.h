#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ServerError;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class GameReward;
class GameRewardParsing;
}  // namespace Kelvo

namespace Kelvo::GiftCode {

/// Redeems gift codes with the server, and remembers each code's refusal for as long as the game runs, so that a
/// code typed again is judged without a request.
class GiftCodeManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GiftCodeManager>& type) {
        type.Name("Kelvo::GiftCode::GiftCodeManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<GameRewardParsing> rewardParsing);

    Engine::Task<> InitAsync() override;

    /// True when the server accepted the code; `lastRewards` then holds what it gave.
    Engine::Task<bool> Claim(std::string code);
    /// The text id of the code's first refusal, if it had one.
    std::optional<std::string> HasServerErrorLocId(const std::string& code) const;

    const std::vector<Engine::Ref<GameReward>>& lastRewards() const { return m_LastRewards; }
    bool isClaiming() const { return m_IsClaiming; }

    /// The text id the player reads for a refusal's result code; none for a code that is not a refusal.
    static std::optional<std::string> RefusalText(int resultCode);

private:
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::map<std::string, std::string> m_ErrorCache;
    std::optional<std::string> m_AskingServerGiftCode;
    std::vector<Engine::Ref<GameReward>> m_LastRewards;
    bool m_IsClaiming = false;
};

}  // namespace Kelvo::GiftCode
