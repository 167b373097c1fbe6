/*
 * Draws the balance of whichever currency the subclass returns from token(), so this one
 * implementation serves each token store's button.
 */
#include "game/menu/shop/stores/TokenStoreButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvo {

KELVO_REGISTER(TokenStoreButton);

void TokenStoreButton::Describe(Engine::Type<TokenStoreButton>& type) {
    type.Name("Kelvo::TokenStoreButton")
        .Base<OpenStoreButton>()
        .Field("m_TokenAmount", &TokenStoreButton::m_TokenAmount)
        .Field("m_TokenIcon", &TokenStoreButton::m_TokenIcon);
}

void TokenStoreButton::ShowBalances() { ShowBalance(m_TokenIcon.get(), m_TokenAmount.get(), token()); }

}  // namespace Kelvo
