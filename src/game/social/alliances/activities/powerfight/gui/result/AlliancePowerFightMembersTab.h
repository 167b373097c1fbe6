#pragma once
#include "engine/core/Ref.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightMembersTabBase.h"

namespace Kelvo {

/// The members tab of the power fight's result: the alliance's members by the points they had submitted when the
/// fight ended, the most first, and the player pinned below at the own place while the list does not show the
/// player's row. Its loading look never shows: the result brings its members.
class AlliancePowerFightMembersTab : public PowerFightMembersTabBase {
public:
    static void Describe(Engine::Type<AlliancePowerFightMembersTab>& type);

    /// Shows the tab filled from the result, or empties it.
    void Show(bool shown);

private:
    void OnDestroy() override { Show(false); }
    void Initialize();

    Engine::Ref<Engine::GameObject> m_EmptyText;
};

}  // namespace Kelvo
