/*
 * Puts one yes-or-no question to the player and passes the answer to the action given with
 * ShowOverlay. Both buttons and the back key end in Answer, and the stored action doubles as the
 * sign that a question is open. The watch button follows the advertisement manager while the
 * overlay's events are connected.
 */
#include "game/menu/shell/ReviveAdOverlay.h"

#include "engine/scene/GameObject.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(ReviveAdOverlay);

void ReviveAdOverlay::Construct(Engine::Ref<AdvertisementManager> advertisementManager) {
    m_AdvertisementManager = std::move(advertisementManager);
}

void ReviveAdOverlay::ShowOverlay(std::function<void(bool)> clickedAction) {
    m_ClickedAction = std::move(clickedAction);
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void ReviveAdOverlay::Answer(bool watch) {
    // One answer a question: a second tap during the hide finds nothing left to call.
    if (!m_ClickedAction) return;
    m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
    // Emptied before the call, so isShown() is already false inside the action, and a new question
    // that the action asks is not wiped afterwards.
    auto action = std::exchange(m_ClickedAction, {});
    action(watch);
}

void ReviveAdOverlay::FirstInitialize() {
    m_WatchAdButton->Clicked.Add(this, &ReviveAdOverlay::OnWatchAd);
    m_ContinueButton->Clicked.Add(this, &ReviveAdOverlay::OnContinue);
}

void ReviveAdOverlay::OnDestroy() {
    if (m_WatchAdButton) m_WatchAdButton->Clicked.Remove(this, &ReviveAdOverlay::OnWatchAd);
    if (m_ContinueButton) m_ContinueButton->Clicked.Remove(this, &ReviveAdOverlay::OnContinue);
    GUIOverlay::OnDestroy();
}

void ReviveAdOverlay::Initialize() { ShowAdState(); }

void ReviveAdOverlay::ConnectEvents() {
    m_AdvertisementManager->AdStateUpdate.Add(this, &ReviveAdOverlay::ShowAdState);
}

void ReviveAdOverlay::DisconnectEvents() {
    if (m_AdvertisementManager) m_AdvertisementManager->AdStateUpdate.Remove(this, &ReviveAdOverlay::ShowAdState);
}

void ReviveAdOverlay::ShowAdState() {
    // Reached from Initialize and from AdStateUpdate, so the watch button can come and go while
    // the question is open.
    const bool available = m_AdvertisementManager->isAdAvailable();
    m_WatchAdButton->gameObject().SetActive(available);
    if (available && m_WatchAdIcon) m_WatchAdIcon->gameObject().SetActive(true);
}

void ReviveAdOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    // A question closed without an answer is dropped: its action is not called.
    m_ClickedAction = nullptr;
}

}  // namespace Kelvo
