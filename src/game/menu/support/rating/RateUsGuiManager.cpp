/*
 * Links the store rating manager's event to the rate-us dialog. The subscription lasts from
 * InitAsync to Dispose, and an event in between starts ShowWhenIdle as a detached task, which
 * holds the dialog back until the GUI module reports its dialogs idle.
 */
#include "game/menu/support/rating/RateUsGuiManager.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/support/rating/RateUsDialog.h"
#include "game/menu/support/rating/StoreRatingManager.h"

namespace Kelvo {

KELVO_REGISTER(RateUsGuiManager);

void RateUsGuiManager::Construct(Engine::Ref<StoreRatingManager> storeRatingManager,
                                 Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                 Engine::Ref<RateUsDialog> rateUsDialog) {
    m_StoreRatingManager = std::move(storeRatingManager);
    m_GuiModule = std::move(guiModule);
    m_RateUsDialog = std::move(rateUsDialog);
}

Engine::Task<> RateUsGuiManager::InitAsync() {
    // Subscribed before the base's task is handed back, so a prompt raised while that task is
    // still running is heard.
    m_StoreRatingManager->ShowGuiRateUsDialog.Add(this, &RateUsGuiManager::OnShowRateUs);
    return GameManager::InitAsync();
}

void RateUsGuiManager::Dispose() {
    GameManager::Dispose();
    m_StoreRatingManager->ShowGuiRateUsDialog.Remove(this, &RateUsGuiManager::OnShowRateUs);
}

Engine::Task<> RateUsGuiManager::ShowWhenIdle() {
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(m_RateUsDialog.get()));
}

}  // namespace Kelvo
