#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The commands of offers and growth funds.
namespace Kelvo {

class OfferShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<OfferShownCommand>& type) {
        type.Name("Kelvo::OfferShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    OfferShownCommand() = default;
    explicit OfferShownCommand(const std::string& offerId) { postData["offerId"] = offerId; }
    std::string id() const override { return "offershown"; }
};

/// A store offer ran out and was removed.
class OfferExpiredCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<OfferExpiredCommand>& type) {
        type.Name("Kelvo::OfferExpiredCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    OfferExpiredCommand() = default;
    explicit OfferExpiredCommand(const std::string& offerId) { postData["offerId"] = offerId; }
    std::string id() const override { return "offerexpired"; }
};

class TriggerOfferCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<TriggerOfferCommand>& type) {
        type.Name("Kelvo::TriggerOfferCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    TriggerOfferCommand() = default;
    explicit TriggerOfferCommand(const std::string& offerId) { postData["offerId"] = offerId; }
    std::string id() const override { return "triggeroffer"; }
};

class ClaimGrowthFundTierCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<ClaimGrowthFundTierCommand>& type) {
        type.Name("Kelvo::ClaimGrowthFundTierCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    ClaimGrowthFundTierCommand() = default;
    /// `tierIndex` counts from zero; the server counts tiers from one.
    ClaimGrowthFundTierCommand(int32_t tierIndex, const std::string& fundId);
    std::string id() const override { return "claimgrowthfund"; }
};

}  // namespace Kelvo
