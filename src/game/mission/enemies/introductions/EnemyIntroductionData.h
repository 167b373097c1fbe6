#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

class IIntroducible;
class ZombieType;

/// The introduction groups: which enemy kinds share a card, what the card says and how it behaves, and the fixed
/// groups of the allied soldier, vehicle and zone.
class EnemyIntroductionData : public Engine::DataAsset {
public:
    /// How the card is dressed: a friend gets the friendly title and colours.
    enum class IntroductionType : int32_t { None = 0, Elite = 1, Boss = 2, Friend = 4 };

    /// One introduction group.
    class IntroductionSettings : public Engine::Object {
    public:
        static void Describe(Engine::Type<IntroductionSettings>& type);

        /// The key recorded in the player's introduced set and reported to the server.
        std::string uniqueName;
        std::string localizedName;
        std::string localizedDescription;
        bool shouldBeIntroduced = true;
        bool introduceOnlyOnce = true;
        IntroductionType type = IntroductionType::None;
        /// The card may be ended before the camera has arrived.
        bool tapToSkip = false;
        /// Unscaled seconds after arrival at which the card ends by itself; negative: never.
        float autoSkipTime = -1;
        bool neverSkipFirstIntroduction = false;
        /// An enemy's introduction waits until the enemy is detected and fully visible.
        bool startWhenVisible = true;
        float cameraStoppingDistance = 1;
        /// Game seconds between the enemy's spawn and its introduction.
        float introductionDelay = 1.5f;
    };

    /// A group and the kinds it introduces.
    struct IntroductionSettingsForEnemyTypes {
        static void Describe(Engine::Type<IntroductionSettingsForEnemyTypes>& type);
        Engine::Ref<IntroductionSettings> settings;
        std::vector<Engine::Ref<ZombieType>> alienTypes;
        std::string arenaBossSceneName;
    };

    static void Describe(Engine::Type<EnemyIntroductionData>& type);

    /// The group of the kind, or none.
    Engine::Ref<IntroductionSettings> GetGroupForAlienType(const IIntroducible& introducible);
    Engine::Ref<IntroductionSettings> GetGroupForAlienType(const std::string& typeName);

    Engine::Ref<IntroductionSettings> npcIntroductionSettings;
    Engine::Ref<IntroductionSettings> vehicleIntroductionSettings;
    Engine::Ref<IntroductionSettings> zoneIntroductionSettings;
    const std::vector<IntroductionSettingsForEnemyTypes>& enemyTypeGroups() const { return m_EnemyTypeGroups; }

private:
    void BuildLookUp();

    std::vector<IntroductionSettingsForEnemyTypes> m_EnemyTypeGroups;
    std::map<std::string, Engine::Ref<IntroductionSettings>> m_GroupsForZombies;
    bool m_LookUpBuilt = false;
};

void Describe(Engine::EnumType<EnemyIntroductionData::IntroductionType>& type);

}  // namespace Kelvo
