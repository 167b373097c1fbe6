#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/social/chat/vip/VipChatDialog.h"
#include "game/social/chat/vip/VipChatExplainedDialog.h"

// The scenario step that opens the VIP chat as the header's chat button does, for an account whose campaign has not
// reached the button yet: the chat with the VIP level that grants it, its explanation below that level.
//   vip-chat open
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void VipChatStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "open") throw DriveFailure("vip-chat takes open");
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    const auto vip = Engine::DriveSteps::FromLoadedScenes<VipManager>();
    if (!module || !vip) throw DriveFailure("vip-chat: the menu is not loaded");
    const auto dialog =
        vip->data()->hasVipChat()
            ? Engine::DriveSteps::FromLoadedScenes<VipChatDialog>().As<Tarnwick::Core::GUIDialog>()
            : Engine::DriveSteps::FromLoadedScenes<VipChatExplainedDialog>().As<Tarnwick::Core::GUIDialog>();
    if (!dialog) throw DriveFailure("vip-chat: the menu has no VIP chat dialogs");
    module->ShowDialog(dialog);
}

const Engine::DriveStepRegistration g_VipChatStep{"vip-chat", "vip-chat open", VipChatStep};

}  // namespace

}  // namespace Kelvo
