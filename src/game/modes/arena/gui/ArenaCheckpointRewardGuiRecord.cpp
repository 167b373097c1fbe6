/*
 * Draws one checkpoint row from its rewards data, whether it belongs to the player's bracket, and
 * the wave reached. Initialize derives a few flags (boss, rewards, finished) and sets each part of
 * the row from them, switching parts off as well as on, so that a pooled row does not keep the
 * look of its former checkpoint. StateIcon uses its arguments alone and can be called without a
 * row.
 */
#include "game/modes/arena/gui/ArenaCheckpointRewardGuiRecord.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/competition/ArenaCheckpointRewards.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(ArenaCheckpointRewardGuiRecord);

void ArenaCheckpointRewardGuiRecord::Describe(Engine::Type<ArenaCheckpointRewardGuiRecord>& type) {
    using R = ArenaCheckpointRewardGuiRecord;
    type.Name("Kelvo::ArenaCheckpointRewardGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Background", &R::m_Background)
        .Field("m_WaveIcon", &R::m_WaveIcon)
        .Field("m_WaveText", &R::m_WaveText)
        .Field("m_BossLabel", &R::m_BossLabel)
        .Field("m_LeftLine", &R::m_LeftLine)
        .Field("m_StateIcon", &R::m_StateIcon)
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_RewardCards", &R::m_RewardCards);
}

void ArenaCheckpointRewardGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_Localization = std::move(localization.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

std::string ArenaCheckpointRewardGuiRecord::StateIcon(const ArenaCheckpointRewards& checkpoint, int32_t reachedWave) {
    // The order of the tests sets the precedence: the boss has its own mark whatever wave was
    // reached, and an unfinished checkpoint is a future one even when it has rewards. Rewards
    // matter to the mark once the checkpoint is finished.
    if (checkpoint.isBoss()) return "kelvo-menu-arena-wave-progress-boss";
    if (!checkpoint.isFinished(reachedWave)) return "kelvo-menu-arena-wave-progress-future";
    return checkpoint.hasRewards() ? "kelvo-menu-arena-wave-progress-current"
                                   : "kelvo-menu-arena-wave-progress-finished";
}

void ArenaCheckpointRewardGuiRecord::Initialize(const ArenaCheckpointRewards& checkpoint, bool isCurrentBracket,
                                                int32_t reachedWave) {
    const bool boss = checkpoint.isBoss();
    const bool hasRewards = checkpoint.hasRewards();
    const bool finished = boss ? isCurrentBracket : checkpoint.isFinished(reachedWave);
    // Yellow marks a row that has rewards or is the boss; the rest get a half-transparent green.
    if (m_Background)
        m_Background->SetColor(hasRewards || boss ? KelvoColors::yellowArena()
                                                  : KelvoColors::greenArena().WithAlpha(0.5f));
    if (m_BossLabel) m_BossLabel->SetActive(boss);
    const float waveAlpha = hasRewards ? 1.0f : 0.5f;
    if (m_WaveIcon) {
        m_WaveIcon->gameObject().SetActive(!boss);
        m_WaveIcon->SetAlpha(waveAlpha);
    }
    if (m_WaveText) {
        m_WaveText->gameObject().SetActive(!boss);
        m_WaveText->SetAlpha(waveAlpha);
        // The icon and the text are centred as a pair, so the text is set here when both exist.
        // The boss row skips this because its wave parts are hidden.
        if (!boss && m_Localization && m_WaveIcon)
            Tarnwick::Core::GuiTools::CenterAmountAndIcon(
                *m_WaveIcon, *m_WaveText,
                m_Localization->LocalizeFormat("ID_WaveX", {std::to_string(checkpoint.waveNumber)}), 15);
    }
    // The line is 27 wide beside a finished checkpoint without rewards and 17 otherwise. The
    // height is passed back unchanged because SetSizeDelta takes both axes.
    if (m_LeftLine)
        m_LeftLine->SetSizeDelta({!boss && finished && !hasRewards ? 27.0f : 17.0f, m_LeftLine->sizeDelta().y});
    if (m_StateIcon) {
        m_StateIcon->SetSprite(StateIcon(checkpoint, reachedWave));
        // Must follow SetSprite, since the native size is that of the sprite now set.
        m_StateIcon->SetNativeSize();
    }
    // Rows of other brackets stay at full alpha here because the bracket record already sets its
    // checkpoints group to 0.5; nested groups multiply, so dimming both would give 0.25.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(isCurrentBracket && finished ? 0.5f : 1.0f);
    // Without rewards or without a parser the list is empty, and the loop below then hides the
    // cards.
    const auto rewards = hasRewards && m_RewardParsing
                             ? m_RewardParsing->ConvertToGameRewards(&checkpoint.rewards, nullptr, false)
                             : std::vector<Engine::Ref<GameReward>>();
    // The loop runs over the cards, not the rewards, so that unused cards are hidden. With three
    // cards, two rewards hide the third card, while five rewards show the first three. A null
    // card's reward is skipped, not moved to the next card.
    for (size_t i = 0; i < m_RewardCards.size(); ++i) {
        if (!m_RewardCards[i]) continue;
        const bool shown = i < rewards.size();
        m_RewardCards[i]->gameObject().SetActive(shown);
        if (shown) m_RewardCards[i]->Initialize(rewards[i]);
    }
}

}  // namespace Kelvo
