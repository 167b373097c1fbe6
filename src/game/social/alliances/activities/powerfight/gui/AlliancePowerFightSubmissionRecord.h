#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace Alliances {
class AlliancePowerFightSubmission;
}

/// One day of the power fight on its screen: "Today" or "Day N", the points submitted that day or "?" for days to
/// come, a tick for a submission and a cross for a day missed; days other than today are drawn faint.
class AlliancePowerFightSubmissionRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightSubmissionRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const Alliances::AlliancePowerFightSubmission& entry);

private:
    Engine::Ref<Engine::GameObject> m_CheckMark;
    Engine::Ref<Engine::GameObject> m_FailedMark;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_PointsIcon;
    Engine::Ref<Engine::Text> m_PointsText;
    Engine::Ref<Engine::Image> m_BottomStrip;
    Engine::Ref<Engine::Text> m_DayText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
