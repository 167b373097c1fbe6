#include "engine/core/Log.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectCensus.h"
#include "engine/core/StableSort.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Heap.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/performance/CounterFigures.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shell/ReviveAdOverlay.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/screens/IntroductionScreen.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/start/events/MissionEndEvents.h"

// The scenario step that wins a campaign mission as a patient player would: the three strongest heroes the account
// has, with the gold and cards the campaign gave spent on them, auto-play from the moment the player stands
// in the mission, the cards of introductions tapped away, the second chance taken when the team falls,
// and the mission's end awaited. It prints one
// line with the result and fails unless the mission was won:
//   play campaign ID
// A sharpshooter plays it with the strongest hero alone, felling every enemy with a headshot as soon as it stands:
//   play campaign ID sharpshooter
// And the step that tells, back at the hub, what the missions so far have left behind: the process's size, its live
// objects, the heap in use and held, and, while the object census counts, the N classes whose count changed most
// since the last census; the end of each mission then lists the same against the hub before it:
//   census N
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;
using Engine::Ref;

// Game time a mission may take before the run calls it stuck.
constexpr double kLongestMission = 15 * 60;
constexpr double kStep = 0.5;

struct Team {
    Ref<Hero> members[3];
    int32_t power = 0;
};

Team StrongestTeam(HeroManager& heroes) {
    std::vector<Ref<Hero>> unlocked = heroes.GetUnlockedHeroes();
    Engine::StableSort(unlocked.begin(), unlocked.end(),
                       [](const Ref<Hero>& a, const Ref<Hero>& b) { return a->totalPower() > b->totalPower(); });
    Team team;
    for (size_t i = 0; i < unlocked.size() && i < 3; ++i) {
        team.members[i] = unlocked[i];
        team.power += unlocked[i]->totalPower();
    }
    if (!team.members[0]) throw DriveFailure("play: the account has no hero");
    return team;
}

/// The cheapest item upgrade of the team that the server would take: paid for by the wallet and the cards, and
/// allowed by the hero's tier and level.
std::pair<Ref<Hero>, IItem*> CheapestUpgrade(const Team& team) {
    std::pair<Ref<Hero>, IItem*> cheapest{nullptr, nullptr};
    for (const Ref<Hero>& hero : team.members) {
        if (!hero) continue;
        for (IItem* item : hero->GetItems())
            if (hero->CanUpgradeItem(*item, item->softPrice()) &&
                (!cheapest.second || item->softPrice() < cheapest.second->softPrice()))
                cheapest = {hero, item};
    }
    return cheapest;
}

/// Spends what the campaign paid as a player at the heroes' screens would: unlocks every hero whose cards are
/// enough, evolves the strongest three as far as their cards and gold go, and buys the cheapest item upgrade of
/// theirs until none is affordable. Returns the purchases.
int SpendOnHeroes(HeroManager& heroes, const WalletData& wallet) {
    int bought = 0;
    for (const Ref<Hero>& hero : heroes.heroes())
        if (hero && hero->canBeUnlocked()) {
            hero->UnlockHero(true);
            ++bought;
        }
    const Team team = StrongestTeam(heroes);
    for (const Ref<Hero>& hero : team.members)
        while (hero && !hero->isMaxTier() && hero->currentCards() >= hero->cardsForNextTier() &&
               wallet.HasEnoughCurrency(CurrencyType::Soft, hero->nextTierSoftCost())) {
            hero->Evolve(hero->nextTierSoftCost(), std::nullopt);
            ++bought;
        }
    for (;; ++bought) {
        const auto [hero, item] = CheapestUpgrade(team);
        if (!item) return bought;
        hero->UpgradeItem(*item, item->softPrice(), std::nullopt);
    }
}

int64_t ResidentMegabytes() { return Tarnwick::Core::CounterFigures::ReadProcessMemory().allocated >> 20; }

/// Switches auto-play on once the mission's player exists; true when it runs.
bool TakeOver() {
    auto player = DriveSteps::FromLoadedScenes<PlayerController>();
    auto autoPlay = player ? player->autoPlay() : Ref<AutoPlay>();
    if (!autoPlay) return false;
    if (!autoPlay->isEnabled()) autoPlay->SwitchAutoplay();
    return autoPlay->isEnabled();
}

