/*
 * Shows both sides' remaining kills in a versus match and brings the panel in once the reporter
 * allows it. Start subscribes to reporter changes and adopts the current reporter, which
 * SetReporter keeps only if it is a versus one. Update then polls it through Refresh, which
 * rewrites a number when it has changed and calls Enter a single time. The entrance tweens are
 * kept in one list so that they can be killed together.
 */
#include "game/modes/versus/gui/MultiplayerEnemiesLeftCountdownGui.h"

#include <tuple>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/modes/versus/progress/MultiPlayerProgressReporter.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerEnemiesLeftCountdownGui);

namespace {

// The entrance is timed in frames of a 24-frame second.
constexpr float kFrame = 1.0f / 24.0f;
// Distances from the centre line, mirrored by a sign in Enter: the player's number moves from -190
// to -100, the opponent's from 190 to 100.
constexpr float kNumbersFromX = 190;
constexpr float kNumbersToX = 100;
constexpr float kHintFromY = -90;
constexpr float kSkullFromY = 10;

void SetAnchoredX(Engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
void SetAnchoredY(Engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

}  // namespace

void MultiplayerEnemiesLeftCountdownGui::Describe(Engine::Type<MultiplayerEnemiesLeftCountdownGui>& type) {
    using S = MultiplayerEnemiesLeftCountdownGui;
    type.Name("Kelvo::PVP::MultiplayerEnemiesLeftCountdownGui")
        .Base<Engine::Component>()
        .Field("m_GuiPart", &S::m_GuiPart)
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_MyZombiesLeft", &S::m_MyZombiesLeft)
        .Field("m_EnemyZombiesLeft", &S::m_EnemyZombiesLeft)
        .Field("m_Hint", &S::m_Hint)
        .Field("m_Skull", &S::m_Skull)
        .Field("m_KillsNumbAnimationCurve", &S::m_KillsNumbAnimationCurve)
        .Field("m_IconAnimationCurve", &S::m_IconAnimationCurve);
}

void MultiplayerEnemiesLeftCountdownGui::Construct(Engine::Optional<Engine::Ref<MissionModes>> missionModes) {
    m_MissionModes = std::move(missionModes.value);
}

void MultiplayerEnemiesLeftCountdownGui::Start() {
    if (!m_MissionModes) return;
    // The subscription covers reporters set later; the lookup below covers one that is already in
    // place.
    m_MissionModes->ProgressReporterChanged.Add(this, &MultiplayerEnemiesLeftCountdownGui::SetReporter);
    // A reporter the mission set in place of its mode's own wins.
    const auto& settings = m_MissionModes->modeSetting();
    auto reporter = m_MissionModes->missionProgressReporter();
    if (!reporter && settings) reporter = settings->progressReporter;
    SetReporter(reporter);
}

void MultiplayerEnemiesLeftCountdownGui::OnDestroy() {
    if (m_MissionModes) m_MissionModes->ProgressReporterChanged.RemoveAll(this);
    // Killed before the alpha is cleared, so a fade still running cannot raise it again.
    KillTweens();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    Component::OnDestroy();
}

void MultiplayerEnemiesLeftCountdownGui::SetReporter(const Engine::Ref<Engine::Object>& reporter) {
    m_Reporter = reporter.As<MultiPlayerProgressReporter>();
    // Forced, because a new reporter may start with the same counts as the cached ones and its
    // numbers must still be written.
    if (m_Reporter) Refresh(true);
}

void MultiplayerEnemiesLeftCountdownGui::Update() {
    if (m_Reporter) Refresh(false);
}

// Needs a reporter; both callers check for one first.
void MultiplayerEnemiesLeftCountdownGui::Refresh(bool forced) {
    const int32_t mine = m_Reporter->myKillsRemaining();
    const int32_t theirs = m_Reporter->opponentKillsRemaining();
    if ((forced || mine != m_MyKillsRemaining) && m_MyZombiesLeft)
        m_MyZombiesLeft->SetText(Tarnwick::Core::NumberFormatting::Format(mine));
    if ((forced || theirs != m_EnemyKillsRemaining) && m_EnemyZombiesLeft)
        m_EnemyZombiesLeft->SetText(Tarnwick::Core::NumberFormatting::Format(theirs));
    m_MyKillsRemaining = mine;
    m_EnemyKillsRemaining = theirs;
    // The flag is never lowered, so the entrance plays once per component, and a later reporter
    // neither hides the panel nor replays it.
    if (m_IsShown || !m_Reporter->remainKillsCounterCanBeShown()) return;
    m_IsShown = true;
    if (m_GuiPart) m_GuiPart->SetActive(true);
    Enter();
}

// All tweens start together and differ in length: the fade takes 3 frames (0.125 seconds), the
// numbers 9 (0.375) and the skull and hint 11 (about 0.46).
void MultiplayerEnemiesLeftCountdownGui::Enter() {
    KillTweens();
    // The match runs at whatever time scale: the entrance keeps real time.
    const auto add = [this](Engine::Tween tween) { m_TweenList.push_back(tween.SetUpdate(true)); };
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0);
        add(Engine::UiTweens::Fade(*m_CanvasGroup, 1, 3 * kFrame));
    }
    const std::pair<Engine::Text*, float> numbers[] = {{m_MyZombiesLeft.get(), -1}, {m_EnemyZombiesLeft.get(), 1}};
    for (const auto& [number, side] : numbers)
        if (auto* rect = number ? number->gameObject().GetComponent<Engine::RectTransform>().get() : nullptr) {
            SetAnchoredX(*rect, side * kNumbersFromX);
            add(Engine::UiTweens::AnchoredX(*rect, side * kNumbersToX, 9 * kFrame).SetEase(m_KillsNumbAnimationCurve));
        }
    const std::tuple<Engine::RectTransform*, float, const Engine::AnimationCurve*> risers[] = {
        {m_Skull.get(), kSkullFromY, &m_IconAnimationCurve}, {m_Hint.get(), kHintFromY, &m_KillsNumbAnimationCurve}};
    for (const auto& [rect, from, curve] : risers)
        if (rect) {
            // The resting height is read before the part is moved to its start; read afterwards,
            // the tween would end where it began.
            const float rest = rect->anchoredPosition().y;
            SetAnchoredY(*rect, from);
            add(Engine::UiTweens::AnchoredY(*rect, rest, 11 * kFrame).SetEase(*curve));
        }
}

void MultiplayerEnemiesLeftCountdownGui::KillTweens() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    // Emptied so that a later call does not kill the same tweens again.
    m_TweenList.clear();
}

}  // namespace Kelvo::PVP
