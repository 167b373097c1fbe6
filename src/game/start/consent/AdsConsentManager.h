#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/IConsentSdk.h"

namespace Kelvo {

/// Runs the advertising consent form of the consent SDK: it asks whether the player must be asked, loads the form,
/// shows it when consent is required and waits until it is answered. Errors and unanswered requests count up;
/// every fourth in a row shows a retry dialog.
class AdsConsentManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AdsConsentManager>& type) {
        type.Name("AdsConsentManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("testingDevices", &AdsConsentManager::m_TestingDevices);
    }
    static constexpr int32_t kErrorsBeforeDialog = 4;
    static constexpr double kRequestSeconds = 4.0;
    static constexpr double kErrorPauseSeconds = 1.0;
    static constexpr int32_t kDebugGeographyEea = 1;

    void Construct(Engine::Ref<Tarnwick::Core::IConsentSdk> consentSdk) { m_Sdk = std::move(consentSdk); }
    Engine::Task<> InitAsync() override;

    void LoadConsent();
    /// Completes when the form flow has ended: the form was answered, or none needed showing.
    Engine::Task<> WaitForConsent();
    void ResetConsent() { m_Sdk->Reset(); }

    int32_t consentErrors() const { return m_OnConsentErrors; }

private:
    void OnDestroy() override { m_RepeatGettingConsent.Cancel(); }
    Engine::Task<> CheckConsentInfoAsync(Engine::CancellationToken token);
    void OnConsentInfoUpdated(Tarnwick::Core::ConsentError error);
    void LoadForm();
    Engine::Task<> OnLoadConsentForm(Engine::Ref<Tarnwick::Core::IConsentForm> form,
                                     Tarnwick::Core::ConsentError error);
    void ShowForm();
    Engine::Task<> OnFormDismissed(Tarnwick::Core::ConsentError error);
    Engine::Task<> CheckErrors();
    Engine::Task<> DisplayError();
    bool required() const { return m_Sdk->consentStatus() == Tarnwick::Core::ConsentStatus::Required; }

    std::vector<std::string> m_TestingDevices;
    Engine::Ref<Tarnwick::Core::IConsentSdk> m_Sdk;
    Engine::Ref<Tarnwick::Core::IConsentForm> m_ConsentForm;
    bool m_SkipConsentForm = false;
    int32_t m_OnConsentErrors = 0;
    Engine::CancellationSource m_RepeatGettingConsent;
};

}  // namespace Kelvo
