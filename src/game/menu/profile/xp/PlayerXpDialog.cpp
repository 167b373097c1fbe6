/*
 * Fills the team level dialog from the player's detail data each time Initialize runs. One flag,
 * whether the top level is reached, picks between two faces: progress with the big icon, or the
 * tease of what is to come. The icon's texture is taken through the loader in Initialize and let
 * go in OnDisable, with m_LoadedTexture passed to both calls to track it.
 */
#include "game/menu/profile/xp/PlayerXpDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerXpDialog);

namespace {

constexpr const char* kIconTexture = "kelvo-menu-card-playerxp-big";

}  // namespace

void PlayerXpDialog::Describe(Engine::Type<PlayerXpDialog>& type) {
    using T = PlayerXpDialog;
    type.Name("Kelvo::PlayerXpDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_LevelHeader", &T::m_LevelHeader)
        .Field("m_LevelText", &T::m_LevelText)
        .Field("m_ProgressText", &T::m_ProgressText)
        .Field("m_ProgressBar", &T::m_ProgressBar)
        .Field("m_DashPattern", &T::m_DashPattern)
        .Field("m_IconImage", &T::m_IconImage)
        .Field("m_ComingSoonPart", &T::m_ComingSoonPart)
        .Field("m_TeamLevelsText", &T::m_TeamLevelsText)
        .Field("m_DescriptionText", &T::m_DescriptionText)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void PlayerXpDialog::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                               Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
}

void PlayerXpDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Paired with the removal in OnDestroy, so it stays connected while the dialog is hidden.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &PlayerXpDialog::OnClose);
}

void PlayerXpDialog::Initialize() {
    GUIDialog::Initialize();
    using Tarnwick::Core::NumberFormatting;
    // Dereferenced without a check, so the player's details must be there before the dialog is
    // opened.
    const auto& data = *m_PlayerDetailManager->data();
    const bool top = data.isMaxLevel();
    if (m_LevelHeader) m_LevelHeader->SetText(localization->Localize("ID_PlayerLevel"));
    if (m_LevelText) m_LevelText->SetText(NumberFormatting::Format(data.levelNumber()));
    if (m_ProgressBar) m_ProgressBar->SetValue(data.experienceProgress(), false);
    // With 300 of 500 experience this reads "300 / 500", the slash in a colour of its own; at the
    // top level there is no next goal, so a fixed text takes its place.
    if (m_ProgressText)
        m_ProgressText->SetText(top ? localization->Localize("ID_MaxedOut")
                                    : NumberFormatting::Format(data.experience()) + " <color=#8D989F>/</color> " +
                                          NumberFormatting::Format(data.maxExperience()));
    // Switched both ways on every run, because the dialog object is reused and the player may have
    // reached the top since it was last shown.
    if (m_DashPattern) m_DashPattern->SetActive(top);
    if (m_ComingSoonPart) m_ComingSoonPart->SetActive(top);
    if (m_IconImage) {
        m_IconImage->gameObject().SetActive(!top);
        // Loaded only when the icon is visible, so a player at the top level does not fetch a
        // picture that stays hidden.
        if (!top) m_MenuTexturesLoader->SetTexture(kIconTexture, m_LoadedTexture, *m_IconImage);
    }
    // Formatted once, as the tease and its description both name the highest level.
    const std::string maxLevel = NumberFormatting::Format(data.maxLevel());
    if (top && m_TeamLevelsText)
        m_TeamLevelsText->SetText(localization->LocalizeFormat("ID_TeamLevelTease", {maxLevel}));
    // The same text widget serves both faces, so it is written in either case.
    if (m_DescriptionText)
        m_DescriptionText->SetText(top ? localization->LocalizeFormat("ID_TeamLevelTeaseDescription", {maxLevel})
                                       : localization->Localize("ID_CompleteDailyTaskAndCampaignToEarn"));
}

void PlayerXpDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void PlayerXpDialog::OnDisable() {
    // The loader is checked here, though not in Initialize, which covers a dialog disabled before
    // Construct has given it one.
    GUIDialog::OnDisable();
    // The big picture is downloaded art: a hidden dialog does not keep it.
    if (m_IconImage && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_IconImage);
}

void PlayerXpDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
