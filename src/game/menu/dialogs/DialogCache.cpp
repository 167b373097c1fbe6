/*
 * Fills the dialog parameter slots that must change together and picks out the open dialogs that
 * may be closed in one sweep. The campaign, daily-op and world setters clear whichever of mission
 * and world they do not set, so a dialog that reads afterwards finds one target at most. The sweep
 * runs from the GUI module's visible list through IsImportant, and what that filter lets through
 * is handed back to the module to hide.
 */
#include "game/menu/dialogs/DialogCache.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/dialogs/IKeptOpenDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

KELVO_REGISTER(DialogCache);

namespace {

// Dialogs a refresh or a move elsewhere never closes: they tell of a level or an event cycle just reached.
constexpr std::string_view kImportantDialogs[] = {
    "Kelvo::PlayerLevelUpDialog",
    "Kelvo::PrimaryEventCycleDialog",
    "Kelvo::SecondaryEventCycleDialog",
};

// Works on the dialog's runtime type, so a class derived from a listed one counts as well. A
// listed name for which Find gives null is skipped, and the other names still apply.
bool IsImportant(const Tarnwick::Core::GUIDialog& dialog) {
    const Engine::TypeInfo& type = Engine::Types::Of(typeid(dialog));
    for (std::string_view name : kImportantDialogs)
        if (const Engine::TypeInfo* important = Engine::Types::Find(name); important && type.IsA(*important))
            return true;
    // An error whose request still waits for its answer stays up too.
    const auto* kept = dynamic_cast<const IKeptOpenDialog*>(&dialog);
    return kept && kept->keepsOpen();
}

}  // namespace

void DialogCache::SetCampaign(Engine::Ref<CampaignMission> campaignMission, CampaignMissionBase::Difficulty difficulty,
                              bool showGoToCampaignButton) {
    m_AttemptedWorld.Reset();
    m_AttemptedMission = campaignMission;
    m_AttemptedCampaignDifficulty = difficulty;
    m_ShowGoToCampaignButton = showGoToCampaignButton;
}

void DialogCache::SetDailyOp(Engine::Ref<IMission> dailyOpMission) {
    m_AttemptedWorld.Reset();
    m_AttemptedMission = std::move(dailyOpMission);
    m_ShowGoToCampaignButton = false;
}

void DialogCache::SetDarkZone(Engine::Ref<IMission> darkZoneMission) { SetDailyOp(std::move(darkZoneMission)); }

void DialogCache::SetCampaignWorld(Engine::Ref<CampaignWorld> world) {
    m_AttemptedMission.Reset();
    m_AttemptedWorld = std::move(world);
    m_ShowGoToCampaignButton = false;
}

// A null pointer still empties the list, so the heroes of an earlier call do not linger.
void DialogCache::SetUpgradeHeroesList(const std::vector<Engine::Ref<Hero>>* heroes) {
    m_UpgradeHeroesList.clear();
    if (!heroes) return;
    for (const auto& hero : *heroes)
        if (hero) m_UpgradeHeroesList.push_back(hero);
}

std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> DialogCache::GetUnimportantShownDialogues() const {
    return UnimportantShownDialogues(*m_GuiModule);
}

std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> DialogCache::UnimportantShownDialogues(
    const Tarnwick::Core::GUIModule& guiModule) {
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> dialogs;
    for (const auto& weak : guiModule.visibleDialogs) {
        auto dialog = weak.Lock();
        // A dead entry is kept: the module takes it out itself.
        if (dialog && IsImportant(*dialog)) continue;
        // This may add an empty reference, so a caller must test an entry before using it.
        dialogs.push_back(dialog);
    }
    return dialogs;
}

void DialogCache::HideAllUnImportantDialogues() { m_GuiModule->HideAndShowDialogs(GetUnimportantShownDialogues(), {}); }

}  // namespace Kelvo
