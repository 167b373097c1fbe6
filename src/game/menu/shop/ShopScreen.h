#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUIScreenWithTabs.h"
#include "game/menu/shop/ShopAccessed.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class GuiNotification;
class GuiNotificationManager;
class LockedGuiManager;
class CratesTabGui;
class ShopTopButton;
class ShortcutLocationManager;

/// The shop: six tabs (gold packs, the exchange, crates, deals, offers and the currency stores) under one title,
/// each opened by its top button, locked until its campaign mission is won and badged while it has news. The
/// footer enters it on the tab that has the most pressing badge; every entry is published as `ShopAccessed`.
class ShopScreen : public Tarnwick::Core::GUIScreenWithTabs {
public:
    enum Tab : int { Gold = 0, Exchange = 1, Crates = 2, Deals = 3, Offers = 4, Stores = 5, kTabCount = 6 };
    using Badges = std::array<bool, kTabCount>;

    static void Describe(Engine::Type<ShopScreen>& type);
    void Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Enters the shop on its current tab, or, with `checkNotifications`, on the first badged tab by priority.
    void ShowScreen(ShopAccessFrom accessedFrom, bool checkNotifications);
    void ShowGoldShop(ShopAccessFrom accessedFrom) { ShowOnTab(Gold, accessedFrom); }
    void ShowExchangeShop(ShopAccessFrom accessedFrom) { ShowOnTab(Exchange, accessedFrom); }
    void ShowCrateShop(ShopAccessFrom accessedFrom) { ShowOnTab(Crates, accessedFrom); }
    void ShowOffersShop(ShopAccessFrom accessedFrom) { ShowOnTab(Offers, accessedFrom); }
    void ShowStoresShop(ShopAccessFrom accessedFrom) { ShowOnTab(Stores, accessedFrom); }
    void ShowDealsShop(int dealsShopIndex, ShopAccessFrom accessedFrom);

    void ShowTab(int index) override;
    void OpenTab(int index) override;
    void OnBack() override;

    /// The tab the footer opens: the first badged one of crates, offers, gold, deals, exchange and stores, or
    /// `current` with no badge at all.
    static int TabFromBadges(const Badges& badges, int current);
    static const std::string& AnalyticTabId(int index);
    static const std::string& TitleTextId(int index);
    /// The badge kinds of each tab, in tab order.
    static const std::vector<std::vector<const std::type_info*>>& BadgeKinds();

    const std::vector<Engine::Ref<ShopTopButton>>& topButtons() const { return m_TopButtons; }

    Engine::Ref<CratesTabGui> crateTab() const;
    /// The crates tab stops scrolling for as long as it lives.
    void TutorialDisableCrateTabScroll();
    /// The free-open button of the crates tab's first record; none without the tab or the record.
    Engine::Ref<Engine::RectTransform> tutorialHeroCrateOpenButton() const;

protected:
    void Show() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void ShowOnTab(int index, ShopAccessFrom accessedFrom);
    void Publish(ShopAccessFrom accessedFrom, int index);
    Badges CurrentBadges() const;
    void SetLocks();
    void SetTitle(int index);
    void FadeTitleTo(int index);
    void UpdateNotifications(Engine::Ref<GuiNotification> location);
    bool IsLocked(int index) const;

    Engine::Ref<Engine::Image> m_GoldNotification;
    Engine::Ref<Engine::Image> m_BucksNotification;
    Engine::Ref<Engine::Image> m_CratesNotification;
    Engine::Ref<Engine::Image> m_DealsNotification;
    Engine::Ref<Engine::Image> m_OffersNotification;
    Engine::Ref<Engine::Image> m_StoresNotification;
    std::vector<Engine::Ref<ShopTopButton>> m_TopButtons;
    Engine::Ref<Engine::Text> m_Title;

    Engine::Ref<GuiNotificationManager> m_GuiNotification;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<LockedGuiManager> m_LockedGuiManager;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Tween m_TitleTween;
    bool m_Connected = false;
};

}  // namespace Kelvo
