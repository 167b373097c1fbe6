/*
 * Decides the challenges about the target's health, clean stretches between checkpoints, ability
 * use and the squad's make-up. The health kinds subscribe to the mission target in Init and update
 * their flags as events arrive, while the checkpoint kind adds hooks on the checkpoints and closes
 * its last stretch at the win. The ability kinds hook nothing: they gather the heroes' controllers
 * in Init and add up the uses whenever success or progress is asked for. The squad kinds compare
 * the heroes once, in Init, and keep that verdict.
 */
#include "game/mission/challenges/ChallengeFamilies.h"

#include <algorithm>
#include <cmath>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionTypesManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/missions/IMission.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ChallengeHealthBase);
KELVO_REGISTER(ChallengeHealthNoDamageReceive);
KELVO_REGISTER(ChallengeHealthRemaining);
KELVO_REGISTER(ChallengeCheckpointsNoDamage);
KELVO_REGISTER(ChallengeReloadBase);
KELVO_REGISTER(ChallengeSuccessfulReload);
KELVO_REGISTER(ChallengePerfectReload);
KELVO_REGISTER(ChallengeNeverFailReload);
KELVO_REGISTER(ChallengeAbilityUseBase);
KELVO_REGISTER(ChallengeAbilityDontUse);
KELVO_REGISTER(ChallengeAbilityUse);
KELVO_REGISTER(ChallengeHeroSpecificBase);

// Progress starts at 1 because it stands for the health ratio, and an untouched target is at full
// health. A star from an earlier play starts as a success.
void ChallengeHealthBase::Reset() {
    m_Failed = false;
    m_CurrentProgress = 1;
    m_Success = completed();
}

void ChallengeHealthBase::Init(const ChallengeReferences& references) {
    Reset();
    m_MissionTarget = {};
    Ref<MissionSetting> setting = references.map ? references.map->missionSetting() : nullptr;
    if (setting && setting->attackTarget()) {
        // When the attack target belongs to an entity, that entity's own health object is watched
        // instead; a target without an owner is watched directly.
        const Ref<IGameEntity>& owner = setting->attackTarget()->owner();
        m_MissionTarget = owner ? owner->destroyableObject() : setting->attackTarget();
    }
    // Without a target nothing is hooked and the flags stay as Reset left them. The HealthChange
    // handlers rely on this and use the target without a null test.
    if (m_MissionTarget)
        m_MissionTarget->HealthChanged.Add(this, [this](const std::optional<DamageInfo>& hit) { HealthChange(hit); });
}

void ChallengeHealthBase::Dispose() {
    Challenge::Dispose();
    if (m_MissionTarget) m_MissionTarget->HealthChanged.RemoveAll(this);
    m_MissionTarget = {};
}

const std::string& ChallengeHealthBase::TargetTypeText(bool noDamage) const {
    // The first successful lookup is kept, whichever variant it was for. One slot is enough
    // because each kind passes the same value of noDamage every time. If no preset is found the id
    // stays empty and the next call looks again.
    if (m_LocalizationId.empty()) {
        const MissionTargetType type = m_Mission ? m_Mission->missionTargetType() : MissionTargetType::Player;
        Ref<DataPresets::MissionTargetTypePreset> preset = MissionTypesManager::LoadPreset(type);
        if (preset)
            m_LocalizationId =
                noDamage ? preset->challengeAnyDamageLocalizationId : preset->challengeHealthRemainingLocalizationId;
    }
    return m_LocalizationId;
}

void ChallengeHealthNoDamageReceive::HealthChange(const std::optional<DamageInfo>& hit) {
    if (hit) {
        // A hit that does no harm (on an immortal target, say) leaves an earlier failure standing.
        if (hit->damageAmount > 0) m_Failed = true;
        return;
    }
    // A change without a hit is judged by the present state: a living target at a ratio of 0.8
    // means failed, and one back at 1 clears the failure.
    m_Failed = !m_MissionTarget->isAlive() || m_MissionTarget->healthRatio() < 1;
}

std::string ChallengeHealthRemaining::text() const {
    Tarnwick::Core::LocalizationModule* localization = Localization();
    const std::string& id = TargetTypeText(false);
    if (!localization) return id;
    // The target is a share of health, so 0.5 is passed to the formatter as 50 and followed by the
    // percent sign.
    return localization->LocalizeFormat(
        id, {Tarnwick::Core::NumberFormatting::FormatFloatRound1(targetValue1() * 100) + "%"});
}

// Both flags are worked out afresh at each change, so healing can win the challenge back: with a
// target of 0.5, a ratio of 0.4 fails and a later 0.6 succeeds. A dead target counts as 0 whatever
// its ratio says.
void ChallengeHealthRemaining::HealthChange(const std::optional<DamageInfo>&) {
    m_CurrentProgress = m_MissionTarget->isAlive() ? m_MissionTarget->healthRatio() : 0;
    m_Failed = m_CurrentProgress < targetValue1();
    m_Success = m_CurrentProgress >= targetValue1();
}

void ChallengeCheckpointsNoDamage::Init(const ChallengeReferences& references) {
    // The base Init resets the flags and hooks the target's health, which supplies the hits that
    // spoil a stretch.
    ChallengeHealthBase::Init(references);
    m_Checkpoints.clear();
    m_GotHit = false;
    m_Count = 0;
    Ref<MissionSetting> setting = references.map ? references.map->missionSetting() : nullptr;
    if (setting && setting->checkPoints)
        for (const Ref<CheckPointBase>& checkPoint : setting->checkPoints->checkPoints)
            if (checkPoint && checkPoint->showInMissionProgress()) m_Checkpoints.push_back(checkPoint);
    // The first counted checkpoint opens the first stretch.
    if (!m_Checkpoints.empty()) m_Checkpoints.erase(m_Checkpoints.begin());
    // With four shown checkpoints A to D, the hooks sit on B, C and D and the win closes the
    // fourth stretch. A hit before A also spoils the first stretch, since A clears nothing.
    for (const Ref<CheckPointBase>& checkPoint : m_Checkpoints)
        checkPoint->Triggered.Add(this, &ChallengeCheckpointsNoDamage::OnCheckpoint);
}

void ChallengeCheckpointsNoDamage::OnCheckpoint() {
    // A hit costs only the stretch that ends here, and the flag is cleared for the next one. With
    // a target of 2, the run clean, hit, clean counts 1, 1, 2 and succeeds at the third
    // checkpoint.
    if (m_Success || m_GotHit) {
        m_GotHit = false;
        return;
    }
    ++m_Count;
    if (targetValue1() <= static_cast<float>(m_Count)) m_Success = true;
}

void ChallengeCheckpointsNoDamage::MissionWon() {
    // The win ends the last stretch, so it has to be counted before the total is compared. A
    // second call would count another stretch.
    OnCheckpoint();
    // Only the clean stretches decide: the running progress starts at full health, not at a count.
    if (!m_Failed && (static_cast<float>(m_Count) >= targetValue1() || isSuccess())) m_Success = true;
}

void ChallengeCheckpointsNoDamage::Dispose() {
    ChallengeHealthBase::Dispose();
    for (const Ref<CheckPointBase>& checkPoint : m_Checkpoints)
        if (checkPoint) checkPoint->Triggered.Remove(this, &ChallengeCheckpointsNoDamage::OnCheckpoint);
    m_Checkpoints.clear();
}

void ChallengeAbilityUseBase::Init(const ChallengeReferences& references) {
    abilityControllers.clear();
    if (const Ref<PlayerController>& player = references.player) {
        if (player->abilityController()) abilityControllers.push_back(player->abilityController());
        for (const Ref<WingmenController>& wingman : {player->wingmen1(), player->wingmen2()})
            if (wingman && wingman->abilityController()) abilityControllers.push_back(wingman->abilityController());
    }
    Reset();
}

int32_t ChallengeAbilityUseBase::m_AbilitiesUsed() const {
    // The stored progress is the starting value, and the uses of each controller are added to it
    // on every call.
    int32_t used = static_cast<int32_t>(m_CurrentProgress);
    for (const Ref<AbilityController>& controller : abilityControllers)
        if (controller) used += controller->used();
    return used;
}

