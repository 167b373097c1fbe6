#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class DailyOpMission;

/// One operation on its category's page of the missions screen: its rung in Roman numerals and its difficulty,
/// its stars, and a padlock while the rung below is not won. A tap opens it; a new opening shakes the padlock off
/// and new stars pop in.
class DailyOpGuiRecord : public Engine::Component {
public:
    using Selected = std::function<void(const Engine::Ref<DailyOpMission>&)>;
    static void Describe(Engine::Type<DailyOpGuiRecord>& type);

    /// `shownStars` lets the missions screen hold back stars it is about to animate.
    void Initialize(Engine::Ref<DailyOpMission> dailyOp, Selected selected, int32_t shownStars, bool shownLocked);
    /// Shakes the padlock and lets it go; gives when it is gone, in seconds.
    float AnimateUnlock(float delay);
    /// Pops in the stars from `from` up to the operation's; gives when the last is in.
    float AnimateStars(int32_t from, float delay);
    void FinishAnimations();
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }

private:
    void OnEnable() override;
    void OnDisable() override { FinishAnimations(); }
    void OnDestroy() override;
    void OnClicked();
    void ShowStars(int32_t count);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<Engine::Text> m_Difficulty;
    Engine::Ref<Engine::Image> m_Lock;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;

    Engine::Ref<DailyOpMission> m_DailyOp;
    Selected m_Selected;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Connected = false;
};

}  // namespace Kelvo
