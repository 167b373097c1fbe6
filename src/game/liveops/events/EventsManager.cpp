/*
 * Turns server replies into live events and keeps what depends on them in step with the clock.
 * Definitions, alliance points and player progress go into one EventsData, which calls MakeEvent()
 * a frame later and then raises EventsCreated. That starts a loop which sleeps until the next
 * change of state and then refreshes the heroes listed per mode and their damage bonuses before it
 * tells the listeners. Hero lists and notifications are answered from this state.
 */
#include "game/liveops/events/EventsManager.h"

#include <algorithm>
#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/waits/AsyncTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventBonus.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventsManager);

namespace {

/// The regular modes, in which a rule of no mode of its own favours its heroes.
constexpr GameModesGui::GameMode kRegularGameModes[] = {
    GameModesGui::GameMode::NormalMode,   GameModesGui::GameMode::HardMode, GameModesGui::GameMode::DailyOp,
    GameModesGui::GameMode::DarkZone,     GameModesGui::GameMode::Arena,    GameModesGui::GameMode::Multiplayer,
    GameModesGui::GameMode::HolidayArena, GameModesGui::GameMode::Titan};

/// The favoured heroes of an event that ends sooner would vanish from a list as it opens.
constexpr int32_t kLeastSecondsForHeroes = 2;
// The end reminder is due this long before the end; an event with no more time than this left gets
// none.
constexpr int32_t kEndReminderSeconds = 3600;

}  // namespace

EventsManager::EventsManager() = default;
EventsManager::~EventsManager() = default;

void EventsManager::Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                              Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                              Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                              Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                              Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_DiContainer = std::move(container);
    m_PlayerManager = std::move(playerManager);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_AllianceManager = std::move(allianceManager.value);
    m_NotificationManager = std::move(notificationManager.value);
    m_Localization = std::move(localization.value);
}

// The order matters: MakeEvent() needs the rules factory, and ProcessPlayerData() uses `m_Data`
// without a check, so both are made before this manager is registered for player data.
Engine::Task<> EventsManager::InitAsync() {
    m_RulesFactory = Engine::New<EventRulesFactory>(m_DiContainer);
    m_Data = Engine::New<EventsData>([this](const EventDefinitionDataRaw& definition) { return MakeEvent(definition); },
                                     m_GameModesUnlockManager);
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    m_Data->EventsCreated.Add(this, &EventsManager::OnEventsCreated);
    if (m_GameModesUnlockManager) m_GameModesUnlockManager->ModeUnlocked.Add(this, &EventsManager::OnModeUnlocked);
    ConnectAlliance();
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    co_await GameManager::InitAsync();
}

// The loop is stopped first because it reads `m_Data` each time it wakes.
void EventsManager::Dispose() {
    StopStateLoop();
    if (m_Data) {
        m_Data->EventsCreated.Remove(this, &EventsManager::OnEventsCreated);
        m_Data->Dispose();
    }
    if (m_GameModesUnlockManager) m_GameModesUnlockManager->ModeUnlocked.Remove(this, &EventsManager::OnModeUnlocked);
    // The flag is set only when an alliance manager was there to subscribe to, so the pointer
    // needs no test of its own; its data may have gone since and is tested.
    if (std::exchange(m_AllianceConnected, false) && m_AllianceManager->data())
        m_AllianceManager->data()->LeftAlliance.Remove(this, &EventsManager::OnLeftAlliance);
    GameManager::Dispose();
}

void EventsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    if (const auto& cycles = reply->eventCycles) {
        std::vector<Engine::Ref<EventDefinitionDataRaw>> definitions;
        // Without a usable primary cycle the stored primary end stays as it was, and the secondary
        // cycle's events are still loaded.
        if (cycles->primaryCycle && !cycles->primaryCycle->events.empty()) {
            m_PrimaryCycleEnd = cycles->primaryCycle->endTimeStamp;
            definitions = cycles->primaryCycle->events;
        } else {
            Engine::Log::Error("Primary cycle shouldn't be null & should have events");
        }
        if (cycles->secondaryCycle) {
            m_SecondaryCycleEnd = cycles->secondaryCycle->endTimeStamp;
            m_SecondaryTheme = ConfigParsing::GetCycleTheme(cycles->secondaryCycle->theme, false);
            for (const auto& definition : cycles->secondaryCycle->events) {
                if (!definition) continue;
                // Set before the definitions are handed over, because MakeEvent() chooses the
                // cycle's end by this flag.
                definition->isSecondary = true;
                definitions.push_back(definition);
            }
        }
        Engine::Log::Info("#Server# Loading event definitions!");
        // Definitions go in before the alliance record and the progress. The build they ask for
        // waits a frame, so it finds all three parts of the reply in place.
        m_Data->LoadEventsDefinitions(std::move(definitions));
    }
    LoadAlliance(*reply);
    if (reply->playerData) m_Data->Load(reply->playerData->events);
}

