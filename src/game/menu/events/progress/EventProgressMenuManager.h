#pragma once
#include <deque>
#include <string>

#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class EventProgressCoreManager;
class EventProgressOverlay;

/// Takes over the events that got points while no other overlay is up, and shows their pop-ups one at a time
/// in the order they first got points. The pop-ups still waiting as a mission's end screen comes or goes are
/// dropped.
class EventProgressMenuManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EventProgressMenuManager>& type) {
        type.Name("Kelvo::EventProgressMenuManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<EventProgressCoreManager> coreManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<EventProgressOverlay>> overlay);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    size_t waiting() const { return m_Queue.size(); }

private:
    void AddEvents();
    void OnHasSomethingToShow();
    void OnScreenStateChanged();

    Engine::Ref<EventProgressCoreManager> m_CoreManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<EventProgressOverlay> m_Overlay;
    std::deque<std::string> m_Queue;
};

}  // namespace Kelvo
