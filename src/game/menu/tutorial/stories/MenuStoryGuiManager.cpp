/*
 * Links the story manager's Trigger event to the story overlay. A raised id starts a routine that
 * fetches the story's lines, waits for the overlay and hands them over. The subscription lasts
 * from InitAsync to Dispose.
 */
#include "game/menu/tutorial/stories/MenuStoryGuiManager.h"

#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/tutorial/stories/MenuStoryManager.h"
#include "game/menu/tutorial/stories/MenuStoryOverlay.h"

namespace Kelvo {

KELVO_REGISTER(MenuStoryGuiManager);

void MenuStoryGuiManager::Construct(Engine::Ref<MenuStoryManager> menuStoryManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_MenuStoryManager = std::move(menuStoryManager);
    // Without a menu the reference stays empty, ShowStory does nothing and isStoryShown answers
    // false.
    if (menu.value) m_Overlay = menu.value->Reference<MenuStoryOverlay>();
}

Engine::Task<> MenuStoryGuiManager::InitAsync() {
    m_MenuStoryManager->Trigger.Add(this, &MenuStoryGuiManager::OnTrigger);
    return GameManager::InitAsync();
}

void MenuStoryGuiManager::Dispose() {
    m_MenuStoryManager->Trigger.Remove(this, &MenuStoryGuiManager::OnTrigger);
    GameManager::Dispose();
}

void MenuStoryGuiManager::OnTrigger(int32_t id) { StartRoutine(ShowStory(id)); }

Engine::Task<> MenuStoryGuiManager::ShowStory(int32_t id) {
    if (!m_Overlay) co_return;
    auto lines = m_MenuStoryManager->GetStory(id);
    // The lines were read before this wait, so a later change of the table does not alter the
    // story being opened.
    if (auto overlay = co_await m_Overlay->GetValueAsync()) overlay->ShowOverlay(std::move(lines));
}

bool MenuStoryGuiManager::isStoryShown() {
    // Reads the reference without waiting, so an overlay that is not there yet counts as not
    // shown.
    const auto overlay = m_Overlay ? m_Overlay->Value() : Engine::Ref<MenuStoryOverlay>();
    return overlay && overlay->isOverlayShown();
}

}  // namespace Kelvo
