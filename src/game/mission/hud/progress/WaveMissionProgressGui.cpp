/*
 * Lays out a group of arena waves as icons over a smoothed bar. Each update compares the
 * reporter's wave numbers with the stored pair and lays the icons out again when either differs. A
 * new left checkpoint takes a longer way: a coroutine fills the bar, slides the panel out, calls
 * the layout again for the new group and slides the panel back. The icon records choose their own
 * sprites and run the border's endless pulse, which has to be stopped when the widget hides.
 */
#include "game/mission/hud/progress/WaveMissionProgressGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(WaveGuiRecord);
KELVO_REGISTER(WaveMissionProgressGui);

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kFillSeconds = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideOutY = 80;
constexpr float kRestingY = -126;

// The active state is tested before the finished one, so a wave that is both gets the active
// sprite.
const char* IconSprite(bool checkpoint, bool active, bool finished) {
    if (checkpoint) {
        if (active) return "kelvo-game-mission-progress-arena-checkpoint-actual";
        return finished ? "kelvo-game-mission-progress-arena-checkpoint-finish"
                        : "kelvo-game-mission-progress-arena-checkpoint";
    }
    if (active) return "kelvo-game-mission-progress-arena-wave-actual";
    return finished ? "kelvo-game-mission-progress-arena-wave-finish" : "kelvo-game-mission-progress-arena-wave";
}

}  // namespace

void WaveGuiRecord::Describe(Engine::Type<WaveGuiRecord>& type) {
    type.Name("Kelvo::WaveGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Icon", &WaveGuiRecord::m_Icon)
        .Field("m_Border", &WaveGuiRecord::m_Border)
        .Field("m_IsCheckpoint", &WaveGuiRecord::m_IsCheckpoint);
}

