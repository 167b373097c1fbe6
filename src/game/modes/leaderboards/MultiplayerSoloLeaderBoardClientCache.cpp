/*
 * Caches the multiplayer boards and keeps the look of the player's own row current. Requests go
 * out through the base class, and replies come back over the event bus into StoreLeaderboard,
 * which files them and tells the readers. UpdateCurrentItem then refreshes the own row inside the
 * stored bracket from a row that CurrentPlayerAt builds out of local data. Unlike the solo event
 * boards, a player missing from the server's list is not added to it.
 */
#include "game/modes/leaderboards/MultiplayerSoloLeaderBoardClientCache.h"

#include <algorithm>
#include <exception>

#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/leaderboards/CurrentPlayerRow.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerSoloLeaderBoardClientCache);

void MultiplayerSoloLeaderBoardClientCache::Describe(Engine::Type<MultiplayerSoloLeaderBoardClientCache>& type) {
    type.Name("Kelvo::MultiplayerSoloLeaderBoardClientCache").Base<Tarnwick::Core::GameManager>();
}

// The optional managers may be empty: the own row then falls back to an empty look, 0 trophies or
// no hero, and names are not preloaded.
void MultiplayerSoloLeaderBoardClientCache::Construct(
    Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
    Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames) {
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_PlayerVsPlayerManager = std::move(versus.value);
    m_HeroManager = std::move(heroManager.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

Engine::Task<> MultiplayerSoloLeaderBoardClientCache::InitAsync() {
    // The subscription is made before the base class is awaited, and disposables() holds it, so no
    // removal by hand is needed.
    disposables().Add(eventAggregator().Subscribe<GetMultiplayerLeaderboardAction>(
        this, &MultiplayerSoloLeaderBoardClientCache::OnLeaderboard));
    co_await LeaderBoardCache::InitAsync();
}

const std::string& MultiplayerSoloLeaderBoardClientCache::playerId() const {
    return m_PlayerManager->data()->playerId();
}

// The caller chooses the time because it decides the place among equal trophies: GetCurrentPlayer
// passes the server's present second, UpdateCurrentItem the time the listed row already has.
Engine::Ref<MultiplayerLeaderBoardPlayer> MultiplayerSoloLeaderBoardClientCache::CurrentPlayerAt(
    int64_t updateTime) const {
    const auto versus = m_PlayerVsPlayerManager ? m_PlayerVsPlayerManager->data() : nullptr;
    const auto raw = m_PlayerManager->data()->CreateMultiplayerLeaderBoardCurrentPlayer(
        CurrentPlayerLook(*m_PlayerManager, m_PlayerDetailManager.get()), versus ? versus->trophies() : 0, updateTime);
    auto hero = m_HeroManager ? m_HeroManager->GetPortraitHero(raw.icon) : Engine::Ref<Hero>();
    auto row = Engine::New<MultiplayerLeaderBoardPlayer>(std::move(hero), raw.playerId, raw);
    // Set outright, since FillPlayer leaves the flag false when the player's id is empty.
    row->isCurrentItem = true;
    return row;
}

Engine::Ref<MultiplayerLeaderBoardPlayer> MultiplayerSoloLeaderBoardClientCache::GetCurrentPlayer() const {
    return CurrentPlayerAt(currentServerTimeStamp());
}

// An empty action is ignored, and exceptions from storing are logged here so that they do not
// reach the bus. Direct callers of StoreLeaderboard get them unfiltered.
void MultiplayerSoloLeaderBoardClientCache::OnLeaderboard(const Engine::Ref<GetMultiplayerLeaderboardAction>& action) {
    try {
        if (action) StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "MultiplayerSoloLeaderBoardClientCache::OnLeaderboard");
    }
}

void MultiplayerSoloLeaderBoardClientCache::StoreLeaderboard(const GetMultiplayerLeaderboardAction& action) {
    StorePointsReply(action, m_HeroManager.get(), playerId());
}

void MultiplayerSoloLeaderBoardClientCache::UpdateCurrentItem(const std::string& id) {
    // Without a stored bracket StoredBracket would give an empty reference, so the check has to
    // precede it.
    if (!HasFreshData(id)) return;
    // A reference into the cached bracket, not a copy: the changes below are what later readers
    // get. The bracket's position is left as it was stored.
    auto& items = StoredBracket(id)->items;
    const auto own = std::find_if(items.begin(), items.end(), [](const auto& row) { return row->isCurrentItem; });
    // The row takes the player's look as it is now; its place among equal trophies stays.
    if (own != items.end()) (*own)->UpdateCurrentPlayer(*CurrentPlayerAt((*own)->updateTime));
    // The comparison with 0 must stay strict, because std::sort requires that a row never stands
    // before an equal one. Rows that compare equal may end up in either order.
    std::sort(items.begin(), items.end(), [this](const auto& a, const auto& b) { return SortItems(*a, *b) < 0; });
}

Engine::Ref<Tarnwick::Core::ServerAction> MultiplayerSoloLeaderBoardClientCache::GetServerAction(
    const std::string& id) {
    return Engine::New<GetMultiplayerLeaderboardAction>(id);
}

}  // namespace Kelvo
