#include "local/server/store/TokenStock.h"

#include <array>

namespace Kelvo::Local {

namespace {

using enum TokenStockName;

// Each store sells the everyday goods for a few tokens and the scarcer ones for more. The arena's tickets and gold
// take a few days of runs; versus's hero cards and gold wait for a stronger team and two alliance slots for a
// stronger alliance; each event cycle's store also sells one purse for gold.
constexpr std::array kGoods{
    TokenGood{Arena, RewardType::Soft, 2000, 30, 3, 0, 0, 0},
    TokenGood{Arena, RewardType::ArenaTicket, 1, 50, 3, 0, 0, 0},
    TokenGood{Arena, RewardType::Energy, 25, 60, 2, 0, 0, 0},
    TokenGood{Arena, RewardType::SkillPoint, 40, 120, 2, 0, 20, 0},
    TokenGood{Arena, RewardType::Intel, 20, 150, 1, 0, 0, 0},
    TokenGood{Arena, RewardType::Hard, 80, 400, 1, 0, 50, 0},
    TokenGood{Versus, RewardType::Soft, 2500, 45, 3, 0, 0, 0},
    TokenGood{Versus, RewardType::Energy, 30, 60, 2, 0, 0, 0},
    TokenGood{Versus, RewardType::SkillPoint, 40, 100, 2, 0, 20, 0},
    TokenGood{Versus, RewardType::Intel, 25, 150, 1, 0, 0, 0},
    TokenGood{Versus, RewardType::ArenaTicket, 2, 180, 1, 5, 0, 0},
    TokenGood{Versus, RewardType::Hard, 60, 300, 1, 10, 50, 0},
    TokenGood{Alliance, RewardType::Soft, 1500, 40, 3, 0, 0, 0},
    TokenGood{Alliance, RewardType::Energy, 30, 60, 2, 0, 0, 0},
    TokenGood{Alliance, RewardType::SkillPoint, 30, 120, 2, 0, 20, 0},
    TokenGood{Alliance, RewardType::Intel, 25, 150, 1, 0, 0, 0},
    TokenGood{Alliance, RewardType::RaidStimulationPack, 2, 200, 1, 2, 30, 0},
    TokenGood{Alliance, RewardType::Hard, 50, 400, 1, 3, 50, 0},
    TokenGood{PrimaryEvents, RewardType::Soft, 2000, 20, 5, 0, 0, 0},
    TokenGood{PrimaryEvents, RewardType::Energy, 40, 30, 3, 0, 0, 0},
    TokenGood{PrimaryEvents, RewardType::SkillPoint, 30, 50, 2, 0, 20, 0},
    TokenGood{PrimaryEvents, RewardType::Intel, 30, 80, 2, 0, 0, 0},
    TokenGood{PrimaryEvents, RewardType::Hard, 50, 150, 1, 0, 50, 0},
    TokenGood{PrimaryEvents, RewardType::Soft, 20000, 0, 1, 0, 30, 100},
    TokenGood{SecondaryEvents, RewardType::Soft, 1500, 15, 5, 0, 0, 0},
    TokenGood{SecondaryEvents, RewardType::Energy, 30, 25, 3, 0, 0, 0},
    TokenGood{SecondaryEvents, RewardType::RaidStimulationPack, 2, 60, 1, 0, 0, 0},
    TokenGood{SecondaryEvents, RewardType::Hard, 30, 100, 1, 0, 50, 0},
    TokenGood{SecondaryEvents, RewardType::Energy, 120, 0, 1, 0, 30, 80},
};

}  // namespace

std::span<const TokenGood> TokenStock::Goods() { return kGoods; }

}  // namespace Kelvo::Local
