#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;

/// A playable mission: its squad and where it is played.
// TODO(mission): the mission model adds its element, weapon-type flags, enemies and challenges.
class IMission {
public:
    virtual ~IMission() = default;
    virtual Engine::Ref<Hero> leader() const = 0;
    /// None when the squad has no first wingman.
    virtual Engine::Ref<Hero> wingMan1() const = 0;
    virtual Engine::Ref<Hero> wingMan2() const = 0;
    virtual std::string levelName() const = 0;
    virtual int32_t levelMissionNumber() const = 0;
};

}  // namespace Kelvo
