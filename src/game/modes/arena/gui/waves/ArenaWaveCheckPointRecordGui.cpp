/*
 * Shows a checkpoint as either a pending number or a check mark. Initialize sets the pending look,
 * SetFinished jumps to the passed one and AnimateFinish tweens from the first to the second. These
 * three stop the running tweens first, so the latest call decides the look.
 */
#include "game/modes/arena/gui/waves/ArenaWaveCheckPointRecordGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(ArenaWaveCheckPointRecordGui);

namespace {
const char* const kFuture = "kelvo-menu-arena-wave-icon-checkpoint-future";
const char* const kFinished = "kelvo-menu-arena-wave-icon-checkpoint-finished";
}  // namespace

void ArenaWaveCheckPointRecordGui::Describe(Engine::Type<ArenaWaveCheckPointRecordGui>& type) {
    using R = ArenaWaveCheckPointRecordGui;
    type.Name("Kelvo::ArenaWaveCheckPointRecordGui")
        .Base<Engine::Component>()
        .Field("m_Background", &R::m_Background)
        .Field("m_Check", &R::m_Check)
        .Field("m_Number", &R::m_Number);
}

void ArenaWaveCheckPointRecordGui::SetBackground(const char* sprite) {
    if (!m_Background) return;
    m_Background->SetSprite(sprite);
    m_Background->SetNativeSize();
}

void ArenaWaveCheckPointRecordGui::Initialize(int32_t number) {
    StopTweenAnimations();
    SetBackground(kFuture);
    // The check waits invisible at twice its size, so that AnimateFinish can shrink it to 1 while
    // fading it in.
    if (m_Check) {
        m_Check->SetAlpha(0);
        m_Check->transform().SetLocalScale({2, 2, 1});
    }
    if (m_Number) {
        m_Number->SetText(Tarnwick::Core::NumberFormatting::Format(number));
        m_Number->SetAlpha(1);
    }
}

void ArenaWaveCheckPointRecordGui::SetFinished() {
    StopTweenAnimations();
    SetBackground(kFinished);
    if (m_Check) {
        m_Check->SetAlpha(1);
        m_Check->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Number) m_Number->SetAlpha(0);
}

// The tweens name only their end values, so Initialize has to have set the starting look.
void ArenaWaveCheckPointRecordGui::AnimateFinish(float dur, float delay) {
    StopTweenAnimations();
    if (m_Number) m_TweenList.push_back(Engine::UiTweens::Fade(*m_Number, 0, dur).SetDelay(delay));
    if (m_Check) {
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_Check, 1, dur).SetDelay(delay));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_Check->transform(), {1, 1, 1}, dur).SetDelay(delay));
    }
    // The background changes when the fades end: with dur 0.3 and delay 0.5, after 0.8 seconds.
    // The call sits in the list too, so stopping the tweens also cancels it.
    m_TweenList.push_back(Engine::Tween::DelayedCall(dur + delay, [this] { SetBackground(kFinished); }, this));
}

void ArenaWaveCheckPointRecordGui::StopTweenAnimations() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
