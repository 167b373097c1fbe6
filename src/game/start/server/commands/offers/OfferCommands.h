/*
 * Declares the requests that report what happened to an offer or a growth fund. Each command pairs
 * a fixed id with form fields written during construction, so an instance is complete once its
 * argument-taking constructor returns. The offer commands share one form key and differ in their
 * id. The growth-fund commands name the fund under different keys depending on whether they claim
 * a tier or report something seen.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The commands of offers and growth funds.
namespace Kelvo {

// Has the same form as the expired and trigger commands; only the id tells them apart.
class OfferShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<OfferShownCommand>& type) {
        type.Name("Kelvo::OfferShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    // Sets no offer id; only the constructor below fills the form.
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
        // The base named here has to match the C++ base, which for this command is the analytics
        // one, unlike the others in this header.
        type.Name("Kelvo::ClaimGrowthFundTierCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    ClaimGrowthFundTierCommand() = default;
    /// `tierIndex` counts from zero; the server counts tiers from one.
    ClaimGrowthFundTierCommand(int32_t tierIndex, const std::string& fundId);
    // Shorter than the class name: the id has no "tier" in it.
    std::string id() const override { return "claimgrowthfund"; }
};

/// The player opened a growth fund for the first time.
class GrowthFundSeenCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<GrowthFundSeenCommand>& type) {
        type.Name("Kelvo::GrowthFundSeenCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    GrowthFundSeenCommand() = default;
    // The fund goes under "id" here and in the tier-seen command, but under "fundId" in the claim.
    explicit GrowthFundSeenCommand(const std::string& fundId) { postData["id"] = fundId; }
    std::string id() const override { return "growthfundseen"; }
};

/// The highest reached tier of a growth fund the player has seen, counted from one.
class GrowthFundTierSeenCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<GrowthFundTierSeenCommand>& type) {
        type.Name("Kelvo::GrowthFundTierSeenCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    GrowthFundTierSeenCommand() = default;
    // Takes the fund first and a number counted from one, whereas the claim takes a zero-based
    // index first.
    GrowthFundTierSeenCommand(const std::string& fundId, int32_t tierNumber);
    std::string id() const override { return "growthfundtierseen"; }
};

}  // namespace Kelvo
