#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroSlotRestrictionsGui;

/// The power a hero brings against a mission's enemies: its own, and the element bonus when its element is among
/// theirs.
struct HeroPowerAgainst {
    bool matches = false;
    int32_t power = 0;
    int32_t bonus = 0;
    static HeroPowerAgainst Of(Hero& hero, const std::vector<std::pair<float, ElementType>>& enemies);
};

/// One team slot of a mission dialog or screen: the hero in it with its power and element bonus, or the slot's
/// requirements while it is empty, or a dimmed slot the mission does not have. A tap asks the owner to open the
/// hero selection for this slot.
class MissionHeroGUI : public Engine::Component {
public:
    using OpenSelectHeroOverlay = std::function<void(const Engine::Ref<MissionHeroGUI>& record)>;
    using Enemies = std::vector<std::pair<float, ElementType>>;

    static constexpr float kLeaderFrameHeight = 276;
    static constexpr float kWingmanFrameHeight = 258;

    static void Describe(Engine::Type<MissionHeroGUI>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {}) {
        m_Localization = localization.value;
        m_Pool = pool.value;
    }

    void AddReferences(OpenSelectHeroOverlay openSelectHeroOverlay) {
        m_OpenSelectHeroOverlay = std::move(openSelectHeroOverlay);
    }
    /// Fills the slot and adds its hero's power and bonus to the running totals; true when it started its flash.
    bool Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                    Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay, int32_t& power,
                    int32_t& bonusPower, const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                    const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill, GameModesGui::GameMode gameMode,
                    bool animateHighlight);
    void Animate(float delay);
    void BeforeHide();
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

protected:
    /// A mode's stamina under the slot's hero, as pips rented from the pool; none for an empty slot.
    virtual void ShowStamina(const Engine::Ref<Hero>& /*hero*/) {}
    /// Gives the stamina's pips back to the pool.
    virtual void ReleaseStamina() {}
    const Engine::Ref<Tarnwick::Core::GuiPool>& pool() const { return m_Pool; }
    void InitializeHero(const Engine::Ref<Hero>& hero, int32_t bonusPower,
                        const std::vector<Engine::Ref<Hero>>& equippedHeroes, bool showPassiveSkill,
                        GameModesGui::GameMode gameMode);
    void SetLeaderFrame(bool isLeader);
    void InitializeEmpty(WeaponType weaponType, int32_t tier, ElementType element, Faction faction);
    void InitializeNotClickAble();
    void AnimateHighlight();
    void StopHighlight();
    void StopFlash();

private:
    void OnDestroy() override { BeforeHide(); }
    void OnButtonClicked();
    void HideHeroParts();
    void SetFrame(float alpha, const char* sprite, float height);

    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Button> m_SelectHeroButton;
    Engine::Ref<Engine::Image> m_SelectingHighlight;
    Engine::Ref<Engine::Image> m_Flash;
    Engine::Ref<HeroSlotRestrictionsGui> m_HeroSlotRestrictionsGui;
    Engine::Ref<Engine::GameObject> m_CardHeroSmallCard;
    Engine::Ref<Engine::Image> m_CardPortrait;
    Engine::Ref<Engine::Text> m_CardName;
    Engine::Ref<Engine::GameObject> m_EmptyLookPart;
    Engine::Ref<Engine::Image> m_PassiveSkillIcon;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_AscensionPart;
    Engine::Ref<Engine::Text> m_AscensionNumber;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::Text> m_BonusPower;
    Engine::Ref<Engine::Text> m_SelectHero;
    Engine::Ref<Engine::GameObject> m_EventBonusDamagePart;
    Engine::Ref<Engine::Text> m_EventBonusDamageText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    OpenSelectHeroOverlay m_OpenSelectHeroOverlay;
    Engine::Ref<Hero> m_Hero;
    Engine::Tween m_Tween;
    Engine::Tween m_FlashTween;
    bool m_ClickConnected = false;
};

/// One hero record of the hero selection overlays: the hero's card, raid state, tier, class, power and element
/// bonus, dimmed when it cannot be taken, pulsing when it can be unlocked now; or the empty record, which clears the
/// slot.
class MissionOverlayHeroGui : public Engine::Component {
public:
    using SelectHero = std::function<void(const Engine::Ref<Hero>& hero)>;

    static void Describe(Engine::Type<MissionOverlayHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

    void InitializeHero(const Engine::Ref<Hero>& heroToShow, SelectHero selectHero,
                        const MissionHeroGUI::Enemies& enemies, GameModesGui::GameMode gameMode, bool ignoreUsedStatus,
                        bool isLowTier);
    /// Raises the button's click as a real click would, with its feedback.
    void PlayClicked();
    virtual void BeforeHide();
    void Unhook();
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }
    /// The raid state a record shows: a used hero reads as free where the used state does not count.
    static RaidStatus ShownStatus(RaidStatus status, bool ignoreUsedStatus) {
        return ignoreUsedStatus && status == RaidStatus::Used ? RaidStatus::None : status;
    }

protected:
    /// A mode's stamina on the record, shown by the records of the modes that have one.
    virtual void ShowStamina(GameModesGui::GameMode /*gameMode*/) {}
    /// Where the tier of a shown hero sits; the campaign's stays where the layout puts it.
    virtual void PlaceTier(const Hero& /*hero*/) {}
    const Engine::Ref<Tarnwick::Core::GuiPool>& pool() const { return m_Pool; }
    const Engine::Ref<Engine::GameObject>& tierPart() const { return m_TierPart; }

private:
    void OnDestroy() override { BeforeHide(); }
    void OnButtonClicked();
    void SetSelectable(bool isLowTier);
    void SetStatus(RaidStatus status, bool ignoreUsedStatus);
    void SetHighlightAnimation(bool play);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_AdditionalCanvasGroup;
    Engine::Ref<Engine::GameObject> m_EmptyCard;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Engine::GameObject> m_CardHeroSmallCard;
    Engine::Ref<Engine::Image> m_CardPortrait;
    Engine::Ref<Engine::Text> m_CardName;
    Engine::Ref<Engine::GameObject> m_HeroStatusPart;
    Engine::Ref<Engine::GameObject> m_HeroStatusRedOverlay;
    Engine::Ref<Engine::Image> m_HeroStatusBackground;
    Engine::Ref<Engine::Text> m_HeroStatus;
    Engine::Ref<Engine::GameObject> m_UnlimitedRaid;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::Text> m_HeroBonusPower;
    Engine::Ref<Engine::GameObject> m_EventBonusDamagePart;
    Engine::Ref<Engine::Text> m_EventBonusDamageText;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_AscensionPart;
    Engine::Ref<Engine::Text> m_AscensionNumber;
    Engine::Ref<Engine::GameObject> m_HeroUnlockedPart;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Hero> m_Hero;
    SelectHero m_SelectHero;
    bool m_ClickConnected = false;
    Engine::Tween m_HighlightTween;
};

}  // namespace Kelvo