bool ChallengeAbilityDontUse::isSuccess() const {
    // The total starts at the target, so a single use exceeds it: with a target of 2, no use gives
    // 2 >= 2 and one use gives 2 >= 3.
    m_Success = targetValue1() >= static_cast<float>(m_AbilitiesUsed());
    return completed() || (!m_Failed && m_Success);
}

float ChallengeAbilityDontUse::progress() const {
    // The failure flag is refreshed here, not in isSuccess, so failed() reflects a new use after
    // progress has been asked for.
    m_Failed = targetValue1() < static_cast<float>(m_AbilitiesUsed());
    return m_Failed ? 0 : 1;
}

bool ChallengeAbilityUse::isSuccess() const {
    m_Success = targetValue1() <= static_cast<float>(m_AbilitiesUsed());
    return completed() || (!m_Failed && m_Success);
}

float ChallengeAbilityUse::progress() const {
    // A target of about zero is already met, and the early return avoids dividing by it. Otherwise
    // one use of a target of 4 gives 0.25, and six uses are clamped to 1.
    if (std::abs(targetValue1()) < 1e-6f) return 1;
    return std::clamp(static_cast<float>(m_AbilitiesUsed()) / targetValue1(), 0.0f, 1.0f);
}

ChallengeHeroSpecificBase::ChallengeHeroSpecificBase(Ref<MissionChallengeConfigRow> row, IMission* mission,
                                                     int32_t index, bool isHard, Trait trait, bool everyHero,
                                                     const char* localizationId)
    : Challenge(std::move(row), mission, index, isHard),
      m_Trait(trait),
      m_EveryHero(everyHero),
      m_LocalizationId(localizationId) {
    // The target value carries the number of an enum member, and the trait says which enum. The
    // name's id is settled here, so the text does not depend on Init.
    const int32_t value = static_cast<int32_t>(targetValue1());
    switch (m_Trait) {
        case Trait::Class:
            m_SpecificLocalizationId = WeaponTypeGui::GetLocalizationName(WeaponType(value));
            break;
        case Trait::Element:
            m_SpecificLocalizationId = ElementTypeGui::GetLocalizationName(ElementType(value));
            break;
        case Trait::Faction:
            m_SpecificLocalizationId = FactionGui::GetLocalizationName(Faction(value));
            break;
    }
}

std::string ChallengeHeroSpecificBase::text() const {
    Tarnwick::Core::LocalizationModule* localization = Localization();
    if (!localization) return m_LocalizationId;
    // The name of the class, element or faction is translated first and then placed into the
    // translated sentence.
    return localization->LocalizeFormat(m_LocalizationId, {localization->Localize(m_SpecificLocalizationId)});
}

void ChallengeHeroSpecificBase::Init(const ChallengeReferences& references) {
    Challenge::Init(references);
    const int32_t value = static_cast<int32_t>(targetValue1());
    // Reads the hero without a null test, so the callers below check the leader and leave empty
    // wingman slots out of the list.
    auto matches = [this, value](const Ref<Hero>& hero) {
        switch (m_Trait) {
            case Trait::Class:
                return static_cast<int32_t>(hero->classType()) == value;
            case Trait::Element:
                return static_cast<int32_t>(hero->damageType()) == value;
            case Trait::Faction:
                return static_cast<int32_t>(hero->faction()) == value;
        }
        return false;
    };
    Ref<Hero> leader = m_Mission ? m_Mission->leader() : nullptr;
    std::vector<Ref<Hero>> wingmen;
    if (m_Mission)
        for (const Ref<Hero>& wingman : {m_Mission->wingMan1(), m_Mission->wingMan2()})
            if (wingman) wingmen.push_back(wingman);
    // A leader is required here, but all_of is true for an empty list, so a matching leader
    // without wingmen passes. If one of two wingmen differs, this form fails while the other still
    // succeeds.
    if (m_EveryHero)
        m_Success = leader && matches(leader) && std::all_of(wingmen.begin(), wingmen.end(), matches);
    else
        m_Success = (leader && matches(leader)) || std::any_of(wingmen.begin(), wingmen.end(), matches);
    m_Failed = !m_Success;
}

}  // namespace Kelvo
