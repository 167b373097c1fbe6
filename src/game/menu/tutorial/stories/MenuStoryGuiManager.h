#pragma once
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MenuStoryManager;
class MenuStoryOverlay;

/// Shows the story overlay with a story's lines whenever the story manager says that one is due.
class MenuStoryGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MenuStoryGuiManager>& type) {
        type.Name("Kelvo::MenuStoryGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<MenuStoryManager> menuStoryManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// Whether a story is being told; the map's own openings wait for it.
    bool isStoryShown();

private:
    void OnTrigger(int32_t id);
    Engine::Task<> ShowStory(int32_t id);

    Engine::Ref<MenuStoryManager> m_MenuStoryManager;
    Engine::Ref<Tarnwick::Core::GUIReference<MenuStoryOverlay>> m_Overlay;
};

}  // namespace Kelvo
