#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/modes/versus/progress/MultiPlayerProgressReporter.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class HeroManager;

/// The progress panel of a versus match: two tracks filling towards the required kills, the player's and the
/// opponent's, each with its name, a marker carrying its leader's face that rides the track, and the kills still
/// needed; the glows of both sides light up in the final stretch.
class MultiplayerMissionProgressGui : public BaseMissionProgressGuiBase<PVP::MultiPlayerProgressReporter> {
public:
    static void Describe(Engine::Type<MultiplayerMissionProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    void Initialize() override;
    /// The opponent's marker, where the zombies the player sends fly to.
    const Engine::Ref<Engine::RectTransform>& enemyPositionRectTransform() const {
        return m_EnemyPositionRectTransform;
    }

protected:
    void DoUpdate() override;

private:
    void ShowKills(int32_t mine, int32_t theirs);
    /// Once the race's end is near: both counters grow and both glows come on, for the rest of the match.
    void IncreaseSizeOfKillText();
    /// The marker's place along its track: the start for no kill, the end for all, whatever the progress says.
    static void PlaceMarker(Engine::RectTransform& marker, float progress);

public:
    /// The counters' font size once the race's end is near.
    static constexpr float kNearEndFontSize = 44;
    bool textIncreased() const { return m_TextIncreased; }

private:
    void ShowFace(const Engine::Ref<Engine::Image>& image, const std::string& heroId) const;

    Engine::Ref<Engine::Image> m_MyProgress;
    Engine::Ref<Engine::Image> m_EnemyProgress;
    Engine::Ref<Engine::Text> m_MyKills;
    Engine::Ref<Engine::Text> m_EnemyKills;
    Engine::Ref<Engine::Text> m_MyName;
    Engine::Ref<Engine::Text> m_EnemyName;
    Engine::Ref<Engine::GameObject> m_BlueGlow;
    Engine::Ref<Engine::GameObject> m_RedGlow;
    Engine::Ref<Engine::RectTransform> m_MyPositionRectTransform;
    Engine::Ref<Engine::RectTransform> m_EnemyPositionRectTransform;
    Engine::Ref<Engine::Image> m_MyHeroImage;
    Engine::Ref<Engine::Image> m_EnemyHeroImage;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_MyKillsCount = -1;
    int32_t m_EnemyKillsCount = -1;
    bool m_TextIncreased = false;
};

}  // namespace Kelvo
