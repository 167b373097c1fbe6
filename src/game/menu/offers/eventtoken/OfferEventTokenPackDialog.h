#pragma once
#include <vector>

#include "game/menu/offers/OfferPackDialog.h"

namespace Kelvo {

/// A pack of the live event's tokens: the pack dialog in the colours of the primary event's faction, sold at the
/// phone's store.
class OfferEventTokenPackDialog : public OfferPackDialog {
public:
    static void Describe(Engine::Type<OfferEventTokenPackDialog>& type);

protected:
    void Initialize() override;

private:
    void InitializeFaction();

    std::vector<Engine::Ref<Engine::Image>> m_FactionImages;
    /// The faction's emblem over its backgrounds.
    Engine::Ref<Engine::Image> m_FactionIcon;
};

}  // namespace Kelvo
