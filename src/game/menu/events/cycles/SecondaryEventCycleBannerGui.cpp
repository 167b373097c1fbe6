/*
 * Fills the seasonal cycle's banner from the running cycle and the preset of its theme, then keeps
 * its time left current. Initialize takes the cycle from the manager's data, and the later steps
 * hang on that one reference: without a cycle, Update and the texture signal do nothing. The
 * picture may arrive after the fill, so ShowPicture runs from Initialize and again when the loader
 * reports this banner's texture. BeforeHide drops the loader signal that Initialize connected, and
 * OnDestroy goes through it as well.
 */
#include "game/menu/events/cycles/SecondaryEventCycleBannerGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/menu/events/cycles/SecondaryEventCycleDialog.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(SecondaryEventCycleBannerGui);

// Lists only the widget references; the services come through Construct, and the cycle, the
// countdown and the flags are runtime state.
void SecondaryEventCycleBannerGui::Describe(Engine::Type<SecondaryEventCycleBannerGui>& type) {
    using B = SecondaryEventCycleBannerGui;
    type.Name("Kelvo::SecondaryEventCycleBannerGui")
        .Base<EventCycleBannerGui>()
        .Field("m_DetailsButton", &B::m_DetailsButton)
        .Field("m_Background", &B::m_Background)
        .Field("m_ImageGlow", &B::m_ImageGlow)
        .Field("m_WhiteParticle", &B::m_WhiteParticle)
        .Field("m_ThemeParticle", &B::m_ThemeParticle)
        .Field("m_EventImage", &B::m_EventImage)
        .Field("m_Loading", &B::m_Loading)
        .Field("m_EventCycleName", &B::m_EventCycleName)
        .Field("m_EndTime", &B::m_EndTime)
        .Field("m_TokenIcon", &B::m_TokenIcon);
}

void SecondaryEventCycleBannerGui::Construct(
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GuiModule = std::move(guiModule);
    m_Localization = std::move(localization.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    // Only the reference is taken here; the dialog itself is asked for on a click, in
    // OnDetailsClicked.
    if (menu.value) m_SecondaryEventCycleDialog = menu.value->Reference<SecondaryEventCycleDialog>();
}

void SecondaryEventCycleBannerGui::FirstInitialize() {
    // The button is tested first, so the flag is spent only when the handler is really added. A
    // repeated call then adds no second handler, which would call ShowDialog twice for one tap.
    if (m_DetailsButton && !std::exchange(m_FirstInitialized, true))
        m_DetailsButton->onClick.Add(this, &SecondaryEventCycleBannerGui::OnDetailsClicked);
}

// The name comes from the preset's recordCycleImage, while the dialog builds its own from
// cycleImage. ShowPicture and OnTextureReadyToShow both take the id from here, so the texture
// asked for and the one reported can be compared.
std::string SecondaryEventCycleBannerGui::PictureId() const {
    return m_SecondaryCycle ? SecondaryEventCycleDialog::ThemeTextureId(
                                  SecondaryEventCycleGui::GetDefinition(m_SecondaryCycle->theme())->recordCycleImage)
                            : std::string();
}

void SecondaryEventCycleBannerGui::Initialize() {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    m_SecondaryCycle = data ? data->secondaryCycle() : nullptr;
    // Without a running cycle the widgets stay as they were, and the caller can learn of it from
    // hasCycle().
    if (!m_SecondaryCycle) return;
    const auto preset = SecondaryEventCycleGui::GetDefinition(m_SecondaryCycle->theme());
    // Only the hue comes from the theme; the glow keeps the alpha it already has.
    if (m_ImageGlow) m_ImageGlow->SetColor(preset->recordGlowColor.WithAlpha(m_ImageGlow->alpha()));
    ApplyMaterials(*preset);
    ShowPicture();
    const std::string& white = KelvoColors::whiteString();
    // Both colour arguments are white here, whereas the dialog formats the same localizationId
    // with the preset's two colours.
    if (m_EventCycleName && m_Localization)
        m_EventCycleName->SetText(m_Localization->LocalizeFormat(preset->localizationId, {white, white}));
    m_SecondaryShownTime.Write(m_EndTime.get(), m_Localization.get(), m_SecondaryCycle->timeRemaining(), true);
    if (m_TokenIcon) m_TokenIcon->SetSprite(preset->menuCurrencySpriteName);
    // Initialize can run again without a hide in between; the flag keeps the handler from being
    // added twice, and BeforeHide clears it for the next show.
    if (m_MenuTexturesLoader && !std::exchange(m_ConnectedEvents, true))
        m_MenuTexturesLoader->TextureReadyToShow.Add(this, &SecondaryEventCycleBannerGui::OnTextureReadyToShow);
}

void SecondaryEventCycleBannerGui::ApplyMaterials(const DataPresets::SecondaryEventCyclePreset& preset) {
    // The panel and the theme's sprites take the season's own materials; the image's colour leaves them as they are.
    if (const auto material = preset.backgroundMaterial.Load<Engine::UiMaterial>(); material && m_Background) {
        m_Background->SetColor(Engine::Color{1, 1, 1, 1});
        m_Background->SetMaterial(material->Copy());
    }
    if (m_WhiteParticle) {
        // The colour is set on a copy, so the material the widget held before is not itself
        // recoloured.
        auto material = m_WhiteParticle->material()->Copy();
        material->SetColor("_Color", preset.frontColor.WithAlpha(0.8f));
        m_WhiteParticle->SetMaterial(material);
    }
    if (!m_ThemeParticle) return;
    // If the theme's material does not load, the particles keep the one they have, and the sprite
    // below is still applied.
    if (const auto material = preset.particleMaterial.Load<Engine::UiMaterial>())
        m_ThemeParticle->SetMaterial(material->Copy());
    if (!preset.particleSpriteName.empty()) m_ThemeParticle->SetSprite(preset.particleSpriteName);
}

void SecondaryEventCycleBannerGui::ShowPicture() {
    if (m_MenuTexturesLoader && m_EventImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture(PictureId(), m_LoadedTexture, *m_EventImage, *m_Loading);
}

void SecondaryEventCycleBannerGui::OnTextureReadyToShow(std::string textureId) {
    // The signal brings the id of the texture that is ready; one that is not this banner's picture
    // is ignored.
    if (m_SecondaryCycle && textureId == PictureId()) ShowPicture();
}

void SecondaryEventCycleBannerGui::Update() {
    if (m_SecondaryCycle)
        m_SecondaryShownTime.Write(m_EndTime.get(), m_Localization.get(), m_SecondaryCycle->timeRemaining(), false);
}

void SecondaryEventCycleBannerGui::OnDetailsClicked() {
    const auto dialog = m_SecondaryEventCycleDialog ? m_SecondaryEventCycleDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

void SecondaryEventCycleBannerGui::BeforeHide() {
    if (m_MenuTexturesLoader && m_EventImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_EventImage, *m_Loading);
    // The flag makes a second call harmless: when OnDestroy follows an ordinary hide, it finds
    // false here and removes nothing.
    if (m_MenuTexturesLoader && std::exchange(m_ConnectedEvents, false))
        m_MenuTexturesLoader->TextureReadyToShow.Remove(this, &SecondaryEventCycleBannerGui::OnTextureReadyToShow);
}

void SecondaryEventCycleBannerGui::OnDestroy() {
    // Undoes the Add of FirstInitialize, which BeforeHide leaves in place because the click
    // handler lasts over many shows.
    if (m_DetailsButton) m_DetailsButton->onClick.RemoveAll(this);
    BeforeHide();
}

}  // namespace Kelvo
