#pragma once
#include <cstdint>
#include <string>

namespace Kelvo {

/// How many cards of an id the player holds; the card inventory implements it.
class ICardCounter {
public:
    virtual ~ICardCounter() = default;
    virtual int32_t GetCardAmount(const std::string& cardId) const = 0;
};

}  // namespace Kelvo
