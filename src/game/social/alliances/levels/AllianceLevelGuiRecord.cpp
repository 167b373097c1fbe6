/*
 * Shows one alliance level as a row and lets the player claim it. Initialize stores the level,
 * rewards and callback, has LookOf turn the level numbers and the claim state into four flags, and
 * sets the widgets from those flags, with PerksText supplying the body text. A press goes through
 * OnClaim to the stored callback, so the row itself never grants rewards. BeforeHide undoes the
 * listener and the callback, after which Initialize can fill the same row again.
 */
#include "game/social/alliances/levels/AllianceLevelGuiRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

KELVO_REGISTER(AllianceLevelGuiRecord);

void AllianceLevelGuiRecord::Describe(Engine::Type<AllianceLevelGuiRecord>& type) {
    type.Name("Kelvo::AllianceLevelGuiRecord")
        .Base<Engine::Component>()
        .Field("m_ClaimPart", &AllianceLevelGuiRecord::m_ClaimPart)
        .Field("m_ClaimButton", &AllianceLevelGuiRecord::m_ClaimButton)
        .Field("m_CanvasGroup", &AllianceLevelGuiRecord::m_CanvasGroup)
        .Field("m_NextBackground", &AllianceLevelGuiRecord::m_NextBackground)
        .Field("m_NextRewardPart", &AllianceLevelGuiRecord::m_NextRewardPart)
        .Field("m_ClaimRewardPart", &AllianceLevelGuiRecord::m_ClaimRewardPart)
        .Field("m_CompletedPart", &AllianceLevelGuiRecord::m_CompletedPart)
        .Field("m_Title", &AllianceLevelGuiRecord::m_Title)
        .Field("m_Text", &AllianceLevelGuiRecord::m_Text)
        .Field("m_RewardCards", &AllianceLevelGuiRecord::m_RewardCards);
}

void AllianceLevelGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// Claimable and completed exclude each other, and both need a reached level. With the alliance at
// level 5, level 3 unclaimed with rewards is claimable and stays bright; claimed, it is completed
// and dimmed; without rewards or claim it is only dimmed. Level 5 is never dimmed, level 6 is
// next, and level 7 gets no flag.
AllianceLevelGuiRecord::Look AllianceLevelGuiRecord::LookOf(int32_t number, int32_t currentLevelNumber, bool claimed,
                                                            bool hasRewards) {
    Look look;
    const bool reached = number <= currentLevelNumber;
    look.claimable = !claimed && reached && hasRewards;
    look.completed = claimed && reached;
    look.dimmed = number < currentLevelNumber && !look.claimable;
    look.next = number == currentLevelNumber + 1;
    return look;
}

// The claim look colours only the members and store lines; the titan line takes its colour from
// the rarity. That line is left out when the rarity is negative or has no definition, so the text
// has two or three lines.
std::string AllianceLevelGuiRecord::PerksText(const Alliances::AllianceLevel& level, bool claimLook,
                                              const Tarnwick::Core::LocalizationModule& localization) {
    using Tarnwick::Core::NumberFormatting;
    const std::string& color = claimLook ? KelvoColors::goldAllianceLevelString() : KelvoColors::azureString();
    std::string text =
        localization.LocalizeFormat("ID_MaxMembersX", {color, NumberFormatting::Format(level.maxMembers)}) + "\n" +
        localization.LocalizeFormat("ID_AllianceStoreSlotsX", {color, NumberFormatting::Format(level.storeCount)});
    if (level.titanRarityAsInteger < 0) return text;
    if (const auto rarity = TitanRarityGui::GetDefinition(level.titanRarityAsInteger))
        text += "\n" + localization.LocalizeFormat(
                           "ID_RarityXTitans", {rarity->colorString, localization.Localize(rarity->localizationId)});
    return text;
}

void AllianceLevelGuiRecord::Initialize(Engine::Ref<Alliances::AllianceLevel> level, int32_t currentLevelNumber,
                                        bool claimed, Rewards rewards, Claim claim) {
    m_Level = std::move(level);
    m_Rewards = std::move(rewards);
    m_Claim = std::move(claim);
    // Reads m_Rewards, not the parameter, which has been moved from by now.
    const Look look = LookOf(m_Level->number, currentLevelNumber, claimed, !m_Rewards.empty());
    m_ClaimPart->SetActive(look.claimable);
    m_ClaimButton->SetInteractable(look.claimable);
    m_CompletedPart->SetActive(look.completed);
    m_CanvasGroup->SetAlpha(look.dimmed ? 0.5f : 1.0f);
    m_NextBackground->SetActive(look.next);
    m_NextRewardPart->SetActive(look.next);
    m_ClaimRewardPart->SetActive(look.claimable);
    if (m_Localization) {
        m_Title->SetText(m_Localization->LocalizeFormat("ID_LevelX", {m_Level->number}));
        m_Text->SetText(PerksText(*m_Level, look.claimable, *m_Localization));
    }
    m_Title->SetColor(look.claimable ? KelvoColors::goldAllianceLevel() : KelvoColors::greenAlliance());
    m_RewardCards->Show(m_Rewards);
    // A row initialized again without BeforeHide keeps its one listener, so a press still claims
    // once, with the newest callback.
    if (m_Connected) return;
    m_ClaimButton->onClick.Add(this, &AllianceLevelGuiRecord::OnClaim);
    m_Connected = true;
}

void AllianceLevelGuiRecord::OnClaim() {
    // Pressed once: the button waits until the claim has shown.
    m_ClaimButton->SetInteractable(false);
    // Calls a copy, because the claim may lead to BeforeHide, which empties m_Claim while the
    // function is still running.
    if (auto claim = m_Claim) claim(m_Level);
}

// Also runs from OnDestroy, so it must bear a second call and a row that was never initialized;
// m_Connected guards the button for both cases.
void AllianceLevelGuiRecord::BeforeHide() {
    m_Rewards.clear();
    if (m_RewardCards) m_RewardCards->Clear();
    if (m_Connected) m_ClaimButton->onClick.RemoveAll(this);
    m_Connected = false;
    m_Claim = nullptr;
}

void AllianceLevelGuiRecord::OnDestroy() { BeforeHide(); }

}  // namespace Kelvo
