#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
class GUIMenu;
class GUIModule;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignWorld;
class DialogCache;
class LocationLockedDialog;
class SelectCampaignManager;
class WorldRecordGui;

/// The campaign map's world chooser: a panel that lists every world, the current one highlighted and the locked
/// ones greyed. An open world moves the map there; a locked one says what opens it.
class ChooseWorldGui : public Engine::Component {
public:
    static constexpr float kRowHeight = 128;
    static constexpr float kPanelMargin = 270;

    static void Describe(Engine::Type<ChooseWorldGui>& type);
    void Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    /// The panel starts hidden on every show of the map.
    void Initialize();
    void Hide();
    void OnDestroying();
    void SelectedWorld(Engine::Ref<CampaignWorld> world);
    void OnShowButtonClicked();
    void OnCloseClicked();

    bool isOpen() const;
    const std::vector<Engine::Ref<WorldRecordGui>>& records() const { return m_WorldRecords; }
    const Engine::Ref<Engine::RectTransform>& panel() const { return m_RectTransform; }

private:
    void CreateRecords();
    void SetSize();
    void InitializeRecords(bool animate);
    void OnWorldChanged(Engine::Ref<CampaignWorld> previous, Engine::Ref<CampaignWorld> current);

    Engine::Ref<Engine::Button> m_ShowButton;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_Grid;
    float m_Duration = 0.2f;

    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    std::vector<Engine::Ref<CampaignWorld>> m_Worlds;
    std::vector<Engine::Ref<WorldRecordGui>> m_WorldRecords;
    Engine::Tween m_Fade;
    bool m_Connected = false;
};

}  // namespace Kelvo
