#include <algorithm>
#include <string>
#include <vector>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/RaidSlot.h"

// The step that sends a raid whatever the account went through before, for the kill run's rounds, which play one
// after another on one account:
//   raids send     fills the first raid not yet sent that the free heroes can win for sure (else the first they can
//                  fill at all) with the strongest of them, and sends it, as the hero selection and "Send" would
//   raids home     claims every raid that has come back, as its record's COMPLETE and the report's close would, so
//                  that its heroes are free for what the player does next
// and the steps that tell a new deal from the old one, as the raids screen's list would show it:
//   raids remember notes the raids listed now
//   raids new      fails unless raids are listed, none of them one noted
namespace Kelvo {

namespace {

using Engine::DriveFailure;

bool IsFree(const Hero& hero) { return !hero.isLockedHero() && hero.heroRaidStatus() == RaidStatus::None; }

void Empty(Raid& raid) {
    for (const auto& slot : raid.heroSlots()) raid.SelectHero(nullptr, slot->slotIndex());
}

/// The strongest free heroes for the raid's slots, one each; false, the slots emptied, when one stays empty.
bool Fill(Raid& raid, std::vector<Engine::Ref<Hero>> heroes) {
    std::sort(heroes.begin(), heroes.end(),
              [](const auto& a, const auto& b) { return a->totalPower() > b->totalPower(); });
    for (const auto& slot : raid.heroSlots()) {
        const auto hero = std::find_if(heroes.begin(), heroes.end(),
                                       [&slot](const auto& candidate) { return slot->CanSelectHero(candidate); });
        if (hero == heroes.end()) {
            Empty(raid);
            return false;
        }
        raid.SelectHero(*hero, slot->slotIndex());
        heroes.erase(hero);
    }
    return raid.allSlotsFilled();
}

void Send() {
    const auto raids = Engine::DriveSteps::FromLoadedScenes<RaidManager>();
    const auto heroManager = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
    if (!raids || !raids->data() || !heroManager) throw DriveFailure("raids send: the raids are not loaded");
    std::vector<Engine::Ref<Hero>> free;
    for (const auto& hero : heroManager->heroes())
        if (hero && IsFree(*hero)) free.push_back(hero);
    Engine::Ref<Raid> fallback;
    for (const auto& raid : raids->data()->GetRaids()) {
        if (raid->state() != Raid::State::NotStarted || !Fill(*raid, free)) continue;
        if (raid->chance() >= 1.0f) {
            if (!raid->Start()) throw DriveFailure("raids send: the raid did not start");
            return;
        }
        Empty(*raid);
        if (!fallback) fallback = raid;
    }
    if (!fallback || !Fill(*fallback, free) || !fallback->Start())
        throw DriveFailure("raids send: no raid that the free heroes can fill");
}

void Home(Engine::DriveSession& session) {
    const auto raids = Engine::DriveSteps::FromLoadedScenes<RaidManager>();
    if (!raids || !raids->data()) throw DriveFailure("raids home: the raids are not loaded");
    for (const auto& raid : raids->data()->GetRaids()) {
        if (raid->state() != Raid::State::Completed || !raid->Claim()) continue;
        if (!session.WaitUntil([&raids] { return !raids->waitingForDataFromServer; }))
            throw DriveFailure("raids home: the server did not answer");
        raids->ClaimRaidRewards();
    }
}

std::vector<std::string> ListedIds() {
    const auto raids = Engine::DriveSteps::FromLoadedScenes<RaidManager>();
    if (!raids || !raids->data()) throw DriveFailure("raids: the raids are not loaded");
    std::vector<std::string> ids;
    for (const auto& raid : raids->data()->GetRaids()) ids.push_back(raid->raidId());
    return ids;
}

/// The raids listed at the last `raids remember`.
std::vector<std::string>& noted() {
    static std::vector<std::string> ids;
    return ids;
}

void ExpectNew() {
    const auto ids = ListedIds();
    if (ids.empty()) throw DriveFailure("raids new: no raids listed");
    for (const auto& id : ids)
        if (std::ranges::find(noted(), id) != noted().end())
            throw DriveFailure("raids new: " + id + " is still listed");
}

void RaidsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string verb = step.words.size() == 1 ? step.Word(0).text : std::string();
    if (verb == "send") return Send();
    if (verb == "home") return Home(session);
    if (verb == "remember") {
        noted() = ListedIds();
        return;
    }
    if (verb == "new") return ExpectNew();
    throw DriveFailure("raids takes send, home, remember or new");
}

const Engine::DriveStepRegistration g_Step{"raids", "raids send|home|remember|new", RaidsStep};

}  // namespace

}  // namespace Kelvo
