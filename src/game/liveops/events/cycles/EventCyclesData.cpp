/*
 * Holds the definitions and the player's state of both event cycles, and times the changes of the
 * seasonal one. LoadEventCyclesDefinitions gives each cycle its definition and renews the hero
 * bonuses; OnLoaded passes the player's records on and starts the timer. Definitions have to come
 * first, since m_HasSecondaryCycle decides whether the seasonal store is loaded and timed. The
 * bonuses may wait for two events in turn, the campaigns' creation and then the events' unlock,
 * each with a flag that tells whether a handler is attached.
 */
#include "game/liveops/events/cycles/EventCyclesData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/waits/AsyncTools.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(EventCyclesData);

namespace {

Engine::Ref<PrimaryCycleDefinition> DefaultPrimaryCycle() {
    auto cycle = Engine::New<PrimaryCycleDefinition>();
    cycle->factionId = "Agents";
    // The largest int32, 2147483647, serves as an end so far off that the cycle counts as endless.
    cycle->endTimeStamp = std::numeric_limits<int32_t>::max();
    return cycle;
}

}  // namespace

// What several members need is copied, not moved: a move into the primary cycle would leave the
// seasonal one with emptied arguments.
EventCyclesData::EventCyclesData(Engine::Ref<PlayerManager> playerManager, EventCycleStoreItem::Services services,
                                 Engine::Ref<GameModesUnlockManager> unlocks, Engine::Ref<HeroManager> heroManager,
                                 Engine::Ref<CampaignManager> campaignManager,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations)
    : m_PlayerManager(playerManager),
      m_ServerModule(services.serverModule),
      m_GameModesUnlockManager(unlocks),
      m_HeroManager(heroManager),
      m_CampaignManager(std::move(campaignManager)),
      m_PrimaryCycle(Engine::New<PrimaryEventCycle>(playerManager, services, unlocks, heroManager, configurations)),
      m_SecondaryCycle(Engine::New<SecondaryEventCycle>(playerManager, services, unlocks, configurations)) {}

// Defined here, where the types that the header only forward-declares are complete.
EventCyclesData::~EventCyclesData() = default;

void EventCyclesData::LoadEventCyclesDefinitions(Engine::Ref<EventCyclesDefinition> definitions) {
    if (!definitions) return;
    m_Definitions = std::move(definitions);
    // Clears the whole roster before the new definition comes in. SetHeroBonusesFromPrimaryCycle
    // writes only to heroes the month lists, so a hero dropped from the list would otherwise keep
    // last month's modifier.
    ResetHeroBonuses();
    if (m_Definitions->primaryCycle) {
        m_PrimaryCycle->LoadDefinition(m_Definitions->primaryCycle);
    } else {
        Engine::Log::Error("Loading default primary event cycle (Agents, infinite time)");
        m_PrimaryCycle->LoadDefinition(DefaultPrimaryCycle());
    }
    // Without a seasonal cycle the object keeps its last definition; only its store hides.
    m_HasSecondaryCycle = static_cast<bool>(m_Definitions->secondaryCycle);
    if (m_HasSecondaryCycle) m_SecondaryCycle->LoadDefinition(m_Definitions->secondaryCycle);
    m_SecondaryCycle->SetVisible(m_HasSecondaryCycle);
    // Relies on the step above: with or without a primary cycle from the server, a definition has
    // been loaded by now and is read without a test.
    if (m_HeroManager)
        m_HeroManager->SetEventCycleHeroes(
            {m_PrimaryCycle->faction(), m_PrimaryCycle->definition()->newHeroes, m_Definitions->unlockedHeroes});
    CheckBonuses();
    // Raised last, so that listeners find both cycles and the roster's new heroes in place.
    EventCycleDefinitionsLoaded.Raise();
}

void EventCyclesData::OnLoaded() {
    DataAccessObject::OnLoaded();
    m_PrimaryCycle->LoadData(raw().primaryCycleData);
    if (m_HasSecondaryCycle) m_SecondaryCycle->LoadStoreData(raw().secondaryCycleData);
    // The loop may have ended by itself since the last load, so each load starts it anew.
    CheckSecondaryStartEnd();
}

