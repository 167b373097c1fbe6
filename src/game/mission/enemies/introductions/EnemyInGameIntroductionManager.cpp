/*
 * Decides whether an enemy group, or the mission's ally, gets its introduction now. The questions
 * by kind or by ally first find an IntroductionSettings in m_Settings, then Context gathers the
 * facts of the selected mission and the static rule judges them together. MarkAsIntroduced records
 * the group's uniqueName, the same key the rule looks for. Kinds in one group share that name, so
 * introducing one of them covers the others.
 */
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"

#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/mission/enemies/introductions/IIntroducible.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/ITestMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/titans/ITitanMission.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo {

KELVO_REGISTER(EnemyInGameIntroductionManager);

void EnemyInGameIntroductionManager::Describe(Engine::Type<EnemyInGameIntroductionManager>& type) {
    type.Name("Kelvo::EnemyInGameIntroductionManager")
        .Base<Tarnwick::Core::GameManager>()
        .Field("m_Settings", &EnemyInGameIntroductionManager::m_Settings);
}

void EnemyInGameIntroductionManager::Construct(
    Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager,
    Engine::Optional<Engine::Ref<MissionManager>> missionManager,
    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager) {
    m_IntroductionManager = std::move(introductionManager.value);
    m_MissionManager = std::move(missionManager.value);
    m_RoomManager = std::move(roomManager.value);
}

// The rule itself, static and fed only by its arguments. Missing settings, or a group not meant to
// be introduced, always give false.
bool EnemyInGameIntroductionManager::RequiresIntroduction(const Engine::Ref<IntroductionSettings>& settings,
                                                          const RuleContext& context) {
    if (!settings || !settings->shouldBeIntroduced) return false;
    // A missing set counts as never introduced, so an absent profile leads to an introduction
    // rather than to silence.
    const auto had = [&settings](const std::set<std::string>* names) {
        return names && names->contains(settings->uniqueName);
    };
    // In versus one player who lacks the group is enough: if the player has met it and the
    // opponent has not, the answer is still true. This returns before noIntroductions is looked
    // at, so that flag has no say here.
    if (context.versus)
        return !settings->introduceOnlyOnce || !had(context.introduced) || !had(context.opponentIntroduced);
    if (context.noIntroductions) return false;
    if (!settings->introduceOnlyOnce) return true;
    return !had(context.introduced);
}

// Collects the rule's input anew for each question, so a change of mission counts at once. The
// sets are borrowed pointers, meant for immediate use and not for keeping.
EnemyInGameIntroductionManager::RuleContext EnemyInGameIntroductionManager::Context() const {
    RuleContext context;
    context.introduced = Introduced();
    // A titan fight runs on its own clock and never stops for a card, nor does a mission played offline.
    const auto selected = m_MissionManager ? m_MissionManager->selectedMission() : Engine::Ref<IMission>();
    // Empty unless the selected mission is a test mission, which may then switch introductions off
    // itself.
    const auto test = selected.As<Debugging::ITestMission>();
    context.noIntroductions =
        selected.As<ITitanMission>() || selected.As<CampaignMissionOffline>() || (test && test->noEnemyIntroduction());
    // With no mission selected the cast of a null pointer gives null, and the context is not
    // versus.
    context.versus = dynamic_cast<const IPlayerVsPlayerMission*>(selected.get()) != nullptr;
    if (context.versus) context.opponentIntroduced = OpponentIntroduced();
    return context;
}

// Null when there is no manager or it has no data yet; callers must test for it.
const std::set<std::string>* EnemyInGameIntroductionManager::Introduced() const {
    const auto& data = m_IntroductionManager ? m_IntroductionManager->data() : Engine::Ref<EnemyIntroData>();
    return data ? &data->introducedAliens() : nullptr;
}

// Walks from room to opponent to lobby data and gives null at the first missing link, which the
// rule reads as an opponent who has met nothing.
const std::set<std::string>* EnemyInGameIntroductionManager::OpponentIntroduced() const {
    const auto& opponent =
        m_RoomManager ? m_RoomManager->opponentPlayerProgress() : Engine::Ref<PVP::INetworkedPlayer>();
    const auto& data = opponent ? opponent->data() : Engine::Ref<PVP::PlayerLobbyData>();
    return data ? &data->introductions : nullptr;
}

bool EnemyInGameIntroductionManager::RequiresIntroduction(const Engine::Ref<IntroductionSettings>& settings) const {
    return RequiresIntroduction(settings, Context());
}

// Goes through the overload by name, which is virtual, so an override decides for this one too.
bool EnemyInGameIntroductionManager::RequiresIntroduction(const IIntroducible& introducible) const {
    return RequiresIntroduction(introducible.typeName());
}

// False without settings. A name that belongs to no group finds an empty reference, which the rule
// also turns into false.
bool EnemyInGameIntroductionManager::RequiresIntroduction(const std::string& typeName) const {
    return m_Settings && RequiresIntroduction(m_Settings->GetGroupForAlienType(typeName));
}

// The ally has settings of its own and skips the lookup by name, so an override of that overload
// does not touch it.
bool EnemyInGameIntroductionManager::NpcRequiresIntroduction() const {
    return RequiresIntroduction(GetSettingsForNpc());
}

// A group met before can be skipped; one met for the first time only if neverSkipFirstIntroduction
// is off. Just the player's own set counts, in versus too.
bool EnemyInGameIntroductionManager::CanBeSkipped(const IntroductionSettings& settings) const {
    const auto* introduced = Introduced();
    return (introduced && introduced->contains(settings.uniqueName)) || !settings.neverSkipFirstIntroduction;
}

// Empty when there are no settings or the kind is in no group, so the result needs a test before
// use.
Engine::Ref<EnemyInGameIntroductionManager::IntroductionSettings>
EnemyInGameIntroductionManager::GetSettingsForAlienType(const IIntroducible& introducible) const {
    return m_Settings ? m_Settings->GetGroupForAlienType(introducible) : Engine::Ref<IntroductionSettings>();
}

Engine::Ref<EnemyInGameIntroductionManager::IntroductionSettings> EnemyInGameIntroductionManager::GetSettingsForNpc()
    const {
    return m_Settings ? m_Settings->npcIntroductionSettings : Engine::Ref<IntroductionSettings>();
}

Engine::Ref<EnemyInGameIntroductionManager::IntroductionSettings>
EnemyInGameIntroductionManager::GetSettingsForVehicle() const {
    return m_Settings ? m_Settings->vehicleIntroductionSettings : Engine::Ref<IntroductionSettings>();
}

Engine::Ref<EnemyInGameIntroductionManager::IntroductionSettings> EnemyInGameIntroductionManager::GetSettingsForZone()
    const {
    return m_Settings ? m_Settings->zoneIntroductionSettings : Engine::Ref<IntroductionSettings>();
}

// Without a manager nothing is recorded, and a group to be introduced only once would come up
// again.
void EnemyInGameIntroductionManager::MarkAsIntroduced(const IntroductionSettings& settings) {
    if (!m_IntroductionManager) return;
    // The data may be missing while the manager is there; the manager is told in either case. As
    // the key is uniqueName, a renamed group counts as one not yet met.
    if (m_IntroductionManager->data()) m_IntroductionManager->data()->Add(settings.uniqueName);
    m_IntroductionManager->AddEnemy(settings.uniqueName);
}

}  // namespace Kelvo
