#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/liveops/store/StoreType.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GUISwipeDetection;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCrateBannerGui;
class DialogCache;
class IStoreData;
class RewardManagerGui;
class ShortcutLocationManager;
class StoreItem;
class StoreRestockDialog;
class StoresManager;
class WaitingGui;

/// One currency store at a time: its slots in a scrolling grid under the store's name, its currency header, the
/// time to its restock and its restock section. The buttons at the bottom, or a sideways swipe, flip to the other
/// stores the player can enter, when the opener allows it.
class StoreDialog : public Tarnwick::Core::GUIDialog {
public:
    using StoreType = Kelvo::StoreType;

    /// The header of a store's currencies, shown only for stores of its type.
    class TopSetting : public Engine::Object {
    public:
        static void Describe(Engine::Type<TopSetting>& type) {
            type.Name("Kelvo::StoreDialog::TopSetting")
                .Field("type", &TopSetting::type)
                .Field("topCurrencyPart", &TopSetting::topCurrencyPart);
        }
        StoreType type = StoreType::BlackMarket;
        Engine::Ref<Engine::GameObject> topCurrencyPart;
    };

    static void Describe(Engine::Type<StoreDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<StoresManager> storesManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The stores that can be flipped through, in order, and the one shown.
    const std::vector<Engine::Ref<IStoreData>>& stores() const { return m_Data; }
    int32_t storeIndex() const { return m_DataIndex; }
    /// Whether a stroke flips the store: quick enough, long enough and close enough to the horizontal.
    static bool IsFlip(Engine::Vector2 stroke, float seconds, float maxSeconds, float minDistance, float maxSlope);

protected:
    void FirstInitialize() override;
    void Show() override;
    void ReInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChooseStores();
    const Engine::Ref<IStoreData>& shownStore() const;
    void ConnectStore(const Engine::Ref<IStoreData>& store);
    void UpdateTime(const IStoreData& store, bool forced);
    void InitializeLoading(const IStoreData& store);
    void InitializeStore(const IStoreData& store);
    void ShowRestockButton(const IStoreData& store);
    void InitializeButtons();
    void EmptyGrid();
    Engine::Ref<Engine::GameObject> GetSlot(int index);
    void FreeSlot(const Engine::Ref<Engine::GameObject>& item);
    void Flip(int step);
    void OnLeft() { Flip(-1); }
    void OnRight() { Flip(1); }
    void OnSwipe(Engine::Vector2 stroke, float seconds);
    bool isTopStoreDialog() const;
    void OnRestock();
    void OnClose();
    void OnStoreRefreshed() { Initialize(); }
    void RefreshSlots();
    Engine::Task<> ScrollToSearchedStuff();
    std::string StoreName(size_t index) const;

    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    std::vector<Engine::Ref<TopSetting>> m_TopSettings;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_RestockInText;
    Engine::Ref<Engine::RectTransform> m_MiddleRectTransform;
    Engine::Ref<Engine::RectTransform> m_ViewRectTransform;
    Engine::Ref<Engine::RectTransform> m_ContentRectTransform;
    Engine::Ref<Engine::RectTransform> m_GridRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::GameObject> m_RestockSection;
    Engine::Ref<EventCrateBannerGui> m_EventCrateBanner;
    Engine::Ref<Engine::Button> m_RestockButton;
    Engine::Ref<Engine::Text> m_RestockButtonText;
    Engine::Ref<Engine::Button> m_SpentRestockButton;
    Engine::Ref<Engine::Text> m_RestocksRemaining;
    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::Text> m_LeftButtonText;
    Engine::Ref<Engine::Button> m_RightButton;
    Engine::Ref<Engine::Text> m_RightButtonText;
    Engine::Ref<Engine::Button> m_CloseButton;
    float m_MaxSwipeSeconds = 0.5f;
    float m_MinDistance = 40;
    float m_MaxAngle = 20;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreRestockDialog>> m_RestockDialog;

    std::vector<Engine::Ref<IStoreData>> m_Data;
    int32_t m_DataIndex = 0;
    Engine::Ref<IStoreData> m_ConnectedData;
    /// The shown store's slots, none while it loads.
    std::optional<std::vector<Engine::Ref<StoreItem>>> m_Items;
    int32_t m_ShownTime = -1;
    float m_MaxAngleValue = 0;
};

}  // namespace Kelvo