void WaveGuiRecord::Initialize(bool isActive, bool isFinished) {
    if (m_Icon) {
        m_Icon->SetSprite(IconSprite(m_IsCheckpoint, isActive, isFinished));
        m_Icon->SetNativeSize();
    }
    // Layouts repeat on the same record, so the old pulse ends and the scale returns to 1 before a
    // new pulse starts.
    StopTween();
    if (!m_Border) return;
    m_Border->gameObject().SetActive(isActive);
    if (!isActive) return;
    m_Border->SetSprite(m_IsCheckpoint ? "kelvo-game-mission-progress-arena-actual-big"
                                       : "kelvo-game-mission-progress-arena-actual");
    m_Border->SetColor(m_IsCheckpoint ? KelvoColors::yellowArena() : KelvoColors::greenArena());
    m_Border->SetNativeSize();
    // One pass to 1.2 takes 0.6 seconds and the way back as long, so a full pulse lasts 1.2
    // seconds and repeats until StopTween.
    m_BorderTween = Engine::UiTweens::ScaleTo(m_Border->transform(), {kPulseScale, kPulseScale, 1}, kPulseSeconds)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void WaveGuiRecord::StopTween() {
    if (m_BorderTween.IsActive()) m_BorderTween.Kill();
    m_BorderTween = {};
    // A killed tween leaves the border at whatever size it had reached.
    if (m_Border) m_Border->transform().SetLocalScale({1, 1, 1});
}

void WaveMissionProgressGui::Describe(Engine::Type<WaveMissionProgressGui>& type) {
    type.Name("Kelvo::WaveMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_Progress", &WaveMissionProgressGui::m_Progress)
        .Field("m_Waves", &WaveMissionProgressGui::m_Waves);
}

void WaveMissionProgressGui::SetReporter(const Engine::Ref<Engine::Object>& reporter) {
    SmoothingMissionProgressGuiBase::SetReporter(reporter);
    // A reporter handed over in mid-mission is not initialised again: its first wave change lays its group out.
    if (isActive()) m_PreviousLeftCheckpoint = -1;
}

void WaveMissionProgressGui::Initialize() {
    if (!isActive()) return;
    // Both numbers must be stored before SetWaves, because SetIcon compares the waves with them.
    m_CurrentWaveNumber = m_Reporter->currentWaveNumber();
    m_ActiveWaveNumber = m_Reporter->activeWaveNumber();
    SetWaves(true);
}

void WaveMissionProgressGui::BeforeHide() {
    for (const auto& wave : m_Waves)
        if (wave) wave->StopTween();
}

void WaveMissionProgressGui::DoUpdate() {
    SmoothingMissionProgressGuiBase::DoUpdate();
    const int32_t current = m_Reporter->currentWaveNumber();
    const int32_t active = m_Reporter->activeWaveNumber();
    // Laying out on every frame would restart the border's pulse each time, and it would hardly
    // grow.
    if (current == m_CurrentWaveNumber && active == m_ActiveWaveNumber) return;
    m_CurrentWaveNumber = current;
    m_ActiveWaveNumber = active;
    SetWaves(false);
}

void WaveMissionProgressGui::SetWaves(bool instant) {
    const int32_t left = m_Reporter->leftCheckpointNumber();
    if (!instant && left != m_PreviousLeftCheckpoint) {
        // Stored before the animation starts, so that when the coroutine calls SetWaves(false) the
        // checkpoint matches and the icons are laid out instead of a second animation starting.
        m_PreviousLeftCheckpoint = left;
        AnimateCheckpointReached(true).Forget();
        return;
    }
    m_PreviousLeftCheckpoint = left;
    // Six icons: the checkpoint that opened the group, its four waves and the checkpoint that closes it.
    const size_t count = m_Waves.size();
    if (count > 0 && m_Waves[0]) {
        // The group that starts at checkpoint 1 has no opening checkpoint to show.
        m_Waves[0]->gameObject().SetActive(left > 1);
        if (left > 1) SetIcon(0, left);
    }
    // With six icons and a left checkpoint of 5, the icons 1 to 4 show the waves 6 to 9.
    for (size_t i = 1; i + 1 < count; ++i) SetIcon(i, left + static_cast<int32_t>(i));
    if (count > 1) SetIcon(count - 1, left + ArenaProgressReporter::WAVES_PER_CHECKPOINT);
    Smoothing(!instant);
    UpdateProgress(std::clamp(m_Reporter->progress(), 0.0f, 1.0f));
}

void WaveMissionProgressGui::SetIcon(size_t index, int32_t wave) {
    // With wave 7 both current and active, wave 6 is finished, 7 is active and 8 is neither.
    if (m_Waves[index]) m_Waves[index]->Initialize(wave == m_ActiveWaveNumber, wave < m_CurrentWaveNumber);
}

// Finish passes false and gets just the filled bar; a change of group passes true and gets the
// slide too.
Engine::Task<> WaveMissionProgressGui::AnimateCheckpointReached(bool initializeNextWave) {
    Smoothing(true);
    UpdateProgress(1);
    const double until = Engine::Time::time() + kFillSeconds;
    while (Engine::Time::time() < until) co_await Engine::Wait::NextFrame();
    if (!initializeNextWave) co_return;
    const auto own = Engine::RectTransform::Of(gameObject());
    const Engine::Ref<Engine::RectTransform> container(own ? own->parentRect() : nullptr);
    if (container) {
        const Engine::RectTransform* outer = container->parentRect();
        // The outer rect's offset is taken out of the target: with the outer rect at -50, the
        // container moves to 130, which together again make 80.
        co_await MoveGui(container, kSlideOutY - (outer ? outer->anchoredPosition().y : 0));
    }
    // The widget may have been switched off or lost its activity during the waits. The layout is
    // skipped then, but the container still slides back to its resting place.
    if (gameObject().activeInHierarchy() && isActive()) SetWaves(false);
    if (container) co_await MoveGui(container, kRestingY);
}

// The rect is taken by value because the coroutine goes on after the call has returned, when a
// reference to the caller's argument could dangle.
Engine::Task<> WaveMissionProgressGui::MoveGui(Engine::Ref<Engine::RectTransform> rectTransform, float positionY) {
    if (!rectTransform) co_return;
    Engine::Tween tween = Engine::UiTweens::AnchoredY(*rectTransform, positionY, kSlideSeconds);
    while (tween.IsActive()) co_await Engine::Wait::NextFrame();
}

}  // namespace Kelvo
