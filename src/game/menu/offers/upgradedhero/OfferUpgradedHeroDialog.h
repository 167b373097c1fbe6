#pragma once
#include <cstdint>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Engine

namespace Tarnwick::Core {
class MenuTexturesLoader;
}

namespace Kelvo {

enum class Faction : int32_t;

class ConfirmDialog;
class DialogCache;
class Hero;
class HeroTypeHexLook;
class KelvoIAPManager;
class UpgradedHeroItemGui;
class UpgradedHeroPartGui;
class ValueStickerInOfferGui;
class GameRewardUpgradedHero;
namespace Offers {
class OffersManager;
class StoreOffer;
class HeroOffer;
}  // namespace Offers

/// The pack of a locked hero sold two ways: at level 1 on the left, or raised with all its items to a higher level
/// on the right, each side with its own buy button, and four boxes that compare the weapon, armor, ability and
/// passive skill at both levels. Its close control shows at once.
class OfferUpgradedHeroDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OfferUpgradedHeroDialog>& type);
    void Construct(Engine::Ref<Offers::OffersManager> offersManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {});

    /// The upgraded hero pack shown, of a hero of the table or of a live event.
    const Engine::Ref<Offers::HeroOffer>& offer() const { return m_Offer; }
    /// The upgraded hero reward of the store offer's second product; none when it has none.
    static Engine::Ref<GameRewardUpgradedHero> UpgradedReward(const Offers::StoreOffer& storeOffer);
    /// Where tier star `index` of `tier` stars stands: centred, 52 apart.
    static float StarX(int32_t tier, int32_t index) { return (1 - tier) * 0.5f * kStarSpacing + kStarSpacing * index; }
    static constexpr float kStarSpacing = 52;
    /// Where the badges stand: further right for an event's hero, whose faction shows as an emblem.
    static constexpr float kBadgesX = -176, kEventBadgesX = -100;
    static constexpr const char* kFactionBackground = "kelvo-menu-event-token-background-big";

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    void SetContext();
    void InitializeTier(int32_t tier);
    void InitializeBadges(const Hero& hero);
    void ShowFactionEmblem(Faction faction);
    void InitializeBoxes(Hero& hero, int32_t upgradedLevel);
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void ProcessBuyButton(int variant);
    void OnLeftBuyButtonClicked() { ProcessBuyButton(0); }
    void OnRightBuyButtonClicked() { ProcessBuyButton(1); }
    void OnCloseClicked();
    void OnIapInitializationCompleted(bool success);

    std::vector<Engine::Ref<Engine::Image>> m_HeroStars;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<HeroTypeHexLook> m_HeroElementTypeIcon;
    Engine::Ref<HeroTypeHexLook> m_HeroWeaponTypeIcon;
    Engine::Ref<HeroTypeHexLook> m_HeroFactionTypeIcon;
    Engine::Ref<Engine::GameObject> m_BigFactionPart;
    Engine::Ref<Engine::RawImage> m_HeroFactionBackground;
    Engine::Ref<Engine::Image> m_HeroFactionIcon;
    Engine::Ref<Engine::RectTransform> m_TagsParent;
    Engine::Ref<Engine::Image> m_RightHeroGlow;
    Engine::Ref<UpgradedHeroPartGui> m_LeftHero;
    Engine::Ref<UpgradedHeroPartGui> m_RightHero;
    Engine::Ref<UpgradedHeroItemGui> m_WeaponBox;
    Engine::Ref<UpgradedHeroItemGui> m_AbilityBox;
    Engine::Ref<UpgradedHeroItemGui> m_ArmorBox;
    Engine::Ref<UpgradedHeroItemGui> m_PassiveSkillBox;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_TimePart;
    Engine::Ref<Engine::Image> m_MiniIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;

    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedHeroFactionBackground;

    Engine::Ref<Offers::HeroOffer> m_Offer;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    bool m_IsActive = false;
    bool m_AnimationsPrepared = false;
};

}  // namespace Kelvo
