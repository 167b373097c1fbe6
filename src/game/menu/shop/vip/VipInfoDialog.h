/*
 * Declares a dialog whose header and record table are fed separately. InitializeVip serves the
 * header, while CreateData fills m_Data for GetItem and GetItemSize to read by index. The base
 * class drives the overridden hooks, and the button and VIP event handlers are private.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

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
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ShopScreen;
class VipLevelBonusesData;
class VipManager;

/// The VIP overview: the player's level and points towards the next, and a record per VIP level with its bonuses,
/// the first gathering everything up to the player's level. The plus leads to the gold packs that bring points.
class VipInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    // The margin is taken off the middle part's width to get the record width; the gap separates
    // the points icon from the progress text.
    static constexpr float kRecordMargin = 64, kPointsIconGap = 10;

    static void Describe(Engine::Type<VipInfoDialog>& type);
    // Only the VIP manager is required. An absent pool leaves the table without items, and an
    // absent menu leaves the plus with no shop to open.
    void Construct(Engine::Ref<VipManager> vipManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    // A reference to the live list: Initialize rebuilds it and OnDisable clears it, so elements
    // should not be held by reference across either.
    const std::vector<Engine::Ref<VipLevelBonusesData>>& data() const { return m_Data; }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeVip();
    void ShowMaxLevel();
    void CreateData();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Vector2 GetItemSize(int index) const;
    void OnPlusClicked();
    void OnCloseClicked();
    // The arguments are ignored, as InitializeVip reads the level and points from the VIP data
    // itself.
    void OnVipLevelUp(int, int) { InitializeVip(); }
    void OnPointsChanged() { InitializeVip(); }

    Engine::Ref<Engine::Text> m_HeaderText;
    Engine::Ref<Engine::Image> m_LevelBackground;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::GameObject> m_PointsIcon;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Slider> m_ProgressBar;
    Engine::Ref<Engine::Button> m_PlusButton;
    Engine::Ref<Engine::RectTransform> m_MiddleRectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_PooledTable;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;

    // One entry per table row, in row order; the index the table passes to its callbacks is the
    // index here.
    std::vector<Engine::Ref<VipLevelBonusesData>> m_Data;
    // Copied from the VIP data by InitializeVip and passed to each record, which compares it with
    // its own level.
    int m_VipLevel = 0;
    float m_RecordWidth = 0;
};

}  // namespace Kelvo
