#pragma once
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"

namespace Kelvo {

class AdsConsentManager;
class PlayerManager;

/// Settles the player's consent at start-up: once the advertising consent form is done it switches on analytics
/// and crash reports, runs the platform's tracking question (none on this platform) and gives the framework
/// consent with every flag. Nothing that sends player data starts before that.
class KelvoGdprManager : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    static void Describe(Engine::Type<KelvoGdprManager>& type) {
        type.Name("Kelvo::KelvoGdprManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule, Engine::Ref<AdsConsentManager> adsConsent);

    Engine::Task<> InitAsync() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override { m_Consent = std::move(consent); }
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override { m_Consent = std::move(consent); }
    /// Asks the player to accept the terms and completes when they are.
    Engine::Task<> ShowTerms();

    const Engine::Ref<Tarnwick::Core::GdprConsent>& consent() const { return m_Consent; }
    /// Whether analytics and crash reports may be collected.
    bool collectionEnabled() const { return m_CollectionEnabled; }

private:
    Engine::Task<> RunConsentSequence();

    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Tarnwick::Core::GdprConsent> m_Consent;
    Engine::Ref<AdsConsentManager> m_AdsConsentManager;
    bool m_CollectionEnabled = false;
};

}  // namespace Kelvo
