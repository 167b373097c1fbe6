#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The commands that report changes to the roster: heroes, their items and skills, nanobots, catalysts, the portrait
// and the language. Each is applied locally before it is buffered; the kept fields are for the subscribers of the
// command's addition and are never posted, nor stored.
namespace Kelvo {

/// A hero's recomputed power differs from the one it last reported.
class CacheHeroPowerCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<CacheHeroPowerCommand>& type) {
        type.Name("Kelvo::CacheHeroPowerCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    CacheHeroPowerCommand() = default;
    CacheHeroPowerCommand(const std::string& heroId, int32_t power, int32_t oldPower);
    std::string id() const override { return "cacheheropower"; }
};

class UnlockHeroCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<UnlockHeroCommand>& type) {
        type.Name("Kelvo::UnlockHeroCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    UnlockHeroCommand() = default;
    UnlockHeroCommand(std::string heroId, int32_t cardsUsed, int32_t softCurrencySpent);
    std::string id() const override { return "unlockhero"; }

    std::string heroId;
};

/// A hero reached its next tier.
class EvolveHeroCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<EvolveHeroCommand>& type) {
        type.Name("Kelvo::EvolveHeroCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    EvolveHeroCommand() = default;
    EvolveHeroCommand(std::string heroId, int32_t cardsUsed, int32_t softCurrencySpent, int32_t tierBeforeEvolve,
                      const std::optional<std::string>& saleId, int32_t previousPower);
    std::string id() const override { return "evolvehero"; }

    std::string heroId;
    int32_t tier = 0;
    int32_t cardsPrice = 0;
    int32_t softPrice = 0;
    int32_t previousHeroPower = 0;
};

/// One of a hero's items went up a level. The server finds the cards from the slot, so they are not posted.
class UpgradeSlotCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<UpgradeSlotCommand>& type) {
        type.Name("Kelvo::UpgradeSlotCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    UpgradeSlotCommand() = default;
    UpgradeSlotCommand(std::string itemId, std::string heroId, const std::string& slotId, int32_t boughtIndex,
                       int32_t paidSoft, int32_t cardPrice, std::string cardId,
                       const std::optional<std::string>& saleId, int32_t previousPower);
    std::string id() const override { return "upgradeslot"; }

    std::string heroId;
    std::string itemId;
    int32_t level = 0;
    int32_t softPrice = 0;
    int32_t cardPrice = 0;
    std::string cardId;
    int32_t previousHeroPower = 0;
};

class UpgradePassiveSkillSlotCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<UpgradePassiveSkillSlotCommand>& type) {
        type.Name("Kelvo::UpgradePassiveSkillSlotCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    UpgradePassiveSkillSlotCommand() = default;
    UpgradePassiveSkillSlotCommand(std::string heroId, const std::string& slotId, int32_t newLevelIndex,
                                   std::string passiveSkillName, int32_t paidSoft, int32_t paidPoints,
                                   const std::optional<std::string>& saleId, int32_t previousPower);
    std::string id() const override { return "upgradepassiveskillslot"; }
    /// The level as the player counts it, from one.
    int32_t skillLevel() const { return skillLevelIndex + 1; }

    std::string heroId;
    std::string passiveSkillName;
    int32_t skillLevelIndex = 0;
    int32_t skillPoints = 0;
    int32_t currencySpent = 0;
    int32_t previousHeroPower = 0;
};

/// The hero's passive-skill notice has been seen.
class PassiveSkillShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<PassiveSkillShownCommand>& type) {
        type.Name("Kelvo::PassiveSkillShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    PassiveSkillShownCommand() = default;
    explicit PassiveSkillShownCommand(const std::string& heroId);
    std::string id() const override { return "passiveskillshown"; }
};

/// One nanobot was used on a hero.
class UseNanoBotCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<UseNanoBotCommand>& type) {
        type.Name("Kelvo::UseNanoBotCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    UseNanoBotCommand() = default;
    UseNanoBotCommand(std::string nanoBotId, std::string heroId, bool isLevelUp, int32_t previousHeroPower);
    std::string id() const override { return "usenanobot"; }

    std::string nanoBotId;
    std::string heroId;
    bool isLevelUp = false;
    int32_t previousHeroPower = 0;
};

/// Catalysts were fused into a higher tier. The server derives the crafted card and the spent amount.
class FuseCatalystCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<FuseCatalystCommand>& type) {
        type.Name("Kelvo::FuseCatalystCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    FuseCatalystCommand() = default;
    /// `lessonCatalyst`: the kind of the catalysts the lab's lesson handed out before this fusion; empty when none.
    FuseCatalystCommand(std::string spendCatalystId, int32_t spendAmount, std::string craftedCatalystId,
                        int32_t craftedAmount, std::string lessonCatalyst = {});
    std::string id() const override { return "fusecatalyst"; }

    std::string spendCatalystInfo;
    int32_t spendAmountInfo = 0;
    std::string craftedCatalystInfo;
    int32_t craftedAmountInfo = 0;
};

namespace Server {

/// Spare hero cards were turned into catalysts.
class ExchangeHeroCardsForCatalystCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ExchangeHeroCardsForCatalystCommand>& type) {
        type.Name("Kelvo::Server::ExchangeHeroCardsForCatalystCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ExchangeHeroCardsForCatalystCommand() = default;
    ExchangeHeroCardsForCatalystCommand(std::string heroId, int32_t from, int32_t to);
    std::string id() const override { return "exchangeherocardsforcatalyst"; }

    /// The id of the hero whose cards were converted.
    std::string convertedHero;
    int32_t cardAmount = 0;
    int32_t catalystAmount = 0;
};

}  // namespace Server

/// The player picked another hero's portrait.
class ChangePortraitCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ChangePortraitCommand>& type) {
        type.Name("Kelvo::ChangePortraitCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ChangePortraitCommand() = default;
    explicit ChangePortraitCommand(const std::string& heroId);
    std::string id() const override { return "changeportrait"; }
};

/// Buffered like every command, whatever its name says.
class ChangeLanguageAction : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ChangeLanguageAction>& type) {
        type.Name("Kelvo::ChangeLanguageAction").Base<Tarnwick::Core::ServerCommand>();
    }
    ChangeLanguageAction() = default;
    explicit ChangeLanguageAction(const std::string& newLanguage);
    std::string id() const override { return "changelanguage"; }
};

}  // namespace Kelvo
