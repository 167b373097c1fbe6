/*
 * Explains the current holiday arena season in a dialog, with texts put together from the
 * manager's data and the theme's preset. The close button is hooked up in FirstInitialize, while
 * Initialize writes the texts anew from the current season. The token hint depends on the event
 * cycle's link instead of the arena, and is hidden as a whole when that link has no connection.
 */
#include "game/modes/arena/gui/HolidayArenaInfoDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/modes/arena/HolidayArenaLink.h"
#include "game/modes/arena/HolidayArenaManager.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaInfoDialog);

void HolidayArenaInfoDialog::Describe(Engine::Type<HolidayArenaInfoDialog>& type) {
    using D = HolidayArenaInfoDialog;
    type.Name("Kelvo::HolidayArenaInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_TitleText", &D::m_TitleText)
        .Field("m_WavesHintText", &D::m_WavesHintText)
        .Field("m_BossHintText", &D::m_BossHintText)
        .Field("m_TokenHintPart", &D::m_TokenHintPart)
        .Field("m_TokenIcon", &D::m_TokenIcon)
        .Field("m_TokenHintText", &D::m_TokenHintText);
}

void HolidayArenaInfoDialog::Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                                       Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_Manager = std::move(manager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
}

void HolidayArenaInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The exchange returns the old flag while setting it, so a repeated call adds no second
    // listener. Without a button it is not reached and the flag stays false.
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &HolidayArenaInfoDialog::OnCloseClicked);
}

void HolidayArenaInfoDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_Manager || !localization) return;
    const auto& data = *m_Manager->data();
    const auto preset = ArenaThemeGui::GetDefinition(data.theme());
    // A theme without a preset gives empty names; the texts are still written, with nothing in the
    // names' places.
    const std::string name = preset ? localization->Localize(preset->localizationId) : std::string();
    const std::string boss = preset ? localization->Localize(preset->bossLocalizationId) : std::string();
    if (m_TitleText) m_TitleText->SetText(localization->LocalizeFormat("ID_XExplained", {name}));
    // The wave count goes in first and the season's name second: a maxWave of 30 is passed as
    // "30".
    if (m_WavesHintText)
        m_WavesHintText->SetText(
            localization->LocalizeFormat("ID_ClearXWavesOfEvent", {std::to_string(data.maxWave()), name}));
    if (m_BossHintText)
        m_BossHintText->SetText(localization->LocalizeFormat("ID_CompleteAllWavesToFaceSpecialBoss", {boss}));
    ShowTokenHint();
}

void HolidayArenaInfoDialog::ShowTokenHint() {
    const auto link = HolidayArenaLink::Of(m_EventCycleManager ? m_EventCycleManager->data().get() : nullptr);
    // The connection alone decides here, unlike on the hub's banner, which also wants a sprite
    // name: a link without a sprite still gets its hint text.
    const bool shown = link.connectionType != HolidayArenaLink::Connection::None;
    if (m_TokenHintPart) m_TokenHintPart->SetActive(shown);
    if (!shown) return;
    // Without a sprite name the icon keeps the picture it already has.
    if (m_TokenIcon && !link.tokenSprite.empty()) m_TokenIcon->SetSprite(link.tokenSprite);
    if (m_TokenHintText)
        m_TokenHintText->SetText(localization->LocalizeFormat(
            "ID_AcquireTokensAndUseThem",
            {localization->Localize(link.tokenNameId), localization->Localize(link.storeNameId)}));
}

void HolidayArenaInfoDialog::OnDestroy() {
    // Resetting the flag in the same step ties the removal to an earlier hookup, and it happens
    // before the base tears the dialog down.
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void HolidayArenaInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
