#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class AllianceMemberRowGui;
namespace Alliances {
class IAlliancePlayer;
}

/// A member's record on a board of an alliance activity: the member's row, with what the activity counts of the
/// member beside it in the kinds that derive from it.
class AllianceMemberBoardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceMemberBoardRecordGui>& type);
    void BeforeHide();

protected:
    /// False, with the record as it was, for no member.
    bool ShowMember(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member);

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<AllianceMemberRowGui> m_Member;
};

}  // namespace Kelvo
