/*
 * Shows the running seasonal cycle in the colours, texts and pictures of its theme's preset, and
 * sends the player on from three hint buttons. Initialize stores the cycle and the preset, which
 * the countdown, the late texture signal and the hint handlers then use. The token and store hints
 * put their choice into the dialog cache before they switch dialogs, while the events hint closes
 * this dialog and brings up the active tab. OnDisable hands the texture slots back to the loader
 * and stops the hero cards before the base class does its part.
 */
#include "game/menu/events/cycles/SecondaryEventCycleDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/liveops/store/IStoreData.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/events/cycles/SecondaryCycleStoreHeroPresentationGui.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(SecondaryEventCycleDialog);

namespace {

// Recolours an image but keeps its present alpha, so a translucent glow stays as faint as it was.
// A null image is skipped, which lets callers pass unset references.
void TintKeepingAlpha(const Engine::Ref<Engine::Image>& image, const Engine::Color& color) {
    if (image) image->SetColor(color.WithAlpha(image->alpha()));
}

}  // namespace

void SecondaryEventCycleDialog::Describe(Engine::Type<SecondaryEventCycleDialog>& type) {
    using D = SecondaryEventCycleDialog;
    type.Name("Kelvo::SecondaryEventCycleDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_Glow", &D::m_Glow)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_Image", &D::m_Image)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_WhiteParticle", &D::m_WhiteParticle)
        .Field("m_ThemeParticle", &D::m_ThemeParticle)
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_BottomHintGlows", &D::m_BottomHintGlows)
        .Field("m_ButtonHint1", &D::m_ButtonHint1)
        .Field("m_ParticleIconsHint1", &D::m_ParticleIconsHint1)
        .Field("m_BottomHint1", &D::m_BottomHint1)
        .Field("m_ButtonHint2", &D::m_ButtonHint2)
        .Field("m_TokenRawImage", &D::m_TokenRawImage)
        .Field("m_BottomHint2", &D::m_BottomHint2)
        .Field("m_ButtonHint3", &D::m_ButtonHint3)
        .Field("m_HeroPresentationHint3", &D::m_HeroPresentationHint3)
        .Field("m_BottomHint3", &D::m_BottomHint3)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void SecondaryEventCycleDialog::Construct(
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<Wallet>> wallet,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Wallet = std::move(wallet.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_HeroManager = std::move(heroManager.value);
    // Without a menu the three references stay null, and each hint handler tests its own before
    // using it.
    if (!menu.value) return;
    m_EventsScreen = menu.value->Reference<EventsScreen>();
    m_StoreDialog = menu.value->Reference<StoreDialog>();
    m_UseSpecialDialog = menu.value->Reference<UseSpecialDialog>();
}

// For example, a preset image named "winter" gives "Textures/Remote/kelvo-theme-winter.png". The
// banner builds its picture's id here too, so a change of the pattern moves both.
std::string SecondaryEventCycleDialog::ThemeTextureId(const std::string& cycleImage) {
    return "Textures/Remote/kelvo-theme-" + cycleImage + ".png";
}

void SecondaryEventCycleDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // All four buttons have to be set by now, as they are used without a test. OnDestroy removes
    // these handlers again.
    m_ButtonHint1->onClick.Add(this, &SecondaryEventCycleDialog::OnButtonHint1Clicked);
    m_ButtonHint2->onClick.Add(this, &SecondaryEventCycleDialog::OnButtonHint2Clicked);
    m_ButtonHint3->onClick.Add(this, &SecondaryEventCycleDialog::OnButtonHint3Clicked);
    m_CloseButton->onClick.Add(this, &SecondaryEventCycleDialog::OnCloseClicked);
}