void EventsManager::LoadAlliance(const GetKelvoDataResult& reply) {
    ConnectAlliance();
    // A reply without an alliance leaves the alliance points loaded earlier untouched.
    if (!reply.alliance) return;
    // A reference to the record's own field, so that the assignment below fills the record and not
    // a copy of the pointer.
    auto& record = reply.alliance->allianceEventsData;
    if (!record) {
        Engine::Log::Error("No alliance events data for alliance");
        // Made in the record itself, so that the alliance commands and the events still share one total.
        record = Engine::New<EventsAllianceDataRaw>();
    }
    LoadEventsAllianceData(record);
}

void EventsManager::LoadEventsAllianceData(Engine::Ref<EventsAllianceDataRaw> data) {
    Engine::Log::Info("#Server# Loading events alliance data!");
    m_Data->LoadEventsAllianceData(std::move(data));
}

// Tried at start and again with each reply, as the alliance data may not exist yet at the first
// try. The flag keeps the handler from being added twice.
void EventsManager::ConnectAlliance() {
    if (m_AllianceConnected || !m_AllianceManager || !m_AllianceManager->data()) return;
    m_AllianceManager->data()->LeftAlliance.Add(this, &EventsManager::OnLeftAlliance);
    m_AllianceConnected = true;
}

// The points of the alliance left must no longer count, neither its total nor the player's share.
// An empty record takes the place of the old one and not null, for which each lookup would log an
// error and return nothing.
void EventsManager::OnLeftAlliance(bool, const std::optional<std::string>&) {
    LoadEventsAllianceData(Engine::New<EventsAllianceDataRaw>());
    std::vector<std::string> alliance;
    for (const auto& [id, event] : m_Data->events())
        if (event.As<AllianceRegularEvent>()) alliance.push_back(id);
    for (const auto& id : alliance) m_Data->RemoveEventPlayerData(id);
}

Engine::Ref<RegularEvent> EventsManager::MakeEvent(const EventDefinitionDataRaw& definition) {
    Engine::Ref<RegularEvent> event;
    if (definition.solo)
        event = m_DiContainer->Create<SoloRegularEvent>(m_RulesFactory, Engine::Ref<EventsManager>(this));
    else
        event = m_DiContainer->Create<AllianceRegularEvent>(m_RulesFactory, Engine::Ref<EventsManager>(this));
    // The end comes from the event's cycle, so both cycle ends must be stored before a build runs.
    event->Init(definition.id, definition.isSecondary ? m_SecondaryCycleEnd : m_PrimaryCycleEnd);
    event->SetTheme(m_SecondaryTheme);
    return event;
}

// The build after a load is skipped while events are locked, so the unlock has to make up for it.
void EventsManager::OnModeUnlocked(GameModesGui::GameMode mode) {
    if (mode == GameModesGui::GameMode::Event) m_Data->CreateEvents();
}

// The running loop sleeps towards a change of the replaced events, so it is cancelled and a new
// one started. Heroes and bonuses are refreshed here as well, because the loop does so only after
// its first wait.
void EventsManager::OnEventsCreated() {
    StopStateLoop();
    m_StateUpdatesTokenSource.emplace();
    StateChangeLoop(m_StateUpdatesTokenSource->Token()).Forget();
    UpdateHeroCache();
    UpdateHeroBonuses();
}

// Cancelled before the reset: the loop holds its own token and learns of the stop only through the
// cancel.
void EventsManager::StopStateLoop() {
    if (m_StateUpdatesTokenSource) m_StateUpdatesTokenSource->Cancel();
    m_StateUpdatesTokenSource.reset();
}

