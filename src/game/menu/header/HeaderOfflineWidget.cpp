/*
 * Fills the offline header and moves its go-online button in and out of view. Initialize places
 * everything at once, without animation; after ConnectEvents, changes of canSwitchOnline reach
 * ShowGoOnline, which slides the button. A tap starts GoOnline, and m_Switching keeps the button
 * out of use until that attempt is answered. Click handlers last from FirstInitialize to
 * OnDestroy, while the subscription and the slide end in DisconnectEvents.
 */
#include "game/menu/header/HeaderOfflineWidget.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/modes/offline/menu/OfflineModeSettingsDialog.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderOfflineWidget);

void HeaderOfflineWidget::Construct(Engine::Ref<PlayerManager> playerManager,
                                    Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_PlayerManager = std::move(playerManager);
    m_OfflineManager = std::move(offlineManager.value);
    if (menu.value) m_SettingsDialog = menu.value->Reference<OfflineModeSettingsDialog>();
}

void HeaderOfflineWidget::FirstInitialize() {
    if (m_GoOnlineButton) m_GoOnlineButton->onClick.Add(this, &HeaderOfflineWidget::OnGoOnlineClicked);
    if (m_SettingsButton) m_SettingsButton->onClick.Add(this, &HeaderOfflineWidget::OnSettingsClicked);
}

void HeaderOfflineWidget::OnDestroy() {
    if (m_GoOnlineButton) m_GoOnlineButton->onClick.RemoveAll(this);
    if (m_SettingsButton) m_SettingsButton->onClick.RemoveAll(this);
    GUIWidget::OnDestroy();
}

void HeaderOfflineWidget::Initialize() {
    const auto& portraits = m_PlayerManager->portraitsData();
    // With no portraits data or no selected hero, the avatar keeps the sprite it has.
    if (const auto hero = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>(); hero && m_PlayerAvatar)
        m_PlayerAvatar->SetSprite(hero->cardSpriteName());
    if (m_PlayerNameText && localization) m_PlayerNameText->SetText(localization->Localize("ID_OfflinePlayer"));
    // A slide still running would move the button away from the position set below.
    m_SlideTween.Kill();
    const bool canSwitch = m_OfflineManager && m_OfflineManager->canSwitchOnlineNow();
    if (auto rect = m_GoOnlineButton ? m_GoOnlineButton->GetComponent<Engine::RectTransform>()
                                     : Engine::Ref<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, canSwitch ? kShownY : kHiddenY});
    if (m_GoOnlineButton) m_GoOnlineButton->SetInteractable(canSwitch);
}

void HeaderOfflineWidget::ConnectEvents() {
    GUIWidget::ConnectEvents();
    if (!m_OfflineManager) return;
    // Ends an earlier subscription first, so connecting twice does not leave two callbacks.
    m_CanSwitchSubscription.Dispose();
    // The callback holds the widget weakly, so the subscription neither keeps it alive nor calls
    // it once it is gone.
    Engine::Weak<HeaderOfflineWidget> self = Engine::Ref<HeaderOfflineWidget>(this);
    m_CanSwitchSubscription = m_OfflineManager->canSwitchOnline().Subscribe([self](const bool& canSwitch) {
        if (auto widget = self.Lock()) widget->ShowGoOnline(canSwitch);
    });
}

void HeaderOfflineWidget::DisconnectEvents() {
    m_CanSwitchSubscription.Dispose();
    m_SlideTween.Kill();
    GUIWidget::DisconnectEvents();
}

void HeaderOfflineWidget::ShowGoOnline(bool canSwitch) {
    if (!m_GoOnlineButton) return;
    // While an attempt is pending the button may slide into view, but it stays untappable even if
    // canSwitch turns true.
    m_GoOnlineButton->SetInteractable(canSwitch && !m_Switching);
    auto rect = m_GoOnlineButton->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const float target = canSwitch ? kShownY : kHiddenY;
    // Already in place, so no tween is started; otherwise a hidden button travels from 350 to -41
    // in 0.3 seconds.
    if (rect->anchoredPosition().y == target) return;
    m_SlideTween.Kill();
    m_SlideTween = MapParts::AnchoredYTo(rect, target, kSlideSeconds).SetUpdate(true);
}

void HeaderOfflineWidget::OnGoOnlineClicked() {
    // GoOnline uses m_OfflineManager without a check of its own and relies on this one.
    if (!m_OfflineManager || m_Switching) return;
    GoOnline().Forget();
}

Engine::Task<> HeaderOfflineWidget::GoOnline() {
    // One attempt at a time: a second tap while the first is on its way would ask twice.
    m_Switching = true;
    if (m_GoOnlineButton) m_GoOnlineButton->SetInteractable(false);
    const bool online = co_await m_OfflineManager->TryToSwitchToOnlineMode();
    // Cleared before ShowGoOnline, which reads the flag and would otherwise leave the button
    // disabled after a failed attempt.
    m_Switching = false;
    // After a failure the state is asked for again, since it may have changed during the wait. On
    // success the button is left disabled.
    if (!online) ShowGoOnline(m_OfflineManager->canSwitchOnlineNow());
}

void HeaderOfflineWidget::OnSettingsClicked() {
    if (!m_SettingsDialog || !m_GuiModule) return;
    // Takes the dialog only if the reference already has it; otherwise the tap does nothing.
    if (auto dialog = m_SettingsDialog->Value()) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
