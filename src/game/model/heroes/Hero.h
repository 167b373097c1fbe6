#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class AssetsLoader;
class ITimeLocalization;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroDefinition;
class HeroManager;
class HeroesConfigRow;
class HeroesData;
class HeroLevelConfig;
class HeroSetup;
class HeroTierConfig;
class IHeroPlayerInfo;
class IHeroPower;
class IMission;
class PassiveSkill;
class PassiveSkillManager;
class Card;
class CardInventory;
class IItem;
class HeroSkillPointsManager;
class Wallet;
enum class TransactionTag : int32_t;
namespace GameModesGui {
enum class GameMode : int32_t;
}

/// One hero of the player's roster. It joins its configuration row, the shared level and tier tables, its look, the
/// player's record of it and its items, and answers what other features ask about a hero. Everything but the items,
/// the power ceiling and the sort keys is read live from the record, so a reloaded record changes every value at once.
/// A hero whose items are missing throws on reading them; it never dereferences null.
class Hero : public Engine::Object {
public:
    static void Describe(Engine::Type<Hero>& type) { type.Name("Kelvo::Hero"); }

    void Construct(Engine::Ref<HeroSetup> setup, Engine::Ref<Tarnwick::Core::ITimeLocalization> localization,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<IHeroPlayerInfo> playerInfo,
                   Engine::Ref<CardInventory> cards, Engine::Ref<PassiveSkillManager> passiveSkills,
                   Engine::Optional<Engine::Ref<IHeroItemsFactory>> itemsFactory,
                   Engine::Optional<Engine::Ref<IHeroPower>> power, Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule = {},
                   Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPoints = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader = {});

    // Record views.
    const std::string& heroId() const { return m_Id; }
    int32_t configRowId() const { return m_NumberId; }
    const std::string& analyticId() const;
    int32_t level() const;
    int32_t experience() const;
    /// The stored tier, clamped to the row's start and max tier.
    int32_t tier() const;
    int32_t startTier() const;
    int32_t maxTier() const;
    int32_t armorUnlockTier() const;
    int32_t abilityUnlockTier() const;
    const std::string& passiveSkillId() const;
    int32_t weaponBoughtIndex() const;
    int32_t armorBoughtIndex() const;
    int32_t abilityBoughtIndex() const;
    int32_t passiveSkillBoughtIndex() const;
    int32_t ascensionBoughtIndex() const;
    int32_t serverHeroPower() const;
    RaidStatus heroRaidStatus() const;
    void SetHeroRaidStatus(RaidStatus status);
    bool passiveSkillNotificationShown() const;
    /// The install time for a hero unlocked under the older rules, else the unlock time.
    int64_t unlockedTimeStamp() const;

    // Level and experience.
    int32_t maxLevel() const;
    int32_t currentPlayerLevel() const;
    bool isMaxPlayerLevel() const { return level() >= currentPlayerLevel(); }
    bool isMaxLevel() const { return level() >= maxLevel(); }
    /// The experience that takes a hero from level n to n + 1.
    int32_t GetRequiredXPForLevel(int32_t n) const;
    int32_t GetMaxXPForLevel(int32_t level) const;
    int32_t currentLevelMaxXP() const { return GetMaxXPForLevel(level()); }
    int32_t nextLevelMaxXp() const;
    float currentXPProgress() const;
    int32_t maxLevelPossible() const;
    int32_t minLevelPossible() const;
    int32_t passiveSkillUnlockLevel() const;
    bool isPassiveSkillLocked() const { return level() < passiveSkillUnlockLevel(); }
    /// Below the tier that unlocks it, the hero takes no ability into a mission.
    bool isAbilityLocked() const { return tier() < abilityUnlockTier(); }

    // Tier, cards and lock state.
    int32_t tierIndex() const;
    int32_t nextTierIndex() const;
    bool isMaxTier() const { return tier() >= maxTier(); }
    int32_t cardsForUnlock() const;
    int32_t cardsForNextTier() const;
    int32_t nextTierSoftCost() const;
    float tierPowerCoef() const;
    /// The cards of the hero's own id that the player holds.
    int32_t currentCards() const;
    bool isLockedHero() const;
    bool canBeUnlocked() const { return isLockedHero() && currentCards() >= cardsForUnlock(); }
    float cardsProgress() const;
    bool isPortraitLocked() const { return unlockedTimeStamp() != 0 ? false : isLockedHero(); }

    // Access and stamina.
    bool isEventUnlockedHero() const;
    bool hasUnlimitedDarkZoneStamina() const { return isEventUnlockedHero(); }
    bool hasUnlimitedRaids() const { return isEventUnlockedHero(); }
    bool hasUnlimitedDogTags() const { return isEventUnlockedHero(); }
    bool isConfigVisibleHero() const;
    bool isAccessible() const;
    bool isCurrentFactionMonthHero() const;
    int32_t darkZoneStamina() const;
    int32_t dogTags() const;
    int32_t titanStamina() const;
    int32_t maxDarkZoneStamina() const;
    int32_t maxDogTags() const;
    int32_t maxTitanStamina() const;