void EventCyclesData::StopSecondaryTimer() {
    // Cancelled before it is dropped: the token is what tells a waiting loop to stop, and a
    // restart would otherwise leave two loops raising the same events.
    if (m_StateChangeTokenSource) m_StateChangeTokenSource->Cancel();
    m_StateChangeTokenSource.reset();
}

void EventCyclesData::CheckSecondaryStartEnd() {
    StopSecondaryTimer();
    if (!m_HasSecondaryCycle) return;
    m_StateChangeTokenSource.emplace();
    SecondaryStateLoop(m_StateChangeTokenSource->Token()).Forget();
}

// Each round works out the wait to the next change, sleeps, raises the event that fits and starts
// over. Nothing awaits this task, so cancelling the token is the way to stop it from outside.
Engine::Task<> EventCyclesData::SecondaryStateLoop(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const auto& time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
        const int32_t midnight = time ? time->timeTillMidnight() : 0;
        const auto wait = static_cast<int32_t>(ServerTime::StateChangeWait(
            m_SecondaryCycle->timeTillStart(), m_SecondaryCycle->timeRemaining(), midnight));
        // A change a second away or less is left to the next load.
        if (wait <= 1) co_return;
        // Shown as hours, minutes and seconds: a wait of 3725 gives 3725 / 3600 = 1, 62 % 60 = 2
        // and 3725 % 60 = 5, so 01:02:05.
        Engine::Log::Info("EventCycleData Next secondary cycle state change in {:02}:{:02}:{:02}", wait / 3600,
                          wait / 60 % 60, wait % 60);
        // The wait is in seconds and the timer takes milliseconds: 90 becomes 90000.
        co_await Tarnwick::Core::AsyncTools::Wait(Engine::RoundToInt<int>(static_cast<float>(wait) * 1000.0f), true,
                                                  token);
        // The token may have been cancelled during the wait. Tested before this object is used
        // again, so a stopped loop raises nothing.
        if (token.IsCancellationRequested()) co_return;
        // The event is chosen from the state after the wait, not from what was waited for: started
        // with 5000 seconds left raises the start, started with 0 left raises the end.
        if (m_SecondaryCycle->timeTillStart() < 1 && m_SecondaryCycle->timeRemaining() > 1)
            SecondaryEventCycleStart.Raise();
        else
            SecondaryEventCycleEnd.Raise();
        // Two more seconds put the clock past the change, so that the next round does not measure
        // the same one again.
        co_await Tarnwick::Core::AsyncTools::Wait(2000, true, token);
    }
}

// The flag comes first because the cycle object still answers from its last definition when the
// season is gone.
bool EventCyclesData::isSecondaryCycleActive() const { return m_HasSecondaryCycle && m_SecondaryCycle->isActive(); }

int64_t EventCyclesData::secondaryEndTimeStamp() const {
    return m_HasSecondaryCycle ? m_SecondaryCycle->endTimeStamp() : 0;
}

bool EventCyclesData::shouldGetNewData() const {
    // Before the first definitions there is no end to pass.
    if (!m_PrimaryCycle->definitionWasLoaded()) return false;
    // Less than one second left counts as ended. A season that is no longer defined is left out,
    // or its old end would ask for new data again and again.
    return m_PrimaryCycle->timeRemaining() < 1 || (m_HasSecondaryCycle && m_SecondaryCycle->timeRemaining() < 1);
}

bool EventCyclesData::eventsLocked() const {
    return m_GameModesUnlockManager && m_GameModesUnlockManager->isEventsLocked();
}

bool EventCyclesData::primaryCycleShowed() const {
    // With the events unlocked, a missing record reads as not shown yet; SaveShowed creates it.
    return eventsLocked() || (raw().primaryCycleData && raw().primaryCycleData->cycleShown);
}

bool EventCyclesData::secondaryCycleShowed() const {
    return eventsLocked() || (raw().secondaryCycleData && raw().secondaryCycleData->cycleShown);
}

