/*
 * Keeps a dialog whose whole look follows from one held gift and a short wait for an ad. The
 * fields fall into three groups: layout references, services handed to Construct, and the state of
 * one opening, most of which OnDisable clears. Construct has to come before ConnectEvents, which
 * uses the gift manager unchecked. The private handlers change the state or ask for a claim, and
 * the Initialize methods then redraw from it.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/aliengifts/GiftShake.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
template <class T>
class GUIReference;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class AlienGift;
class AlienGiftManager;
class FindCurrencyDialog;
class GameReward;
class GoldAlienGift;
class InAppAlienGift;
class KelvoIAPManager;
class PlayerManager;
class Sunburst;
class Wallet;

/// The gift an open of the alien gift offers: its shaking icon on rays, its rewards as big cards and the one way to
/// take it that its kind allows: free, for an ad, for gold or at the store, each against its struck-through previous
/// price. It waits for the gift with a loading look; closing it forfeits the offer.
class AlienGiftDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<AlienGiftDialog>& type);
    void Construct(Engine::Ref<AlienGiftManager> alienGiftManager, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    // Counted in whole server seconds; when they are over, an ad gift is offered for free.
    static constexpr int64_t kAdWaitSeconds = 15;
    // Null until a gift arrives, and again once the dialog has been disabled.
    const Engine::Ref<AlienGift>& gift() const { return m_AlienGift; }

protected:
    void Show() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetRewards();
    void InitializeBottom();
    void InitializeInApp(const InAppAlienGift& gift);
    void InitializeGold(const GoldAlienGift& gift);
    void InitializeAd();
    // `forced` writes the label even when the second has not changed.
    void UpdateAdWait(bool forced);
    void ShowButtons(bool inApp, bool gold, bool free, bool ad);
    int64_t serverNow() const;

    void OnGiftReceived(Engine::Ref<AlienGift> gift);
    void OnAdClosed(const std::string& placement, bool rewarded);
    // Only the bottom is redrawn, so an ad event does not lay out the cards again.
    void OnBottomChanged() { InitializeBottom(); }
    // The flag is ignored, since the bottom is read afresh from the gift either way.
    void OnPricesUpdated(bool) { InitializeBottom(); }
    void OnInAppClicked();
    void OnGoldClicked();
    void OnAdClicked();
    void OnFreeClicked();
    void OnCloseClicked();

    // Shows while m_AlienGift is null; m_ContentLook shows in the opposite case.
    Engine::Ref<Engine::GameObject> m_LoadingLook;
    Engine::Ref<Engine::GameObject> m_ContentLook;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RectTransform> m_AlienGiftIcon;
    Engine::Ref<Engine::GameObject> m_HardCurrencyInfo;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    // Of the four buttons that take the gift, ShowButtons is asked to show at most one at a time.
    Engine::Ref<Engine::Button> m_FreeButton;
    Engine::Ref<Engine::Button> m_AdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    Engine::Ref<Engine::GameObject> m_LoadingAdLook;
    Engine::Ref<Engine::Text> m_LoadingAdHintText;
    Engine::Ref<Engine::RectTransform> m_ExpireHint;
    Engine::Ref<Engine::Text> m_ExpireText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_GoldButton;
    Engine::Ref<Engine::Text> m_GoldPrice;
    Engine::Ref<Engine::Text> m_GoldDiscount;
    Engine::Ref<Engine::Text> m_GoldPreviousGoldPrice;
    Engine::Ref<Engine::Button> m_InAppButton;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Text> m_InAppPrice;
    Engine::Ref<Engine::GameObject> m_LoadingInAppPrice;
    Engine::Ref<Engine::GameObject> m_BottomInAppPart;
    Engine::Ref<Engine::Text> m_InAppDiscount;
    Engine::Ref<Engine::Text> m_InAppPreviousPrice;
    // In seconds; the 2 holds unless the described field brings another value.
    float m_SecondsBetweenShakes = 2;
    std::vector<GiftShake::Step> m_ShakeSteps;

    Engine::Ref<AlienGiftManager> m_AlienGiftManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AdvertisementManager> m_Advertisements;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<KelvoIAPManager> m_IapManager;
    // Null when no menu was given; the gold check then gets no dialog to show.
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    Engine::Ref<AlienGift> m_AlienGift;
    // The rewards laid out as cards. It can be shorter than the gift's own list, as a store gift's
    // VIP points are kept out.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    /// Server seconds at which the wait for an ad ends; 0 while none runs.
    int64_t m_TryingToLoadAdEndTime = 0;
    // Seconds left at the last update of the wait, compared so that the label changes once a
    // second; -1 before the first wait.
    int64_t m_ShownTime = -1;
    // Set when the wait runs out; it keeps the free button up until OnDisable.
    bool m_AdWaitOver = false;
    GiftShake m_Shake;
    // True between ConnectEvents and DisconnectEvents, so handlers are added and removed once.
    bool m_Connected = false;
};

}  // namespace Kelvo
