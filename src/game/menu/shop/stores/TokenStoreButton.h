#pragma once
#include "game/menu/shop/stores/OpenStoreButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The stores-tab button of a store paid in one kind of token: the player's balance of it beside its icon.
class TokenStoreButton : public OpenStoreButton {
public:
    static void Describe(Engine::Type<TokenStoreButton>& type);

protected:
    /// The token the store is paid in.
    virtual CurrencyType token() const = 0;

private:
    bool PaidIn(CurrencyType type) const override { return type == token(); }
    void ShowBalances() override;

    Engine::Ref<Engine::Text> m_TokenAmount;
    Engine::Ref<Engine::Image> m_TokenIcon;
};

}  // namespace Kelvo
