/*
 * Joins a hero's config rows, definition and saved record into one object that answers for its
 * level, tier, cards, power and texts, and that changes them. Construct runs first and fills the
 * members the getters read; progress is read from the shared hero data under the hero's id, so it
 * is not cached here. A paid change reads its costs and the old power, spends currency or cards,
 * writes the record, buffers a command for the server and publishes an event through the manager.
 * AddXp and the reward path only write the record and publish.
 */
#include "game/model/heroes/Hero.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/server/module/ServerModule.h"
#include "game/analytics/CommonAnalyticsData.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/mission/abilities/AbilitySetup.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/HeroDefinition.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/heroes/HeroSetup.h"
#include "game/model/heroes/IHeroPlayerInfo.h"
#include "game/model/heroes/IHeroPower.h"
#include "game/model/heroes/Translate.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/model/nanobots/NanobotPlan.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/passives/PassiveSkillManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {
namespace {

// The menus' azure, the colour of quoted speech.
constexpr const char* kQuoteColor = "#3FFFFC";

// The index is clamped to the table, so a level or tier past its end reads the last row: with 5
// rows, index 7 gives row 4 and index -1 gives row 0.
template <class Row>
const Row& RowAt(const std::vector<Engine::Ref<Row>>& rows, int32_t index) {
    // Without this check the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow, and there would be no row to return.
    if (rows.empty()) throw std::out_of_range("a hero table has no rows");
    return *rows[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(rows.size()) - 1))];
}

/// The mode whose damage bonus a mission's shots take, by the mission's kind; none for any other.
std::optional<GameModesGui::GameMode> DamageModeOf(const IMission* mission) {
    using GameModesGui::GameMode;
    // A null mission fails each of these casts and ends with no mode. A campaign difficulty other
    // than Normal counts as hard.
    if (const auto* campaign = dynamic_cast<const CampaignMissionBase*>(mission))
        return campaign->activeDifficulty() == CampaignMissionBase::Difficulty::Normal ? GameMode::NormalMode
                                                                                       : GameMode::HardMode;
    if (dynamic_cast<const DarkZoneMission*>(mission)) return GameMode::DarkZone;
    if (dynamic_cast<const DailyOpMission*>(mission)) return GameMode::DailyOp;
    // The holiday kind first: both are arena missions.
    if (dynamic_cast<const HolidayArena::HolidayArenaMission*>(mission)) return GameMode::HolidayArena;
    if (dynamic_cast<const ArenaMissionBase*>(mission)) return GameMode::Arena;
    if (dynamic_cast<const TitanMission*>(mission)) return GameMode::Titan;
    return std::nullopt;
}

}  // namespace

// The parameters wrapped in Optional may be empty, which leaves their members null. The methods
// that allow for this test the member: totalPower then falls back to the saved power, Buffer sends
// nothing, and the download methods report success.
void Hero::Construct(Engine::Ref<HeroSetup> setup, Engine::Ref<Tarnwick::Core::ITimeLocalization> localization,
                     Engine::Ref<HeroManager> heroManager, Engine::Ref<IHeroPlayerInfo> playerInfo,
                     Engine::Ref<CardInventory> cards, Engine::Ref<PassiveSkillManager> passiveSkills,
                     Engine::Optional<Engine::Ref<IHeroItemsFactory>> itemsFactory,
                     Engine::Optional<Engine::Ref<IHeroPower>> power, Engine::Optional<Engine::Ref<Wallet>> wallet,
                     Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                     Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPoints,
                     Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_AssetsLoader = std::move(assetsLoader.value);
    m_Localization = std::move(localization);
    // Not held as an owning Ref: manager() has to lock it at each use.
    m_HeroManager = heroManager;
    m_PlayerInfo = std::move(playerInfo);
    m_CardInventory = std::move(cards);
    m_Power = std::move(power.value);
    m_Wallet = std::move(wallet.value);
    m_ServerModule = std::move(serverModule.value);
    m_SkillPoints = std::move(skillPoints.value);
    m_Id = setup->heroId;
    m_NumberId = setup->number;
    m_HeroConfig = setup->row;
    m_HeroTierConfig = setup->tierConfig;
    m_HeroLevelConfig = setup->levelConfig;
    m_HeroDefinition = setup->definition;
    m_Data = setup->data;
    // Every part of a hero must be there: a missing one leaves the hero out of the roster.
    if (!m_HeroConfig || !m_HeroTierConfig || !m_HeroLevelConfig || !m_HeroDefinition || !m_Data)
        Engine::ThrowNullReference("a part of a hero's setup");
    // Must follow the check above, since the row is dereferenced here. The config values are
    // turned into enums once, and the name, sprite and colour getters below work from these.
    m_Faction = ConfigParsing::GetFaction(m_HeroConfig->factionType(), true);
    m_DamageType = ConfigParsing::GetDamageType(m_HeroConfig->damageType(), true);
    m_ClassType = ConfigParsing::GetHeroType(m_HeroConfig->heroType(), true);
    // The order matters: the passive skill and the maximum power are both worked out from this
    // hero, so its items are in place before GetSkill is called, and the skill before
    // MaxTotalPower.
    SetUpItems(std::move(itemsFactory));
    m_PassiveSkill = passiveSkills->GetSkill(m_HeroConfig->passiveSkillId(), *this);
    if (m_Power) m_MaxTotalPower = m_Power->MaxTotalPower(*this);
}

