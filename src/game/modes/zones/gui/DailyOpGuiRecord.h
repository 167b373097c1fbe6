#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/modes/campaign/map/records/MissionNodeAnimation.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class DailyOpMission;
class ItemSmallCardSimplified;

/// One operation on its category's page of the missions screen: its rung in Roman numerals and its difficulty,
/// its stars, the item card it gives, the leader's weapon class, a frame that tells locked, open and complete apart,
/// and a padlock while the rung below is not won. The rung to play next pulses. A tap opens it; after a win the new
/// stars pop in and the next rung shakes its padlock off, on the timeline of the campaign map's nodes.
class DailyOpGuiRecord : public Engine::Component {
public:
    using OpenDailyOp = std::function<void(const Engine::Ref<DailyOpMission>&)>;
    static void Describe(Engine::Type<DailyOpGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);

    /// `shownStars` lets the missions screen hold back stars it is about to animate; `isCurrent` makes it pulse.
    void Initialize(Engine::Ref<DailyOpMission> dailyOp, OpenDailyOp openDailyOp, int32_t shownStars, bool shownLocked,
                    bool isCurrent);
    /// After `delay` the stars from `before` to `after` pop in, `dur` seconds a step.
    void AnimateMissionFinished(int32_t before, int32_t after, float delay, float dur);
    /// After `delay` the padlock shakes and bursts and the rung opens and pulses.
    void AnimateUnlockMission(float delay, float dur);
    void StopAnimations();
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlayMissionClicked();
    void SetCard();
    void SetUpState(bool isLocked, int32_t stars);
    void SetBorderIcon(bool isLocked, bool isFullStars);
    void BrightenNumber(float delay, float dur);
    MissionNodeAnimation::Parts NodeParts() const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<Engine::Text> m_Difficulty;
    Engine::Ref<Engine::Image> m_Lock;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_UnlockBorder;
    Engine::Ref<Engine::Image> m_AnimationBorder;
    Engine::AnimationCurve m_BorderAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::Image> m_PurpleGlow;
    Engine::AnimationCurve m_GlowAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::GameObject> m_WeaponTypeHolder;
    Engine::Ref<Engine::Image> m_WeaponTypeIcon;
    Engine::Ref<ItemSmallCardSimplified> m_SmallCard;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Tarnwick::Core::SoundsManager::Sound m_MissionGlowSound;
    Tarnwick::Core::SoundsManager::Sound m_FinishedMission;
    Tarnwick::Core::SoundsManager::Sound m_UnlockedMission;
    Tarnwick::Core::SoundsManager::Sound m_StarSound;

    Engine::Ref<DailyOpMission> m_DailyOp;
    OpenDailyOp m_OpenDailyOp;
    MissionNodeAnimation m_Node;
    Engine::Tween m_NumberTween;
    bool m_Connected = false;
};

}  // namespace Kelvo