void EventCyclesData::SavePrimaryCycleShowed() { SaveShowed(rawData().primaryCycleData, true); }
void EventCyclesData::SaveSecondaryCycleShowed() { SaveShowed(rawData().secondaryCycleData, false); }

// The record comes by reference so that a new one lands in the raw data itself, where
// primaryCycleShowed and secondaryCycleShowed look for it.
void EventCyclesData::SaveShowed(Engine::Ref<EventCycleDataRaw>& record, bool isPrimary) {
    if (!record) record = Engine::New<EventCycleDataRaw>();
    // Set before the request and kept whatever it answers.
    record->cycleShown = true;
    if (!m_ServerModule) return;
    auto action = Engine::New<EventCycleShownAction>(isPrimary);
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

bool EventCyclesData::IsHeroUnlocked(const std::string& heroId) const {
    return m_Definitions && m_Definitions->unlockedHeroes.contains(heroId);
}

void EventCyclesData::ResetHeroBonuses() {
    if (!m_HeroManager) return;
    // Zero means no bonus, the same value GetHeroBonus gives for a hero the month does not list.
    for (const auto& hero : m_HeroManager->heroes())
        if (hero) hero->ascension().owner().power().SetDamageModifierForAllGameModes(0.0f);
}

void EventCyclesData::CheckBonuses() {
    if (m_CampaignManager && !m_CampaignManager->areCampaignsCreated()) {
        // The exchange returns the old flag, so only the first call attaches the handler.
        // Definitions loaded again during the wait do not add a second one.
        if (!std::exchange(m_WaitingForCampaigns, true))
            m_CampaignManager->CampaignsCreated.Add(this, &EventCyclesData::OnCampaignsCreated);
        return;
    }
    if (!eventsLocked()) return SetHeroBonusesFromPrimaryCycle();
    // One handler is enough here too: it reads the primary definition that is current at the
    // unlock, not the one of this call.
    if (std::exchange(m_WaitingForUnlock, true) || !m_GameModesUnlockManager) return;
    m_GameModesUnlockManager->ModeUnlocked.Add(this, &EventCyclesData::OnModeUnlocked);
}

void EventCyclesData::OnCampaignsCreated() {
    if (!std::exchange(m_WaitingForCampaigns, false)) return;
    m_CampaignManager->CampaignsCreated.Remove(this, &EventCyclesData::OnCampaignsCreated);
    // Goes through the whole check again, since the events may still be locked and need the second
    // wait.
    CheckBonuses();
}

void EventCyclesData::OnModeUnlocked(GameModesGui::GameMode mode) {
    // The mode is tested first: the unlock of another mode returns before the exchange, so the
    // wait for the events stays on.
    if (mode != GameModesGui::GameMode::Event || !std::exchange(m_WaitingForUnlock, false)) return;
    m_GameModesUnlockManager->ModeUnlocked.Remove(this, &EventCyclesData::OnModeUnlocked);
    SetHeroBonusesFromPrimaryCycle();
}

// Adds to a cleared roster: heroes outside the month's list are skipped, not set back to zero.
void EventCyclesData::SetHeroBonusesFromPrimaryCycle() {
    if (!m_HeroManager) return;
    for (const auto& hero : m_HeroManager->heroes())
        if (hero && m_PrimaryCycle->AffectsHero(*hero))
            hero->ascension().owner().power().SetDamageModifierForAllGameModes(m_PrimaryCycle->GetHeroBonus(*hero));
}

void EventCyclesData::Dispose() {
    StopSecondaryTimer();
    // A set flag means the handler is still attached. Both are removed before the base is
    // disposed, so no later event reaches this object.
    if (std::exchange(m_WaitingForCampaigns, false) && m_CampaignManager)
        m_CampaignManager->CampaignsCreated.Remove(this, &EventCyclesData::OnCampaignsCreated);
    if (std::exchange(m_WaitingForUnlock, false) && m_GameModesUnlockManager)
        m_GameModesUnlockManager->ModeUnlocked.Remove(this, &EventCyclesData::OnModeUnlocked);
    DataAccessObject::Dispose();
}

}  // namespace Kelvo
