#pragma once

namespace Kelvo {

/// An ability whose strength can be multiplied while the mission runs.
class IScalableAbility {
public:
    virtual ~IScalableAbility() = default;
    virtual void Scale(float scale) = 0;
};

/// A frenzy of the player's weapon.
class IFrenzyAbility : public IScalableAbility {
public:
    /// Whether the weapon rages now.
    virtual bool effectIsActive() const = 0;
};

}  // namespace Kelvo
