/*
 * Presents one of two forms in the same dialog: a row of mission stars, or a district's star count
 * with its icon. The dialog cache holds both the form's type and its numbers, so these must be set
 * before the dialog initialises. Initialize switches the two parts on and off, fills just the
 * chosen one and picks the matching description. The district icon is loaded on demand and handed
 * back in OnDisable.
 */
#include "game/menu/dialogs/NotEnoughStarsDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(NotEnoughStarsDialog);

namespace {
constexpr const char* kStarFull = "kelvo-menu-victory-star-full-big";
constexpr const char* kStarEmpty = "kelvo-menu-victory-star-big";
constexpr const char* kDistrictStar = "kelvo-menu-district-star-ico-big";
}  // namespace

void NotEnoughStarsDialog::Describe(Engine::Type<NotEnoughStarsDialog>& type) {
    using D = NotEnoughStarsDialog;
    type.Name("Kelvo::NotEnoughStarsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_Stars", &D::m_Stars)
        .Field("m_MissionStarsPart", &D::m_MissionStarsPart)
        .Field("m_DistrictStarsPart", &D::m_DistrictStarsPart)
        .Field("m_DistrictStarIcon", &D::m_DistrictStarIcon)
        .Field("m_DistrictStarsText", &D::m_DistrictStarsText)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void NotEnoughStarsDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                     Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader) {
    m_DialogCache = std::move(dialogCache);
    m_CampaignManager = std::move(campaignManager.value);
    m_MenuTexturesLoader = std::move(texturesLoader.value);
}

// Positions start at 0, so the comparison is strict: with 2 stars, positions 0 and 1 get the full
// sprite and position 2 the empty one. Zero or a negative count leaves every position empty.
const char* NotEnoughStarsDialog::MissionStarSprite(int position, int32_t stars) {
    return position < stars ? kStarFull : kStarEmpty;
}

// Builds rich text in which the colour applies to the current count alone: "yellow", 7 and 30 give
// "<color=yellow>7</color> / 30".
std::string NotEnoughStarsDialog::DistrictStarsText(const std::string& colour, int32_t current, int32_t max) {
    return Tarnwick::Core::CompositeFormat::Format(
        "<color={0}>{1}</color> / {2}", {std::string_view(colour), std::to_string(current), std::to_string(max)});
}

void NotEnoughStarsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag is set after the handler is really added, so a call without a close button leaves
    // it false and a later call can still connect.
    if (m_ButtonsConnected || !m_CloseButton) return;
    m_CloseButton->onClick.Add(this, &NotEnoughStarsDialog::OnCloseClicked);
    m_ButtonsConnected = true;
}

void NotEnoughStarsDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_DialogCache) return;
    // Any value other than NotEnoughDistrictStars falls into the mission form, so the two parts
    // are never both switched on here.
    const bool district =
        m_DialogCache->notEnoughStarsDialogType() == static_cast<int32_t>(Type::NotEnoughDistrictStars);
    if (m_MissionStarsPart) m_MissionStarsPart->SetActive(!district);
    if (m_DistrictStarsPart) m_DistrictStarsPart->SetActive(district);
    // Without a localization module the raw key is shown in place of the text.
    auto translate = [this](const char* id) { return localization ? localization->Localize(id) : std::string(id); };
    if (!district) {
        const int32_t stars = m_DialogCache->notEnoughStarsMissionDialogRequiredStars();
        // The number of star images comes from the bound list, not from a constant, and empty
        // slots are skipped without shifting the positions of the others.
        for (size_t i = 0; i < m_Stars.size(); ++i)
            if (m_Stars[i]) m_Stars[i]->SetSprite(MissionStarSprite(static_cast<int>(i), stars));
        if (m_DescriptionText) m_DescriptionText->SetText(translate("ID_NotEnoughMissionStarsOverlayDescription"));
        return;
    }
    // The loader receives m_LoadedTexture along with the image; OnDisable must pass the same
    // string and image so that both calls concern the same texture.
    if (m_MenuTexturesLoader && m_DistrictStarIcon)
        m_MenuTexturesLoader->SetTexture(kDistrictStar, m_LoadedTexture, *m_DistrictStarIcon);
    if (m_DistrictStarsText)
        m_DistrictStarsText->SetText(DistrictStarsText(KelvoColors::yellowBrightString(),
                                                       m_DialogCache->notEnoughStarsDistrictDialogCurrentStars(),
                                                       m_DialogCache->notEnoughStarsDistrictDialogMaxStars()));
    // Without a campaign manager the difficulty is unknown and the normal description is used.
    const bool hard = m_CampaignManager && m_CampaignManager->difficulty() == CampaignMissionBase::Difficulty::Hard;
    if (m_DescriptionText)
        m_DescriptionText->SetText(translate(hard ? "ID_NotEnoughHardDistrictStarsDescription"
                                                  : "ID_NotEnoughNormalDistrictStarsDescription"));
}

void NotEnoughStarsDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<NotEnoughStarsDialog>(this));
}

void NotEnoughStarsDialog::OnDisable() {
    if (m_MenuTexturesLoader && m_DistrictStarIcon)
        m_MenuTexturesLoader->SetTexture({}, m_LoadedTexture, *m_DistrictStarIcon);
    GUIDialog::OnDisable();
}

void NotEnoughStarsDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_ButtonsConnected && m_CloseButton) m_CloseButton->onClick.Remove(this, &NotEnoughStarsDialog::OnCloseClicked);
}

}  // namespace Kelvo
