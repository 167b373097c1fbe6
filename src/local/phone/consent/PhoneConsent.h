#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Type.h"
#include "framework/server/consent/IConsentSdk.h"

namespace Kelvo::Local {

/// The phone's consent SDK. Inside the consent region a player who never answered must be asked; the form shows
/// on the phone's screen until the player answers it, and the answer is kept in a file, so the next start asks
/// nothing. A script can put the player outside the region and make the next calls fail or go unanswered.
class PhoneConsent : public Engine::Object, public Tarnwick::Core::IConsentSdk {
public:
    static void Describe(Engine::Type<PhoneConsent>& type) { type.Name("Kelvo::Local::PhoneConsent"); }
    explicit PhoneConsent(std::filesystem::path stateFile);

    void RequestConsentInfoUpdate(Tarnwick::Core::ConsentRequestParameters parameters,
                                  std::function<void(Tarnwick::Core::ConsentError)> updated) override;
    bool isConsentFormAvailable() const override { return m_InRegion && m_Updated; }
    Tarnwick::Core::ConsentStatus consentStatus() const override;
    void LoadForm(
        std::function<void(Engine::Ref<Tarnwick::Core::IConsentForm>, Tarnwick::Core::ConsentError)> loaded) override;
    void Reset() override;

    /// The form on the phone's screen, waiting for the player.
    bool formOpen() const { return static_cast<bool>(m_Dismissed); }
    /// The player's answer to the open form; either choice settles the question.
    void Answer(bool consents);

    /// Script steps: the next `count` calls of a kind fail ("update", "load" or "show"); "silent" makes the next
    /// information requests go unanswered.
    void FailNext(const std::string& call, int count);
    void SetInRegion(bool inRegion) { m_InRegion = inRegion; }
    bool answered() const { return m_Answered; }
    bool consents() const { return m_Consents; }

private:
    class Form;
    bool TakeFailure(int& counter);
    void Load();
    void Save() const;

    std::filesystem::path m_StateFile;
    bool m_InRegion = true;
    bool m_Updated = false;
    bool m_Answered = false;
    bool m_Consents = false;
    int m_FailUpdates = 0, m_FailLoads = 0, m_FailShows = 0, m_SilentUpdates = 0;
    std::function<void(Tarnwick::Core::ConsentError)> m_Dismissed;
};

}  // namespace Kelvo::Local
