/*
 * Answers whether a consent record permits a given use by testing one bit of its flags.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/server/consent/GdprConsent.h"

namespace Kelvo {

/// What the player's consent allows, read from its flags.
class GDPRExtensions {
public:
    static constexpr int32_t kAnalytics = 1;
    static constexpr int32_t kAds = 2;
    static constexpr int32_t kGameServices = 4;
    // The values are separate bits, so they combine without overlap: 1 | 2 | 4 = 7.
    static constexpr int32_t kAll = kAnalytics | kAds | kGameServices;

    static bool HasAnalytics(const Engine::Ref<Tarnwick::Core::GdprConsent>& consent) {
        return Has(consent, kAnalytics);
    }
    static bool HasAds(const Engine::Ref<Tarnwick::Core::GdprConsent>& consent) { return Has(consent, kAds); }
    static bool HasGameServices(const Engine::Ref<Tarnwick::Core::GdprConsent>& consent) {
        return Has(consent, kGameServices);
    }

private:
    static bool Has(const Engine::Ref<Tarnwick::Core::GdprConsent>& consent, int32_t flag) {
        // A null consent permits nothing. With flags 5, analytics and game services pass, but ads
        // fail, since 5 & 2 is 0.
        return consent && (consent->flags & flag) != 0;
    }
};

}  // namespace Kelvo
