/*
 * Fills the first record of the pack dialog's strip from a live Operation and passes a tap on its
 * claim button back to the dialog. Initialize stores the operation, the expiry flag and the
 * callback, then derives the look from two answers: whether the operation is a bonus and whether
 * it can be claimed. Awake connects the button to OnButtonClicked, which asks isClaimable again
 * before it runs the callback. The claim itself happens in the dialog's ClaimOperation.
 */
#include "game/menu/tasks/operations/OperationActiveGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/operations/Operation.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tasks/operations/OperationStars.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(OperationActiveGuiRecord);

void OperationActiveGuiRecord::Describe(Engine::Type<OperationActiveGuiRecord>& type) {
    using R = OperationActiveGuiRecord;
    type.Name("Kelvo::OperationActiveGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_NormalBackground", &R::m_NormalBackground)
        .Field("m_BonusRewardBackground", &R::m_BonusRewardBackground)
        .Field("m_SmallTitle", &R::m_SmallTitle)
        .Field("m_Title", &R::m_Title)
        .Field("m_StarsParent", &R::m_StarsParent)
        .Field("m_Stars", &R::m_Stars)
        .Field("m_ClaimButtonParent", &R::m_ClaimButtonParent)
        .Field("m_ClaimButtonText", &R::m_ClaimButtonText)
        .Field("m_Card", &R::m_Card)
        .Field("m_ArrowPart", &R::m_ArrowPart);
}

void OperationActiveGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void OperationActiveGuiRecord::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &OperationActiveGuiRecord::OnButtonClicked);
}

// The listener was added with this record as its target, so it has to go before the record does.
void OperationActiveGuiRecord::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

// Reads the operation's state live but the expiry from the flag of the last Initialize, so a pack
// that runs out needs another Initialize before this turns false.
bool OperationActiveGuiRecord::isClaimable() const {
    return m_Operation && m_Operation->currentState() == Operation::State::Claimable && !m_HasOperationPackExpired;
}

void OperationActiveGuiRecord::Initialize(Engine::Ref<Operation> operation, bool isLast, bool hasOperationPackExpired,
                                          std::function<void(Engine::Ref<Operation>)> claim) {
    // These are stored first because isClaimable below reads the operation and the flag. The
    // operation must not be null: it is dereferenced without a check.
    m_Operation = std::move(operation);
    m_HasOperationPackExpired = hasOperationPackExpired;
    m_Claim = std::move(claim);
    const bool bonus = m_Operation->isBonus();
    const bool claimable = isClaimable();
    if (m_Highlight) m_Highlight->SetActive(claimable);
    if (m_NormalBackground) m_NormalBackground->SetActive(!bonus);
    if (m_BonusRewardBackground) m_BonusRewardBackground->SetActive(bonus);
    if (m_SmallTitle) m_SmallTitle->SetActive(!bonus);
    if (m_Title) {
        m_Title->SetText(!m_Localization ? std::string("ID_OperationX")
                         : bonus         ? m_Localization->Localize("ID_OperationBonusReward")
                                 : m_Localization->LocalizeFormat("ID_OperationX", {m_Operation->displayNumber()}));
        m_Title->SetColor(bonus ? KelvoColors::goldOperation() : KelvoColors::white());
    }
    // A claimable operation shows the claim button, a normal one that is not claimable shows its
    // stars, and a bonus that cannot be claimed shows neither.
    if (m_StarsParent) m_StarsParent->SetActive(!bonus && !claimable);
    ShowOperationStars(m_Stars, static_cast<int32_t>(m_Operation->objectives().size()), m_Operation->stars());
    if (m_ClaimButtonParent) m_ClaimButtonParent->SetActive(claimable);
    if (m_Card) {
        const auto reward = bonus ? m_Operation->bonusTopReward() : m_Operation->topReward();
        m_Card->gameObject().SetActive(static_cast<bool>(reward));
        if (reward) m_Card->Initialize(reward);
    }
    if (m_ArrowPart) m_ArrowPart->SetActive(!isLast);
    if (m_Button) m_Button->SetInteractable(claimable);
    // Records are pooled, so a pulse left from an earlier claimable operation has to be stopped
    // explicitly.
    if (!claimable) return m_Pulse.Stop();
    const auto label = m_ClaimButtonText ? Engine::Ref<Engine::Transform>(&m_ClaimButtonText->transform()) : nullptr;
    m_Pulse.Start(m_Highlight ? m_Highlight->GetComponent<Engine::Image>() : nullptr, {{label, 0.9f}});
}

void OperationActiveGuiRecord::OnButtonClicked() {
    if (!isClaimable() || !m_Claim) return;
    // Blocks a second tap while the claim is under way; the next Initialize decides again whether
    // the button reacts.
    if (m_Button) m_Button->SetInteractable(false);
    m_Claim(m_Operation);
}

}  // namespace Kelvo