Engine::Task<> EventsManager::StateChangeLoop(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const double next = m_Data->NextEventStateChange();
        const auto& serverTime = m_PlayerManager->serverTime();
        // Without server time midnight counts as 0 seconds away, so any positive wait ends the
        // loop.
        const double midnight = serverTime ? serverTime->timeTillMidnight() : 0;
        // With a change due in 4000 s and midnight in 3000 s the loop ends here; with the change
        // in 2000 s it goes on to wait.
        if (next < 0 || next > midnight) {
            // The day's reload rebuilds the events and starts the loop again.
            Engine::Log::Info("EventsManager Next event state change after midnight - no more checks");
            co_return;
        }
        Engine::Log::Info("EventsManager Next event state change in {}s", static_cast<int64_t>(next));
        // The 300 ms on top let the loop wake after the change and not just before it: 12.5 s
        // become 12800 ms. A wait never reaches past midnight, so a day's 86,400,300 ms still fit
        // an int.
        co_await Tarnwick::Core::AsyncTools::Wait(static_cast<int>(next * 1000 + 300), true, token);
        if (token.IsCancellationRequested()) {
            Engine::Log::Info("EventsManager Next event state change cancelled");
            co_return;
        }
        // Both refreshes come before the event is raised, so that listeners already read the new
        // heroes and bonuses.
        UpdateHeroCache();
        UpdateHeroBonuses();
        EventStateChanged.Raise();
        co_await Tarnwick::Core::AsyncTools::Wait(2000, true, token);
    }
}

// Bonuses of several active events add up by mode: 0.25 and 0.5 for the same hero in the arena
// give 0.75.
void EventsManager::UpdateHeroBonuses() {
    if (!m_HeroManager) return;
    const auto active = m_Data->GetEvents(State::Active);
    for (const Engine::Ref<Hero>& hero : m_HeroManager->heroes()) {
        if (!hero) continue;
        std::map<GameModesGui::GameMode, float> bonuses;
        for (const auto& event : active) {
            const EventBonus& bonus = event->eventBonus();
            if (!bonus.AffectsHero(*hero)) continue;
            for (const GameModesGui::GameMode mode : bonus.GetAffectedModes())
                bonuses[mode] += bonus.GetHeroBonus(*hero);
        }
        // Handed over even when empty; this is how a hero learns that its last bonus has ended.
        hero->ascension().owner().power().SetDamageModifiers(std::move(bonuses));
    }
}

Engine::Ref<RegularEvent> EventsManager::currentEvent() const {
    return m_Data && !m_CurrentEventId.empty() ? m_Data->GetEvent(m_CurrentEventId) : nullptr;
}

// Keeps the id and not the object, since each build replaces the event objects. After a build
// currentEvent() finds the new object of the same id, or null when there is none.
void EventsManager::SetCurrentEvent(const Engine::Ref<RegularEvent>& event) {
    m_CurrentEventId = event ? event->eventId() : std::string();
}

// Built anew from the active events, so heroes of ended events drop out.
void EventsManager::UpdateHeroCache() {
    m_HeroesInMode.clear();
    for (const auto& event : m_Data->GetEvents(State::Active)) {
        if (event->secondsTillEnd() < kLeastSecondsForHeroes) continue;
        for (const auto& rule : event->rules()) {
            const GameMode mode = rule->gameMode();
            for (const auto& hero : rule->ruleHeroes()) {
                if (!hero) continue;
                // A rule with a mode of its own lists its heroes there alone; one without lists
                // them in each of the eight regular modes.
                if (mode != GameMode::Undefined) {
                    AddHero(mode, hero, event, rule);
                    continue;
                }
                for (const GameMode regular : kRegularGameModes) AddHero(regular, hero, event, rule);
            }
        }
    }
    std::string report = "Event Heroes:\n";
    for (const auto& [mode, heroes] : m_HeroesInMode) {
        report += "mode: <color=cyan>" + Engine::TypeOf<GameMode>().EnumName(static_cast<int64_t>(mode)) +
                  "</color> heroes: ";
        for (const auto& eventHero : heroes) report += eventHero.hero->heroId() + ", ";
        report += "\n";
    }
    Engine::Log::Info("EventsManager {}", report);
}

// A hero appears once per mode, told apart by id: favoured by two rules of one event and one of
// another, it has one entry with three pairs.
void EventsManager::AddHero(GameMode mode, const Engine::Ref<Hero>& hero, const Engine::Ref<RegularEvent>& event,
                            const Engine::Ref<EventRule>& rule) {
    auto& heroes = m_HeroesInMode[mode];
    auto same =
        std::ranges::find_if(heroes, [&](const EventHero& known) { return known.hero->heroId() == hero->heroId(); });
    if (same == heroes.end()) same = heroes.insert(heroes.end(), EventHero{hero, {}});
    same->eventData.emplace_back(Engine::Weak<RegularEvent>(event), Engine::Weak<EventRule>(rule));
}