void SecondaryEventCycleDialog::Initialize() {
    GUIDialog::Initialize();
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function, where data is used once more.
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    m_SecondaryCycle = data ? data->secondaryCycle() : nullptr;
    // UpdateBottomHints relies on this line: it uses both the cycle and localization without
    // testing them again.
    if (!m_SecondaryCycle || !localization) return;
    m_Preset = SecondaryEventCycleGui::GetDefinition(m_SecondaryCycle->theme());
    if (!m_Preset) return;
    const auto& preset = *m_Preset;
    if (m_Title)
        m_Title->SetText(
            localization->LocalizeFormat(preset.localizationId, {preset.color1string, preset.color2string}));
    // Forced, because the dialog may be opening on another cycle than the one its time text last
    // showed.
    UpdateTime(m_SecondaryCycle->timeRemaining(), true);
    TintKeepingAlpha(m_Glow, preset.eventColor);
    if (m_Sunburst) {
        m_Sunburst->SetColor(preset.frontColor);
        m_Sunburst->OverrideWhite(preset.frontColor);
    }
    ShowThemeImage();
    if (m_DescriptionText)
        m_DescriptionText->SetText(
            localization->LocalizeFormat(preset.descriptionLocalizationId, {preset.color1string, preset.color2string}));
    // An unset entry in the list does no harm, since the helper skips null images.
    for (const auto& glow : m_BottomHintGlows) TintKeepingAlpha(glow, preset.hintGlowColor);
    UpdateBottomHints(preset);
    // Reached only after a full fill, so an early return above leaves the cycle unmarked. The test
    // keeps later openings from saving again.
    if (!data->secondaryCycleShowed()) data->SaveSecondaryCycleShowed();
}

// Runs at the fill and again once the loader reports the picture. Both calls pass m_LoadedTexture,
// through which the loader keeps track of what this image holds.
void SecondaryEventCycleDialog::ShowThemeImage() {
    if (m_MenuTexturesLoader && m_Image && m_Loading && m_Preset)
        m_MenuTexturesLoader->SetRemoteTexture(ThemeTextureId(m_Preset->cycleImage), m_LoadedTexture, *m_Image,
                                               *m_Loading);
}

// Runs without a forced write; only Initialize forces one.
void SecondaryEventCycleDialog::Update() {
    if (m_SecondaryCycle) UpdateTime(m_SecondaryCycle->timeRemaining(), false);
}

void SecondaryEventCycleDialog::UpdateTime(int32_t seconds, bool forced) {
    m_EndTime.Write(m_TimeText.get(), localization.get(), seconds, forced);
}

// Fills the texts, icons and pictures of the hints. Call it only from a point where the cycle and
// localization are known to be set, as in Initialize.
void SecondaryEventCycleDialog::UpdateBottomHints(const DataPresets::SecondaryEventCyclePreset& preset) {
    if (m_BottomHint1)
        m_BottomHint1->SetText(localization->LocalizeFormat(preset.dialogRegularEventLocalizationId,
                                                            {preset.color1string, preset.color2string}));
    if (m_BottomHint2)
        m_BottomHint2->SetText(
            localization->LocalizeFormat(preset.dialogTokenLocalizationId, {preset.color1string, preset.color2string}));
    if (m_BottomHint3)
        m_BottomHint3->SetText(
            localization->LocalizeFormat(preset.dialogStoreLocalizationId, {preset.color1string, preset.color2string}));
    for (const auto& icon : m_ParticleIconsHint1)
        if (icon) {
            icon->SetSprite(preset.particleSpriteName);
            // Follows SetSprite because the native size is that of the sprite now set; in the
            // other order the icon would keep the measure of the previous theme's sprite.
            icon->SetNativeSize();
        }
    // The token's picture has its own loaded-texture string; sharing m_LoadedTexture would mix it
    // up with the theme image.
    if (m_MenuTexturesLoader && m_TokenRawImage)
        m_MenuTexturesLoader->SetTexture(preset.bigCardSpriteName, m_LoadedTokenTexture, *m_TokenRawImage);
    if (!m_HeroPresentationHint3) return;
    std::vector<Engine::Ref<Hero>> heroes;
    // The heroes keep the order of the store's ids. Without a hero manager the list stays empty,
    // and the presentation is still initialized, so it does not go on with the heroes of an
    // earlier fill.
    if (m_HeroManager)
        for (const auto& id : m_SecondaryCycle->heroIdsInStore()) heroes.push_back(m_HeroManager->GetHero(id));
    m_HeroPresentationHint3->Initialize(heroes);
}

void SecondaryEventCycleDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The flag guards only the loader's signal; the base class is called each time. Without it a
    // second connect would add the handler twice.
    if (m_MenuTexturesLoader && !m_TextureEventsConnected) {
        m_MenuTexturesLoader->TextureReadyToShow.Add(this, &SecondaryEventCycleDialog::OnTextureReadyToShow);
        m_TextureEventsConnected = true;
    }
}

void SecondaryEventCycleDialog::DisconnectEvents() {
    if (m_MenuTexturesLoader && m_TextureEventsConnected)
        m_MenuTexturesLoader->TextureReadyToShow.Remove(this, &SecondaryEventCycleDialog::OnTextureReadyToShow);
    // Cleared so that the next ConnectEvents adds the handler again.
    m_TextureEventsConnected = false;
    GUIDialog::DisconnectEvents();
}

void SecondaryEventCycleDialog::OnTextureReadyToShow(std::string textureId) {
    // Other widgets' textures come through the same signal, the banner's among them, so the id is
    // compared before the image is set again.
    if (m_Preset && textureId == ThemeTextureId(m_Preset->cycleImage)) ShowThemeImage();
}

// Replaces this dialog with another one by way of the GUI module. Handlers fill the cache first,
// so the next dialog can find its data there when it opens.
void SecondaryEventCycleDialog::SwitchTo(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (dialog && m_GuiModule) m_GuiModule->SwitchDialog(dialog, Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void SecondaryEventCycleDialog::OnButtonHint1Clicked() {
    // The screen is looked up before the dialog closes and used after it. With no screen to be
    // had, the click still closes the dialog.
    const auto screen = m_EventsScreen ? m_EventsScreen->Value() : nullptr;
    OnCloseClicked();
    if (screen) screen->ShowActiveTab();
}

void SecondaryEventCycleDialog::OnButtonHint2Clicked() {
    const auto dialog = m_UseSpecialDialog ? m_UseSpecialDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_Wallet) return;
    // This reward is not granted here; it is made on the spot to tell the next dialog which kind
    // is meant. Only the type is set on the record, and the wallet goes along with it.
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::EventSecondaryTokens;
    m_DialogCache->SetSelectedGameReward(Engine::New<GameRewardSecondaryEventToken>(m_Wallet, std::move(record)));
    SwitchTo(dialog);
}

void SecondaryEventCycleDialog::OnButtonHint3Clicked() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_SecondaryCycle) return;
    // The cycle serves as the store's data itself, through its IStoreData side.
    m_DialogCache->SetStoreData(m_SecondaryCycle.As<IStoreData>());
    // Goes with the store set above: the player came for the season's store, so switching to
    // another one is turned off.
    m_DialogCache->SetCanChangeStore(false);
    SwitchTo(dialog);
}

void SecondaryEventCycleDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void SecondaryEventCycleDialog::OnDisable() {
    // Passes the same strings as the fill did, so the loader can match this call to the textures
    // it set. The theme image and the token are handled apart because either widget may be unset.
    if (m_MenuTexturesLoader && m_Image && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_Image, *m_Loading);
    if (m_MenuTexturesLoader && m_TokenRawImage)
        m_MenuTexturesLoader->SetTexture("", m_LoadedTokenTexture, *m_TokenRawImage);
    // Ends the turns of the hero cards, which would otherwise run on under a hidden dialog.
    if (m_HeroPresentationHint3) m_HeroPresentationHint3->BeforeHide();
    GUIDialog::OnDisable();
}

void SecondaryEventCycleDialog::OnDestroy() {
    // Removes what FirstInitialize added. The test matters here, as a button may already be gone
    // when the dialog is destroyed.
    for (const auto& button : {m_ButtonHint1, m_ButtonHint2, m_ButtonHint3, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
