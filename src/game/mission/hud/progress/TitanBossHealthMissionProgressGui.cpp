/*
 * Drives two mission progress widgets that share one kind of titan health display. Initialisation
 * hands the reporter to that display only while the widget is active, and updates are passed
 * straight on to it. The monstrosity's widget also polls its reporter for rage: it keeps the last
 * shown progress and the last rage flag, and a difference between those and the reporter starts
 * the matching tweens.
 */
#include "game/mission/hud/progress/TitanBossHealthMissionProgressGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"
#include "game/mission/hud/progress/TitanBossHealthGui.h"

namespace Kelvo {

using Engine::UiTweens;

KELVO_REGISTER(TitanBossHealthMissionProgressGui);
KELVO_REGISTER(MonstrosityBossMissionProgressGui);

namespace {
constexpr float kRageMoveSeconds = 0.12f;
constexpr float kRageFlashAlpha = 0.38f;
}  // namespace

void TitanBossHealthMissionProgressGui::Describe(Engine::Type<TitanBossHealthMissionProgressGui>& type) {
    type.Name("Kelvo::TitanBossHealthMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_TitanBossHealthGui", &TitanBossHealthMissionProgressGui::m_TitanBossHealthGui);
}

// A monstrosity's reporter is a titan reporter as well and passes the first cast, so the second
// test is what keeps it out of this widget.
bool TitanBossHealthMissionProgressGui::Accepts(const Engine::Ref<Engine::Object>& reporter) const {
    return reporter.As<TitanBossHealthReporter>() && !reporter.As<MonstrosityTitanBossHealthReporter>();
}

void TitanBossHealthMissionProgressGui::Initialize() {
    if (isActive() && m_TitanBossHealthGui) m_TitanBossHealthGui->Initialize(m_Reporter);
}

void TitanBossHealthMissionProgressGui::DoUpdate() {
    if (m_TitanBossHealthGui) m_TitanBossHealthGui->DoUpdate();
}

void MonstrosityBossMissionProgressGui::Describe(Engine::Type<MonstrosityBossMissionProgressGui>& type) {
    type.Name("Kelvo::MonstrosityBossMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_TitanBossHealthGui", &MonstrosityBossMissionProgressGui::m_TitanBossHealthGui)
        .Field("m_RageProgressFill", &MonstrosityBossMissionProgressGui::m_RageProgressFill)
        .Field("m_RageFlash", &MonstrosityBossMissionProgressGui::m_RageFlash);
}

void MonstrosityBossMissionProgressGui::Initialize() {
    if (!isActive()) return;
    if (m_TitanBossHealthGui) m_TitanBossHealthGui->Initialize(m_Reporter);
    InitializeRage(m_Reporter->rageProgress(), m_Reporter->isEnraged());
}

void MonstrosityBossMissionProgressGui::DoUpdate() {
    if (m_TitanBossHealthGui) m_TitanBossHealthGui->DoUpdate();
    UpdateRage();
}

void MonstrosityBossMissionProgressGui::OnDestroy() {
    // The tweens write to the fill and flash images, so none may go on running once the widget is
    // destroyed.
    m_ProgressMoveTween.Kill();
    StopRageTweens();
}

// Shows the reporter's state without animation. Storing both values first means the next
// UpdateRage finds no change and doesn't replay the start of a rage that was already running.
void MonstrosityBossMissionProgressGui::InitializeRage(float rage, bool isEnraged) {
    m_ShownRageProgress = rage;
    m_IsEnraged = isEnraged;
    ShowRage(isEnraged ? 1 : rage);
    if (m_RageProgressFill) m_RageProgressFill->SetColor(isEnraged ? KelvoColors::redEnemy() : KelvoColors::white());
}

void MonstrosityBossMissionProgressGui::UpdateRage() {
    const float rage = m_Reporter->rageProgress();
    // The bar only climbs here; it empties when the rage ends.
    if (rage > m_ShownRageProgress) {
        // With 0.3 shown and 0.5 reported, the fill moves to 0.5. The earlier move is killed so
        // that the two don't pull the bar to different targets.
        m_ShownRageProgress = rage;
        m_ProgressMoveTween.Kill();
        if (m_RageProgressFill) m_ProgressMoveTween = UiTweens::FillTo(*m_RageProgressFill, rage, kRageMoveSeconds);
    }
    const bool enraged = m_Reporter->isEnraged();
    if (!enraged && m_IsEnraged) {
        m_IsEnraged = false;
        // Without this reset, a bar last shown at 0.9 would ignore the next climb until it passed
        // 0.9 again.
        m_ShownRageProgress = 0;
        EndRage();
    } else if (enraged && !m_IsEnraged) {
        m_IsEnraged = true;
        StartRage();
    }
}

void MonstrosityBossMissionProgressGui::StartRage() {
    // A climb still under way would drag the bar back below full after ShowRage(1), so it is
    // finished first.
    if (m_ProgressMoveTween.IsActive()) m_ProgressMoveTween.Complete();
    StopRageTweens();
    ShowRage(1);
    if (m_RageFlash) {
        m_RageFlash->SetAlpha(0);
        m_RageTweenList.push_back(UiTweens::Fade(*m_RageFlash, kRageFlashAlpha, 0.1f));
        // Both fades are queued together: the flash peaks at 0.1 seconds, holds until 0.25 and is
        // gone at 0.55.
        m_RageTweenList.push_back(UiTweens::Fade(*m_RageFlash, 0, 0.3f).SetDelay(0.25f));
    }
    if (m_RageProgressFill)
        m_RageTweenList.push_back(UiTweens::ColorTo(*m_RageProgressFill, KelvoColors::redEnemy(), 0.2f).SetDelay(0.1f));
}

void MonstrosityBossMissionProgressGui::EndRage() {
    StopRageTweens();
    if (!m_RageProgressFill) return;
    // The bar drains from full, whatever fill the rage left behind.
    ShowRage(1);
    m_RageTweenList.push_back(UiTweens::FillTo(*m_RageProgressFill, 0, 0.3f));
    m_RageTweenList.push_back(UiTweens::ColorTo(*m_RageProgressFill, KelvoColors::white(), 0.3f));
}

void MonstrosityBossMissionProgressGui::StopRageTweens() {
    for (auto& tween : m_RageTweenList)
        if (tween.IsActive()) tween.Kill(true);
    m_RageTweenList.clear();
}

void MonstrosityBossMissionProgressGui::ShowRage(float value) {
    if (m_RageProgressFill) m_RageProgressFill->SetFillAmount(value);
}

}  // namespace Kelvo
