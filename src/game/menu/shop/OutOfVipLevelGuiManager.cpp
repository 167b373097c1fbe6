/*
 * Chooses and shows the dialogs that concern the VIP level. Construct resolves the dialog
 * references from the menu, and InitAsync subscribes to level rises until Dispose. Both the rise
 * handler and ShowOutOf write what the dialog is about into the shared DialogCache before they ask
 * the GUI module to show it.
 */
#include "game/menu/shop/OutOfVipLevelGuiManager.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/InsufficientVipLevelDialog.h"
#include "game/menu/dialogs/OutOfDialog.h"
#include "game/menu/shop/vip/VIPLevelUpDialog.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(OutOfVipLevelGuiManager);

void OutOfVipLevelGuiManager::Construct(Engine::Ref<DialogCache> dialogCache,
                                        Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                        Engine::Ref<VipManager> vipManager,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_GuiModule = std::move(guiModule);
    m_VipManager = std::move(vipManager);
    // Without a menu the dialog references stay null; the methods below test them and then show
    // nothing.
    if (!menu.value) return;
    m_OutOfDialog = menu.value->Reference<OutOfDialog>();
    m_VipLevelDialog = menu.value->Reference<InsufficientVipLevelDialog>();
    m_LevelUpDialog = menu.value->Reference<VIPLevelUpDialog>();
}

Engine::Task<> OutOfVipLevelGuiManager::InitAsync() {
    // With no VIP data at this moment there is no subscription, and level rises go unannounced.
    if (const auto& vip = m_VipManager->data()) vip->VipLevelUp.Add(this, &OutOfVipLevelGuiManager::OnVipLevelUp);
    co_await GameManager::InitAsync();
}

void OutOfVipLevelGuiManager::Dispose() {
    // Undoes the subscription of InitAsync before the base class is torn down, so no rise reaches
    // a disposed manager.
    if (const auto& vip = m_VipManager->data()) vip->VipLevelUp.Remove(this, &OutOfVipLevelGuiManager::OnVipLevelUp);
    GameManager::Dispose();
}

void OutOfVipLevelGuiManager::OnVipLevelUp(int previous, int now) {
    m_DialogCache->SetPreviousVIPLevel(previous);
    m_DialogCache->SetNewVIPLevel(now);
    if (const auto dialog = m_LevelUpDialog ? m_LevelUpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

// Pairs each difficulty's bonus class with its bonus kind; the two must match, as ShowOutOf
// decides by the class and stores the kind.
bool OutOfVipLevelGuiManager::ShowQuickPlayButtonLocked(bool hard) {
    return hard ? ShowOutOf(Engine::TypeOf<VipGuiBonusHardCampaignQuickPlayButton>(),
                            VipGuiBonus::CAMPAIGN_HARD_QUICK_NUMBER)
                : ShowOutOf(Engine::TypeOf<VipGuiBonusNormalCampaignQuickPlayButton>(),
                            VipGuiBonus::CAMPAIGN_NORMAL_QUICK_NUMBER);
}

bool OutOfVipLevelGuiManager::ShowOutOf(const Engine::TypeInfo& bonusClass, int32_t bonusKind) {
    // Stored before a dialog is chosen, so the kind stays in the cache even when the call returns
    // false.
    m_DialogCache->SetVipBonusType(bonusKind);
    const auto& vip = m_VipManager->data();
    // An increase above zero means a higher level would help. If that dialog is unavailable the
    // call returns false and does not fall back to the out-of dialog.
    if (vip && vip->NextLevelIncrease(bonusClass) > 0) {
        const auto dialog = m_VipLevelDialog ? m_VipLevelDialog->Value() : Engine::Ref<InsufficientVipLevelDialog>();
        if (!dialog) return false;
        m_GuiModule->ShowDialog(dialog);
        return true;
    }
    const auto dialog = m_OutOfDialog ? m_OutOfDialog->Value() : Engine::Ref<OutOfDialog>();
    if (!dialog) return false;
    m_GuiModule->ShowDialog(dialog);
    return true;
}

}  // namespace Kelvo
