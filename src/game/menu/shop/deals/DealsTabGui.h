#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DealButtonGui;
class DealRecordData;
class DealsManager;
class GuiNotification;
class GuiNotificationManager;
class KelvoIAPManager;
class ShortcutLocationManager;

/// The shop's deals tab: the daily, weekly or monthly store's deals in rows of two small cards or one wide card,
/// the store's title and the time to its restock, and a button for each store with its badge at the bottom.
class DealsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<DealsTabGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<DealsManager>> dealsManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts);

    /// Selects a store: 0 daily, 1 weekly, 2 monthly.
    void SetTab(int index);
    int selectedStore() const { return m_Index; }

    struct TabData {
        std::string locId;
        Engine::Color glowColor;
    };

protected:
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStoreClicked(int index);
    void InitializeDeals();
    void UpdateRecords();
    void UpdateTime(int remainingSeconds, bool forced);
    int RemainingSeconds() const;
    void SetBadges();
    void OnNotificationChanged(Engine::Ref<GuiNotification> notification);
    void OnPricesUpdated(bool success);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Subtitle;
    Engine::Ref<Engine::Image> m_TitleGlow;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    std::vector<Engine::Ref<DealButtonGui>> m_BottomButtons;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<DealsManager> m_DealsManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;

    std::vector<Engine::Ref<DealRecordData>> m_Data;
    int m_Index = 0;
    int m_Time = -1;
    std::array<TabData, 3> m_GuiData;
    bool m_Connected = false;
};

}  // namespace Kelvo
