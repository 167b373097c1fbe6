#pragma once
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/introductions/EnemyIntroductionData.h"

namespace Kelvo {

class EnemyIntroductionManager;
class IIntroducible;
class MissionManager;
namespace PVP {
class PlayerVsPlayerRoomManager;
}

/// Answers, during a mission, whether a kind (or the mission's ally) still needs its introduction, and records
/// the introductions that have been played.
class EnemyInGameIntroductionManager : public Tarnwick::Core::GameManager {
public:
    using IntroductionSettings = EnemyIntroductionData::IntroductionSettings;

    /// What the rule needs to know of the selected mission and the player.
    struct RuleContext {
        bool versus = false;
        /// Titan fights and offline campaign missions never stop for an introduction.
        bool noIntroductions = false;
        const std::set<std::string>* introduced = nullptr;
        /// The versus opponent's introduced set.
        const std::set<std::string>* opponentIntroduced = nullptr;
    };

    static void Describe(Engine::Type<EnemyInGameIntroductionManager>& type);
    void Construct(Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager = {});

    static bool RequiresIntroduction(const Engine::Ref<IntroductionSettings>& settings, const RuleContext& context);
    bool RequiresIntroduction(const Engine::Ref<IntroductionSettings>& settings) const;
    bool RequiresIntroduction(const IIntroducible& introducible) const;
    /// Whether a kind, by name, still waits for its first meeting; the substitution of kinds asks it.
    virtual bool RequiresIntroduction(const std::string& typeName) const;
    bool NpcRequiresIntroduction() const;
    /// The group was had before, or its first introduction may be skipped too.
    bool CanBeSkipped(const IntroductionSettings& settings) const;

    Engine::Ref<IntroductionSettings> GetSettingsForAlienType(const IIntroducible& introducible) const;
    Engine::Ref<IntroductionSettings> GetSettingsForNpc() const;
    Engine::Ref<IntroductionSettings> GetSettingsForVehicle() const;
    Engine::Ref<IntroductionSettings> GetSettingsForZone() const;
    void MarkAsIntroduced(const IntroductionSettings& settings);

    void settings(Engine::Ref<EnemyIntroductionData> settings) { m_Settings = std::move(settings); }
    const Engine::Ref<EnemyIntroductionData>& settings() const { return m_Settings; }

private:
    RuleContext Context() const;
    const std::set<std::string>* Introduced() const;
    /// What the versus opponent has met, from the profile it showed in the lobby; none without an opponent.
    const std::set<std::string>* OpponentIntroduced() const;

    Engine::Ref<EnemyIntroductionData> m_Settings;
    Engine::Ref<EnemyIntroductionManager> m_IntroductionManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<PVP::PlayerVsPlayerRoomManager> m_RoomManager;
};

}  // namespace Kelvo
