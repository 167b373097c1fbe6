/*
 * Shows the kills still needed as a number over a bar that shrinks, for two reporter types through
 * one shared template. Opening the widget writes both at once. Afterwards each update compares the
 * reporter's count with the last one written, and only a difference rewrites the text, pops it and
 * gives the bar a new target. The smoothing base class blends the bar towards that target frame by
 * frame.
 */
#include "game/mission/hud/progress/KillMissionProgressGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(KillMissionProgressGui);
KELVO_REGISTER(BubbleBossMissionProgressGui);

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

void BubbleBossMissionProgressGui::Describe(Engine::Type<BubbleBossMissionProgressGui>& type) {
    type.Name("Kelvo::BubbleBossMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_KillsRemaining", &BubbleBossMissionProgressGui::m_KillsRemaining)
        .Field("m_Progress", &BubbleBossMissionProgressGui::m_Progress)
        .Field("m_TextAnimationDelay", &BubbleBossMissionProgressGui::m_TextAnimationDelay);
}

template <class T>
void KillsLeftMissionProgressGuiOf<T>::Initialize() {
    // The reporter is read only past this check; an inactive widget just ends its pop and returns
    // the text to normal size.
    if (!this->isActive()) return StopPop();
    WriteKills(this->m_Reporter->remainingKills());
    // With smoothing off the fill takes the value at once, so at progress 0.25 the bar opens at
    // 0.75 instead of sliding there from an old length.
    this->Smoothing(false);
    this->UpdateProgress(RemainingShare(this->m_Reporter->progress()));
    this->Smoothing(true);
}

template <class T>
void KillsLeftMissionProgressGuiOf<T>::DoUpdate() {
    // This runs before the early return because the bar must keep blending on frames where the
    // count stays the same.
    SmoothingMissionProgressGuiBase<T>::DoUpdate();
    const int32_t kills = this->m_Reporter->remainingKills();
    if (kills == m_Kills) return;
    WriteKills(kills);
    Pop();
    this->UpdateProgress(RemainingShare(this->m_Reporter->progress()));
}

template <class T>
void KillsLeftMissionProgressGuiOf<T>::WriteKills(int32_t kills) {
    // Stored even when there is no text, or DoUpdate would see a change on every frame.
    m_Kills = kills;
    if (!m_KillsRemaining) return;
    const std::string count = Tarnwick::Core::NumberFormatting::Format(kills);
    m_KillsRemaining->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_XEnemiesLeft", {count}) : count);
}

template <class T>
void KillsLeftMissionProgressGuiOf<T>::Pop() {
    if (!m_KillsRemaining) return;
    Engine::Transform* text = &m_KillsRemaining->transform();
    // The callback puts the shrinking tween into the same handle, so StopPop can still reach the
    // pop in its second half. Both lambdas and tweens rely on the widget and its text being alive,
    // hence the StopPop on hide and destroy.
    m_ScaleTween =
        Engine::UiTweens::ScaleTo(*text, {kPopScale, kPopScale, 1}, kPopSeconds)
            .SetDelay(m_TextAnimationDelay)
            .OnComplete([this, text] { m_ScaleTween = Engine::UiTweens::ScaleTo(*text, {1, 1, 1}, kPopSeconds); });
}

template <class T>
void KillsLeftMissionProgressGuiOf<T>::StopPop() {
    m_ScaleTween.Kill();
    m_ScaleTween = {};
    // A killed tween can leave the text anywhere between 1 and 1.2, so the scale is set outright.
    if (m_KillsRemaining) m_KillsRemaining->transform().SetLocalScale({1, 1, 1});
}

// The template bodies are in this .cpp, so a widget for another reporter type needs its own
// instantiation here.
template class KillsLeftMissionProgressGuiOf<KillCountProgressReporter>;
template class KillsLeftMissionProgressGuiOf<BubbleBossProgressReporter>;

}  // namespace Kelvo
