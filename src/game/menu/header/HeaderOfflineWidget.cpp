#include "game/menu/header/HeaderOfflineWidget.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderOfflineWidget);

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
    if (const auto hero = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>(); hero && m_PlayerAvatar)
        m_PlayerAvatar->SetSprite(hero->cardSpriteName());
    if (m_PlayerNameText && localization) m_PlayerNameText->SetText(localization->Localize("ID_OfflinePlayer"));
    // TODO(offline): the offline manager's canSwitchOnline slides the button in and out.
    if (auto rect = m_GoOnlineButton ? m_GoOnlineButton->GetComponent<Engine::RectTransform>()
                                     : Engine::Ref<Engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, kHiddenY});
}

void HeaderOfflineWidget::OnGoOnlineClicked() {
    // TODO(offline): the offline manager tries to switch to online mode.
    Engine::Log::Info("Going back online is not available yet");
}

void HeaderOfflineWidget::OnSettingsClicked() {
    // TODO(offline): the offline-mode settings dialog.
    Engine::Log::Info("The offline settings are not available yet");
}

}  // namespace Kelvo
