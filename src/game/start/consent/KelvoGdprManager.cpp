#include "game/start/consent/KelvoGdprManager.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "game/start/consent/AdsConsentManager.h"
#include "game/start/consent/ConsentPromptEvents.h"
#include "game/start/consent/GDPRExtensions.h"

namespace Kelvo {

KELVO_REGISTER(KelvoGdprManager);

void KelvoGdprManager::Construct(Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                                 Engine::Ref<AdsConsentManager> adsConsent) {
    m_GdprModule = std::move(gdprModule);
    m_AdsConsentManager = std::move(adsConsent);
}

Engine::Task<> KelvoGdprManager::InitAsync() {
    RunConsentSequence().Forget();
    co_return;
}

Engine::Task<> KelvoGdprManager::RunConsentSequence() {
    co_await m_AdsConsentManager->WaitForConsent();
    // Analytics and crash reports are kept on the device only; they start collecting now.
    m_CollectionEnabled = true;
    // The tracking question exists on other platforms only.
    Engine::Log::Info("#Consent# consent given");
    m_GdprModule->GiveConsent(GDPRExtensions::kAll);
    // The consent holder tells only the services bound before it; this scene's manager keeps the decision itself.
    m_Consent = m_GdprModule->consent();
}

Engine::Task<> KelvoGdprManager::ShowTerms() {
    auto prompt = Engine::New<ShowTermsEvent>();
    eventAggregator().Publish(prompt);
    co_await prompt->WaitForAccept();
}

}  // namespace Kelvo
