/*
 * Declares the gold tab as a set of lifecycle overrides that prepare, connect and clean up, and
 * private handlers that react to the managers in between. Its members fall into three groups:
 * widgets described by name, managers handed in through Construct, and state rebuilt while the tab
 * runs. The row list ties the table callbacks together, and the VIP numbers are shared by the
 * text, the bar and the tweens.
 */
#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledTable;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyGoldManager;
class GoldRecordData;
class GoldStore;
class GoldStoreItemLook;
class KelvoIAPManager;
class ScaledTextImageBackground;
class SuperSaleTimerGui;
class VipInfoDialog;
class VipManager;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// The shop's gold tab: the player's VIP standing at the top, and below it a scrolling list of the daily-gold
/// cards, the gold store's packs, each bought at the phone's store, and the free-gold card. A running gold bonus
/// sale shows its timer over the list.
class GoldShopTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<GoldShopTabGui>& type);
    // Has to run before Initialize, which reads the managers; the menu may be left out, and then
    // the VIP button opens nothing.
    void Construct(Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<GoldStore>> goldStore,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    // The first two are the y of the list's upper offset with and without a sale; the gap is added
    // to each row's height.
    static constexpr float kSaleListTop = -322, kListTop = -192, kRecordGap = 36;

protected:
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeVip();
    void SetVipPointsText();
    // Duration in seconds; the start is the value of m_VipPoints.
    void AnimatePointsTo(int finalNumber, float dur);
    void OnPointsChanged();
    void OnVipLevelUp(int previousLevel, int currentLevel);
    void OnDebugLevelChanged(int previousLevel, int currentLevel);
    void OnPricesUpdated(bool success);
    void OnDailyGoldClaimed(bool isLastDay);
    void Rebuild();
    void OnVipClicked();
    void BuildRecords();
    void SetSaleLook();
    void UpdateRecords();
    // The three table callbacks take indices or objects that belong to the current m_Data.
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Vector2 ItemSize(int index) const;
    void KillTweens();

    Engine::Ref<GoldStoreItemLook> m_LookDefinitions;
    Engine::Ref<Tarnwick::Core::GUIReference<VipInfoDialog>> m_VipInfoDialog;
    Engine::Ref<Engine::Button> m_VipButton;
    Engine::Ref<ScaledTextImageBackground> m_VipLevelHeader;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::GameObject> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipProgressText;
    Engine::Ref<Engine::Slider> m_VipBar;
    // Gives the records their width and is moved down while a sale timer shows.
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_PooledTable;
    Engine::Ref<SuperSaleTimerGui> m_SuperSaleTimerGui;

    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<GoldStore> m_GoldStore;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;

    // One entry per table row, in screen order; replaced as a whole by BuildRecords.
    std::vector<Engine::Ref<GoldRecordData>> m_Data;
    // The sale the list is drawn with; null means the look without a sale.
    Engine::Ref<Sales::Sale> m_GoldBonusSale;
    // The level the bar and text stand for, which lags behind the data until a level-up's first
    // run is done.
    int m_VipLevelNumber = 0;
    // The points on show, in motion during a tween.
    int m_VipPoints = 0;
    int m_VipMaxPoints = 0;
    // Lower end of the bar, where m_VipMaxPoints is the upper; kept different from it so that the
    // span is not zero.
    int m_VipPreviousMaxPoints = 0;
    float m_WidthForRecord = 0;
    // Holds finished tweens too, until KillTweens clears it.
    std::vector<Engine::Tween> m_Tweens;
    // True between ConnectEvents and DisconnectEvents.
    bool m_Connected = false;
};

}  // namespace Kelvo
