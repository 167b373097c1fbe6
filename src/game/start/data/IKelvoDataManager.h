#pragma once
#include "framework/server/requests/GetDataServerResult.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace Kelvo {

/// A feature's data manager: `PlayerManager` hands it every player-data reply, and it takes its own section. A
/// reply without that section must leave its state as it was.
class IKelvoDataManager : public Tarnwick::Core::IPlayerDataManager<GetKelvoDataResult> {};

}  // namespace Kelvo
