/*
 * Runs a card that is either claimable, with its button shown, or waiting, with a countdown in the
 * button's place. Initialize writes the amount, forces a full redraw through SetTime and connects
 * the button; Update then calls SetTime each frame, which switches the parts only when the
 * claimable state changes. A tap claims the gold, hands a matching reward to the reward dialog and
 * runs Initialize again. BeforeHide ends the polling and disconnects the button.
 */
#include "game/menu/shop/gold/FreeGoldGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/freegold/FreeGoldManager.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(FreeGoldGuiRecord);

void FreeGoldGuiRecord::Describe(Engine::Type<FreeGoldGuiRecord>& type) {
    using R = FreeGoldGuiRecord;
    type.Name("Kelvo::FreeGoldGuiRecord")
        .Base<Engine::Component>()
        .Field("m_FreeGoldText", &R::m_FreeGoldText)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_NextFreeText", &R::m_NextFreeText)
        .Field("m_Button", &R::m_Button)
        .Field("m_Notification", &R::m_Notification);
}

void FreeGoldGuiRecord::Construct(Engine::Optional<Engine::Ref<FreeGoldManager>> freeGoldManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                  Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                                  Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                  Engine::Optional<Engine::Ref<RewardDialog>> rewardDialog) {
    m_FreeGoldManager = std::move(freeGoldManager.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    m_GameRewardParsing = std::move(rewardParsing.value);
    m_RewardDialog = std::move(rewardDialog.value);
}

void FreeGoldGuiRecord::Initialize() {
    // Without a manager the card stays uninitialized, so Update and taps do nothing.
    if (!m_FreeGoldManager) return;
    m_Initialized = true;
    if (m_FreeGoldText)
        m_FreeGoldText->SetText(Tarnwick::Core::NumberFormatting::Format(m_FreeGoldManager->freeGoldAmount()));
    SetTime(m_FreeGoldManager->secondsTillNext(), true);
    // The flag keeps repeated calls, such as the one at the end of OnClick, from adding the
    // handler again.
    if (m_Button && !std::exchange(m_ClickConnected, true)) m_Button->onClick.Add(this, &FreeGoldGuiRecord::OnClick);
}

// Uses the manager without a test of its own; both callers, Initialize and Update, check it first.
void FreeGoldGuiRecord::SetTime(int32_t seconds, bool forced) {
    if (m_NextFreeText && m_Localization) m_Countdown.Write(*m_NextFreeText, *m_Localization, seconds, true, forced);
    const bool claimed = !m_FreeGoldManager->isClaimable();
    // The switches below run only on a change, or when forced. Initialize has to force them, since
    // the stored flag may already match while the parts have not been set yet.
    if (!forced && claimed == m_IsClaimed) return;
    m_IsClaimed = claimed;
    if (m_Notification) m_Notification->SetActive(!claimed);
    if (m_ClaimPart) m_ClaimPart->SetActive(!claimed);
    if (m_NextFreeText) m_NextFreeText->gameObject().SetActive(claimed);
    // The countdown takes the button's place while nothing is due.
    if (m_Button) {
        m_Button->SetInteractable(!claimed);
        m_Button->gameObject().SetActive(!claimed);
    }
}

void FreeGoldGuiRecord::Update() {
    if (m_Initialized && m_FreeGoldManager) SetTime(m_FreeGoldManager->secondsTillNext(), false);
}

void FreeGoldGuiRecord::OnClick() {
    // Asks the manager again, because the button reflects the state at the last SetTime and not at
    // the moment of the tap.
    if (!m_FreeGoldManager || !m_FreeGoldManager->isClaimable()) return;
    m_FreeGoldManager->ClaimFreeGold();
    if (m_GameRewardParsing && m_RewardManagerGui) {
        // The claim itself is made above; this record only describes the gold for display, so that
        // it can pass through the same conversion as other rewards.
        auto record = Engine::New<DatabaseReward>();
        record->type = RewardType::Hard;
        record->amount = m_FreeGoldManager->freeGoldAmount();
        // The rewards are set before the dialog is opened, so they are in place when it shows.
        m_RewardManagerGui->SetRewards({m_GameRewardParsing->ConvertToGameReward(record)},
                                       m_Localization ? m_Localization->Localize("ID_FreeGoldReward") : "");
        if (m_GuiModule && m_RewardDialog) m_GuiModule->ShowDialog(m_RewardDialog.As<Tarnwick::Core::GUIDialog>());
    }
    // Redraws at once, so the card turns to its countdown without waiting for the next Update.
    Initialize();
}

void FreeGoldGuiRecord::BeforeHide() {
    if (m_Button && std::exchange(m_ClickConnected, false)) m_Button->onClick.Remove(this, &FreeGoldGuiRecord::OnClick);
    m_Initialized = false;
}

void FreeGoldGuiRecord::OnDestroy() {
    // Needed when the card is destroyed without BeforeHide, as the button would otherwise keep a
    // handler to a dead object.
    if (m_Button && m_ClickConnected) m_Button->onClick.Remove(this, &FreeGoldGuiRecord::OnClick);
    Component::OnDestroy();
}

}  // namespace Kelvo
