#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/leaderboards/LeaderBoardCache.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

class GetMultiplayerLeaderboardAction;
class HeroManager;
class PlayerDetailManager;
namespace PVP {
class PlayerVsPlayerManager;
}

/// The versus leaderboard of each versus bracket, by the bracket's index in decimal text; the player's own bracket
/// is the versus data's. The player's row takes the player's current look; its trophies stay the server's.
class MultiplayerSoloLeaderBoardClientCache : public LeaderBoardCache<MultiplayerLeaderBoardPlayer> {
public:
    static void Describe(Engine::Type<MultiplayerSoloLeaderBoardClientCache>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames);
    Engine::Task<> InitAsync() override;

    /// The player's own row built now, with the player's current trophies.
    Engine::Ref<MultiplayerLeaderBoardPlayer> GetCurrentPlayer() const;
    /// Files a reply under its bracket.
    void StoreLeaderboard(const GetMultiplayerLeaderboardAction& action);

protected:
    void UpdateCurrentItem(const std::string& id) override;
    int32_t SortItems(const MultiplayerLeaderBoardPlayer& first,
                      const MultiplayerLeaderBoardPlayer& second) const override {
        return first.CompareTo(second);
    }
    Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override;

private:
    Engine::Ref<MultiplayerLeaderBoardPlayer> CurrentPlayerAt(int64_t updateTime) const;
    void OnLeaderboard(const Engine::Ref<GetMultiplayerLeaderboardAction>& action);
    const std::string& playerId() const;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo
