/*
 * Fills the requests that change a player's heroes, their slots and skills, catalysts, portrait
 * and language. Each constructor first moves or copies what the command keeps into members, then
 * writes the form. Several kept values, such as the hero's previous power, are not posted, so the
 * members and the form have to be looked at separately. Purchases that may fall under a sale add
 * the sale id through one helper.
 */
#include "game/start/server/commands/roster/RosterCommands.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(CacheHeroPowerCommand);
KELVO_REGISTER(UnlockHeroCommand);
KELVO_REGISTER(EvolveHeroCommand);
KELVO_REGISTER(UpgradeSlotCommand);
KELVO_REGISTER(UpgradePassiveSkillSlotCommand);
KELVO_REGISTER(PassiveSkillShownCommand);
KELVO_REGISTER(UseNanoBotCommand);
KELVO_REGISTER(FuseCatalystCommand);
// This command sits in the nested `Server` namespace, so it is qualified here and at its
// constructor.
KELVO_REGISTER(Server::ExchangeHeroCardsForCatalystCommand);
KELVO_REGISTER(ChangePortraitCommand);
KELVO_REGISTER(ChangeLanguageAction);

namespace {

// Without a sale the key is left out altogether rather than posted empty; a present but empty id
// would still be posted.
void AddSaleId(Tarnwick::Core::FormData& form, const std::optional<std::string>& saleId) {
    if (saleId) form["saleId"] = *saleId;
}

}  // namespace

CacheHeroPowerCommand::CacheHeroPowerCommand(const std::string& heroId, int32_t power, int32_t oldPower) {
    postData["power"] = CommandText::Int(power);
    postData["oldPower"] = CommandText::Int(oldPower);
    postData["heroId"] = heroId;
}

UnlockHeroCommand::UnlockHeroCommand(std::string heroId, int32_t cardsUsed, int32_t softCurrencySpent)
    : heroId(std::move(heroId)) {
    // The parameter hides the member and was moved from, so `this->` is what reaches the real id.
    // The same holds for the constructors below that take `heroId` by value.
    postData["heroId"] = this->heroId;
    postData["cardsUsed"] = CommandText::Int(cardsUsed);
    postData["currencySpent"] = CommandText::Int(softCurrencySpent);
}

// The tier before evolving and the previous power are kept on the command only; the form carries
// the hero, both costs and any sale.
EvolveHeroCommand::EvolveHeroCommand(std::string heroId, int32_t cardsUsed, int32_t softCurrencySpent,
                                     int32_t tierBeforeEvolve, const std::optional<std::string>& saleId,
                                     int32_t previousPower)
    : heroId(std::move(heroId)),
      tier(tierBeforeEvolve),
      cardsPrice(cardsUsed),
      softPrice(softCurrencySpent),
      previousHeroPower(previousPower) {
    postData["heroId"] = this->heroId;
    postData["cardsUsed"] = CommandText::Int(cardsUsed);
    postData["currencySpent"] = CommandText::Int(softCurrencySpent);
    AddSaleId(postData, saleId);
}

// `boughtIndex` is both posted and kept as `level`. The item, the card with its price, and the
// previous power are kept without being posted, while the slot id is posted without being kept.
UpgradeSlotCommand::UpgradeSlotCommand(std::string itemId, std::string heroId, const std::string& slotId,
                                       int32_t boughtIndex, int32_t paidSoft, int32_t cardPrice, std::string cardId,
                                       const std::optional<std::string>& saleId, int32_t previousPower)
    : heroId(std::move(heroId)),
      itemId(std::move(itemId)),
      level(boughtIndex),
      softPrice(paidSoft),
      cardPrice(cardPrice),
      cardId(std::move(cardId)),
      previousHeroPower(previousPower) {
    postData["heroId"] = this->heroId;
    postData["slotId"] = slotId;
    postData["boughtIndex"] = CommandText::Int(boughtIndex);
    postData["paidSoft"] = CommandText::Int(paidSoft);
    AddSaleId(postData, saleId);
}

