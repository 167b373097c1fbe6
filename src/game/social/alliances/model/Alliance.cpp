/*
 * Derives what the game shows of an alliance from its record and the level table handed in at
 * construction. Nothing derived is stored: each call finds the level again from the total
 * experience, so a changed total shows at once. The level queries build on currentLevel and yield
 * null, false, 0 or -1 when it finds no level.
 */
#include "game/social/alliances/model/Alliance.h"

#include <charconv>

#include "engine/data/JsonSerializer.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(Alliance);

// The whole text must parse: "12" gives 12, while "12a", " 7", an empty text or a number beyond 32
// bits gives defaultEmblem.
int32_t Alliance::icon() const {
    const std::string& text = raw().icon;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultEmblem;
}

std::string Alliance::nameWithTag() const {
    return name() + " [<color=" + KelvoColors::greenAllianceString() + ">" + tag() + "</color>]";
}

Engine::Ref<AllianceLevel> Alliance::currentLevel() const {
    return m_Levels ? m_Levels->GetActualLevel(totalExperience()) : nullptr;
}

Engine::Ref<AllianceLevel> Alliance::nextLevel() const {
    const auto current = currentLevel();
    return current ? m_Levels->GetLevel(current->number) : nullptr;
}

Engine::Ref<AllianceLevel> Alliance::maxLevel() const {
    return m_Levels && !m_Levels->empty() ? m_Levels->levels().back() : nullptr;
}

bool Alliance::isMaxLevel() const {
    const auto current = currentLevel();
    return current && current == maxLevel();
}

int32_t Alliance::maxMembers() const {
    const auto current = currentLevel();
    return current ? current->maxMembers : 0;
}

int64_t Alliance::currentLevelExperience() const {
    const auto current = currentLevel();
    return current ? totalExperience() - current->minimalLevelExperience : 0;
}

int64_t Alliance::currentLevelMaxExperience() const {
    const auto current = currentLevel();
    const auto next = nextLevel();
    // A missing level answers -1 just as the last one does, so callers must test for it before
    // dividing.
    if (!current || !next || isMaxLevel()) return -1;
    return next->minimalLevelExperience - current->minimalLevelExperience;
}

float Alliance::currentLevelExperienceProgress() const {
    const int64_t span = currentLevelMaxExperience();
    // A level whose row adds no experience has nothing to progress through.
    if (span <= 0) return 0.0f;
    // With levels starting at 1000 and 1500 and a total of 1250, this is 250 / 500 = 0.5. Dividing
    // as doubles keeps digits that a float would lose in large totals.
    return static_cast<float>(static_cast<double>(currentLevelExperience()) / static_cast<double>(span));
}

Engine::Ref<KelvoAllianceDataRaw> Alliance::MakeSnapShot() const {
    auto copy = Engine::New<KelvoAllianceDataRaw>();
    // The round trip through JSON fills a separate record, so later setters on this alliance leave
    // the snapshot unchanged.
    Engine::JsonSerializer::ReadInto(Engine::JsonSerializer::Write(raw()), *copy);
    return copy;
}

void Alliance::UpdateCountAndPower(int32_t members, int32_t power) {
    rawData().memberCount = members;
    rawData().alliancePower = power;
}

}  // namespace Kelvo::Alliances
