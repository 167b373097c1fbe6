#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// Where the advertising consent of the player stands, as the consent SDK reports it.
enum class ConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// What a consent-information request asks: the under-age tag, and for test builds a geography and test devices.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    /// 0 for the device's own, 1 for the European Economic Area.
    int32_t debugGeography = 0;
    std::vector<std::string> testDeviceHashedIds;
};

/// An error of the consent SDK, as its message; none when the call succeeded.
using ConsentError = std::optional<std::string>;

/// A loaded consent form; showing it ends with the dismissal.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    virtual void Show(std::function<void(ConsentError)> dismissed) = 0;
};

/// The phone's consent SDK: it learns whether the player must be asked, loads the form and keeps the answer.
/// Its callbacks come on the main loop, on a later frame.
class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;
    virtual void RequestConsentInfoUpdate(ConsentRequestParameters parameters,
                                          std::function<void(ConsentError)> updated) = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void LoadForm(std::function<void(Engine::Ref<IConsentForm>, ConsentError)> loaded) = 0;
    /// Forgets the stored answer.
    virtual void Reset() = 0;
};

}  // namespace Tarnwick::Core
