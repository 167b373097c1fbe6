#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameRewardParsing;
class HolidayArenaRankRecordGui;

/// What the rank dialogs of both arena kinds share: the rank bands of the player's bracket with what each pays
/// when the arena ends, the player's own band, as the bracket's cached leaderboard places the player, marked.
template <class TManager, class TCache>
class ArenaRanksDialogOf : public Tarnwick::Core::GUIDialog {
public:
    template <class D>
    static void DescribeFields(Engine::Type<D>& type) {
        type.template Base<Tarnwick::Core::GUIDialog>()
            .Field("m_CloseButton", &ArenaRanksDialogOf::m_CloseButton)
            .Field("m_TitleText", &ArenaRanksDialogOf::m_TitleText)
            .Field("m_Records", &ArenaRanksDialogOf::m_Records)
            .Injection(&ArenaRanksDialogOf::Construct);
    }
    void Construct(Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<TCache>> leaderboards,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

protected:
    /// The dialog's title, by the arena's own name.
    virtual std::string Title() const = 0;

    Engine::Ref<TManager> m_Manager;

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_TitleText;
    std::vector<Engine::Ref<HolidayArenaRankRecordGui>> m_Records;
    Engine::Ref<TCache> m_Leaderboards;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    bool m_Connected = false;
};

}  // namespace Kelvo