std::vector<Engine::Ref<Hero>> EventsManager::GetHeroes(GameMode mode, const HeroTest& isHeroOk,
                                                        const HeroOrder& heroSorting) const {
    std::vector<Engine::Ref<Hero>> heroes;
    const auto found = m_HeroesInMode.find(mode);
    if (found == m_HeroesInMode.end()) return heroes;
    const int32_t maxPower = m_HeroManager ? m_HeroManager->maxHeroPower() : 0;
    for (const EventHero& eventHero : found->second) {
        if (isHeroOk && !isHeroOk(*eventHero.hero)) continue;
        // Done before the sort, so that an order that compares sorting numbers sees current ones.
        // It writes to the shared hero object, not to a copy.
        eventHero.hero->UpdateSortingNumber(maxPower);
        heroes.push_back(eventHero.hero);
    }
    if (heroSorting) std::ranges::sort(heroes, heroSorting);
    return heroes;
}

std::string EventsManager::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

std::vector<Engine::Ref<LocalNotification>> EventsManager::GetNotificationRequests() {
    std::vector<Engine::Ref<LocalNotification>> notifications;
    // A missing unlock manager counts as locked here, while the build and the featured list take
    // it as unlocked.
    if (!m_Data || !m_GameModesUnlockManager || m_GameModesUnlockManager->isEventsLocked()) return notifications;
    for (const auto& [id, event] : m_Data->events()) {
        Engine::Log::Info("<color=cyan>{}|{}|{}</color>", event->eventName(), static_cast<int>(event->currentState()),
                          id);
        if (auto notification = NotificationOf(*event)) notifications.push_back(std::move(notification));
    }
    return notifications;
}

// An event yet to start is announced for its start. A running one gets an end reminder, but only
// when it has at least 1 point and more than an hour left.
Engine::Ref<LocalNotification> EventsManager::NotificationOf(const RegularEvent& event) const {
    const bool coming = event.secondsTillStart() >= 1;
    if (!coming && (event.secondsTillEnd() <= kEndReminderSeconds || event.eventPoints() < 1)) return nullptr;
    const std::string name = event.eventName();
    // The UTC offset is added to the game's clock, so the due time below is in local time.
    const auto now = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    const std::string headline = coming ? "ID_NotificationHeadlineEvents" : "ID_NotificationHeadlineEventsEnd";
    const std::string message = coming ? "ID_NotificationDescriptionEvents" : "ID_NotificationDescriptionEventsEnd";
    auto notification = Engine::New<LocalNotification>(
        NotificationType::Events, m_Localization ? m_Localization->LocalizeFormat(headline, {name}) : headline,
        Localize(message),
        now.AddSeconds(coming ? event.secondsTillStart() : event.secondsTillEnd() - kEndReminderSeconds),
        NavigationStrings::ShowEventDetails(event.eventId()), std::string());
    notification->important = coming;
    return notification;
}

// The soonest start comes first. The id settles equal times, because this sort does not keep the
// order of equal elements.
void EventsManager::SortFutureEvents(std::vector<Engine::Ref<RegularEvent>>& events) {
    std::ranges::sort(events, {},
                      [](const auto& event) { return std::pair(event->startTimeStamp(), event->eventId()); });
}

void EventsManager::SortActiveEvents(std::vector<Engine::Ref<RegularEvent>>& events) {
    std::ranges::sort(events, {}, [](const auto& event) { return std::pair(event->endTimeStamp(), event->eventId()); });
}

// Events with a notification come first, then the most recently ended: the end times are compared
// the other way round from SortActiveEvents().
void EventsManager::SortEndedEvents(std::vector<Engine::Ref<RegularEvent>>& events) {
    std::ranges::sort(events, [](const auto& a, const auto& b) {
        if (a->hasNotification() != b->hasNotification()) return a->hasNotification();
        if (a->endTimeStamp() != b->endTimeStamp()) return a->endTimeStamp() > b->endTimeStamp();
        return a->eventId() < b->eventId();
    });
}

}  // namespace Kelvo::RegularEvents
