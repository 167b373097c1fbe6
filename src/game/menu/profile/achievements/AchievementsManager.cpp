/*
 * Waits for two conditions, consent to game services and loaded player data, then builds the
 * achievement counters and fills them with the progress the social login provider returns.
 * AcceptConsent, UpdateConsent and the player-data event all lead to CreateAchievements, where
 * m_Created lets the first caller through and turns later ones away. If the player is already
 * signed in, progress is loaded at once; otherwise a sign-in is started and its logged callback
 * does the loading.
 */
#include "game/menu/profile/achievements/AchievementsManager.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/accounts/providers/VantorSocialLoginProvider.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/profile/achievements/Achievement.h"
#include "game/menu/profile/achievements/AchievementsFactory.h"
#include "game/model/tables/client/AchievementsConfig.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Achievements {

KELVO_REGISTER(AchievementsManager);

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void AchievementsManager::Construct(Engine::Ref<Engine::Container> container,
                                    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                    Engine::Ref<PlayerManager> playerManager,
                                    std::vector<Engine::Ref<Tarnwick::Core::ILoginProvider>> loginProviders,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    m_Container = std::move(container);
    m_Configurations = std::move(configurations);
    m_PlayerManager = std::move(playerManager);
    m_GdprModule = std::move(gdprModule.value);
    // Takes the first provider of the wanted type. With none in the list m_SocialLoginProvider
    // stays null: counters are still made, but nothing is loaded or sent.
    for (const auto& provider : loginProviders)
        if (auto social = provider.As<Tarnwick::Core::VantorSocialLoginProvider>()) {
            m_SocialLoginProvider = std::move(social);
            break;
        }
}

// The sign-in callback is subscribed before the consent wait begins, because consent can lead
// through CreateAchievements to BeginLogin, and that sign-in must find its listener in place.
Engine::Task<> AchievementsManager::InitAsync() {
    if (m_SocialLoginProvider)
        m_SocialLoginProvider->SubscribeLogged(this, [this](const std::string&) {
            // A sign-in before the counters exist has nothing to fill: their creation loads the progress itself.
            if (m_ServiceActive && m_Created) LoadAchievements();
        });
    // A scene's manager is not among the services the consent module tells: it waits for the decision itself.
    if (m_GdprModule) TakeConsentWhenGiven().Forget();
    return GameManager::InitAsync();
}

// Runs detached from InitAsync, so the scene's start does not wait for the player's decision.
Engine::Task<> AchievementsManager::TakeConsentWhenGiven() { AcceptConsent(co_await m_GdprModule->WaitForConsent()); }

// The logged callback captures this manager as a raw pointer, so it has to be withdrawn here,
// under the same key it was added with.
void AchievementsManager::Dispose() {
    GameManager::Dispose();
    if (m_SocialLoginProvider) m_SocialLoginProvider->UnsubscribeLogged(this);
    for (const auto& achievement : m_Achievements) achievement->Dispose();
}

void AchievementsManager::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (!GDPRExtensions::HasGameServices(consent) || m_Listening) return;
    m_ServiceActive = true;
    // Kept apart from m_ServiceActive, which UpdateConsent can set without subscribing. This flag
    // alone tells that the player-data subscription exists, so a second call does not add another.
    m_Listening = true;
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetDataServerAction(); }));
    // The player data may have come before the decision: the counters need not wait for the next load.
    if (m_PlayerManager->playerDataLoaded()) CreateAchievements();
}

// Handles consent granted after the start. It builds the counters directly instead of subscribing,
// so it acts only when the player data is already there.
void AchievementsManager::UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (m_ServiceActive || !GDPRExtensions::HasGameServices(consent) || !m_PlayerManager->playerDataLoaded()) return;
    m_ServiceActive = true;
    CreateAchievements();
}

void AchievementsManager::OnGetDataServerAction() { CreateAchievements(); }

