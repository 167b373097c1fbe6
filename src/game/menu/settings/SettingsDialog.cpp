/*
 * Animates the tab buttons of the settings dialog and runs the dialog's close button and support
 * lines. A tab button takes its look from Initialize, which ends the tweens kept in m_Tweens and
 * then either sets the new look at once or starts fresh tweens towards it. The dialog listens to
 * its close button from FirstInitialize until OnDestroy, and writes the support lines again on
 * each Initialize. WriteSupportLines is static and gets all it needs as arguments, so it can be
 * called without a dialog.
 */
#include "game/menu/settings/SettingsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SettingsTopButton);
KELVO_REGISTER(SettingsDialog);

void SettingsTopButton::Describe(Engine::Type<SettingsTopButton>& type) {
    type.Name("Kelvo::SettingsTopButton")
        .Base<Tarnwick::Core::GUITabButton>()
        .Field("m_RectTransform", &SettingsTopButton::m_RectTransform)
        .Field("m_Background", &SettingsTopButton::m_Background)
        .Field("m_Glow", &SettingsTopButton::m_Glow)
        .Field("m_Text", &SettingsTopButton::m_Text);
}

void SettingsTopButton::Stop() {
    for (auto& tween : m_Tweens) tween.Kill();
    m_Tweens.clear();
}

void SettingsTopButton::OnDestroy() {
    Stop();
    GUITabButton::OnDestroy();
}

void SettingsTopButton::Initialize(bool animate, bool isHighlighted, float duration) {
    // A switch made while an earlier one is still animating would otherwise leave two tweens
    // writing the same position, alpha or colour.
    Stop();
    const float y = isHighlighted ? 76.f : 72.f, ground = isHighlighted ? 1.f : 0.5f, glow = isHighlighted ? 1.f : 0.f;
    const Engine::Color label = isHighlighted ? KelvoColors::azure() : KelvoColors::whiteHalf();
    if (!animate) {
        // Only the height changes; x is read back, so the button keeps its place along the row.
        if (m_RectTransform) m_RectTransform->SetAnchoredPosition({m_RectTransform->anchoredPosition().x, y});
        if (m_Background) m_Background->SetAlpha(ground);
        if (m_Glow) m_Glow->SetAlpha(glow);
        if (m_Text) m_Text->SetColor(label);
        return;
    }
    // The dialog's pages switch while the game may stand still.
    if (m_RectTransform) m_Tweens.push_back(Engine::UiTweens::AnchoredY(*m_RectTransform, y, duration).SetUpdate(true));
    if (m_Background) m_Tweens.push_back(Engine::UiTweens::Fade(*m_Background, ground, duration).SetUpdate(true));
    if (m_Glow) m_Tweens.push_back(Engine::UiTweens::Fade(*m_Glow, glow, duration).SetUpdate(true));
    if (m_Text) m_Tweens.push_back(Engine::UiTweens::ColorTo(*m_Text, label, duration).SetUpdate(true));
}

void SettingsDialog::Describe(Engine::Type<SettingsDialog>& type) {
    type.Name("Kelvo::SettingsDialog")
        .Base<Tarnwick::Core::GUIDialogWithTabs>()
        .Field("m_CloseButton", &SettingsDialog::m_CloseButton)
        .Field("m_AppVersionText", &SettingsDialog::m_AppVersionText)
        .Field("m_PlayerIdText", &SettingsDialog::m_PlayerIdText);
}

void SettingsDialog::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_PlayerManager = std::move(playerManager.value);
}

void SettingsDialog::FirstInitialize() {
    GUIDialogWithTabs::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &SettingsDialog::OnCloseClicked);
}

void SettingsDialog::Initialize() {
    GUIDialogWithTabs::Initialize();
    // Written here and not in FirstInitialize, so that a player id loaded later appears the next
    // time this runs.
    WriteSupportLines(localization.get(), m_PlayerManager.get(), m_AppVersionText.get(), m_PlayerIdText.get());
}

void SettingsDialog::WriteSupportLines(const Tarnwick::Core::LocalizationModule* localization,
                                       const PlayerManager* playerManager, Engine::Text* version,
                                       Engine::Text* playerId) {
    // Without localization both texts keep what they had.
    if (!localization) return;
    if (version)
        version->SetText(
            localization->LocalizeFormat("ID_AppVersionX", {Tarnwick::Core::ClientVersion::GetAppVersion()}));
    // The checks run from left to right, so the data is touched only once the manager exists and
    // reports it loaded. Until then the id line is still written, with an empty id.
    const bool loaded = playerManager && playerManager->playerDataLoaded() && playerManager->data();
    if (playerId)
        playerId->SetText(
            localization->LocalizeFormat("ID_PlayerIdX", {loaded ? playerManager->data()->raw().playerId : ""}));
}

void SettingsDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void SettingsDialog::OnDestroy() {
    // Takes back the handler added in FirstInitialize, which points at this dialog.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialogWithTabs::OnDestroy();
}

}  // namespace Kelvo
