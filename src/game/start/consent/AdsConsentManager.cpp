/*
 * Drives the consent SDK from the first information request to the answered form. InitAsync starts
 * a request and a loop that repeats it; an answer without error cancels the loop's token and leads
 * to LoadForm. WaitForConsent runs apart from these callbacks and meets them only through
 * m_ConsentForm, m_SkipConsentForm and the SDK's consent status, which it polls. The request loop,
 * form loading and form showing share one error count, and CheckErrors turns it into a short pause
 * or a retry dialog.
 */
#include "game/start/consent/AdsConsentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/start/login/NetworkRetry.h"

namespace Kelvo {

KELVO_REGISTER(AdsConsentManager);

using Tarnwick::Core::ConsentError;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

Engine::Task<> AdsConsentManager::InitAsync() {
    // The new source must be in place before its token is handed to the loop. The loop waits
    // before it asks, so the first request is made here.
    m_RepeatGettingConsent = Engine::CancellationSource();
    LoadConsent();
    CheckConsentInfoAsync(m_RepeatGettingConsent.Token()).Forget();
    co_return;
}

void AdsConsentManager::LoadConsent() {
    Tarnwick::Core::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugGeography = kDebugGeographyEea;
    parameters.testDeviceHashedIds = m_TestingDevices;
    Engine::Log::Info("LoadConsent at frame: {}", Engine::Time::frameCount());
    // The SDK may answer after this manager is gone; the weak handle lets such an answer be
    // dropped.
    Engine::Weak<AdsConsentManager> self(this);
    m_Sdk->RequestConsentInfoUpdate(std::move(parameters), [self](ConsentError error) {
        if (self.Alive()) self.get()->OnConsentInfoUpdated(std::move(error));
    });
}

Engine::Task<> AdsConsentManager::CheckConsentInfoAsync(Engine::CancellationToken token) {
    // An unanswered request counts as an error too: every pass asks again until an answer comes.
    while (!token.IsCancellationRequested()) {
        try {
            co_await Engine::Wait::RealSeconds(kRequestSeconds, token);
        } catch (const Engine::TaskCanceled&) {
        }
        // With no answer at all, a pass takes 4 s of waiting plus a 1 s pause, so requests go out
        // at about 0, 5, 10 and 15 s, and the dialog comes at about 19 s.
        co_await CheckErrors();
        LoadConsent();
    }
}

void AdsConsentManager::OnConsentInfoUpdated(ConsentError error) {
    // An error leaves the token uncancelled, so the loop in CheckConsentInfoAsync does the asking
    // again.
    if (error) {
        Engine::Log::Error("OnConsentInfoUpdated error: {} {}", *error, Engine::Time::frameCount());
        return;
    }
    m_RepeatGettingConsent.Cancel();
    Engine::Log::Info("OnConsentInfoUpdated: {}, {}", TrueFalse(m_Sdk->isConsentFormAvailable()),
                      static_cast<int32_t>(m_Sdk->consentStatus()));
    m_OnConsentErrors = 0;
    LoadForm();
}

void AdsConsentManager::LoadForm() {
    if (!m_Sdk->isConsentFormAvailable()) {
        // Without this flag WaitForConsent would wait forever for a form that does not exist.
        m_SkipConsentForm = true;
        return;
    }
    Engine::Weak<AdsConsentManager> self(this);
    m_Sdk->LoadForm([self](Engine::Ref<Tarnwick::Core::IConsentForm> form, ConsentError error) {
        if (self.Alive()) self.get()->OnLoadConsentForm(std::move(form), std::move(error)).Forget();
    });
}

Engine::Task<> AdsConsentManager::OnLoadConsentForm(Engine::Ref<Tarnwick::Core::IConsentForm> form,
                                                    ConsentError error) {
    if (!error) {
        Engine::Log::Info("ConsentForm loaded {}", static_cast<int32_t>(m_Sdk->consentStatus()));
        m_ConsentForm = std::move(form);
        // The flag also ends the second wait in WaitForConsent, when the form is reloaded after a
        // dismissal.
        if (!required()) m_SkipConsentForm = true;
        co_return;
    }
    Engine::Log::Error("OnLoadConsentForm error: {}", *error);
    co_await CheckErrors();
    LoadForm();
}

Engine::Task<> AdsConsentManager::WaitForConsent() {
    Engine::Log::Info("WaitForConsent");
    co_await Engine::Wait::Until([this] { return m_ConsentForm || m_SkipConsentForm; });
    Engine::Log::Info("WaitForConsent Ended form !=null: {} skip: {}", TrueFalse(static_cast<bool>(m_ConsentForm)),
                      TrueFalse(m_SkipConsentForm));
    // A loaded form alone is no reason to show it: the status must still be Required.
    if (!m_ConsentForm || !required()) co_return;
    Engine::Log::Info("Showing ConsentForm");
    ShowForm();
    m_OnConsentErrors = 0;
    co_await Engine::Wait::Until([this] { return !required() || m_SkipConsentForm; });
}

void AdsConsentManager::ShowForm() {
    Engine::Weak<AdsConsentManager> self(this);
    m_ConsentForm->Show([self](ConsentError error) {
        if (self.Alive()) self.get()->OnFormDismissed(std::move(error)).Forget();
    });
}

Engine::Task<> AdsConsentManager::OnFormDismissed(ConsentError error) {
    if (!error) {
        // Loading again after the answer re-evaluates availability and status, which sets the skip
        // flag once nothing is required.
        LoadForm();
        co_return;
    }
    co_await CheckErrors();
    ShowForm();
    Engine::Log::Error("OnFormDismissed {}", *error);
}

Engine::Task<> AdsConsentManager::CheckErrors() {
    // Errors 1 to 3 pause for a second; the fourth waits for the dialog and restarts the count at
    // 0.
    if (++m_OnConsentErrors >= kErrorsBeforeDialog) {
        co_await DisplayError();
        m_OnConsentErrors = 0;
    } else {
        co_await Engine::Wait::RealSeconds(kErrorPauseSeconds);
    }
}

Engine::Task<> AdsConsentManager::DisplayError() {
    co_await NetworkRetry::WaitAsync(this, Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()));
}

}  // namespace Kelvo
