/*
 * Ties one StoreItem and its index to the widgets that show it and to the shared steps of a
 * purchase. The slot takes its services through Construct and its item through Initialize, and
 * hands the current pair back through storeItem() and storeIndex(). Buying rests on m_Purchase,
 * which holds the wallet test, the question and the purchase itself, while the lock and its level
 * badges belong to the StoreLockLook component.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shop/stores/StorePurchase.h"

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
class GUIModule;
class GuiPool;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class DialogCache;
class GameReward;
class GameRewardParsing;
class HeroManager;
class PlayerDetailManager;
class RewardCardGui;
class RewardManagerGui;
class StoreItem;
class StoreLockLook;
class StoreRewardDialog;
class VipManager;
class Wallet;

/// One slot of a currency store: its reward card and title, a discount badge, the purchases left, and its price,
/// sold-out mark or lock with the levels it asks for; a badge when a hero needs the card. A tap on a slot that can
/// be bought asks to confirm, buys it and reveals the reward.
class StoreItemGui : public Engine::Component {
public:
    static void Describe(Engine::Type<StoreItemGui>& type);
    // The services arrive as optionals, so one may be absent; eventCycleManager also has a
    // default, which lets a caller leave that argument out.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {});

    // The index travels with the item because StorePurchase::Buy needs both: it passes the index
    // to the item's own Buy and keeps it for buying again.
    void Initialize(Engine::Ref<StoreItem> storeItem, int32_t index);
    void BeforeHide();
    // This refers to the member itself, so a caller that needs the item beyond the next change of
    // slot must copy the Ref.
    const Engine::Ref<StoreItem>& storeItem() const { return m_StoreItem; }
    int32_t storeIndex() const { return m_StoreIndex; }

    /// The display title of a reward: a card's own name, nanobots by their experience, else the reward's kind.
    static std::string GetLocalisedTitle(const GameReward& reward, Tarnwick::Core::LocalizationModule& localization);

private:
    void OnDestroy() override;
    void ShowReward();
    void SetLook();
    void SetPurchaseLimit(bool locked);
    void SetHeroBadge(bool buyable);
    void SetLockedLook();
    void OnClick();
    // Item and index are taken by value: the task holds its own Ref and number, and a later change
    // of m_StoreItem or m_StoreIndex cannot swap what it was started with.
    Engine::Task<> Purchase(Engine::Ref<StoreItem> item, int32_t index);
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Engine::Text> m_PurchaseLimit;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_ValuePart;
    Engine::Ref<Engine::Text> m_ValueText;
    Engine::Ref<Engine::GameObject> m_BuyLook;
    Engine::Ref<Engine::RectTransform> m_CurrencyIconPart;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_CurrencyValue;
    Engine::Ref<Engine::GameObject> m_OutOfStock;
    Engine::Ref<Engine::GameObject> m_LockedLook;
    Engine::Ref<StoreLockLook> m_LockLook;
    // A sound entry, of the type StorePurchase::Buy takes to play; the purchase steps themselves
    // are in m_Purchase.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StorePurchase;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreRewardDialog>> m_StoreRewardDialog;
    // Held by value, hence the full include of StorePurchase.h. While default-constructed it has
    // no services, so CanAsk, PassesWalletTest and Confirm all answer no.
    StorePurchase m_Purchase;

    // The widget that draws the reward, not the reward's data.
    Engine::Ref<RewardCardGui> m_RewardRecord;
    Engine::Ref<StoreItem> m_StoreItem;
    int32_t m_StoreIndex = 0;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
