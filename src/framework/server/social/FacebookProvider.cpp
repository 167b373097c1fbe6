#include "framework/server/social/FacebookProvider.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core::SDKProviders {

KELVO_REGISTER(FacebookProvider);

using Engine::Log;

void FacebookProvider::AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) {
    Log::Info("FacebookProvider AcceptConsent");
    if (m_Sdk->IsInitialized()) {
        m_Sdk->ActivateApp();
        return;
    }
    Engine::Weak<FacebookProvider> self(this);
    m_Sdk->Init(
        [self] {
            if (auto provider = self.Lock()) provider->HandleInit();
        },
        [self](bool isGameShown) {
            if (auto provider = self.Lock()) provider->HandleHideVantor(isGameShown);
        });
}

void FacebookProvider::HandleInit() {
    Log::Info("FacebookProvider AcceptConsent");
    if (!m_Sdk->IsInitialized()) {
        Log::Error("#Facebook# Failed to Initialize the Facebook SDK");
        return;
    }
    EnableAutoEvents();
    Log::Info("#Facebook# init finished");
    m_Sdk->ActivateApp();
    Engine::Weak<FacebookProvider> self(this);
    m_Sdk->GetAppLink([self](const FacebookAppLinkResult& result) {
        if (auto provider = self.Lock()) provider->HandleDeferredAppLinkData(result);
    });
}

void FacebookProvider::EnableAutoEvents() {
    Log::Info("FacebookProvider EnableAutoEvents");
    m_Sdk->SetAdvertiserIDCollectionEnabled(true);
    m_Sdk->SetAutoLogAppEventsEnabled(true);
    m_Sdk->SetAdvertiserTrackingEnabled(true);
}

void FacebookProvider::HandleDeferredAppLinkData(const FacebookAppLinkResult& result) {
    if (!result.error || result.error->empty())
        Log::Info("#Facebook# Facebook SDK fetch deffered link OK");
    else
        Log::Error("#Facebook# Facebook SDK fetch deffered link error {}", *result.error);
}

void FacebookProvider::HandleHideVantor(bool isVantorShown) {
    Log::Info("#Facebook# Facebook change focus to {}", isVantorShown ? "True" : "False");
}

void FacebookProvider::OnApplicationPause(bool paused) {
    if (!paused && isInitialized()) m_Sdk->ActivateApp();
}

void FacebookProvider::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) {
    if (!isInitialized()) {
        done(FacebookLoginResult{"the social SDK has not started", std::nullopt});
        return;
    }
    m_Sdk->LogInWithReadPermissions(permissions, std::move(done));
}

void FacebookProvider::LogOut() {
    if (m_Sdk) m_Sdk->LogOut();
}

std::optional<FacebookAccessToken> FacebookProvider::currentAccessToken() const {
    return m_Sdk ? m_Sdk->CurrentAccessToken() : std::nullopt;
}

}  // namespace Tarnwick::Core::SDKProviders