void AchievementsManager::CreateAchievements() {
    if (m_Created) return;
    // Set before the work, so a repeated player-data event or consent call cannot append a second
    // set of counters.
    m_Created = true;
    const auto table = m_Configurations->GetConfig<AchievementsConfig>("AchievementsConfig");
    const AchievementsFactory factory(m_Container);
    // A missing table is treated as one without rows: no counters are made, but the sign-in below
    // still goes ahead.
    for (const auto& row : table ? table->rows : std::vector<Engine::Ref<AchievementsConfigRow>>()) {
        auto achievement = factory.Create(row->type(), row->androidId(), row->target(),
                                          Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()),
                                          Engine::Ref<AchievementsManager>(this));
        // A row whose kind the factory does not know is logged and skipped, so positions in
        // m_Achievements can differ from row positions. If row 1 of 0, 1, 2 is skipped, row 2
        // becomes counter 1.
        if (!achievement) {
            Engine::Log::Error("Achievement {} with ID '{}' not found in collection.", row->type(), row->androidId());
            continue;
        }
        m_Achievements.push_back(std::move(achievement));
    }
    if (!m_SocialLoginProvider) return;
    Engine::Log::Info("AchievementsManager isAuthenticated: {} isLogged {}",
                      TrueFalse(m_SocialLoginProvider->isAuthenticated()),
                      TrueFalse(m_SocialLoginProvider->isLogged()));
    if (isAuthenticated())
        LoadAchievements();
    else
        m_SocialLoginProvider->BeginLogin();
}

// Needs a provider and does not test for one: the logged callback exists only with a provider, and
// CreateAchievements returns earlier without one.
void AchievementsManager::LoadAchievements() {
    // The reply may come after the manager is gone. The weak reference lets the callback notice
    // that, and does not keep the manager alive while it waits.
    Engine::Weak<AchievementsManager> self(this);
    m_SocialLoginProvider->LoadAchievements([self](const std::vector<Tarnwick::Core::AchievementProgress>& loaded) {
        if (auto manager = self.Lock()) manager->ApplyLoaded(loaded);
    });
}

void AchievementsManager::ApplyLoaded(const std::vector<Tarnwick::Core::AchievementProgress>& loaded) {
    m_IsAchievementDataLoaded = true;
    Engine::Log::Info("AchievementsLoaded: nr {}", loaded.size());
    for (const auto& entry : loaded) {
        bool found = false;
        // The search goes on after a match, so counters that share an id all take the loaded
        // percentage.
        for (const auto& achievement : m_Achievements)
            if (achievement->id() == entry.id) {
                achievement->actualPercents = entry.percentCompleted;
                found = true;
            }
        if (!found) Engine::Log::Error("AchievementsManager cant find achievement with id {}", entry.id);
    }
}

int32_t AchievementsManager::completedAchievements() const {
    int32_t completed = 0;
    for (const auto& achievement : m_Achievements)
        if (achievement->completed()) ++completed;
    return completed;
}

bool AchievementsManager::isAuthenticated() const {
    return m_SocialLoginProvider && m_SocialLoginProvider->isAuthenticated();
}

std::string AchievementsManager::providerId() const {
    return m_SocialLoginProvider ? m_SocialLoginProvider->providerId() : std::string();
}

void AchievementsManager::ShowAchievements() {
    if (isAuthenticated()) m_SocialLoginProvider->ShowAchievementsUI();
}

void AchievementsManager::ShowLeaderboard() {
    if (isAuthenticated()) m_SocialLoginProvider->ShowLeaderboardUI();
}

void AchievementsManager::Authenticate() {
    if (m_SocialLoginProvider) m_SocialLoginProvider->BeginLogin();
}

void AchievementsManager::Report(const Achievement& achievement, double percent) {
    if (isAuthenticated()) m_SocialLoginProvider->ReportProgress(achievement.id(), percent);
}

// An index outside the list is ignored: with 5 counters 0 to 4 are accepted, while -1 and 5 do
// nothing.
void AchievementsManager::TestIncrement(int32_t index, int32_t count) {
    if (index >= 0 && index < totalAchievements()) m_Achievements[static_cast<size_t>(index)]->Increment(count);
}

}  // namespace Kelvo::Achievements