/// Watches the ad of the second chance when it is offered; true when it was.
bool TakeSecondChance() {
    auto offer = DriveSteps::FromLoadedScenes<ReviveAdOverlay>();
    if (!offer || !offer->isShown()) return false;
    offer->Answer(true);
    return true;
}

/// Taps an introduction's card once it shows its hint and takes the touch, as a player does; true while the card
/// shows.
bool TapIntroductionCard(Engine::DriveSession& session) {
    auto card = DriveSteps::FromLoadedScenes<IntroductionScreen>();
    if (!card || !card->gameObject().activeInHierarchy()) return false;
    auto localization = DriveSteps::FromLoadedScenes<Tarnwick::Core::LocalizationModule>();
    Engine::ScenarioStep tap;
    tap.verb = "tap";
    tap.words.push_back({localization ? localization->Localize("ID_TapToContinue") : "TAP TO CONTINUE", true});
    const auto hint = Engine::DriveScreen::Find(tap.words[0]);
    const auto hit = hint ? Engine::DriveScreen::HitAt(hint->pixel) : std::nullopt;
    if (hit && hit->interactable && Engine::DriveScreen::Reaches(*hit, *hint))
        Engine::DriveSteps::Find("tap")->run(session, tap);
    return true;
}

/// Fells every enemy that stands with the leader's headshot, as a sharpshooter who never misses would; false
/// while no fight runs.
bool FellWithHeadshots(Engine::DriveSession& session) {
    if (!DriveSteps::FromLoadedScenes<ZombieSpawner>() || !DriveSteps::FromLoadedScenes<PlayerController>())
        return false;
    Engine::ScenarioStep shots;
    shots.verb = "mission";
    shots.words = {{"headshots", false}, {"all", false}};
    Engine::DriveSteps::Find("mission")->run(session, shots);
    return true;
}

std::vector<Engine::ObjectCensus::Line>& LastHubCensus() {
    static std::vector<Engine::ObjectCensus::Line> last;
    return last;
}
size_t g_CensusLines = 0;

void PrintChanges(const std::vector<Engine::ObjectCensus::Line>& changes, size_t most) {
    for (size_t i = 0; i < changes.size() && i < most; ++i)
        std::printf("  %+lld %s\n", static_cast<long long>(changes[i].count), changes[i].type.c_str());
}

