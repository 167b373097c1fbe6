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
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class DialogCache;
class Hero;
class HeroLookGui;
class HeroTagRecord;
class KelvoIAPManager;
class OfferHeroPackAnimationGui;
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
/// waiting view that fades into the content. An offer's first show presents the content step by step, about four
/// seconds long, during which the back key and the recruit button wait; any later show opens at its end. At rest the
/// two boxes pulse in turn.
class OfferHeroPackDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<OfferHeroPackDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Offers::OffersManager> offersManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {});

    static constexpr float kFade = 0.25f;
    /// Frames from the presentation's start to its end, when the dialog comes to rest.
    static constexpr int kPresentationFrames = 236;
    /// Frames between two pulses at rest.
    static constexpr int kCycleFrames = 90;
    const Engine::Ref<Offers::HeroOffer>& offer() const { return m_Offer; }
    bool loadedTextures() const { return m_LoadedTextures; }
    /// The presentation has started for this show, or was skipped.
    bool animating() const { return m_Animating; }
    /// At rest: the presentation is over and the boxes pulse.
    bool cycleAnimating() const { return m_CycleAnimating; }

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
    void InitializeEventLabel(const Hero& hero);
    void InitializeTier(int32_t tier);
    void InitializeButton();
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void OnRecruitClicked();
    void OnCloseClicked();
    void OnIapInitializationCompleted(bool success);
    void ShowLoading(bool loading);
    void PlaySound(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound);

    // The presentation.
    void PrepareAnimation();
    void StartAnimation();
    void AnimateTop(float frame);
    void AnimateStars(float frame);
    void AnimateTag(float frame, Engine::Ref<Engine::Text> tagTitle, Engine::Ref<HeroTagRecord> heroTag,
                    float titleDelay);
    void PrepareTag(Engine::Text& tagTitle, float offset);
    void AnimateQuote(float frame);
    void AnimateBottom(float frame);
    void AnimateCycle(float frame);
    void ShowEnd();
    void StopAnimation();
    /// The event label for an event's pack, the title otherwise.
    Engine::RectTransform* topLabel() const;
    void SetTopLabelAlpha(float alpha);
    Engine::Ref<Engine::CanvasGroup> m_LoadingCanvasGroup;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::CanvasGroup> m_ContentCanvasGroup;
    Engine::Ref<OfferHeroPackAnimationGui> m_OfferHeroPackAnimationGui;
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<OfferHeroPackTopWingsGui> m_TopWingsGui;
    std::vector<Engine::Ref<Engine::Text>> m_TagTitles;
    Engine::Ref<Engine::CanvasGroup> m_ButtonCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_RecruitButtonRectTransform;
    Engine::Ref<Engine::CanvasGroup> m_TimerCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_CloseCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_EventCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_EventRectTransform;
    Engine::Ref<Engine::RectTransform> m_EventImageRectTransform;
    Engine::Ref<Engine::Image> m_EventFactionImage;
    Engine::Ref<Engine::Text> m_EventHeroText;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<HeroLookGui> m_HeroLookGui;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<Engine::Text> m_HeroQuote;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<OfferHeroPackBoxGui> m_WeaponBox;
    Engine::Ref<OfferHeroPackBoxGui> m_AbilityBox;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Button> m_RecruitButton;
    Engine::Ref<Engine::Text> m_OfferPrice;
    Engine::Ref<Engine::Image> m_OfferGoldIcon;
    Engine::Ref<Engine::Text> m_OfferGoldPrice;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Image> m_OfferEndIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    float m_Frame = 1.0f / 60;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ShowUpSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StartUpSound;
    int32_t m_NameFrameDelay = 22;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_NameSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_WeaponSound;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_PriceSound;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    OfferBuying m_Buying;

    Engine::Ref<Offers::HeroOffer> m_Offer;
    bool m_IsEventOffer = false;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    std::vector<Engine::Tween> m_TweenList;
    /// The cross-fade from the loading view to the content, apart from the presentation's tweens.
    std::vector<Engine::Tween> m_LoadingFades;
    int m_Show = 0;
    bool m_LoadedTextures = false;
    bool m_Animating = false;
    bool m_CycleAnimating = false;
    /// Game time after which the next pulse at rest starts; kept over hides.
    double m_PlayTime = 0;
    bool m_IsActive = false;
};

}  // namespace Kelvo
