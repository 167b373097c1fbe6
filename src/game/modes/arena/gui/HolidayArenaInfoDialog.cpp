#include "game/modes/arena/gui/HolidayArenaInfoDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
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
        .Field("m_BossHintText", &D::m_BossHintText);
}

void HolidayArenaInfoDialog::Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager) {
    m_Manager = std::move(manager.value);
}

void HolidayArenaInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &HolidayArenaInfoDialog::OnCloseClicked);
}

void HolidayArenaInfoDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_Manager || !localization) return;
    const auto& data = *m_Manager->data();
    const auto preset = ArenaThemeGui::GetDefinition(data.theme());
    const std::string name = preset ? localization->Localize(preset->localizationId) : std::string();
    const std::string boss = preset ? localization->Localize(preset->bossLocalizationId) : std::string();
    if (m_TitleText) m_TitleText->SetText(localization->LocalizeFormat("ID_XExplained", {name}));
    if (m_WavesHintText)
        m_WavesHintText->SetText(
            localization->LocalizeFormat("ID_ClearXWavesOfEvent", {std::to_string(data.maxWave()), name}));
    if (m_BossHintText)
        m_BossHintText->SetText(localization->LocalizeFormat("ID_CompleteAllWavesToFaceSpecialBoss", {boss}));
}

void HolidayArenaInfoDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void HolidayArenaInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
