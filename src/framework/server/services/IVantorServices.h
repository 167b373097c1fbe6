#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {

/// One parameter of a custom event of the engine maker's analytics service: none, a text or a primitive.
struct CustomEventParameter {
    std::string name;
    Engine::Json value;
};

/// The engine maker's online-services platform as far as analytics uses it: its initialisation, the external user
/// id, the consent identifiers its analytics needs with an opt-in for each, and custom events.
class IVantorServices {
public:
    virtual ~IVantorServices() = default;
    /// Initialises the platform; an empty environment gives the default options.
    virtual Engine::Task<> InitializeAsync(std::string environment) = 0;
    virtual void SetExternalUserId(const std::string& userId) = 0;
    /// The consent identifiers the analytics service requires; throws `ConsentCheckFailed` when it cannot tell.
    virtual Engine::Task<std::vector<std::string>> RequiredConsentIdentifiersAsync() = 0;
    virtual void ProvideOptInConsent(const std::string& identifier, bool consent) = 0;
    virtual void CustomData(const std::string& eventName, const std::vector<CustomEventParameter>& parameters) = 0;
};

/// Raised when the analytics service cannot tell which consents it requires.
class ConsentCheckFailed : public std::runtime_error {
public:
    explicit ConsentCheckFailed(std::string failureReason)
        : std::runtime_error("the consent check failed: " + failureReason), reason(std::move(failureReason)) {}
    std::string reason;
};

}  // namespace Tarnwick::Core
