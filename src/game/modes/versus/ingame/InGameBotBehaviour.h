#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Engine {
class Random;
}

namespace Kelvo::PVP {

/// Makes the bot's record look like a person playing the same map. With a recording of earlier plays of the
/// mission it replays those kill times (slowed or sped up by the handicap) and shows low health once at a random
/// moment; without one it mirrors the player's own kills, and has decided at the start whether to close in and
/// win at the player's best pace or to stay just behind. Each zombie the player sends it costs it one kill more
/// and five seconds. At its trigger points it gives the player a chance to send. Driven frame by frame with the
/// seconds since the match's start on the game's clock.
class InGameBotBehaviour : public Engine::Object {
public:
    static void Describe(Engine::Type<InGameBotBehaviour>& type) { type.Name("Kelvo::PVP::InGameBotBehaviour"); }

    struct Settings {
        /// Ascending seconds from the start, exactly the required kills; none for a mimicking bot.
        std::optional<std::vector<float>> killTimes;
        int32_t requiredKills = 0;
        /// The handicap as a factor: above 1 slows the bot down.
        float progressCoefficient = 1;
        /// Shares of the required kills at which the player may send the bot a zombie.
        std::vector<float> triggerFractions;
        /// The spawner's cap on aliens alive at once; a mimicking bot that should win closes in from 70 % of it.
        int32_t maxAliens = 100;
        /// Seconds from the start at which a replaying bot shows low health.
        double lowHpAt = 0;
        /// Seconds from the start after which the bot wins whatever its kills; none in a real match. An unattended
        /// recording run must not stall on a bot whose player stopped killing.
        std::optional<double> giveUpAfter;
    };

    /// Seconds a zombie the player sent holds the bot up.
    static constexpr double kSurpriseOpenWait = 5;
    /// Seconds a recording run waits for its bot before it lets it win.
    static constexpr double kRecordingRunSeconds = 300;
    /// The finishing pace of a mimicking bot whose player made no kill to measure.
    static constexpr double kFallbackFinishDelay = 1;

    /// The trigger shares as the constants table writes them, a JSON array; nothing for another text.
    static std::vector<float> ParseFractions(const std::string& text);

    /// `random` decides the mimicking bot's outcome and its delays; it must outlive the behaviour.
    InGameBotBehaviour(Settings settings, Engine::Random& random);

    /// Moves the bot on to `elapsed` seconds after the start.
    void Update(double elapsed);
    /// The player killed an alien `elapsed` seconds after the start.
    void OnPlayerKill(double elapsed);
    /// The player has sent the bot a zombie; the bot takes it on its next move.
    void AddSurprise() { m_ZombieWasSpawned = true; }
    /// The bot has cleared its kills, or a pre-recording run gave up waiting for it.
    void Win();

    int32_t remainingKills() const { return m_RemainingKills; }
    bool hasLowHp() const { return m_HasLowHp; }
    bool won() const { return m_Won; }
    bool isReplaying() const { return m_Settings.killTimes.has_value(); }
    /// A mimicking bot decided to win; always false for a replaying one.
    bool shouldWin() const { return m_ShouldWin; }
    /// The bot's trigger points: its kills done at which the player may send, each once.
    std::vector<int32_t> triggerPoints() const;

    /// Raised when the player may send the bot a zombie: a short while after a trigger point.
    Engine::Event<> SendChance;

private:
    enum class Phase { Mirroring, Finishing, Done };

    void UpdateReplay(double elapsed);
    void UpdateMimic(double elapsed);
    void StartMimic();
    /// One step of the mirror: a batch of the player's kills, once their delay has passed.
    void Mirror(double elapsed);
    /// The mirror is over: a bot that should lose wins now, one that should win takes its pace and races.
    void EndMirror();
    void Finish(double elapsed);
    double FinishDelay() const;
    void ScheduleFinishingKill(double elapsed);
    /// A pending zombie: one kill more, and the bot waits before it goes on. True when one was taken.
    bool TakeSurprise(double elapsed);
    void Kill();
    void OfferDueChances(double elapsed);
    bool waiting(double elapsed) const { return elapsed < m_WaitUntil; }

    Settings m_Settings;
    Engine::Random& m_Random;
    int32_t m_RemainingKills = 0;
    std::map<int32_t, bool> m_MinigameTriggers;
    std::vector<double> m_ChancesAt;
    double m_LastElapsed = 0;
    double m_WaitUntil = 0;
    bool m_ZombieWasSpawned = false;
    bool m_HasLowHp = false;
    bool m_Won = false;
    // Replay: the kill times still to come, the earliest last, and the zombies taken so far.
    std::vector<float> m_Pending;
    int32_t m_Surprises = 0;
    // Mimic: the player's kills not yet mirrored, the delays between them, and the batch on its way.
    Phase m_Phase = Phase::Mirroring;
    bool m_ShouldWin = false;
    int32_t m_Threshold = 0;
    int32_t m_NextKillsToMimic = 0;
    double m_PlayerLastKillTime = 0;
    std::vector<double> m_PlayerKillDelays;
    // A batch begun, waiting for the player's kill or for its delay, and the moment it or the kill lands.
    bool m_InBatch = false;
    std::optional<double> m_NextKillAt;
    // The racing pace, taken when the mirror ends; the race begins at the player's next kill.
    double m_FinishDelay = kFallbackFinishDelay;
    bool m_Racing = false;
};

}  // namespace Kelvo::PVP