void PlayCampaign(Engine::DriveSession& session, int id, bool sharpshooter) {
    auto campaign = DriveSteps::FromLoadedScenes<CampaignManager>();
    auto heroes = DriveSteps::FromLoadedScenes<HeroManager>();
    auto events = DriveSteps::FromLoadedScenes<Tarnwick::Core::EventAggregator>();
    auto wallet = DriveSteps::FromLoadedScenes<Wallet>();
    if (!campaign || !heroes || !events || !wallet) throw DriveFailure("play: the core scene is not loaded");
    Ref<CampaignMission> mission = campaign->areCampaignsCreated() ? campaign->GetCampaign(id) : nullptr;
    if (!mission) throw DriveFailure("play: the campaign has no mission " + std::to_string(id));
    const int purchases = SpendOnHeroes(*heroes, *wallet->data());
    Team team = StrongestTeam(*heroes);
    // The sharpshooter goes alone: the wingmen's shots would take kills and hits from the leader.
    if (sharpshooter) {
        team.members[1] = team.members[2] = Ref<Hero>();
        team.power = team.members[0]->totalPower();
    }
    mission->SetSquad(team.members[0], team.members[1], team.members[2]);

    std::optional<GameFinishState> ended;
    // The mission's length to the frame and its kills, read where it ends: two runs of one seed print the same.
    const int64_t firstFrame = Engine::Time::frameCount();
    const double firstSecond = Engine::Time::unscaledTime();
    int64_t frames = 0;
    double seconds = 0;
    int32_t kills = 0;
    Engine::Disposable watch = events->Subscribe<MissionEndedEvent>([&](const Ref<MissionEndedEvent>& event) {
        ended = event->finishState;
        frames = Engine::Time::frameCount() - firstFrame;
        seconds = Engine::Time::unscaledTime() - firstSecond;
        if (auto spawner = DriveSteps::FromLoadedScenes<ZombieSpawner>()) kills = spawner->zombiesKilledTotal();
    });
    campaign->LoadMission(mission).Forget();
    bool autoPlaying = false;
    bool revived = false;
    int cards = 0;
    bool cardShown = false;
    double played = 0;
    for (; !ended && played < kLongestMission; played += kStep) {
        session.Pass(kStep);
        session.CheckErrors();
        if (sharpshooter)
            autoPlaying = FellWithHeadshots(session) || autoPlaying;
        else
            autoPlaying = autoPlaying || TakeOver();
        revived = TakeSecondChance() || revived;
        const bool card = TapIntroductionCard(session);
        cards += card && !cardShown ? 1 : 0;
        cardShown = card;
    }
    watch.Dispose();
    const std::string result =
        ended ? Engine::TypeOf<GameFinishState>().EnumName(static_cast<int>(*ended)) : std::string("unfinished");
    // The process's size and its live objects follow on the census line at the hub, so that a long run shows whether
    // missions leave anything behind; the size is the allocator's and differs from run to run, so this line leaves it
    // out.
    const std::string tapped = cards > 0 ? fmt::format(", {} new kind{} introduced", cards, cards > 1 ? "s" : "") : "";
    if (!ended) seconds = played;
    std::printf(
        "mission %d: %s in %.2f s (%lld frames), %d kills, team power %d of %d suggested after %d purchase%s%s%s%s\n",
        id, result.c_str(), seconds, static_cast<long long>(frames), kills, team.power, mission->suggestedPower(),
        purchases, purchases == 1 ? "" : "s",
        autoPlaying ? "" : (sharpshooter ? ", no fight to shoot in" : ", auto-play never took over"),
        revived ? ", second chance taken" : "", tapped.c_str());
    if (Engine::ObjectCensus::IsCounting() && !LastHubCensus().empty()) {
        // What the fight holds beside the menus: a class that grows with the mission's length is a leak that the
        // hub alone would not show, since the mission's scenes take it with them.
        std::printf("  at the mission's end: %lld MB in use of the heap\n",
                    static_cast<long long>(Engine::Heap::Read().inUse >> 20));
        PrintChanges(Engine::ObjectCensus::Change(LastHubCensus(), Engine::ObjectCensus::Take()), g_CensusLines);
    }
    std::fflush(stdout);
    if (ended != GameFinishState::Win) throw DriveFailure(fmt::format("play: mission {} ended {}", id, result));
}

void PlayStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const bool sharpshooter = step.words.size() == 3 && step.Word(2).text == "sharpshooter";
    if ((step.words.size() != 2 && !sharpshooter) || step.Word(0).text != "campaign")
        throw DriveFailure("play: campaign ID [sharpshooter]");
    int id = 0;
    try {
        id = std::stoi(step.Word(1).text);
    } catch (const std::exception&) {
        throw DriveFailure("play: \"" + step.Word(1).text + "\" is not a mission id");
    }
    PlayCampaign(session, id, sharpshooter);
}

void CensusStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    size_t most = 0;
    try {
        most = step.words.empty() ? 0 : std::stoul(step.Word(0).text);
    } catch (const std::exception&) {
        throw DriveFailure("census: \"" + step.Word(0).text + "\" is not a number of classes");
    }
    auto events = DriveSteps::FromLoadedScenes<Tarnwick::Core::EventAggregator>();
    const Engine::HeapFigures heap = Engine::Heap::Read();
    std::printf(
        "  at the hub: %lld MB resident (%lld MB in use of a heap of %lld MB), %lld live objects, %zu event "
        "subscriptions\n",
        static_cast<long long>(ResidentMegabytes()), static_cast<long long>(heap.inUse >> 20),
        static_cast<long long>(heap.held >> 20), static_cast<long long>(Engine::Object::LiveCount()),
        events ? events->subscriptionCount() : 0);
    if (Engine::ObjectCensus::IsCounting()) {
        auto& last = LastHubCensus();
        g_CensusLines = most;
        auto now = Engine::ObjectCensus::Take();
        if (!last.empty()) PrintChanges(Engine::ObjectCensus::Change(last, now), most);
        last = std::move(now);
    }
    std::fflush(stdout);
}

const Engine::DriveStepRegistration g_Step{"play", "play campaign ID [sharpshooter]", PlayStep};
const Engine::DriveStepRegistration g_Census{"census", "census [N]", CensusStep};

}  // namespace

}  // namespace Kelvo
