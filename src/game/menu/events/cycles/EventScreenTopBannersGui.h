#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/hub/PagedStrip.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class GUISwipeDetection;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class PrimaryEventCycleBannerGui;
class SecondaryEventCycleBannerGui;

/// The running event cycles at the top of the events screen, one banner each. With both, the seasonal banner
/// comes first and they take turns every 4 seconds, by a sideways swipe or through the page dots under them.
class EventScreenTopBannersGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventScreenTopBannersGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager);

    void FirstInitialize();
    void Initialize();
    int count() const { return m_Strip.pages(); }
    void ShowFeature(int featureIndex);

private:
    void Update() override;
    void OnDisable() override;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<PrimaryEventCycleBannerGui> m_PrimaryEventCycleBannerGui;
    Engine::Ref<SecondaryEventCycleBannerGui> m_SecondaryEventCycleBannerGui;
    Engine::Ref<Engine::GameObject> m_BottomPart;
    Engine::Ref<Engine::RectTransform> m_BottomBackground;
    Engine::Ref<Engine::RectTransform> m_IndicatorsParent;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    PagedStrip m_Strip;
    bool m_HasPrimary = false;
    bool m_HasSecondary = false;
};

}  // namespace Kelvo
