#pragma once
#include "engine/core/Geometry.h"
#include "engine/tasks/Disposable.h"
#include "game/mission/enemies/introductions/IntroductionController.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Kelvo {

class IMission;
class MissionSetting;
class MissionStartedEvent;
class TimeScaler;

/// Introduces the ally a mission is about, once, at its start: the soldier, vehicle or zone the enemies go for.
/// Time stops at once and the camera is put before the ally, which the card names with the mission's task.
class IntroductionControllerNpc : public IntroductionController {
public:
    static void Describe(Engine::Type<IntroductionControllerNpc>& type);
    void Construct(Engine::Optional<Engine::Ref<TimeScaler>> timeScaler);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    struct ObjectToIntroduce {
        Engine::Ref<IntroductionSettings> settings;
        Engine::Ref<Engine::GameObject> object;
    };
    /// The ally under the description's attack target, with its group; none when the target is no ally.
    ObjectToIntroduce GetObjectToIntroduce(const MissionSetting& setting) const;
    /// The first skinned renderer under the object, else the largest of its active renderers.
    static Engine::Ref<Engine::MeshRenderer> FramingRenderer(const Engine::GameObject& object);
    static Engine::Bounds WorldBounds(const Engine::MeshRenderer& renderer);

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    Engine::Task<> Introduce(ObjectToIntroduce found, Engine::Ref<IMission> mission);

    Engine::Disposable m_MissionStartedEvent;
    Engine::Ref<Engine::MeshRenderer> m_NpcRenderer;
    Engine::Ref<TimeScaler> m_TimeScaler;
};

}  // namespace Kelvo
