#pragma once
#include <cstdint>

namespace Kelvo {

class HeroSkillPointsDataRaw;

/// The regeneration rules of the heroes' skill points: one point each refill period of server time, up to the VIP
/// level's cap, counted from the stored amount and the time its next point is due. The client and the game's own
/// server both count with it, so that they agree on every point.
class SkillPointsRegeneration {
public:
    /// `now` is the server clock in whole seconds; `refillSeconds` must be above 0.
    SkillPointsRegeneration(const HeroSkillPointsDataRaw& record, int32_t cap, int64_t refillSeconds, int64_t now);

    int32_t skillPoints() const;
    bool isFull() const { return skillPoints() >= m_Cap; }
    int64_t nextPointTime() const;
    int64_t remainingTimeTillNextSkillPoint() const;
    int64_t remainingTimeToFullRecharge() const;

    /// Stores the regenerated points and the time of the next one, before a local change of the amount; at or
    /// above the cap, regeneration restarts a full period from now.
    static void Rebase(HeroSkillPointsDataRaw& record, int32_t cap, int64_t refillSeconds, int64_t now);

private:
    int64_t timePoints() const;

    int32_t m_Amount;
    int64_t m_Next;
    int32_t m_Cap;
    int64_t m_RefillSeconds;
    int64_t m_Now;
};

}  // namespace Kelvo
