#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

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
/// its stars, the leader's weapon class, a frame that tells locked, open and complete apart, and a padlock while
/// the rung below is not won. The rung to play next pulses. A tap opens it; a new opening shakes the padlock off
/// and new stars pop in.
class DailyOpGuiRecord : public Engine::Component {
public:
    using Selected = std::function<void(const Engine::Ref<DailyOpMission>&)>;
    static void Describe(Engine::Type<DailyOpGuiRecord>& type);

    /// `shownStars` lets the missions screen hold back stars it is about to animate; `isCurrent` makes it pulse.
    void Initialize(Engine::Ref<DailyOpMission> dailyOp, Selected selected, int32_t shownStars, bool shownLocked,
                    bool isCurrent);
    /// Shakes the padlock and lets it go; gives when it is gone, in seconds.
    float AnimateUnlock(float delay);
    /// Pops in the stars from `from` up to the operation's; gives when the last is in.
    float AnimateStars(int32_t from, float delay);
    void FinishAnimations();
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }

private:
    void OnEnable() override;
    void OnDisable() override {
        FinishAnimations();
        StopGlow();
    }
    void OnDestroy() override;
    void OnClicked();
    void ShowStars(int32_t count);
    void SetCard();
    void SetUpState(bool isLocked, int32_t stars);
    void SetAnimation(bool isCurrent);
    void StopGlow();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<Engine::Text> m_Difficulty;
    Engine::Ref<Engine::Image> m_Lock;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_AnimationBorder;
    Engine::Ref<Engine::GameObject> m_WeaponTypeHolder;
    Engine::Ref<Engine::Image> m_WeaponTypeIcon;
    Engine::Ref<ItemSmallCardSimplified> m_SmallCard;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;

    Engine::Ref<DailyOpMission> m_DailyOp;
    Selected m_Selected;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_GlowTweens;
    bool m_Connected = false;
};

}  // namespace Kelvo