// Without a factory m_Items keeps its default state, which is why GetShotDamageMultiplier and
// CollectGameAssets test an entry of it before use.
void Hero::SetUpItems(Engine::Optional<Engine::Ref<IHeroItemsFactory>> itemsFactory) {
    if (itemsFactory.value) m_Items = itemsFactory.value->CreateItems(*this);
}

// The local Ref is released on return, so the reference stays valid only while something else owns
// the manager. Use it at once and do not store it.
HeroManager& Hero::manager() const {
    Engine::Ref<HeroManager> owner = m_HeroManager.Lock();
    return *owner;
}

const std::string& Hero::analyticId() const { return m_HeroDefinition->analyticsId; }
int32_t Hero::level() const { return data().GetLevel(m_Id); }
int32_t Hero::experience() const { return data().GetExperience(m_Id); }

// The saved tier is forced into the config's range: with tiers 2 to 5, a saved 0 reads 2 and a
// saved 9 reads 5. The inner max keeps the bounds in order when the config's top tier lies below
// the start tier; start 3 and top 1 always read 3.
int32_t Hero::tier() const { return std::clamp(data().GetTier(m_Id), startTier(), std::max(startTier(), maxTier())); }

int32_t Hero::startTier() const { return m_HeroConfig->startTier(); }
int32_t Hero::maxTier() const { return m_HeroConfig->maxTier(); }
int32_t Hero::armorUnlockTier() const { return m_HeroConfig->armorUnlockTier(); }
int32_t Hero::abilityUnlockTier() const { return m_HeroConfig->abilityUnlockTier(); }
const std::string& Hero::passiveSkillId() const { return m_HeroConfig->passiveSkillId(); }
int32_t Hero::weaponBoughtIndex() const { return data().GetWeaponBoughtIndex(m_Id); }
int32_t Hero::armorBoughtIndex() const { return data().GetArmorBoughtIndex(m_Id); }
int32_t Hero::abilityBoughtIndex() const { return data().GetAbilityBoughtIndex(m_Id); }
int32_t Hero::passiveSkillBoughtIndex() const { return data().GetPassiveSkillBoughtIndex(m_Id); }
int32_t Hero::ascensionBoughtIndex() const { return data().GetAscensionBoughtIndex(m_Id); }
int32_t Hero::serverHeroPower() const { return data().GetPower(m_Id); }
RaidStatus Hero::heroRaidStatus() const { return data().GetRaidStatus(m_Id); }
void Hero::SetHeroRaidStatus(RaidStatus status) { data().SetRaidStatus(m_Id, status); }
bool Hero::passiveSkillNotificationShown() const { return data().GetSkillShown(m_Id); }

// A hero flagged as unlocked for backward compatibility takes the player's install time in place
// of its own saved stamp.
int64_t Hero::unlockedTimeStamp() const {
    if (data().GetBackwardCompatibilityUnlocked(m_Id)) return m_PlayerInfo->installTimeStamp();
    return data().GetUnlockTimeStamp(m_Id);
}

int32_t Hero::maxLevel() const { return m_PlayerInfo->playerMaxLevel(); }
int32_t Hero::currentPlayerLevel() const { return m_PlayerInfo->playerLevel(); }

// The level itself is the row index, with no shift by one; levels past the table read the last
// row's need.
int32_t Hero::GetRequiredXPForLevel(int32_t n) const { return RowAt(m_HeroLevelConfig->rows, n).levelXP(); }

// From the maximum level on the need is -1, meaning there is no further level. Since any
// experience of zero or more satisfies "at least -1", a loop over this value also needs a check on
// the level, as in SimulateAddingXP.
int32_t Hero::GetMaxXPForLevel(int32_t level) const { return level < maxLevel() ? GetRequiredXPForLevel(level) : -1; }

// This is the need of the level after the current one, so it already reads -1 one level early:
// with a maximum of 60, level 58 gives the need of level 59, and level 59 gives -1.
int32_t Hero::nextLevelMaxXp() const { return level() < maxLevel() ? GetMaxXPForLevel(level() + 1) : -1; }

