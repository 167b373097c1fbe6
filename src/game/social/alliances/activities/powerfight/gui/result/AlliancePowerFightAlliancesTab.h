#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceRowsOf.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class PowerFightResultAllianceRecordGui;

namespace Alliances {
class AlliancePowerFightManager;
class PowerFightResultData;
}  // namespace Alliances

/// The alliances tab of the power fight's result: the group's final board in the order the result gives, and the
/// player's alliance pinned below at its place while the list does not show its row.
class AlliancePowerFightAlliancesTab : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightAlliancesTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

    /// Shows the tab filled from the result, or empties it.
    void Show(bool shown);

private:
    void OnDestroy() override { Show(false); }
    void Update() override;
    void Initialize();
    void Hide();

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<PowerFightResultAllianceRecordGui> m_Pinned;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::PowerFightResultData> m_Result;
    PowerFightAllianceRowsOf<PowerFightResultAllianceRecordGui> m_Rows;
};

}  // namespace Kelvo