    // Items; each throws `NullReferenceError` when the hero has none.
    IWeaponItem& weaponItem() const { return Required(m_Items.weapon, "the hero's weapon"); }
    /// One shot's damage in a mission: the weapon's shot, raised by the damage bonus of the mission's mode; a
    /// mission of no such mode, or none, gives the weapon's shot.
    float GetShotDamage(const IMission* mission) const;
    /// The damage bonus the running events give the hero in a mode; 1 for none, and for a hero without items.
    float GetShotDamageMultiplier(GameModesGui::GameMode mode) const;
    IArmorItem& armorItem() const { return Required(m_Items.armor, "the hero's armor"); }
    IAbilityItem& abilityItem() const { return Required(m_Items.ability, "the hero's ability"); }
    AscensionItem& ascension() const { return Required(m_Items.ascension, "the hero's ascension"); }
    PassiveSkill& passiveSkill() const { return Required(m_PassiveSkill, "the hero's passive skill"); }
    const HeroItems& items() const { return m_Items; }
    bool hasPassiveSkill() const { return static_cast<bool>(m_PassiveSkill); }
    /// Weapon, armor and ability, in that order: the items that cards upgrade.
    std::vector<IItem*> GetItems() const;
    /// The lowest grade among weapon, armor and ability.
    Grade heroGrade() const;
    int32_t weaponCardNeeded() const;
    int32_t armorCardNeeded() const;
    int32_t abilityCardNeeded() const;
    int32_t ascensionCardNeeded() const;
    /// Whether weapon, armor or ability is below its top level and upgrades with this card.
    bool IsCardRequiredByHeroItems(const std::string& cardId) const;
    bool IsCatalystRequiredByHero(const std::string& cardId) const;
    /// Whether the first item that this card upgrades could be upgraded after adding `amount` of it.
    bool CanCardUpgradeItem(const Engine::Ref<Card>& card, int32_t amount) const;
    /// The first of weapon, armor, ability and ascension that this card upgrades; none when no item does.
    IItem* ItemRequiringCard(const std::string& cardId) const;

    // Power.
    int32_t maxTotalPower() const { return m_MaxTotalPower; }
    /// The hero's power now; the cached server power when no power rules are bound.
    int32_t totalPower();
    float powerCoef();
    float basePower();
    float baseDps();

    // Progression. Each operation changes the local records at once, buffers its command for the server and
    // publishes its event; the caller has checked the price and the cards. An item upgrade or an ascension that
    // the server would refuse changes nothing and returns false, so the device never shows what the server lacks.
    /// Where `amount` more experience would take the hero, held back by `playerLevel` and the maximum level.
    void SimulateAddingXP(int32_t amount, int32_t playerLevel, int32_t& endLevel, int32_t& endExperience) const;
    bool CanAddXp(int32_t amount) const;
    /// Adds experience up to one point below the player's level's cap; true when the hero levelled up.
    bool AddXp(int32_t amount);
    /// The experience the hero can still take before the player's level holds it back.
    int32_t GetMaxXpHeroCanUse() const;
    void UnlockHero(bool silent);
    void Evolve(int32_t price, const std::optional<std::string>& saleId);
    /// Whether the server takes one more level of weapon, armor or ability for `price` soft currency: the item is
    /// open at the hero's tier, below its top level and the hero's level, and the wallet and the cards pay for it.
    bool CanUpgradeItem(const IItem& item, int32_t price) const;
    bool CanAscend(int32_t price) const;
    bool UpgradeItem(IItem& item, int32_t price, const std::optional<std::string>& saleId);
    bool Ascend(int32_t price, const std::optional<std::string>& saleId);
    void UpgradePassiveSkill(int32_t price, const std::optional<std::string>& saleId);
    /// Unlocks a hero that a reward granted upgraded. The server granted it, so nothing is buffered; a level or
    /// slot the hero already holds above the reward's is kept.
    void UnlockAndUpgradeHeroFromReward(int32_t heroLevel, int32_t weaponLevel, int32_t armorLevel,
                                        int32_t abilityLevel, int32_t passiveLevel);
    void SetPassiveSkillNotificationShowed();
    void SpendDarkZoneStamina();
    void ResetDarkZoneStamina();
    void SpendDogTag();
    void ResetDogTags();
    void SpendTitanStamina();
    void ResetTitanStamina();

    // Display.
    std::string name() const;
    std::string description() const;
    std::string quote() const;
    const std::string& cardSpriteName() const;
    Engine::Vector2 faceOffsetForSmallCard() const;
    Engine::Vector2 faceOffsetForMissionProgress() const;
    std::string factionName() const;
    std::string weaponTypeName() const;
    std::string damageTypeName() const;
    std::string damageTypeHeroName() const;
    std::string smallCardBackgroundSpriteName() const;
    std::string bigCardBackgroundSpriteName() const;
    std::string damageTypeIconSpriteName() const;
    Engine::Color damageTypeColor() const;
    std::string factionBackgroundSpriteName() const;
    std::string factionIconSpriteName() const;
    std::string weaponTypeIconSpriteName() const;
    const Engine::AssetReference& textureAsset() const;
    const HeroDefinition& definition() const { return Required(m_HeroDefinition, "the hero's definition"); }
    const HeroesConfigRow& config() const { return Required(m_HeroConfig, "the hero's row"); }

