/*
 * Fills a later record of the pack dialog's strip from a ConfigOperation, the configured step
 * rather than a running Operation, so there are no stars, claim button or state to follow.
 * Initialize keeps nothing of the step and sets the visibility of its parts both ways, which lets
 * the pool reuse a record for another step.
 */
#include "game/menu/tasks/operations/OperationGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/operations/ConfigOperation.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(OperationGuiRecord);

void OperationGuiRecord::Describe(Engine::Type<OperationGuiRecord>& type) {
    using R = OperationGuiRecord;
    type.Name("Kelvo::OperationGuiRecord")
        .Base<Engine::Component>()
        .Field("m_NormalBackground", &R::m_NormalBackground)
        .Field("m_BonusRewardBackground", &R::m_BonusRewardBackground)
        .Field("m_Title", &R::m_Title)
        .Field("m_Card", &R::m_Card)
        .Field("m_ArrowPart", &R::m_ArrowPart);
}

void OperationGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void OperationGuiRecord::Initialize(const ConfigOperation& configOperation, bool isLast) {
    const bool bonus = configOperation.isBonusReward();
    if (m_NormalBackground) m_NormalBackground->SetActive(!bonus);
    if (m_BonusRewardBackground) m_BonusRewardBackground->SetActive(bonus);
    if (m_Title) {
        m_Title->SetText(!m_Localization ? std::string("ID_OperationX")
                         : bonus         ? m_Localization->Localize("ID_OperationBonusReward")
                                         : m_Localization->LocalizeFormat("ID_OperationX", {configOperation.number()}));
        // Half alpha sets a step still to come apart from the active record, which uses the same
        // two colours unchanged.
        m_Title->SetColor((bonus ? KelvoColors::goldOperation() : KelvoColors::white()).WithAlpha(0.5f));
    }
    if (m_Card) {
        const auto& reward = configOperation.topReward();
        // A step without a top reward hides the card, so a reused record has to switch it on again
        // for a step that has one.
        m_Card->gameObject().SetActive(static_cast<bool>(reward));
        if (reward) m_Card->Initialize(reward);
    }
    if (m_ArrowPart) m_ArrowPart->SetActive(!isLast);
}

}  // namespace Kelvo
