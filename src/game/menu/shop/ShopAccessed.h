#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Where a player entered the shop from.
enum class ShopAccessFrom : int { Header = 0, Footer = 1, NotEnough = 2, Tab = 3, Rest = 4 };
inline void Describe(Engine::EnumType<ShopAccessFrom>& type) {
    KELVO_ENUM_VALUES(type, ShopAccessFrom, Header, Footer, NotEnough, Tab, Rest);
}

/// Published each time the shop is entered or one of its tabs is opened by its button.
class ShopAccessed : public Engine::Object {
public:
    static void Describe(Engine::Type<ShopAccessed>& type) { type.Name("Kelvo::ShopAccessed"); }
    ShopAccessed(ShopAccessFrom from, std::string tab) : accessFrom(from), currentTab(std::move(tab)) {}

    ShopAccessFrom accessFrom;
    /// The analytics id of the tab concerned.
    std::string currentTab;
};

}  // namespace Kelvo