// The maximum level is answered before dividing. Below it, 250 of 1000 gives 0.25, and experience
// above a need of 0 divides to infinity and clamps to 1.
float Hero::currentXPProgress() const {
    if (isMaxLevel()) return 1.0f;
    const float progress = static_cast<float>(experience()) / static_cast<float>(currentLevelMaxXP());
    // 0/0 of an empty level row reads as no progress rather than NaN.
    return progress != progress ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

// The oversized index is clamped to the last row, so this and the next method rely on the table
// being sorted by rising level.
int32_t Hero::maxLevelPossible() const { return RowAt(m_HeroLevelConfig->rows, INT32_MAX).heroLevel(); }
int32_t Hero::minLevelPossible() const { return RowAt(m_HeroLevelConfig->rows, 0).heroLevel(); }
int32_t Hero::passiveSkillUnlockLevel() const { return manager().levelToUnlockPassiveSkill(); }

// Tiers count from 1 and rows from 0: with a top tier of 6, tier 1 reads row 0 and tier 6 reads
// row 5. The inner max keeps the clamp's bounds valid when the top tier is 0.
int32_t Hero::tierIndex() const { return std::clamp(tier() - 1, 0, std::max(0, maxTier() - 1)); }
// At the top tier this stays on the last index, so the callers test isMaxTier first to avoid
// reading the current tier's price as the next one's.
int32_t Hero::nextTierIndex() const { return std::clamp(tierIndex() + 1, 0, std::max(0, maxTier() - 1)); }
// A locked hero's tier is lifted to at least its start tier, so a hero that starts at tier 3 reads
// its unlock cost from row 2.
int32_t Hero::cardsForUnlock() const { return RowAt(m_HeroTierConfig->rows, tierIndex()).unlockTierCards(); }

int32_t Hero::cardsForNextTier() const {
    return isMaxTier() ? -1 : RowAt(m_HeroTierConfig->rows, nextTierIndex()).tierCards();
}

int32_t Hero::nextTierSoftCost() const {
    return isMaxTier() ? -1 : RowAt(m_HeroTierConfig->rows, nextTierIndex()).softCurrencyCost();
}

float Hero::tierPowerCoef() const { return RowAt(m_HeroTierConfig->rows, tierIndex()).tierPowerCoef(); }
// The hero's own cards lie in the inventory under the hero's id; UnlockHero and Evolve spend from
// the same entry.
int32_t Hero::currentCards() const { return m_CardInventory->data()->GetCardAmount(m_Id); }
// A hero that the config gives unlocked is never locked, whatever its record says.
bool Hero::isLockedHero() const { return !m_HeroConfig->unlocked() && !data().GetIsUnlocked(m_Id); }

// A locked hero is measured against its unlock cost, an unlocked one against the next tier: 15
// cards of 60 give 0.25. At the top tier 40 cards over -1 give -40, which clamps to 0.
float Hero::cardsProgress() const {
    const int32_t needed = isLockedHero() ? cardsForUnlock() : cardsForNextTier();
    const float progress = static_cast<float>(currentCards()) / static_cast<float>(needed);
    // At the max tier the cards needed read -1; 0/0 gives no progress.
    return progress != progress ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

bool Hero::isEventUnlockedHero() const { return manager().eventCycleHeroes().newHeroes.contains(m_Id); }
bool Hero::isCurrentFactionMonthHero() const {
    // With no faction of the month the value is None, and without the test below a hero whose own
    // faction is None would match it.
    const Faction month = manager().eventCycleHeroes().monthFaction;
    return month != Faction::None && month == m_Faction;
}
bool Hero::isConfigVisibleHero() const { return !m_HeroConfig->unlockedInEvent(); }
// A hero the config reserves for events becomes accessible once the event cycle lists it, either
// among its new heroes or among its unlocked ones.
bool Hero::isAccessible() const {
    return isConfigVisibleHero() || isEventUnlockedHero() || manager().eventCycleHeroes().unlockedHeroes.contains(m_Id);
}

// The record stores what was used, not what is left: a maximum of 5 with 2 used leaves 3.
// Resetting therefore clears the used count, and a change of the manager's maximum takes effect at
// once.
int32_t Hero::darkZoneStamina() const { return maxDarkZoneStamina() - data().GetUsedDarkZoneStamina(m_Id); }
int32_t Hero::dogTags() const { return maxDogTags() - data().GetUsedDogTags(m_Id); }
int32_t Hero::titanStamina() const { return maxTitanStamina() - data().GetUsedTitanStamina(m_Id); }
int32_t Hero::maxDarkZoneStamina() const { return manager().maxDarkZoneStaminaNumber(); }
int32_t Hero::maxDogTags() const { return manager().maxDogTagNumber(); }
int32_t Hero::maxTitanStamina() const { return manager().maxTitanStaminaNumber(); }

int32_t Hero::totalPower() { return m_Power ? m_Power->TotalPower(*this) : serverHeroPower(); }
// Unlike totalPower, this and the next two have no fallback and need a hero built with a power
// calculator.
float Hero::powerCoef() { return m_Power->PowerCoef(*this); }
float Hero::basePower() { return m_Power->BasePower(*this); }
float Hero::baseDps() { return m_Power->BaseDps(*this); }

std::string Hero::name() const { return Translate(*m_Localization, m_HeroDefinition->localizationId); }
std::string Hero::description() const { return Translate(*m_Localization, m_HeroDefinition->descriptionId()); }

// The colour tag closes before the line break, so the quote and its quotation marks are tinted
// while the name under it keeps the text's own colour.
std::string Hero::quote() const {
    return std::string("<color=") + kQuoteColor + ">\"" + Translate(*m_Localization, m_HeroDefinition->quoteId()) +
           "\"</color>\n- " + name();
}

const std::string& Hero::cardSpriteName() const { return m_HeroDefinition->heroBigCardSpriteName; }
Engine::Vector2 Hero::faceOffsetForSmallCard() const { return m_HeroDefinition->heroFaceOffset; }
Engine::Vector2 Hero::faceOffsetForMissionProgress() const { return m_HeroDefinition->gameHeroFaceOffset; }

std::string Hero::factionName() const { return Translate(*m_Localization, FactionGui::GetLocalizationName(m_Faction)); }

std::string Hero::weaponTypeName() const {
    return Translate(*m_Localization, WeaponTypeGui::GetLocalizationName(m_ClassType));
}

std::string Hero::damageTypeName() const {
    return Translate(*m_Localization, ElementTypeGui::GetLocalizationName(m_DamageType));
}

std::string Hero::damageTypeHeroName() const {
    return Translate(*m_Localization, ElementTypeGui::GetLocalizationHeroName(m_DamageType));
}

std::string Hero::smallCardBackgroundSpriteName() const {
    return ElementTypeGui::GetSmallBackgroundSpriteName(m_DamageType);
}

std::string Hero::bigCardBackgroundSpriteName() const {
    return ElementTypeGui::GetBigBackgroundSpriteName(m_DamageType);
}

std::string Hero::damageTypeIconSpriteName() const { return ElementTypeGui::GetIconSpriteName(m_DamageType); }
Engine::Color Hero::damageTypeColor() const { return ElementTypeGui::GetColor(m_DamageType); }
std::string Hero::factionBackgroundSpriteName() const { return FactionGui::GetBackgroundSpriteName(m_Faction); }
std::string Hero::factionIconSpriteName() const { return FactionGui::GetIconSpriteName(m_Faction); }
std::string Hero::weaponTypeIconSpriteName() const { return WeaponTypeGui::GetIconSpriteName(m_ClassType); }
const Engine::AssetReference& Hero::textureAsset() const { return m_HeroDefinition->bigTexture; }

bool Hero::showHeroSkillNotification() const {
    return !isLockedHero() && !isPassiveSkillLocked() && !passiveSkillNotificationShown() && passiveSkill().level() < 2;
}

bool Hero::hasHeroEvolveNotification() const { return !isLockedHero() && !isMaxTier() && cardsProgress() >= 1.0f; }

// The pointers are borrowed from the hero. The ascension item is left out, so code that must cover
// it too, such as ItemRequiringCard, handles it separately.
std::vector<IItem*> Hero::GetItems() const { return {&weaponItem(), &armorItem(), &abilityItem()}; }

// The weakest of the three items decides: raising only one of them leaves the grade unchanged
// while another is lower.
Grade Hero::heroGrade() const {
    return std::min({weaponItem().itemGrade(), abilityItem().itemGrade(), armorItem().itemGrade()});
}

namespace {

// Goes negative when more cards are held than needed: a price of 20 with 25 cards gives -5.
int32_t CardNeeded(const IItem& item) { return item.cardPrice() - item.currentCards(); }

bool UpgradesWith(const IItem& item, const std::string& cardId) {
    const Engine::Ref<Card> card = item.cardForUpgrade();
    return card && card->id() == cardId;
}

}  // namespace

int32_t Hero::weaponCardNeeded() const { return CardNeeded(weaponItem()); }
int32_t Hero::armorCardNeeded() const { return CardNeeded(armorItem()); }
int32_t Hero::abilityCardNeeded() const { return CardNeeded(abilityItem()); }
int32_t Hero::ascensionCardNeeded() const { return CardNeeded(ascension()); }

// Items at their top level are skipped here, whereas CanCardUpgradeItem and ItemRequiringCard
// match a card whatever the item's level.
bool Hero::IsCardRequiredByHeroItems(const std::string& cardId) const {
    for (IItem* item : GetItems())
        if (!item->isMaxLevel() && UpgradesWith(*item, cardId)) return true;
    return false;
}

bool Hero::IsCatalystRequiredByHero(const std::string& cardId) const {
    return !ascension().isMaxLevel() && UpgradesWith(ascension(), cardId);
}

// The first item that takes this card decides the answer. With a price of 50 and 30 cards held, an
// amount of 20 is enough and 19 is not. The ascension item is not considered.
bool Hero::CanCardUpgradeItem(const Engine::Ref<Card>& card, int32_t amount) const {
    if (!card) return false;
    for (IItem* item : GetItems())
        if (UpgradesWith(*item, card->id())) return item->currentCards() + amount >= item->cardPrice();
    return false;
}

// The three items are tried before the ascension. The result is borrowed from the hero, and null
// means that nothing here takes the card.
IItem* Hero::ItemRequiringCard(const std::string& cardId) const {
    for (IItem* item : GetItems())
        if (UpgradesWith(*item, cardId)) return item;
    return UpgradesWith(ascension(), cardId) ? &ascension() : nullptr;
}

bool Hero::hasHeroAscensionNotification() const {
    const AscensionItem& item = ascension();
    return !isLockedHero() && !item.locked() && !item.isMaxLevel() && item.canAscend() && item.cardProgress() >= 1.0f;
}

// The comparison is strict: with a ratio of 10, the notification needs 11 cards.
bool Hero::hasHeroCardConversionNotification() const {
    return isMaxTier() && currentCards() > ascension().conversionRatio();
}

// Shares its conditions with hasHeroAscensionNotification but asks for too few cards instead of
// enough, so the two are never raised together.
bool Hero::hasCatalystLabTutorialNotification() const {
    const AscensionItem& item = ascension();
    return !isLockedHero() && !item.locked() && !item.isMaxLevel() && item.canAscend() && item.cardProgress() < 1.0f &&
           item.level() > 0 && !m_PlayerInfo->catalystLabLearnt();
}

// Each true test adds one. A locked hero can only report that it is ready to unlock; an unlocked
// one with an unseen skill, enough cards to evolve and two upgradable items reports 4.
int32_t Hero::heroUpgradeNotification() const {
    if (isLockedHero()) return cardsProgress() >= 1.0f ? 1 : 0;
    int32_t count = showHeroSkillNotification() + hasHeroEvolveNotification() + hasHeroAscensionNotification();
    for (IItem* item : GetItems()) count += !item->isMaxLevel() && item->cardProgress() >= 1.0f;
    return count;
}

int32_t Hero::heroNotification() const {
    return heroUpgradeNotification() + hasHeroCardConversionNotification() + hasCatalystLabTutorialNotification();
}

// IsDownloadedForGui and PreDownloadGuiAssets both use this list, so an asset added here is
// checked and fetched alike.
std::vector<Engine::AssetReference> Hero::guiAssets() const {
    return {m_HeroDefinition->bigTexture, armorItem().sprite(), weaponItem().sprite(), abilityItem().sprite()};
}

std::vector<Engine::AssetReference> Hero::CollectGameAssets(bool isLeader) const {
    const WeaponDefinition& weapon = Required(weaponItem().weaponDefinition(), "the hero's weapon definition");
    std::vector<Engine::AssetReference> assets{weapon.weaponReference(), m_HeroDefinition->bigTexture};
    if (isLeader) assets.push_back(weapon.weaponModel());
    // The stored entry is tested rather than calling abilityItem(), so a hero without an ability
    // still yields its weapon and picture. An ability without a setup adds nothing either.
    if (m_Items.ability)
        if (const Engine::Ref<AbilitySetup> setup = m_Items.ability->abilitySetup()) {
            const std::vector<Engine::AssetReference> abilityAssets = setup->CollectAssets();
            assets.insert(assets.end(), abilityAssets.begin(), abilityAssets.end());
        }
    return assets;
}

namespace {

std::vector<std::string> KeysOf(const std::vector<Engine::AssetReference>& assets) {
    std::vector<std::string> keys;
    for (const Engine::AssetReference& asset : assets) keys.push_back(asset.key);
    return keys;
}

}  // namespace

Engine::Task<bool> Hero::IsDownloadedForGui() const {
    // Without a loader every picture is built in.
    if (!m_AssetsLoader) co_return true;
    const int64_t size = co_await m_AssetsLoader->GetDownloadSize(KeysOf(guiAssets()));
    // Only a size of zero, with nothing left to fetch, counts as downloaded.
    co_return size < 1;
}

Engine::Task<bool> Hero::PreDownloadGuiAssets() const {
    return PreDownload(guiAssets(), "hero: " + name(), "ID_DownloadRequiredToOpenHero");
}

Engine::Task<bool> Hero::PreDownloadHeroTexture() const {
    return PreDownload({m_HeroDefinition->bigTexture}, "hero texture: " + name(), "ID_DownloadRequiredToOpenGui");
}

// The arguments are taken by value because a coroutine's frame keeps such parameters across a
// suspension, while references to the callers' temporaries would dangle. The hero is reached
// through a plain this pointer, so it must still exist when the body runs.
Engine::Task<bool> Hero::PreDownload(std::vector<Engine::AssetReference> assets, std::string debugName,
                                     std::string dialogText) const {
    if (!m_AssetsLoader) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = std::move(debugName);
    args->dialogText = std::move(dialogText);
    args->additionalText = name();
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(KeysOf(assets), args);
}

// Fills three sort keys. In the main one a smaller number means an earlier place: ready to unlock,
// then unlocked, then locked with some cards, then the rest. In the raid and mission keys a larger
// number marks the better candidate. The keys are stored, so they need another call after power,
// cards or status change.
void Hero::UpdateSortingNumber(int32_t maxHeroPower) {
    // Widened to 64 bits before the multiplications: a power of 3000000 times 1000 would not fit
    // in 32.
    const int64_t power = totalPower();
    const int64_t number = m_NumberId;
    const int64_t max = maxHeroPower;
    const bool locked = isLockedHero();
    if (locked && canBeUnlocked()) {
        m_SortingNumber = 10001000000000LL - 1000 * power + number;
    } else if (!locked) {
        // Within a group more power comes first, and the hero's number separates equal powers:
        // power 5000 and number 12 give 20000995000012.
        m_SortingNumber = 20001000000000LL - 1000 * power + number;
    } else if (currentCards() > 0) {
        const float share =
            std::clamp(static_cast<float>(currentCards()) / static_cast<float>(cardsForUnlock()), 0.0f, 1.0f);
        const auto permille = static_cast<int64_t>(Engine::RoundHalfEven(share * 1000.0f));
        // One permille of card progress weighs as much as 1000000 points of power, so progress
        // decides first. At 250 permille the base is 30751000000000; at 1000 it is 30001000000000,
        // still behind the unlocked heroes.
        m_SortingNumber = 31000000000000LL - (permille - 1) * 1000000000LL - 1000 * power + number;
    } else {
        // Without cards, a lower start tier comes first, each tier again weighing as much as
        // 1000000 points of power.
        m_SortingNumber = 40001000000000LL + startTier() * 1000000000LL - 1000 * power + number;
    }
    const auto p = static_cast<int32_t>(power);
    if (locked) {
        // The offsets of maxHeroPower split heroes into bands that do not cross while power lies
        // between 0 and that maximum. With a maximum of 1000 and a power of 600, a hero ready to
        // unlock gets 600 and one that is not gets -400.
        m_SortingNumberRaidStatus = m_SortingNumberMissionStatus = canBeUnlocked() ? p : p - maxHeroPower;
        return;
    }
    // For the same power of 600 and maximum of 1000, the raid key is 1600 for a free hero, -400
    // for a used one and -1400 for one on a raid. The mission key is 600 for the first two and
    // -400 for the hero on a raid.
    switch (heroRaidStatus()) {
        case RaidStatus::OnRaid:
            m_SortingNumberRaidStatus = static_cast<int32_t>(power - 2 * max);
            m_SortingNumberMissionStatus = p - maxHeroPower;
            break;
        case RaidStatus::Used:
            m_SortingNumberRaidStatus = p - maxHeroPower;
            m_SortingNumberMissionStatus = p;
            break;
        default:
            m_SortingNumberRaidStatus = p + maxHeroPower;
            m_SortingNumberMissionStatus = p;
    }
}

template <class T>
void Hero::Buffer(const Engine::Ref<T>& command) const {
    // A hero outside the game's scene (a test, another player's hero) has nobody to tell.
    if (m_ServerModule) m_ServerModule->BufferAction(command);
}

void Hero::Publish(Engine::Ref<Engine::Object> event) const { manager().PublishEvent(std::move(event)); }

// True while no hero in the roster stands above its own start tier; empty roster entries are
// skipped.
bool Hero::IsFirstEvolution() const {
    return std::ranges::none_of(manager().heroes(),
                                [](const Engine::Ref<Hero>& hero) { return hero && hero->tier() > hero->startTier(); });
}

int64_t Hero::serverTimeStamp() const { return manager().serverTimeStamp(); }

Engine::Ref<Hero> Hero::self() const { return Engine::Ref<Hero>(const_cast<Hero*>(this)); }

// Writes only to the two outputs. At level 3 with 80 experience, adding 150 gives 230; needs of
// 100 and 120 are taken off in turn, which ends at level 5 with 10.
void Hero::SimulateAddingXP(int32_t amount, int32_t playerLevel, int32_t& endLevel, int32_t& endExperience) const {
    endExperience = experience() + amount;
    endLevel = level();
    while (endExperience >= GetMaxXPForLevel(endLevel)) {
        // Tested before subtracting: at the player's level the surplus stays in endExperience, and
        // at the maximum level the need of -1 would otherwise keep the loop running and add
        // experience.
        if (endLevel >= playerLevel || endLevel >= maxLevel()) break;
        endExperience -= GetMaxXPForLevel(endLevel);
        ++endLevel;
    }
}

bool Hero::CanAddXp(int32_t amount) const {
    int32_t endLevel = 0;
    int32_t endExperience = 0;
    SimulateAddingXP(amount, currentPlayerLevel(), endLevel, endExperience);
    // At the maximum level the need is -1, so the test below would refuse even a hero with no
    // surplus; this line accepts it. Below the maximum, a hero held at the player's level may fill
    // the current need but not exceed it: with a need of 200, ending at 200 fits and 201 does not.
    if (endLevel == maxLevel() && endExperience < 1) return true;
    return endExperience <= GetMaxXPForLevel(endLevel);
}

int32_t Hero::GetMaxXpHeroCanUse() const { return NanobotHeroLevels::Of(*this).maxXpHeroCanUse(); }

bool Hero::AddXp(int32_t amount) {
    const int32_t previousPower = totalPower();
    int32_t endLevel = 0;
    int32_t endExperience = 0;
    SimulateAddingXP(amount, currentPlayerLevel(), endLevel, endExperience);
    // Held back by the player's level, the hero stops one point short of the next level; at the maximum level the
    // need reads -1, so the experience reads -2 and the progress full.
    const int32_t newExperience = std::min(std::max(endExperience, 0), GetMaxXPForLevel(endLevel) - 1);
    // Without a new level only the experience is saved and no event goes out. The return value
    // tells whether the level rose.
    if (endLevel <= level()) {
        data().AddXpToHero(m_Id, newExperience);
        return false;
    }
    data().AddXpAndLevelToHero(m_Id, endLevel, newExperience);
    Publish(Engine::New<CommonAnalytics::CommonAnalyticsData>("hero_level_upgraded",
                                                              AnalyticPairs{{"hero_id", m_Id}, {"level", endLevel}}));
    Publish(Engine::New<HeroLeveledUpEvent>(self(), previousPower));
    return true;
}

void Hero::UnlockHero(bool silent) {
    // Read once, so the cards spent and the cards reported in the command are the same number.
    const int32_t cards = cardsForUnlock();
    m_CardInventory->data()->SpendCard(m_Id, cards);
    data().UnlockHero(m_Id, serverTimeStamp());
    Buffer(Engine::New<UnlockHeroCommand>(m_Id, cards, 0));
    Publish(Engine::New<HeroUnlockedEvent>(self(), silent));
}

void Hero::Evolve(int32_t price, const std::optional<std::string>& saleId) {
    // Asked before the tier changes: afterwards this hero would itself stand above its start tier
    // and the first evolution would go unnoticed.
    if (IsFirstEvolution()) Publish(Engine::New<GeneralEventAnalytics::GeneralAnalyticsData>("hero_tiered_up"));
    // The cost, tier and power are read before SetNewTier, since afterwards cardsForNextTier would
    // give the price of the tier after this one. The hero must be below its top tier, where that
    // cost reads -1.
    const int32_t cards = cardsForNextTier();
    const int32_t tierBefore = tier();
    const int32_t previousPower = totalPower();
    wallet().data()->SpendCurrency(CurrencyType::Soft, price, TransactionTag::HeroTierUp);
    m_CardInventory->data()->SpendCard(m_Id, cards);
    data().SetNewTier(m_Id, tierBefore + 1);
    Buffer(Engine::New<EvolveHeroCommand>(m_Id, cards, price, tierBefore, saleId, previousPower));
    Publish(Engine::New<HeroEvolvedEvent>(self(), tierBefore, cards, price, previousPower));
}

bool Hero::CanUpgradeItem(const IItem& item, int32_t price) const { return UpgradeRefusal(item, price, false).empty(); }

bool Hero::CanAscend(int32_t price) const { return UpgradeRefusal(ascension(), price, true).empty(); }

bool Hero::UpgradeItem(IItem& item, int32_t price, const std::optional<std::string>& saleId) {
    return UpgradeSlot(item, price, TransactionTag::ItemUpgrade, saleId, false);
}

bool Hero::Ascend(int32_t price, const std::optional<std::string>& saleId) {
    return UpgradeSlot(ascension(), price, TransactionTag::HeroAscension, saleId, true);
}

// Returns the first reason against the upgrade, or an empty text if there is none. The Can methods
// and UpgradeSlot share it, so what is offered and what is carried out follow the same rules. The
// views point at string literals and stay valid after the call.
std::string_view Hero::UpgradeRefusal(const IItem& item, int32_t price, bool isAscension) const {
    if (isLockedHero()) return "the hero is locked";
    if (item.isMaxLevel()) return "the item is at its top level";
    if (isAscension) {
        if (ascension().locked() || !ascension().canAscend()) return "the tier allows no further ascension";
    } else {
        if (tier() < UnlockTierOf(item)) return "the item is locked";
        // An item may reach the hero's level but not pass it: for a hero at level 10, an item at 9
        // can be upgraded and one at 10 cannot.
        if (item.level() >= level()) return "the item has reached the hero's level";
    }
    if (!wallet().data()->HasEnoughCurrency(CurrencyType::Soft, price)) return "not enough soft currency";
    const Engine::Ref<Card> card = item.cardForUpgrade();
    // A price of zero cards needs no card at all; a positive price needs both a known card and
    // enough of it.
    if (item.cardPrice() > 0 && (!card || !m_CardInventory->data()->HasEnoughCards(card->id(), item.cardPrice())))
        return "not enough cards";
    return {};
}

// An item that is neither armor nor ability, such as the weapon, gets 0 and so is not held back by
// a positive tier.
int32_t Hero::UnlockTierOf(const IItem& item) const {
    if (dynamic_cast<const IArmorItem*>(&item)) return armorUnlockTier();
    if (dynamic_cast<const IAbilityItem*>(&item)) return abilityUnlockTier();
    return 0;
}

bool Hero::UpgradeSlot(IItem& item, int32_t price, TransactionTag tag, const std::optional<std::string>& saleId,
                       bool isAscension) {
    // The server checks the same and would refuse: paying here would show an upgrade that it never records.
    if (const std::string_view why = UpgradeRefusal(item, price, isAscension); !why.empty()) {
        Engine::Log::Warning("Hero {} does not upgrade {}: {}", m_Id, item.id(), why);
        return false;
    }
    const int32_t previousPower = totalPower();
    // Read before the change: the next level's price and card belong to the level bought now.
    const std::string itemId = item.id();
    const int32_t cards = item.cardPrice();
    const int32_t boughtIndex = item.boughtIndex();
    const Engine::Ref<Card> card = item.cardForUpgrade();
    const std::string cardId = card ? card->id() : std::string();
    const std::string slotId = item.slotId();
    const std::string slotType = item.slotType();
    wallet().data()->SpendCurrency(CurrencyType::Soft, price, tag);
    if (!cardId.empty()) m_CardInventory->data()->SpendCard(cardId, cards);
    data().IncreaseSlotIndex(m_Id, slotId);
    // The command carries the index reached by this purchase, worked out from the value read
    // before the change: an index of 4 is sent as 5.
    Buffer(Engine::New<UpgradeSlotCommand>(itemId, m_Id, slotType, boughtIndex + 1, price, cards, cardId, saleId,
                                           previousPower));
    if (isAscension)
        Publish(Engine::New<HeroAscendedEvent>(self(), 1, previousPower));
    else
        Publish(Engine::New<HeroUpgradeItemEvent>(self(), 1, previousPower));
    return true;
}

void Hero::UpgradePassiveSkill(int32_t price, const std::optional<std::string>& saleId) {
    const int32_t previousPower = totalPower();
    PassiveSkill& skill = passiveSkill();
    // Read before the index moves, so the points spent and the points reported agree. This method
    // asks for no refusal reason first: that the price and points can be paid is the caller's
    // precondition.
    const int32_t points = skill.skillPointPrice();
    if (m_SkillPoints) m_SkillPoints->data()->SpendSkillPoint(points);
    wallet().data()->SpendCurrency(CurrencyType::Soft, price, TransactionTag::HeroSkillUpgrade);
    const int32_t index = data().IncreasePassiveSkillIndex(m_Id);
    Buffer(Engine::New<UpgradePassiveSkillSlotCommand>(m_Id, "passiveSkillId", index, skill.name(), price, points,
                                                       saleId, previousPower));
    Publish(Engine::New<HeroUpgradeSkillEvent>(self(), 1, previousPower));
}

void Hero::UnlockAndUpgradeHeroFromReward(int32_t heroLevel, int32_t weaponLevel, int32_t armorLevel,
                                          int32_t abilityLevel, int32_t passiveLevel) {
    // A reference into the saved data, so the changes below take effect directly.
    HeroDataRaw& record = data().GetHeroData(m_Id);
    // Only unlocking stamps the time: a hero granted again keeps the moment it first joined.
    if (!record.isUnlocked()) record.unlockTime = serverTimeStamp();
    // The reward lifts the hero to its levels and never lowers what the player has already bought.
    record.SetLevel(std::max(record.levelNumber(), heroLevel));
    // Levels count from 1 and slot indexes from 0, so a weapon level of 5 becomes index 4.
    const std::pair<const std::string&, int32_t> slots[] = {{HeroDataRaw::WEAPON_SLOT, weaponLevel - 1},
                                                            {HeroDataRaw::ARMOR_SLOT, armorLevel - 1},
                                                            {HeroDataRaw::ABILITY_SLOT, abilityLevel - 1},
                                                            {HeroDataRaw::PASSIVE_SKILL_SLOT, passiveLevel - 1}};
    for (const auto& [slot, index] : slots) {
        // A missing slot is created with the reward's index; an existing one keeps the higher
        // value. With index 4 granted, a saved 2 becomes 4 and a saved 6 stays.
        auto [at, added] = record.slots.try_emplace(slot, index);
        if (!added) at->second = std::max(at->second, index);
    }
    // The server granted the upgrade, so the events report no gain of power.
    const int32_t power = totalPower();
    Publish(Engine::New<HeroUnlockedEvent>(self(), false));
    Publish(Engine::New<HeroLeveledUpEvent>(self(), power));
    // The count is the levels above the first of each item, not the gain over what the player had:
    // levels 5, 4 and 3 report 9.
    Publish(Engine::New<HeroUpgradeItemEvent>(self(), weaponLevel + armorLevel + abilityLevel - 3, power));
    Publish(Engine::New<HeroUpgradeSkillEvent>(self(), passiveLevel - 1, power));
}

void Hero::SetPassiveSkillNotificationShowed() {
    // Stops a repeated call from buffering the command again.
    if (passiveSkillNotificationShown()) return;
    data().SetSkillShown(m_Id);
    Buffer(Engine::New<PassiveSkillShownCommand>(m_Id));
}

void Hero::SpendDarkZoneStamina() {
    // Heroes that the event cycle lists as new use up no dark zone stamina, and no dog tags below;
    // titan stamina is charged for every hero.
    if (!isEventUnlockedHero()) data().IncreaseUsedDarkZoneStamina(m_Id);
}
void Hero::ResetDarkZoneStamina() { data().ResetUsedDarkZoneStamina(m_Id); }
void Hero::SpendDogTag() {
    if (!isEventUnlockedHero()) data().IncreaseUsedDogTags(m_Id);
}
void Hero::ResetDogTags() { data().ResetUsedDogTags(m_Id); }
void Hero::SpendTitanStamina() { data().IncreaseUsedTitanStamina(m_Id); }
void Hero::ResetTitanStamina() { data().ResetUsedTitanStamina(m_Id); }

float Hero::GetShotDamageMultiplier(GameModesGui::GameMode mode) const {
    return m_Items.ascension ? ascension().owner().power().GetShotDamageMultiplier(mode) : 1.0f;
}

// A mission without a damage mode, or a null one, gives the weapon's plain shot damage. The mode
// branch goes through the ascension item, so it needs one to be present, while
// GetShotDamageMultiplier answers 1 without it.
float Hero::GetShotDamage(const IMission* mission) const {
    const auto mode = DamageModeOf(mission);
    return mode ? ascension().owner().power().GetShotDamage(*mode) : weaponItem().shotDamage();
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::Hero);