UpgradePassiveSkillSlotCommand::UpgradePassiveSkillSlotCommand(std::string heroId, const std::string& slotId,
                                                               int32_t newLevelIndex, std::string passiveSkillName,
                                                               int32_t paidSoft, int32_t paidPoints,
                                                               const std::optional<std::string>& saleId,
                                                               int32_t previousPower)
    : heroId(std::move(heroId)),
      passiveSkillName(std::move(passiveSkillName)),
      skillLevelIndex(newLevelIndex),
      skillPoints(paidPoints),
      currencySpent(paidSoft),
      previousHeroPower(previousPower) {
    postData["heroId"] = this->heroId;
    postData["slotId"] = slotId;
    // The new level's index goes out under the same key that an item slot upgrade uses.
    postData["boughtIndex"] = CommandText::Int(newLevelIndex);
    // Only the soft currency is posted; the skill points paid stay in `skillPoints`.
    postData["paidSoft"] = CommandText::Int(paidSoft);
    AddSaleId(postData, saleId);
}

PassiveSkillShownCommand::PassiveSkillShownCommand(const std::string& heroId) { postData["heroId"] = heroId; }

UseNanoBotCommand::UseNanoBotCommand(std::string nanoBotId, std::string heroId, bool isLevelUp,
                                     int32_t previousHeroPower)
    : nanoBotId(std::move(nanoBotId)),
      heroId(std::move(heroId)),
      isLevelUp(isLevelUp),
      previousHeroPower(previousHeroPower) {
    postData["nanoBotId"] = this->nanoBotId;
    postData["heroId"] = this->heroId;
    // Posts the level-up as the caller determined it, under a key that marks it as the client's
    // view.
    postData["clientLeveledUp"] = CommandText::Flag(isLevelUp);
}

// Spending 10 of one catalyst to craft 2 of another posts the spent catalyst's id and a
// `newAmount` of 2. The 10 and the crafted catalyst's id are only kept in members.
FuseCatalystCommand::FuseCatalystCommand(std::string spendCatalystId, int32_t spendAmount,
                                         std::string craftedCatalystId, int32_t craftedAmount,
                                         std::string lessonCatalyst)
    : spendCatalystInfo(std::move(spendCatalystId)),
      spendAmountInfo(spendAmount),
      craftedCatalystInfo(std::move(craftedCatalystId)),
      craftedAmountInfo(craftedAmount) {
    postData["spendCatalyst"] = spendCatalystInfo;
    postData["newAmount"] = CommandText::Int(craftedAmount);
    // An empty lesson catalyst means an ordinary fuse: neither tutorial key is posted. Any field
    // meant for every fuse has to be written above this return.
    if (lessonCatalyst.empty()) return;
    postData["isTutorial"] = CommandText::Flag(true);
    // Safe to move from because the parameter is the constructor's own copy and this is its last
    // use.
    postData["lessonCatalyst"] = std::move(lessonCatalyst);
}

// `from` counts hero cards and `to` counts catalysts; swapping them would still compile, since
// both are int32_t.
Server::ExchangeHeroCardsForCatalystCommand::ExchangeHeroCardsForCatalystCommand(std::string heroId, int32_t from,
                                                                                 int32_t to)
    : convertedHero(std::move(heroId)), cardAmount(from), catalystAmount(to) {
    postData["heroId"] = convertedHero;
    postData["heroCards"] = CommandText::Int(from);
    postData["catalystsAdded"] = CommandText::Int(to);
}

ChangePortraitCommand::ChangePortraitCommand(const std::string& heroId) { postData["heroId"] = heroId; }

ChangeLanguageAction::ChangeLanguageAction(const std::string& newLanguage) { postData["newLanguage"] = newLanguage; }

}  // namespace Kelvo
