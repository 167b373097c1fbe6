/*
 * Connects the power-fight model to the rest of the game: data replies go in, hero progress
 * becomes pool points, and the badge count and the end reminder are derived from it. InitAsync
 * creates the model and hooks up its sources, and Dispose unhooks them before the model goes. Two
 * paths load data, the general player reply and the reload at a day's end, and both hand over the
 * definition before the player's record. Questions about the model need InitAsync to have created
 * it.
 */
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

#include "engine/core/DateTime.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AlliancePowerFightManager);

namespace {

constexpr int32_t kDataOrder = 101;
/// The reminder comes two hours before the fight ends.
constexpr int32_t kReminderBeforeEnd = 2 * 60 * 60;

}  // namespace

void AlliancePowerFightManager::Construct(
    Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<NotificationManager>> notifications) {
    m_Container = std::move(container);
    m_PlayerManager = std::move(playerManager);
    m_HeroManager = std::move(heroManager.value);
    m_AllianceManager = std::move(allianceManager.value);
    m_ServerModule = std::move(serverModule.value);
    m_Localization = std::move(localization.value);
    m_Notifications = std::move(notifications.value);
}

Engine::Task<> AlliancePowerFightManager::InitAsync() {
    m_Looks = PowerFightRankVisualDefinition::LoadAll();
    // The model has to exist before AddDataObject, since ProcessPlayerData uses m_Data without
    // testing it. The looks go in before data can arrive, because BuildGroups hands them to the
    // ranks it builds.
    m_Data = m_Container->Create<AlliancePowerFightData>();
    m_Data->UseLooks(m_Looks);
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    // The updater gets the model as a plain pointer and doesn't own it; the callback is the reload
    // that fetches a new day.
    m_DataUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                       [this] { return GetNewPowerFightDay(); });
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeEvent>(this, &AlliancePowerFightManager::OnUpgraded));
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &AlliancePowerFightManager::OnUnlocked));
    if (m_AllianceManager && m_AllianceManager->data())
        m_AllianceManager->data()->LeftAlliance.Add(this, &AlliancePowerFightManager::OnLeftAlliance);
    if (m_Notifications) m_Notifications->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    co_await GameManager::InitAsync();
}

void AlliancePowerFightManager::Dispose() {
    // The updater reads the model through a plain pointer: it goes first.
    if (m_DataUpdater) m_DataUpdater->Dispose();
    // Undoes the Add in InitAsync: the alliance data belongs to another manager, and a handler
    // left behind could be called after this one is gone.
    if (m_AllianceManager && m_AllianceManager->data()) m_AllianceManager->data()->LeftAlliance.RemoveAll(this);
    if (m_Notifications) m_Notifications->UnregisterScheduler(this);
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
}

void AlliancePowerFightManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    // Definition first, because loading the record counts the days from the definition's times.
    // Each part may be missing, so a reply without a fight keeps the definition already loaded.
    if (reply->powerFight) m_Data->LoadDefinition(reply->powerFight);
    if (reply->playerData) m_Data->Load(reply->playerData->powerFightData);
}

// Needs the updater made in InitAsync, whereas dataLoading answers false before that.
Engine::Observable<bool> AlliancePowerFightManager::isDataLoading() const { return m_DataUpdater->isLoading(); }

bool AlliancePowerFightManager::dataLoading() const { return m_DataUpdater && m_DataUpdater->loading(); }

int32_t AlliancePowerFightManager::softPriceForSubmission() const {
    return m_AllianceManager ? m_AllianceManager->Constant(AllianceManager::Ids::powerFightSubmitBucks) : 0;
}

int32_t AlliancePowerFightManager::requiredContribution() const {
    return m_AllianceManager ? m_AllianceManager->Constant(AllianceManager::Ids::powerFightRequiredPower) : 0;
}

bool AlliancePowerFightManager::isLowContribution() const {
    return m_Data->totalSubmissions() < requiredContribution();
}

bool AlliancePowerFightManager::isInAlliance() const { return m_AllianceManager && m_AllianceManager->isInAlliance(); }

bool AlliancePowerFightManager::HeroIsForThisPowerFight(const Hero& hero) const {
    // None on the fight's side means no such theme, so a hero whose own type is None must not
    // match it. One match, by element or by faction, is enough.
    if (m_Data->element() != ElementType::None && m_Data->element() == hero.damageType()) return true;
    return m_Data->faction() != Faction::None && m_Data->faction() == hero.faction();
}