    Faction faction() const { return m_Faction; }
    WeaponType classType() const { return m_ClassType; }
    ElementType damageType() const { return m_DamageType; }

    // Badges.
    bool showHeroSkillNotification() const;
    bool hasHeroEvolveNotification() const;
    bool hasHeroAscensionNotification() const;
    bool hasHeroCardConversionNotification() const;
    bool hasCatalystLabTutorialNotification() const;
    /// 0 or 1 for a locked hero; else the count of upgrades the player can make now.
    int32_t heroUpgradeNotification() const;
    int32_t heroNotification() const;

    // Assets.
    /// The big picture, then the sprites of armor, weapon and ability.
    std::vector<Engine::AssetReference> guiAssets() const;
    /// What a mission needs of the hero: its weapon's template, its picture, and for a leader the weapon's model.
    std::vector<Engine::AssetReference> CollectGameAssets(bool isLeader) const;
    /// Whether the hero screens' pictures are all on the device.
    Engine::Task<bool> IsDownloadedForGui() const;
    /// Queues the hero screens' pictures for download, asking the player first; true once they are there.
    Engine::Task<bool> PreDownloadGuiAssets() const;
    Engine::Task<bool> PreDownloadHeroTexture() const;

    // Sort keys, refreshed by the roster.
    int64_t sortingNumber() const { return m_SortingNumber; }
    int32_t sortingNumberRaidStatus() const { return m_SortingNumberRaidStatus; }
    int32_t sortingNumberMissionStatus() const { return m_SortingNumberMissionStatus; }
    /// Refreshes the power, then the three sort keys. `maxHeroPower` bounds every hero's power.
    void UpdateSortingNumber(int32_t maxHeroPower);

private:
    template <class T>
    static T& Required(const Engine::Ref<T>& part, const char* what) {
        if (!part) Engine::ThrowNullReference(what);
        return *part.get();
    }
    HeroesData& data() const { return Required(m_Data, "the hero's records"); }
    HeroManager& manager() const;
    void SetUpItems(Engine::Optional<Engine::Ref<IHeroItemsFactory>> itemsFactory);
    Wallet& wallet() const { return Required(m_Wallet, "the wallet"); }
    template <class T>
    void Buffer(const Engine::Ref<T>& command) const;
    void Publish(Engine::Ref<Engine::Object> event) const;
    /// No hero of the roster has yet gone above its first tier.
    bool IsFirstEvolution() const;
    int64_t serverTimeStamp() const;
    /// A handle on this hero for the events, which share it.
    Engine::Ref<Hero> self() const;
    /// Why the server would refuse the next level of the item or the ascension; empty when it takes it.
    std::string_view UpgradeRefusal(const IItem& item, int32_t price, bool isAscension) const;
    /// The tier that opens the item: the armor's and the ability's own, none for the weapon.
    int32_t UnlockTierOf(const IItem& item) const;
    /// Spends the price and the item's cards, raises its slot, buffers the upgrade and publishes its event; false,
    /// with nothing changed, for an upgrade the server would refuse.
    bool UpgradeSlot(IItem& item, int32_t price, TransactionTag tag, const std::optional<std::string>& saleId,
                     bool isAscension);

    Engine::Task<bool> PreDownload(std::vector<Engine::AssetReference> assets, std::string debugName,
                                   std::string dialogText) const;

    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::ITimeLocalization> m_Localization;
    Engine::Weak<HeroManager> m_HeroManager;
    Engine::Ref<IHeroPlayerInfo> m_PlayerInfo;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<IHeroPower> m_Power;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<HeroSkillPointsManager> m_SkillPoints;
    Engine::Ref<HeroesData> m_Data;
    std::string m_Id;
    int32_t m_NumberId = 0;
    Engine::Ref<HeroDefinition> m_HeroDefinition;
    Engine::Ref<HeroesConfigRow> m_HeroConfig;
    Engine::Ref<HeroLevelConfig> m_HeroLevelConfig;
    Engine::Ref<HeroTierConfig> m_HeroTierConfig;
    HeroItems m_Items;
    Engine::Ref<PassiveSkill> m_PassiveSkill;
    int32_t m_MaxTotalPower = 0;
    Faction m_Faction{};
    WeaponType m_ClassType{};
    ElementType m_DamageType{};
    int64_t m_SortingNumber = 0;
    int32_t m_SortingNumberRaidStatus = 0;
    int32_t m_SortingNumberMissionStatus = 0;
};

}  // namespace Kelvo
