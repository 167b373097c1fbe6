#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceTasksManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance screen's tasks button's look: the tier the alliance works towards and its points of it; once every
/// tier is done, the time until the tasks start over.
class AllianceTasksButton : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceTasksButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> tasks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// "<color=#FFCC6A>" and the points capped at the tier's, "</color> / " and the tier's.
    static std::string PointsText(int64_t points, int32_t required);

private:
    void OnEnable() override { m_Shown.clear(); }
    void Update() override;
    /// What the button shows now, as one text, so that it is written only when it changes.
    std::string Look(int32_t& tier, bool& reset) const;

    Engine::Ref<Engine::Image> m_TierBackground;
    Engine::Ref<Engine::Text> m_TierText;
    Engine::Ref<Engine::GameObject> m_PointsIcon;
    Engine::Ref<Engine::Text> m_PointsText;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Alliances::AllianceTasksManager> m_Tasks;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_Shown;
};

}  // namespace Kelvo
