#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class AllyCharacter;

/// How an allied soldier fights: shooting, or fetching and throwing barrels.
class IAllyCharacterBehaviour {
public:
    virtual ~IAllyCharacterBehaviour() = default;
    virtual void Init(Engine::Ref<AllyCharacter> allyCharacter) = 0;
    virtual void SetSquadSize(int squadSize) = 0;
    virtual void Stop() = 0;
    virtual void RestartBehaviour() = 0;
};

}  // namespace Kelvo
