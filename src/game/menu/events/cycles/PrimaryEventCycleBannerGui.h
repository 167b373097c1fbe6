/*
 * Declares a banner that holds three kinds of state: widgets registered in Describe, collaborators
 * handed to Construct, and the cycle cached by Initialize. Construct has to run before Initialize,
 * which reads the manager, and Update relies on what Initialize cached.
 */
#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/events/cycles/EventCycleBannerGui.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class EventPrimaryCyclePresentationGui;
class PrimaryEventCycle;
class PrimaryEventCycleDialog;

/// The faction month's banner on the events screen: its new heroes, its name, its faction and the time left; the
/// details open the month's dialog.
class PrimaryEventCycleBannerGui : public EventCycleBannerGui {
public:
    static void Describe(Engine::Type<PrimaryEventCycleBannerGui>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void OnDetailsClicked();

private:
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> m_DetailsButton;
    Engine::Ref<EventPrimaryCyclePresentationGui> m_EventPrimaryCyclePresentationGui;
    Engine::Ref<Engine::Text> m_EventCycleName;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<Engine::Image> m_FactionIcon;

    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // Set in Construct when there is a menu, and resolved to the dialog itself only on a click.
    Engine::Ref<Tarnwick::Core::GUIReference<PrimaryEventCycleDialog>> m_PrimaryEventCycleDialog;
    // Null when there is no manager, no data or no active cycle; Update does nothing in that case.
    // Refreshed by each Initialize.
    Engine::Ref<PrimaryEventCycle> m_PrimaryCycle;
    CountdownText m_ShownTime;
    // Guards the click connection in FirstInitialize against being made twice.
    bool m_FirstInitialized = false;
};

}  // namespace Kelvo
