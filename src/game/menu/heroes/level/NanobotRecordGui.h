#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class NanobotManager;

/// One nanobot kind in the level-up panel: picture, number, experience per nanobot, count owned and a use button,
/// with a minus count that floats up when some are spent.
class NanobotRecordGui : public Engine::Component {
public:
    /// Uses one nanobot of the kind; true when it was used at once.
    using UseNanobot = std::function<bool(Nanobot)>;

    static void Describe(Engine::Type<NanobotRecordGui>& type) {
        type.Name("Kelvo::NanobotRecordGui")
            .Base<Engine::Component>()
            .Field("m_Button", &NanobotRecordGui::m_Button)
            .Field("m_Icon", &NanobotRecordGui::m_Icon)
            .Field("m_Number", &NanobotRecordGui::m_Number)
            .Field("m_XpReward", &NanobotRecordGui::m_XpReward)
            .Field("m_CountPart", &NanobotRecordGui::m_CountPart)
            .Field("m_CountValue", &NanobotRecordGui::m_CountValue)
            .Field("m_AnimationCount", &NanobotRecordGui::m_AnimationCount);
    }
    void Construct(Engine::Ref<NanobotManager> nanobotManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(Nanobot id, bool canUseNanobot, UseNanobot useNanobot);
    bool IsCorrectButton(Nanobot id) const { return m_Id == id; }
    void Animate(int32_t count, float delay);
    void StopTweenAnimations();

private:
    void OnDestroy() override;
    void OnClick();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<Engine::Text> m_XpReward;
    Engine::Ref<Engine::GameObject> m_CountPart;
    Engine::Ref<Engine::Text> m_CountValue;
    Engine::Ref<Engine::Text> m_AnimationCount;

    Engine::Ref<NanobotManager> m_NanobotManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    UseNanobot m_UseNanobot;
    bool m_ClickConnected = false;
    Nanobot m_Id = Nanobot::Id1;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
