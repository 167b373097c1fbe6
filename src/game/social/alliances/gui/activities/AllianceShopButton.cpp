#include "game/social/alliances/gui/activities/AllianceShopButton.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(AllianceShopButton);

void AllianceShopButton::Describe(Engine::Type<AllianceShopButton>& type) {
    type.Name("Kelvo::AllianceShopButton")
        .Base<Engine::Component>()
        .Field("m_TokensText", &AllianceShopButton::m_TokensText);
}

void AllianceShopButton::Construct(Engine::Optional<Engine::Ref<Wallet>> wallet) { m_Wallet = std::move(wallet.value); }

// The balance is read each frame, so that any change of it, from whichever reload or purchase, shows at once.
void AllianceShopButton::Update() {
    if (!m_Wallet || !m_Wallet->data()) return;
    const int32_t tokens = m_Wallet->data()->GetCurrency(CurrencyType::AllianceToken);
    if (tokens == m_Shown) return;
    m_Shown = tokens;
    m_TokensText->SetText(Tarnwick::Core::NumberFormatting::Format(tokens));
}

}  // namespace Kelvo
