/*
 * Declares the raids screen, a window that the GUI framework drives through its overridden steps.
 * The table's callbacks, the record actions and the button handlers are private and meet in the
 * shared rows, the first-raids flag and the sale. Outside code gets in through Construct, the
 * choice of a hero and a read-only view of the rows. Engine and game types are mostly declared
 * forward, since the members hold them only through Ref.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vectors.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/badges/BackButtonBadge.h"
#include "game/menu/badges/RaidGuiNotification.h"
#include "game/modes/raids/RaidScreenData.h"
#include "game/modes/raids/gui/RaidRecordGui.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIPooledTable;
class GuiPool;
// A declaration is enough here, as the members below only name the template inside a Ref; the
// source file includes its definition.
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class SearchForManager;
class ShortcutLocationManager;

class AdvertisementManager;
class FinishRaidAction;
class GameModesScreen;
class GameModesUnlockManager;
class GuiNotificationManager;
class Hero;
class RaidHeroSelectOverlayGui;
class RaidInfoDialog;
class RaidManager;
class RaidRefreshDialog;
class RaidResultDialog;
class RaidSlot;
class RaidsInfoDialog;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Today's raids: a record for each raid not claimed yet, a hint of the levels that bring more raids, and the way
/// to a new set of raids for hard currency, under a header that counts down to the raids' renewal at midnight. A
/// tapped slot opens the hero selection in the screen; the records' buttons open the raid dialogs.
class RaidScreen : public Tarnwick::Core::GUIScreen {
public:
    // The three heights go with the three kinds of row. GetItemSize gives them to the table, so a
    // record whose layout changes in height needs its constant changed with it.
    static constexpr float kRecordHeight = 540;
    static constexpr float kHintHeight = 380;
    static constexpr float kRefreshHeight = 270;
    // The room between the countdown's edge and the decoration on each side.
    static constexpr float kTimeDecorationGap = 14;

    static void Describe(Engine::Type<RaidScreen>& type);
    // The first four services must be passed; the other six default to an empty Optional, and the
    // code checks each of them before use.
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager = {},
                   Engine::Optional<Engine::Ref<SearchForManager>> searchForManager = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {});

    // Called by the hero overlay with the raid's id. It works on the rows of the last full redraw.
    void SelectHero(const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex);
    // A reference to the live rows. Initialize assigns the vector anew, so references to single
    // rows must not be kept beyond the next redraw.
    const std::vector<RaidScreenData>& rows() const { return m_Data; }

private:
    void FirstInitialize() override;
    // Also called by the class itself and by the DataLoaded event, so it must stay fit to run at
    // any time while the screen is open.
    void Initialize() override;
    void ConnectEvents() override;
    // Besides ending the subscriptions, this drops the heroes chosen but not sent, so closing the
    // screen changes the raids' data too.
    void DisconnectEvents() override;
    void OnBack() override;
    void OnDestroy() override;
    void Update() override;

    void FillTable();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Vector2 GetItemSize(int index) const;
    RaidRecordGui::Actions RecordActions();
    // Falls back to a full Initialize when the number of rows has changed or there were none.
    void UpdateShownRecords();
    // With `forced` the text is set even when the units on show are the same.
    void UpdateTime(bool forced);
    void SetTime(int32_t seconds, bool showTime);
    void ShowOverlay(const Engine::Ref<RaidSlot>& slotData, const Engine::Transform& widget);
    void ShowInfo(const Engine::Ref<Raid>& raid);
    void Complete(const Engine::Ref<Raid>& raid);
    void OnRaidFinished(const Engine::Ref<FinishRaidAction>& finished);
    // At most one of these waits at a time; m_Initializing keeps the others out.
    Engine::Task<> InitializeWhenIdle();
    void OnCloseClicked();
    void OnRefreshClicked();
    void OnInfoClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_RefreshButton;
    Engine::Ref<Engine::Button> m_BottomRefreshButton;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::RectTransform> m_TimeLeftDecoration;
    Engine::Ref<Engine::RectTransform> m_TimeRightDecoration;
    Engine::Ref<Engine::RectTransform> m_TopArea;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_Table;
    Engine::Ref<Engine::GameObject> m_EmptyList;
    Engine::Ref<RaidHeroSelectOverlayGui> m_Overlay;
    Engine::Ref<Engine::GameObject> m_NewsBadge;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<SearchForManager> m_SearchForManager;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    // Tied to the raid notification by its type; ConnectEvents gives it the badge object and the
    // manager before it connects.
    BackButtonBadge m_BackBadge{typeid(RaidGuiNotification)};
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    /// The refresh sale running when the screen was drawn: its end draws the screen again.
    Engine::Ref<Sales::Sale> m_Sale;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidResultDialog>> m_ResultDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidRefreshDialog>> m_RefreshDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidsInfoDialog>> m_RaidsInfoDialog;

    // The rows in table order: a table index is an index into this vector, so it is replaced only
    // together with a refill of the table.
    std::vector<RaidScreenData> m_Data;
    Engine::DisposableBag m_Subscriptions;
    // True while the data reports the first raids and has at least one. It hides the countdown and
    // both refresh buttons and changes which rows are asked for.
    bool m_FirstRaids = false;
    // The units last written to the countdown: -1 before the first drawing, -2 for first raids,
    // which show no time.
    int32_t m_ShownTime = -1;
    // Used until the top area has been laid out and has a width of its own.
    float m_WidthForRecord = 1000;
    // Whether the buttons have their handlers; set in FirstInitialize and cleared in OnDestroy.
    bool m_Connected = false;
    // True from a finished raid until the dialogs are idle, just before the redraw it waits for.
    bool m_Initializing = false;
};

}  // namespace Kelvo
