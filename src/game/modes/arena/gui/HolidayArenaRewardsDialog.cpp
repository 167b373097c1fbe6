#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/HolidayArenaRankRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaRewardsDialog);

using Standing = HolidayArenaRankRecordGui::Standing;

void HolidayArenaRewardsDialog::Describe(Engine::Type<HolidayArenaRewardsDialog>& type) {
    using D = HolidayArenaRewardsDialog;
    type.Name("Kelvo::HolidayArenaRewardsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ProgressText", &D::m_ProgressText)
        .Field("m_ProgressImage", &D::m_ProgressImage)
        .Field("m_Records", &D::m_Records);
}

void HolidayArenaRewardsDialog::Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                                          Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_Manager = std::move(manager.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

float HolidayArenaRewardsDialog::Progress(int32_t reachedWave, int32_t maxWave, bool boss) {
    // The boss counts as five waves more.
    const float total = static_cast<float>(maxWave + HolidayArena::HolidayArenaData::kCheckpointWaves);
    return std::clamp((boss ? total : static_cast<float>(reachedWave)) / total, 0.0f, 1.0f);
}

void HolidayArenaRewardsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &HolidayArenaRewardsDialog::OnCloseClicked);
}

void HolidayArenaRewardsDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_Manager || !localization || m_Records.empty()) return;
    const auto& data = *m_Manager->data();
    const bool boss = data.isBoss();
    if (m_ProgressImage) m_ProgressImage->SetFillAmount(Progress(data.reachedWave(), data.maxWave(), boss));
    if (m_ProgressText)
        m_ProgressText->SetText(localization->LocalizeFormat(
            "ID_ReachedXY", {std::to_string(data.guiReachedWave()), std::to_string(data.maxWave())}));
    const auto bracket = data.currentBracket();
    const size_t checkpoints = bracket ? bracket->checkPointsRewards.size() : 0;
    const int32_t next = data.nextCheckpoint();
    // The boss's row follows the last checkpoint shown.
    const size_t bossRow = std::min(checkpoints, m_Records.size() - 1);
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i]) continue;
        if (i == bossRow) {
            m_Records[i]->Initialize(localization->Localize("ID_FightTheBoss"), {},
                                     boss ? Standing::Current : Standing::Below, "kelvo-menu-arena-boss-points-icon");
        } else if (i < checkpoints) {
            const auto wave = static_cast<int32_t>(i + 1) * HolidayArena::HolidayArenaData::kCheckpointWaves;
            const Standing standing = boss || wave < next ? Standing::Above
                                      : wave == next      ? Standing::Current
                                                          : Standing::Below;
            const auto rewards =
                m_RewardParsing ? m_RewardParsing->ConvertToGameRewards(&bracket->checkPointsRewards[i], nullptr, false)
                                : std::vector<Engine::Ref<GameReward>>();
            m_Records[i]->Initialize(localization->LocalizeFormat("ID_WaveX", {std::to_string(wave)}), rewards,
                                     standing, "kelvo-menu-arena-wave-icon-small");
        } else {
            m_Records[i]->Hide();
        }
    }
}

void HolidayArenaRewardsDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void HolidayArenaRewardsDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo
