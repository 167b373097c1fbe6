#pragma once
#include "game/menu/offers/OfferPackDialog.h"

namespace Kelvo {

/// A district's one-time pack: the pack dialog with the district in its name and a line that counts the hero and
/// item cards it holds; its time runs as a one-time offer's.
class OfferDistrictPackDialog : public OfferPackDialog {
public:
    static void Describe(Engine::Type<OfferDistrictPackDialog>& type) {
        type.Name("Kelvo::OfferDistrictPackDialog")
            .Base<OfferPackDialog>()
            .Field("m_CardCountHint", &OfferDistrictPackDialog::m_CardCountHint);
    }
    OfferDistrictPackDialog() { SetCountdownTexts("ID_OneTimeOfferEndsInX", "ID_OneTimeOfferExpired"); }

    /// The hint of a pack of so many hero and item cards; empty for none.
    static std::string CardCountText(const Tarnwick::Core::LocalizationModule& localization, int32_t heroCards,
                                     int32_t itemCards);

protected:
    void Initialize() override;

private:
    Engine::Ref<Engine::Text> m_CardCountHint;
};

}  // namespace Kelvo
