#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
}

namespace Kelvo {

class ConfirmDialog;
class DialogCache;
class Hero;
class HeroLookGui;
class HeroTagRecord;
class KelvoIAPManager;
class OfferHeroPackBoxGui;
class OfferHeroPackTopWingsGui;
class ValueStickerInOfferGui;
class WaitingGui;
class Wallet;
namespace Offers {
class HeroOffer;
class OffersManager;
}  // namespace Offers

/// The pack of one locked hero: the hero large, its name, stars, tags and quote, its weapon and ability, what the
/// pack is worth, its price and time left, and a button that recruits the hero. The hero's pictures load behind a
/// waiting view that fades into the content.
class OfferHeroPackDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OfferHeroPackDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Offers::OffersManager> offersManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    static constexpr float kFade = 0.25f;
    const Engine::Ref<Offers::HeroOffer>& offer() const { return m_Offer; }
    bool loadedTextures() const { return m_LoadedTextures; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    Engine::Task<> InitializeHero(Engine::Ref<Hero> hero);
    void InitializeTier(int32_t tier);
    void InitializeButton();
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void OnRecruitClicked();
    void OnCloseClicked();
    void OnIapInitializationCompleted(bool success);
    void ShowLoading(bool loading);

    Engine::Ref<Engine::CanvasGroup> m_LoadingCanvasGroup;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::CanvasGroup> m_ContentCanvasGroup;
    Engine::Ref<OfferHeroPackTopWingsGui> m_TopWingsGui;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<HeroLookGui> m_HeroLookGui;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<Engine::Text> m_HeroQuote;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<OfferHeroPackBoxGui> m_WeaponBox;
    Engine::Ref<OfferHeroPackBoxGui> m_AbilityBox;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Button> m_RecruitButton;
    Engine::Ref<Engine::Text> m_OfferPrice;
    Engine::Ref<Engine::GameObject> m_OfferGoldIcon;
    Engine::Ref<Engine::Text> m_OfferGoldPrice;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Image> m_OfferEndIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    OfferBuying m_Buying;

    Engine::Ref<Offers::HeroOffer> m_Offer;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    std::vector<Engine::Tween> m_TweenList;
    int m_Show = 0;
    bool m_LoadedTextures = false;
    bool m_IsActive = false;
};

}  // namespace Kelvo
