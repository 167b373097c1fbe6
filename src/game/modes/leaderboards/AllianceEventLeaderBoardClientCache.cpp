#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"

#include <algorithm>
#include <exception>

#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/tables/events/RegularEventsConfig.h"
#include "game/modes/leaderboards/OwnAlliance.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventLeaderBoardClientCache);

namespace {

constexpr int32_t kDefaultAllianceBoardSize = 100;
constexpr double kDefaultAllianceReloadSeconds = 60;

}  // namespace

void AllianceEventLeaderBoardClientCache::Describe(Engine::Type<AllianceEventLeaderBoardClientCache>& type) {
    type.Name("Kelvo::AllianceEventLeaderBoardClientCache").Base<Tarnwick::Core::GameManager>();
}

void AllianceEventLeaderBoardClientCache::Construct(
    Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
    Engine::Ref<RegularEvents::EventsManager> eventsManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames) {
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_EventsManager = std::move(eventsManager);
    m_AllianceManager = std::move(allianceManager.value);
    m_ConfigurationsModule = std::move(configurations.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

Engine::Task<> AllianceEventLeaderBoardClientCache::InitAsync() {
    auto& bus = eventAggregator();
    disposables().Add(
        bus.Subscribe<GetAllianceEventLeaderboardAction>(this, &AllianceEventLeaderBoardClientCache::OnLeaderboard));
    disposables().Add(
        bus.Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &AllianceEventLeaderBoardClientCache::OnPlayerData));
    co_await LeaderBoardCache::InitAsync();
}

Engine::Ref<AllianceEventLeaderBoardClientCache::Bracket> AllianceEventLeaderBoardClientCache::GetEventData(
    const RegularEvents::AllianceRegularEvent& event) {
    if (allianceId().empty()) return {};
    return GetDataFromCache(event.eventId());
}

double AllianceEventLeaderBoardClientCache::reloadSeconds() const {
    const int32_t seconds = m_AllianceManager ? m_AllianceManager->reloadTime() : 0;
    return seconds > 0 ? seconds : kDefaultAllianceReloadSeconds;
}

int32_t AllianceEventLeaderBoardClientCache::maxLeaderBoardAlliances() const {
    if (!m_ConfigurationsModule) return kDefaultAllianceBoardSize;
    const auto table = m_ConfigurationsModule->GetConfig<RegularEventsConfig>("RegularEventsConfig");
    const auto row = table ? table->GetRow(RegularEventsConfig::Ids::LeaderboardSize) : nullptr;
    return row && row->Value() > 0 ? row->Value() : kDefaultAllianceBoardSize;
}

std::optional<AllianceLook> AllianceEventLeaderBoardClientCache::OwnLook() const {
    return OwnAlliance::LookOf(m_AllianceManager);
}

std::string AllianceEventLeaderBoardClientCache::allianceId() const { return OwnAlliance::IdOf(m_AllianceManager); }

int32_t AllianceEventLeaderBoardClientCache::PointsIn(const std::string& eventId) const {
    const auto& data = m_EventsManager->data();
    const auto event = data ? data->GetEvent(eventId) : nullptr;
    return event ? event->eventPoints() : 0;
}

Engine::Ref<EventLeaderBoardAlliance> AllianceEventLeaderBoardClientCache::CreateCurrentAllianceData(
    const std::string& eventId) const {
    const auto look = OwnLook();
    return look ? OwnRow(*look, PointsIn(eventId)) : nullptr;
}

void AllianceEventLeaderBoardClientCache::OnLeaderboard(const Engine::Ref<GetAllianceEventLeaderboardAction>& action) {
    try {
        if (action) StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AllianceEventLeaderBoardClientCache::OnLeaderboard");
    }
}

void AllianceEventLeaderBoardClientCache::StoreLeaderboard(const GetAllianceEventLeaderboardAction& action) {
    const std::string& id = action.leaderboardId;
    ServerResponded(id);
    const auto& reply = action.serverResult();
    if (!reply) return;
    AddToCache(BracketOf(reply->currentAlliancePosition, reply->size, reply->alliances, allianceId()), id);
    UpdateCurrentItem(id);
    InvokeDataUpdatedAction(id);
}

void AllianceEventLeaderBoardClientCache::UpdateCurrentItem(const std::string& id) {
    const auto bracket = StoredBracket(id);
    if (!bracket) return;
    const auto local = CreateCurrentAllianceData(id);
    if (!local) return;
    const auto own = std::ranges::find_if(bracket->items, [](const auto& row) { return row && row->isCurrentItem; });
    Engine::Ref<EventLeaderBoardAlliance> row = own != bracket->items.end() ? *own : bracket->currentItem;
    if (!row) row = local;
    // The device's total is never below what the server counted: points not yet sent come on top.
    row->UpdateAlliance(*OwnLook(), std::max(row->points(), local->points()), local->updateTime);
    bracket->currentItem = row;
    SortAndPlace(*bracket);
}

void AllianceEventLeaderBoardClientCache::SortAndPlace(Bracket& bracket) const {
    auto& items = bracket.items;
    std::ranges::sort(items, [this](const auto& a, const auto& b) { return SortItems(*a, *b) < 0; });
    if (static_cast<int32_t>(items.size()) > maxLeaderBoardAlliances())
        items.resize(static_cast<size_t>(maxLeaderBoardAlliances()));
    const auto own = std::ranges::find_if(items, [](const auto& row) { return row->isCurrentItem; });
    if (own != items.end()) bracket.position = static_cast<int32_t>(own - items.begin()) + 1;
}

Engine::Ref<Tarnwick::Core::ServerAction> AllianceEventLeaderBoardClientCache::GetServerAction(const std::string& id) {
    return Engine::New<GetAllianceEventLeaderboardAction>(id, allianceId());
}

}  // namespace Kelvo
