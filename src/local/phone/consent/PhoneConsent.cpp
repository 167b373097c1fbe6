/*
 * Plays a consent service whose answer outlives the process in a state file. A successful
 * information request sets m_Updated, without which the status stays Unknown; LoadForm then hands
 * out a Form, whose Show parks the caller's callback in m_Dismissed until Answer takes it. Results
 * go out through PhoneLater instead of being called inline. Failures set by FailNext are used up
 * when a call is made, not when its callback runs.
 */
#include "local/phone/consent/PhoneConsent.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/phone/PhoneLater.h"
#include "local/phone/PhoneState.h"

namespace Kelvo::Local {

using Tarnwick::Core::ConsentError;
using Tarnwick::Core::ConsentStatus;

/// The form the phone loaded: showing it opens it on the phone's screen.
class PhoneConsent::Form : public Engine::Object, public Tarnwick::Core::IConsentForm {
public:
    static void Describe(Engine::Type<Form>& type) { type.Name("Kelvo::Local::PhoneConsent::Form"); }
    explicit Form(Engine::Ref<PhoneConsent> owner) : m_Owner(std::move(owner)) {}
    void Show(std::function<void(ConsentError)> dismissed) override {
        PhoneConsent& owner = *m_Owner;
        if (owner.TakeFailure(owner.m_FailShows)) {
            PhoneLater(&owner, [dismissed] { dismissed(std::string("the form could not be shown")); }).Forget();
            return;
        }
        // The parked callback is also the mark of an open form: formOpen() tests it, and Answer
        // does nothing without it.
        owner.m_Dismissed = std::move(dismissed);
    }

private:
    Engine::Ref<PhoneConsent> m_Owner;
};

PhoneConsent::PhoneConsent(std::filesystem::path stateFile) : m_StateFile(std::move(stateFile)) { Load(); }

void PhoneConsent::RequestConsentInfoUpdate(Tarnwick::Core::ConsentRequestParameters,
                                            std::function<void(ConsentError)> updated) {
    // A silent request returns before m_FailUpdates is touched: with one silent and one failing
    // update set, the first call goes unanswered and the second reports the error.
    if (TakeFailure(m_SilentUpdates)) return;
    const bool fails = TakeFailure(m_FailUpdates);
    PhoneLater(this, [this, fails, updated] {
        if (fails) return updated(std::string("the consent service cannot be reached"));
        m_Updated = true;
        updated(std::nullopt);
    }).Forget();
}

ConsentStatus PhoneConsent::consentStatus() const {
    // An answer read from the file still shows as Unknown until an update succeeds in this run;
    // outside the region even a stored answer gives NotRequired.
    if (!m_Updated) return ConsentStatus::Unknown;
    if (!m_InRegion) return ConsentStatus::NotRequired;
    return m_Answered ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void PhoneConsent::LoadForm(std::function<void(Engine::Ref<Tarnwick::Core::IConsentForm>, ConsentError)> loaded) {
    const bool fails = TakeFailure(m_FailLoads);
    PhoneLater(this, [this, fails, loaded] {
        if (fails) return loaded(Engine::Ref<Tarnwick::Core::IConsentForm>(), std::string("the form did not load"));
        loaded(Engine::New<Form>(Engine::Ref<PhoneConsent>(this)).As<Tarnwick::Core::IConsentForm>(), std::nullopt);
    }).Forget();
}

void PhoneConsent::Answer(bool consents) {
    if (!m_Dismissed) return;
    // A refusal counts as an answer too: Answer(false) leads to Obtained, and only m_Consents
    // tells the choices apart.
    m_Answered = true;
    m_Consents = consents;
    Save();
    // Emptying m_Dismissed at once closes the form before the callback runs, so a second Answer
    // finds nothing to settle.
    auto dismissed = std::exchange(m_Dismissed, nullptr);
    PhoneLater(this, [dismissed] { dismissed(std::nullopt); }).Forget();
}

void PhoneConsent::Reset() {
    // Clearing m_Updated takes the status back to Unknown; the region and the failure counts stay
    // as set.
    m_Answered = m_Consents = m_Updated = false;
    Save();
}

void PhoneConsent::FailNext(const std::string& call, int count) {
    // The count replaces what was left of an earlier one; it is not added to it.
    if (call == "update")
        m_FailUpdates = count;
    else if (call == "load")
        m_FailLoads = count;
    else if (call == "show")
        m_FailShows = count;
    else if (call == "silent")
        m_SilentUpdates = count;
    else
        throw std::invalid_argument("the consent stand-in fails update, load, show or silent, not " + call);
}

bool PhoneConsent::TakeFailure(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

void PhoneConsent::Load() {
    try {
        const auto kept = PhoneState::Read(m_StateFile);
        if (!kept) return;
        m_Answered = PhoneState::Member(*kept, "answered").AsBool();
        m_Consents = PhoneState::Member(*kept, "consents").AsBool();
    } catch (const std::exception& error) {
        // A failed read is logged and not rethrown, so the constructor still completes.
        Engine::Log::Error("#Phone# the consent answer could not be read: {}", error.what());
    }
}

void PhoneConsent::Save() const {
    auto state = Engine::Json::Object();
    state["answered"] = m_Answered;
    state["consents"] = m_Consents;
    PhoneState::Write(m_StateFile, state);
}

}  // namespace Kelvo::Local
