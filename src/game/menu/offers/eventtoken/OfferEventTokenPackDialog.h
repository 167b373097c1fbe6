#pragma once
#include <vector>

#include "game/menu/offers/OfferPackDialog.h"

namespace Kelvo {

/// A pack of the live event's tokens: the pack dialog in the colours of the primary event's faction, its picture in a
/// frame that shows once the picture is there, sold at the phone's store.
class OfferEventTokenPackDialog : public OfferPackDialog {
public:
    static void Describe(Engine::Type<OfferEventTokenPackDialog>& type);

protected:
    void Initialize() override;
    void ShowPicture() override;

private:
    void InitializeFaction();

    /// The picture's frame.
    Engine::Ref<Engine::GameObject> m_OfferImagePart;
    std::vector<Engine::Ref<Engine::Image>> m_FactionImages;
    /// The faction's emblem over its backgrounds.
    Engine::Ref<Engine::Image> m_FactionIcon;
};

}  // namespace Kelvo
