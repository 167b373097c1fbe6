#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"

// The scenario step that opens the mission dialog as the campaign map's tap on a node does, and reads the energy:
//   campaign dialog MISSION        the mission of that id becomes current and its dialog opens
//   campaign shortcut MISSION      the same, for that mission alone, as a shortcut opens it
//   campaign energy N              the player's energy reads N
//   campaign tickets N             the player holds N quick-win tickets
//   campaign won MISSION           the mission of that id has been won
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

using Engine::DriveSteps;

int Number(const Engine::ScenarioStep& step, size_t index) {
    try {
        return std::stoi(step.Word(index).text);
    } catch (const std::exception&) {
        throw DriveFailure("campaign: \"" + step.Word(index).text + "\" is not a number");
    }
}

void OpenDialog(Engine::DriveSession& session, int missionId, bool alone) {
    auto campaign = DriveSteps::FromLoadedScenes<CampaignManager>();
    auto selection = DriveSteps::FromLoadedScenes<SelectCampaignManager>();
    auto dialog = DriveSteps::FromLoadedScenes<CampaignDialog>();
    auto gui = DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!campaign || !selection || !gui) throw DriveFailure("campaign: the core scene is not loaded");
    if (!dialog) throw DriveFailure("campaign: the menu has no mission dialog");
    auto mission = campaign->GetCampaign(missionId);
    if (!mission) throw DriveFailure("campaign: there is no mission " + std::to_string(missionId));
    if (alone)
        selection->SelectOneCampaign(mission);
    else
        selection->SelectCampaign(mission, true);
    gui->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    session.Frame();
}

void CheckEnergy(int expected) {
    auto energy = DriveSteps::FromLoadedScenes<EnergyManager>();
    if (!energy) throw DriveFailure("campaign: the core scene is not loaded");
    const int32_t now = energy->data()->energyNumber();
    if (now != expected) throw DriveFailure("campaign: the energy reads " + std::to_string(now));
}

void CheckTickets(int expected) {
    auto wallet = DriveSteps::FromLoadedScenes<Wallet>();
    if (!wallet) throw DriveFailure("campaign: the core scene is not loaded");
    const int32_t now = wallet->data()->GetCurrency(CurrencyType::QuickWinTicket);
    if (now != expected) throw DriveFailure("campaign: the player holds " + std::to_string(now) + " tickets");
}

void CheckWon(int missionId) {
    auto campaign = DriveSteps::FromLoadedScenes<CampaignManager>();
    if (!campaign) throw DriveFailure("campaign: the core scene is not loaded");
    auto mission = campaign->GetCampaign(missionId);
    if (!mission) throw DriveFailure("campaign: there is no mission " + std::to_string(missionId));
    // A win is recorded with the stars its challenges earned, none among them maybe: the entry is what counts.
    if (!campaign->data()->raw().missionData.contains(missionId))
        throw DriveFailure("campaign: mission " + std::to_string(missionId) + " has not been won");
}

void CampaignStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() == 2 && step.Word(0).text == "dialog") return OpenDialog(session, Number(step, 1), false);
    if (step.words.size() == 2 && step.Word(0).text == "shortcut") return OpenDialog(session, Number(step, 1), true);
    if (step.words.size() == 2 && step.Word(0).text == "energy") return CheckEnergy(Number(step, 1));
    if (step.words.size() == 2 && step.Word(0).text == "tickets") return CheckTickets(Number(step, 1));
    if (step.words.size() == 2 && step.Word(0).text == "won") return CheckWon(Number(step, 1));
    throw DriveFailure("campaign: dialog MISSION, shortcut MISSION, energy N, tickets N or won MISSION");
}

const Engine::DriveStepRegistration g_Step{"campaign",
                                           "campaign dialog MISSION | campaign shortcut MISSION | campaign energy N | "
                                           "campaign tickets N | campaign won MISSION",
                                           CampaignStep};

}  // namespace

}  // namespace Kelvo
