/*
 * Shows an offer built round one hero in a dialog that has to load asynchronously before its
 * content can appear. Loading, downloading and showing are separate tasks, most of them taking a
 * cancellation token, while plain Initialize helpers each fill one part of the content from the
 * hero or a reward. The waiting view and the content have a canvas group each, so one can fade out
 * as the other fades in. Widget references come first among the members, then services, then the
 * state of the current show.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/OfferCountdown.h"
#include "game/menu/offers/OfferSellingDialog.h"

namespace Tarnwick::Core {
class AssetsLoader;
class GUIMenu;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BonusCrateHeroRewardGui;
class ConfirmDialog;
class DialogCache;
class EventCycleManager;
class GameReward;
class GameRewardVipPoints;
class Hero;
class HeroBigTextureManager;
class HeroTagRecord;
class KelvoIAPManager;
class OfferFactionMonthHeroBoxGui;
class OfferHeroPackTopWingsGui;
class PrimaryEventCycle;
class Sunburst;
class ValueStickerInOfferGui;
class WaitingGui;
class Wallet;
namespace Offers {
class FactionMonthPackOffer;
class OffersManager;
}  // namespace Offers

/// The pack of the month's hero of the running primary event: the hero large with its tags, weapon and ability, the
/// hero's cards and their progress, the event's bonus for the hero, the event tokens and VIP points the pack gives,
/// its store price and time left. The hero's pictures may have to be downloaded first, behind a waiting view that
/// cross-fades into the content.
class OfferFactionMonthPackDialog : public OfferSellingDialog {
public:
    static void Describe(Engine::Type<OfferFactionMonthPackDialog>& type);
    // Every service is optional, so code that uses one has to allow for its absence. The wallet,
    // the menu and the confirm dialog get no member of their own in this class.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    static constexpr float kFade = 0.25f;
    // Distance between the centres of neighbouring stars; a row of five spans 4 * 39 = 156.
    static constexpr float kStarSpacing = 39;
    /// The anchored x of star `index` in the centred row of `tier` stars.
    static float StarX(int32_t tier, int32_t index) {
        // The first term moves the row left by half its span, which centres it on 0. Three stars
        // land at -39, 0 and 39; four at -58.5, -19.5, 19.5 and 58.5; a single star at 0. Nothing
        // checks the range, so index has to run from 0 to tier - 1.
        return static_cast<float>(tier - 1) * -0.5f * kStarSpacing + kStarSpacing * static_cast<float>(index);
    }
    // Hands out a reference to the member itself, so a caller that keeps the reference sees any
    // later offer put in its place; copy the Ref to hold on to this one.
    const Engine::Ref<Offers::FactionMonthPackOffer>& offer() const { return m_FactionMonthPackOffer; }
    /// Done with the current show's loading: the content is built and shown.
    bool contentShown() const { return m_ContentShown; }

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Task<> LoadData();
    // The hero handle and the token come by value because a coroutine keeps its parameters in its
    // frame; a reference could dangle once the task suspends and its caller goes on.
    Engine::Task<> DownloadHeroData(Engine::Ref<Hero> hero, Engine::CancellationToken token);
    Engine::Task<> ShowData(Engine::CancellationToken token);
    Engine::Task<> FadeWhileRunning(Engine::Tween tween, Engine::CancellationToken token);
    void InitializePackLook(Engine::CancellationToken token);
    // Takes a plain reference, so the hero must be known to exist before the call; the reward
    // helpers below take a Ref, which can be null.
    void InitializeHero(const Hero& hero, Engine::Color heroColor);
    void InitializeStars(int32_t tier);
    void InitializeParticles(const Hero& hero, Engine::Color heroColor);
    void InitializeTexts(const Hero& hero);
    void InitializeTokensReward(const Engine::Ref<GameReward>& tokenReward);
    void InitializeVipReward(const Engine::Ref<GameRewardVipPoints>& vipReward);
    void InitializeButton();
    void UpdateTime(int32_t remainingSeconds, bool forced);
    // Two flags rather than one, so that both views can be visible at once during the cross-fade.
    void ShowParts(bool loading, bool content);
    PrimaryEventCycle* primaryCycle() const;
    void OnBuyClicked();
    void OnCloseClicked();
    void OnPricesUpdated(bool success);

    Engine::Ref<Engine::CanvasGroup> m_LoadingCanvasGroup;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::CanvasGroup> m_ContentCanvasGroup;
    Engine::Ref<OfferHeroPackTopWingsGui> m_Wings;
    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_LoadingHeroImage;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Engine::UiParticles> m_ElementParticle;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<OfferFactionMonthHeroBoxGui> m_WeaponBox;
    Engine::Ref<OfferFactionMonthHeroBoxGui> m_AbilityBox;
    Engine::Ref<BonusCrateHeroRewardGui> m_BonusHeroReward;
    Engine::Ref<Engine::Text> m_TitleDescription;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::GameObject> m_BonusEventTokenPart;
    Engine::Ref<Engine::RectTransform> m_EventTokenRectTransform;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_EventTokenValue;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_OfferPrice;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::Image> m_OfferEndIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ShowUpSound;

    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    OfferBuying m_Buying;
    // Created together with the dialog, so the holder exists before any texture has been loaded.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();

    Engine::Ref<Offers::FactionMonthPackOffer> m_FactionMonthPackOffer;
    Engine::Ref<Hero> m_Hero;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    // Empty until a source is put in, so test it before use: dereferencing an empty optional is
    // undefined behaviour.
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
    std::vector<Engine::Tween> m_Fades;
    bool m_IsActive = false;
    bool m_ContentShown = false;
};

}  // namespace Kelvo
