#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {
class MissionModes;
}  // namespace Kelvo

namespace Kelvo::PVP {

class MultiPlayerProgressReporter;

/// The final stretch of a versus race: once either side is fifteen kills or fewer from the end, a panel slides in
/// with both sides' kills left, the player's on the left and the opponent's on the right, and stays for the rest of
/// the match, also when a zombie sent puts a side back above the mark.
class MultiplayerEnemiesLeftCountdownGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerEnemiesLeftCountdownGui>& type);
    void Construct(Engine::Optional<Engine::Ref<MissionModes>> missionModes);

    /// Follows a versus reporter; any other leaves the numbers as they stand.
    void SetReporter(const Engine::Ref<Engine::Object>& reporter);

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Refresh(bool forced);
    void Enter();
    void KillTweens();

    Engine::Ref<Engine::GameObject> m_GuiPart;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Text> m_MyZombiesLeft;
    Engine::Ref<Engine::Text> m_EnemyZombiesLeft;
    Engine::Ref<Engine::RectTransform> m_Hint;
    Engine::Ref<Engine::RectTransform> m_Skull;
    Engine::AnimationCurve m_KillsNumbAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_IconAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<MultiPlayerProgressReporter> m_Reporter;
    int32_t m_MyKillsRemaining = std::numeric_limits<int32_t>::max();
    int32_t m_EnemyKillsRemaining = std::numeric_limits<int32_t>::max();
    bool m_IsShown = false;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo::PVP
