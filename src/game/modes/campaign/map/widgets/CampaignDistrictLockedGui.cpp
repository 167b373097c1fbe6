/*
 * Fills the locked-district overlay and fades it in or out. Initialize takes the difficulty from
 * the campaign manager, asks the district whether it is locked at that difficulty, and derives the
 * fade, the glow colour and the texts from the answer. Animate keeps one tween and the active flag
 * of the game object in step, so a new fade starts from a settled state. Absent managers and scene
 * references are skipped or replaced by plain defaults.
 */
#include "game/modes/campaign/map/widgets/CampaignDistrictLockedGui.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDistrictLockedGui);

using Difficulty = CampaignMissionBase::Difficulty;
using Tarnwick::Core::NumberFormatting;

void CampaignDistrictLockedGui::Construct(
    Engine::Ref<CampaignManager> campaignManager,
    Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager) {
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
    m_Localization = std::move(localization.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
}

std::string CampaignDistrictLockedGui::Format(const std::string& id, std::initializer_list<std::string> args) const {
    // Without localization the bare id is returned and the arguments are dropped.
    if (!m_Localization) return id;
    std::vector<Tarnwick::Core::FormatArg> list;
    for (const auto& arg : args) list.emplace_back(arg);
    // The span only borrows the vector's storage, so the list has to stay alive until this call
    // returns.
    return m_Localization->LocalizeFormat(id, std::span<const Tarnwick::Core::FormatArg>(list.data(), list.size()));
}

void CampaignDistrictLockedGui::Initialize(const Engine::Ref<CampaignDistrict>& district, bool block) {
    const Difficulty difficulty = m_CampaignManager ? m_CampaignManager->difficulty() : Difficulty::Normal;
    const bool hard = difficulty == Difficulty::Hard;
    // A null district counts as unlocked, so the overlay fades out and the texts below are never
    // reached.
    const bool locked = district && district->IsLocked(difficulty);
    Animate(locked);
    for (const auto& glow : m_Glows)
        if (glow) glow->SetColor(hard ? KelvoColors::missionDifficultyHard() : KelvoColors::missionDifficultyNormal());
    // An unlocked district leaves the texts alone, so the overlay fades out still showing its old
    // words.
    if (locked) {
        const std::string number = NumberFormatting::Format(static_cast<int>(district->district));
        if (m_Title) m_Title->SetText(Format(hard ? "ID_DistrictXHardModeLocked" : "ID_DistrictXLocked", {number}));
        std::string description;
        if (!hard) {
            // For district 3 this passes 2 and 3: finish the missions of district 2 to open
            // district 3.
            description = Format("ID_FinishAllMissionsToUnlockDistrict",
                                 {NumberFormatting::Format(static_cast<int>(district->district - 1)), number});
        } else {
            Engine::Ref<CampaignMission> mission;
            std::string id = "ID_FinishNormalMissionXToUnlockHardDistrict";
            // The very first district has no predecessor, so its hard version names the mission
            // that unlocks hard mode as a whole.
            if (district->world == 1 && district->district == 1) {
                mission = m_GameModesUnlockManager ? m_GameModesUnlockManager->hardModeLockMission() : nullptr;
            } else if (district->firstCampaign() && district->firstCampaign()->finishedNormal()) {
                // With the district's first mission already won on normal, what remains is the
                // last mission before this district, to be won on hard.
                id = "ID_FinishHardMissionXToUnlockHardDistrict";
                mission = m_SelectCampaignManager ? m_SelectCampaignManager->GetLastCampaignInPreviousDistrictOrWorld(
                                                        district->world, district->district)
                                                  : nullptr;
            } else {
                // Otherwise the district's own first mission has to be won on normal. It may be
                // null, in which case the text gets an empty name.
                mission = district->firstCampaign();
            }
            description = Format(id, {mission ? mission->missionWorldName() : std::string(), number});
        }
        if (m_Description) m_Description->SetText(description);
    }
    SetBlock(block);
}

void CampaignDistrictLockedGui::SetBlock(bool block) {
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetInteractable(block);
    m_CanvasGroup->SetBlocksRaycasts(block);
}

void CampaignDistrictLockedGui::Animate(bool show) {
    // Finish a running fade first, so that the active flag read below is settled. A show request
    // during a fade-out thus lands on alpha 0, switches the object off, and then fades in afresh.
    if (m_Tween.IsActive()) {
        m_Tween.Complete();
        if (m_CanvasGroup && m_CanvasGroup->alpha() <= 0) gameObject().SetActive(false);
    }
    m_Tween = {};
    const bool active = gameObject().activeSelf();
    if (show && !active) {
        gameObject().SetActive(true);
        // The alpha left over from earlier may be anything, so start from transparent before
        // fading to 1.
        MapParts::SetAlpha(m_CanvasGroup, 0);
        m_Tween = MapParts::Fade(m_CanvasGroup, 1, m_Dur);
    } else if (!show && active) {
        m_Tween = MapParts::Fade(m_CanvasGroup, 0, m_Dur);
        // Without a running tween no completion would come, so the object is switched off directly
        // in the other branch.
        if (m_Tween.IsActive())
            m_Tween.OnComplete([this] { gameObject().SetActive(false); });
        else
            gameObject().SetActive(false);
    }
}

void CampaignDistrictLockedGui::BeforeHide() {
    // Completing instead of killing leaves the overlay at the end of its fade, not half
    // transparent.
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_Tween = {};
}

void CampaignDistrictLockedGui::Hide() {
    // Killing leaves the alpha wherever the fade had got to. That does no harm, because Animate
    // sets it to 0 before showing an inactive object again.
    m_Tween.Kill();
    m_Tween = {};
    gameObject().SetActive(false);
}

}  // namespace Kelvo
