#include "game/mission/hud/progress/KillMissionProgressGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(KillMissionProgressGui);

namespace {
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.3f;
}  // namespace

void KillMissionProgressGui::Describe(Engine::Type<KillMissionProgressGui>& type) {
    type.Name("Kelvo::KillMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_KillsRemaining", &KillMissionProgressGui::m_KillsRemaining)
        .Field("m_Progress", &KillMissionProgressGui::m_Progress);
}

void KillMissionProgressGui::Initialize() {
    if (!isActive()) return StopPop();
    WriteKills(m_Reporter->remainingKills());
    Smoothing(false);
    UpdateProgress(RemainingShare(m_Reporter->progress()));
    Smoothing(true);
}

void KillMissionProgressGui::DoUpdate() {
    SmoothingMissionProgressGuiOf::DoUpdate();
    const int32_t kills = m_Reporter->remainingKills();
    if (kills == m_Kills) return;
    WriteKills(kills);
    Pop();
    UpdateProgress(RemainingShare(m_Reporter->progress()));
}

void KillMissionProgressGui::WriteKills(int32_t kills) {
    m_Kills = kills;
    if (!m_KillsRemaining) return;
    const std::string count = Tarnwick::Core::NumberFormatting::Format(kills);
    m_KillsRemaining->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_XEnemiesLeft", {count}) : count);
}

void KillMissionProgressGui::Pop() {
    if (!m_KillsRemaining) return;
    Engine::Transform* text = &m_KillsRemaining->transform();
    m_ScaleTween = Engine::UiTweens::ScaleTo(*text, {kPopScale, kPopScale, 1}, kPopSeconds).OnComplete([this, text] {
        m_ScaleTween = Engine::UiTweens::ScaleTo(*text, {1, 1, 1}, kPopSeconds);
    });
}

void KillMissionProgressGui::StopPop() {
    m_ScaleTween.Kill();
    m_ScaleTween = {};
    if (m_KillsRemaining) m_KillsRemaining->transform().SetLocalScale({1, 1, 1});
}

}  // namespace Kelvo
