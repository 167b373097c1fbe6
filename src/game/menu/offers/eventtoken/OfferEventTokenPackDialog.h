#pragma once
#include <vector>

#include "game/menu/offers/OfferPackDialog.h"

namespace Kelvo {

/// A pack of the live event's tokens: the pack dialog in the colours of the primary event's faction, sold at the
/// phone's store only, with its discount against the earlier price.
class OfferEventTokenPackDialog : public OfferPackDialog {
public:
    static void Describe(Engine::Type<OfferEventTokenPackDialog>& type);

protected:
    void Initialize() override;
    void InitializeButton() override;

private:
    void InitializeFaction();
    void InitializeDiscount();

    std::vector<Engine::Ref<Engine::Image>> m_FactionImages;
    /// The faction's emblem over its backgrounds.
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::GameObject> m_OffPart;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<Engine::Text> m_OffPreviousPrice;
    Engine::Ref<Engine::Image> m_OffPreviousPriceSlash;
};

}  // namespace Kelvo
