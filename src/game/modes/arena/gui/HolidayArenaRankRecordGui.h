#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// One rank band of the holiday arena's bracket with what it pays at the season's end: the player's own band
/// stands out with its mark, the bands above it are dimmed a little, those below more.
class HolidayArenaRankRecordGui : public Engine::Component {
public:
    /// Where the band lies from the player's: none when the player has no band yet.
    enum class Standing { None, Above, Current, Below };

    static void Describe(Engine::Type<HolidayArenaRankRecordGui>& type);
    /// `icon` and `border` are sprites of the menu atlas; an empty name shows none.
    void Initialize(const std::string& rankName, const std::vector<Engine::Ref<GameReward>>& rewards, Standing standing,
                    const std::string& icon, const std::string& border = {});
    void Hide();

    static float OpacityOf(Standing standing);

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_YouAreHere;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Image> m_RankBorder;
    std::vector<Engine::Ref<RewardCardGui>> m_RewardCards;
};

}  // namespace Kelvo
