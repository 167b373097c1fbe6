#pragma once

namespace Kelvo::Debugging {

/// A mission a developer started outside the modes: no mode's end handler reports it to the server.
class ITestMission {
public:
    virtual ~ITestMission() = default;
    /// The enemies come without their introduction cards.
    virtual bool noEnemyIntroduction() const = 0;
};

}  // namespace Kelvo::Debugging