std::vector<Engine::Ref<Hero>> AlliancePowerFightManager::GetRelatedHeroes() const {
    std::vector<Engine::Ref<Hero>> heroes;
    if (!m_HeroManager) return heroes;
    for (const auto& hero : m_HeroManager->visibleHeroes())
        if (hero && HeroIsForThisPowerFight(*hero)) heroes.push_back(hero);
    return heroes;
}

int32_t AlliancePowerFightManager::notificationCount(bool infoShown) const {
    if (!isInAlliance() || !m_Data->hasDefinition()) return 0;
    // Each condition adds one, so the count runs from 0 to 4: a waiting result plus points to
    // submit, with the information already shown, gives 2.
    return static_cast<int32_t>(!infoShown) + static_cast<int32_t>(m_Data->showMissedSubmit()) +
           static_cast<int32_t>(m_Data->hasResult()) + static_cast<int32_t>(m_Data->canSubmitToday());
}

void AlliancePowerFightManager::UpdatePoints(const Engine::Ref<Hero>& hero, int32_t previousPower) {
    if (!hero || !HeroIsForThisPowerFight(*hero)) return;
    // Power rising from 1200 to 1350 adds 150; a loss or no change adds nothing, so the pool
    // doesn't shrink here.
    const int32_t gain = hero->totalPower() - previousPower;
    if (gain > 0) m_Data->AddPointsToPool(gain);
}

void AlliancePowerFightManager::OnUpgraded(const Engine::Ref<HeroUpgradeEvent>& event) {
    if (event) UpdatePoints(event->hero(), event->previousHeroPower());
}

void AlliancePowerFightManager::OnUnlocked(const Engine::Ref<HeroUnlockedEvent>& event) {
    // A newly unlocked hero starts from 0, so its whole power counts as gain.
    if (event) UpdatePoints(event->hero(), 0);
}

// Kicked or not, the player loses the pool, the entries and the result.
void AlliancePowerFightManager::OnLeftAlliance(bool, const std::optional<std::string>&) { m_Data->Clear(); }

Engine::Task<> AlliancePowerFightManager::GetNewPowerFightDay() {
    if (m_AllianceManager) m_AllianceManager->ScheduleFetchingNewAllianceData();
    if (!m_ServerModule) co_return;
    // Held in a local across the wait, because the reply is read from the action and not from the
    // request.
    auto action = Engine::New<GetPowerFightAction>();
    const auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // A failed request leaves the model untouched: the old day stays ended, and shouldGetNewData
    // goes on answering true while the player is in an alliance.
    const auto& reply = request && request->isSuccess() ? action->serverResult() : nullptr;
    if (!reply) co_return;
    Engine::Log::Info("Get Power Fight Data finished");
    if (reply->powerFightDefinition) m_Data->LoadDefinition(reply->powerFightDefinition);
    m_Data->Load(reply->powerFightData);
}

std::vector<Engine::Ref<LocalNotification>> AlliancePowerFightManager::GetNotificationRequests() {
    // Only a member has points to hand in before the end.
    const bool member = isInAlliance() && m_Data && m_Data->hasDefinition();
    // With three hours left, 10800 - 7200 puts the reminder 3600 seconds ahead. From two hours
    // before the end the figure is 0 or less and no reminder is requested; the 0 for non-members
    // takes the same way out.
    const int32_t seconds = member ? m_Data->secondsTillPowerFightEnd() - kReminderBeforeEnd : 0;
    if (seconds <= 0) return {};
    // The reminder is set in local time: game seconds plus the UTC offset, with the wait added on
    // top.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    return {Engine::New<LocalNotification>(NotificationType::PowerFight, Localize("ID_NotificationHeadlinePowerFight"),
                                           Localize("ID_NotificationDescriptionPowerFight"),
                                           localNow.AddSeconds(seconds), NavigationStrings::ShowPowerFight(),
                                           std::string())};
}

std::string AlliancePowerFightManager::Localize(const char* key) const {
    // Without localization the key itself serves as the text.
    return m_Localization ? m_Localization->Localize(key) : std::string(key);
}

}  // namespace Kelvo::Alliances
