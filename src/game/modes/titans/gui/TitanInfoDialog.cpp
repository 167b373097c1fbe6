/*
 * Explains the titan whose rarity is stored in the dialog cache. Initialize looks the titan up,
 * keeps it in m_Data and fills the texts and icon from the presets for its type and rarity. Show
 * then reads m_Data to start the boss picture, so Initialize has to come first for the right boss
 * to appear. Hide takes the picture down again.
 */
#include "game/modes/titans/gui/TitanInfoDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"

namespace Kelvo {

KELVO_REGISTER(TitanInfoDialog);

namespace {
constexpr float kMechanicGap = 15;
}  // namespace

void TitanInfoDialog::Describe(Engine::Type<TitanInfoDialog>& type) {
    using D = TitanInfoDialog;
    type.Name("Kelvo::TitanInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_TitanIcon", &D::m_TitanIcon)
        .Field("m_BossImage", &D::m_BossImage)
        .Field("m_Description", &D::m_Description)
        .Field("m_MechanicIcon", &D::m_MechanicIcon)
        .Field("m_MechanicName", &D::m_MechanicName)
        .Field("m_MechanicDescription", &D::m_MechanicDescription)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void TitanInfoDialog::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                                Engine::Optional<Engine::Ref<TitanCamera>> camera) {
    m_Camera = std::move(camera.value);
    m_DialogCache = std::move(dialogCache.value);
    m_TitansManager = std::move(titansManager.value);
}

void TitanInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Bound before the early return below, so the picture gets its camera and images even without
    // a close button.
    m_Boss.Use(m_Camera, m_BossImage, m_TitanIcon);
    // The button is tested first, so the flag stays false while there is none. With a button, the
    // first call swaps false for true and subscribes; a second call finds true and returns, which
    // avoids a double handler.
    if (!m_CloseButton || std::exchange(m_Connected, true)) return;
    m_CloseButton->onClick.Add(this, [this] { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); });
}

void TitanInfoDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_TitansManager || !m_DialogCache || !localization) return;
    // m_Data is stored before the preset check, so Show can still draw the boss of a titan that
    // has no preset.
    m_Data = m_TitansManager->data()->GetTitan(static_cast<int32_t>(m_DialogCache->titanRarity()));
    const auto& titan = m_Data;
    const auto preset = titan ? TitanGui::GetDefinition(titan->titanType()) : nullptr;
    if (!preset) return;
    const auto rarity = TitanRarityGui::GetDefinition(titan->rarity());
    if (m_Title)
        m_Title->SetText(
            localization->LocalizeFormat("ID_XTitanExplained", {localization->Localize(preset->localizationId)}));
    // The rarity supplies the hue while the image keeps its own alpha: a sunburst at 0.4 stays at
    // 0.4.
    if (m_Sunburst && rarity) m_Sunburst->SetColor(rarity->rarityColor.WithAlpha(m_Sunburst->alpha()));
    if (m_Description) m_Description->SetText(localization->Localize(preset->descriptionLocalizationId));
    if (m_MechanicIcon) m_MechanicIcon->SetSprite(preset->mechanicSpriteName);
    // Icon and name are laid out as a pair with kMechanicGap passed as the spacing, so both must
    // exist; the localized name goes through the helper as well.
    if (m_MechanicName && m_MechanicIcon)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(m_MechanicIcon->rectTransform(), *m_MechanicName,
                                                               localization->Localize(preset->mechanicLocalizationId),
                                                               kMechanicGap);
    if (m_MechanicDescription)
        m_MechanicDescription->SetText(localization->Localize(preset->mechanicDescriptionLocalizationId));
}

// Clears a boss left from an earlier showing before the window appears, then starts the current
// one once the base has shown the dialog. With no titan found, the window opens without a boss.
void TitanInfoDialog::Show() {
    m_Boss.Hide();
    GUIDialog::Show();
    if (m_Data) m_Boss.Show(*m_Data, ElementType::None);
}

void TitanInfoDialog::Hide() {
    m_Boss.Hide();
    GUIDialog::Hide();
}

void TitanInfoDialog::OnDestroy() {
    // Swapping the flag back to false means the handler is removed once, and only if
    // FirstInitialize added it.
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
