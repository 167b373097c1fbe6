#pragma once
#include <cstdint>
#include <string>

#include "game/social/alliances/gui/activities/AllianceActivityLook.h"

namespace Kelvo::Alliances {
class AllianceTasksManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The alliance screen's tasks button's look: the tier the alliance works towards and its points of it; once every
/// tier is done, the time until the tasks start over.
class AllianceTasksButton : public AllianceActivityLook {
public:
    static void Describe(Engine::Type<AllianceTasksButton>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> tasks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// "<color=#FFCC6A>" and the points capped at the tier's, "</color> / " and the tier's.
    static std::string PointsText(int64_t points, int32_t required);

private:
    std::string Look() const override;
    void Show(const std::string& look) override;
    const std::type_info& badgeKind() const override;
    /// The points text of the tier the alliance works towards, or the countdown once every tier is done.
    std::string Read(int32_t& tier, bool& reset) const;

    Engine::Ref<Engine::Image> m_TierBackground;
    Engine::Ref<Engine::Text> m_TierText;
    Engine::Ref<Engine::GameObject> m_PointsIcon;
    Engine::Ref<Engine::Text> m_PointsText;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Alliances::AllianceTasksManager> m_Tasks;
};

}  // namespace Kelvo
