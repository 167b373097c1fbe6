#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {

/// The player's consent decision: a set of bits that the consent module passes on without reading. The game reads
/// 1 as analytics, 2 as ads and 4 as game services allowed.
class GdprConsent : public Engine::Object {
public:
    static void Describe(Engine::Type<GdprConsent>& type) {
        type.Name("Tarnwick::Core::GdprConsent").Field("flags", &GdprConsent::flags);
    }
    GdprConsent() = default;
    explicit GdprConsent(int32_t value) : flags(value) {}
    int32_t flags = 0;
};

/// A service that starts its SDK or data collection only once the player has answered the consent question.
class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;
    virtual void AcceptConsent(Engine::Ref<GdprConsent> consent) = 0;
    virtual void UpdateConsent(Engine::Ref<GdprConsent> consent) = 0;
};

/// Where other code learns of the player's consent decision for this run.
class IGDPRModule {
public:
    virtual ~IGDPRModule() = default;
    virtual bool hasConsent() const = 0;
    /// The decision; empty before one was given.
    virtual Engine::Ref<GdprConsent> consent() const = 0;
    virtual Engine::Task<Engine::Ref<GdprConsent>> WaitForConsent() = 0;
    virtual void GiveConsent(int32_t flags) = 0;
};

}  // namespace Tarnwick::Core
