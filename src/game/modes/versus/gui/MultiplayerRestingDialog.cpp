/*
 * Tells the player that a hero is resting and counts down to the versus reset. ShowFor leaves the
 * hero in the dialog cache and opens the dialog, and Initialize reads the hero back from there for
 * title and picture. Update then keeps the time text current through UpdateCountdown. The picture
 * is given up in OnDisable, and the close button's handler lives from FirstInitialize to
 * OnDestroy.
 */
#include "game/modes/versus/gui/MultiplayerRestingDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerRestingDialog);

using Tarnwick::Core::NumberFormatting;

void MultiplayerRestingDialog::Describe(Engine::Type<MultiplayerRestingDialog>& type) {
    using D = MultiplayerRestingDialog;
    type.Name("Kelvo::MultiplayerRestingDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_HeroTexture", &D::m_HeroTexture)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void MultiplayerRestingDialog::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                         Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                                         Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus) {
    m_DialogCache = std::move(dialogCache.value);
    m_Picture.Use(std::move(heroTextures.value));
    m_PlayerVsPlayerManager = std::move(versus.value);
}

// If any of the pieces is missing, nothing happens and the cached hero stays as it was. The hero
// is stored before the dialog is shown, because Initialize looks for it in the cache.
void MultiplayerRestingDialog::ShowFor(const Engine::Ref<Hero>& hero,
                                       Tarnwick::Core::GUIReference<MultiplayerRestingDialog>* dialog,
                                       DialogCache* dialogCache, Tarnwick::Core::GUIModule* guiModule) {
    const auto resting = dialog ? dialog->Value() : nullptr;
    if (!resting || !dialogCache || !guiModule || !hero) return;
    dialogCache->SetAttemptedUsedHero(hero);
    guiModule->ShowDialog(resting);
}

void MultiplayerRestingDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag is set and tested in one step, so a repeated call does not add a second Close
    // handler.
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MultiplayerRestingDialog::Close);
}

void MultiplayerRestingDialog::Initialize() {
    GUIDialog::Initialize();
    const auto hero = m_DialogCache ? m_DialogCache->attemptedUsedHero() : nullptr;
    // With no hero in the cache there is nothing to tell, so the dialog closes itself at once.
    if (!hero) return Close();
    if (m_Title && localization) m_Title->SetText(localization->LocalizeFormat("ID_XIsResting", {hero->name()}));
    m_Picture.Show(hero, m_HeroTexture, m_Loading);
    // Forced, so that the time is not left to wait for the next change of the seconds.
    UpdateCountdown(true);
}

void MultiplayerRestingDialog::Update() {
    if (m_PlayerVsPlayerManager) UpdateCountdown(false);
}

void MultiplayerRestingDialog::UpdateCountdown(bool forced) {
    if (!m_PlayerVsPlayerManager || !m_PlayerVsPlayerManager->data() || !localization) return;
    // Time already run out counts as 0, so -5 is shown as zero seconds and not as a negative time.
    const auto seconds = static_cast<int32_t>(std::max<int64_t>(m_PlayerVsPlayerManager->data()->timeRemaining(), 0));
    // Update comes here every frame; this check lets the text be formatted again only when it is
    // due.
    if (!m_Countdown.Due(seconds, forced)) return;
    // The name is read from the cache at each refresh, and is left empty if the cache no longer
    // holds a hero.
    const auto hero = m_DialogCache ? m_DialogCache->attemptedUsedHero() : nullptr;
    if (m_TimeText)
        m_TimeText->SetText(localization->LocalizeFormat(
            "ID_VersusResetsInXY",
            {hero ? hero->name() : std::string(), NumberFormatting::FormatTime(seconds, *localization)}));
}

void MultiplayerRestingDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void MultiplayerRestingDialog::OnDisable() {
    m_Picture.Clear();
    GUIDialog::OnDisable();
}

void MultiplayerRestingDialog::OnDestroy() {
    // Detaches only if FirstInitialize had connected, and clears the flag in the same step.
    if (std::exchange(m_Connected, false) && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
