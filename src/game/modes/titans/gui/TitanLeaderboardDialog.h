#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/modes/titans/gui/TitanLeaderBoardPlayerRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class DialogCache;

namespace Alliances {
class AlliancePlayersCache;
class TitanData;
class TitansManager;
}  // namespace Alliances

/// A titan's leaderboard: the alliance's members by the hearts they broke of the titan's cycle and the intel they
/// handed in, the player's own place pinned below. Opened from the titan screen for the titan in the dialog cache.
class TitanLeaderboardDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<TitanLeaderboardDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMembersUpdated();
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui>::Init Draw() const;

    Engine::Ref<Engine::Text> m_Subtitle;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<TitanLeaderBoardPlayerRecordGui> m_PlayerRecord;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::TitansManager> m_Titans;
    Engine::Ref<Alliances::TitanData> m_Titan;
    AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui> m_Board;
    bool m_Connected = false;
};

}  // namespace Kelvo
