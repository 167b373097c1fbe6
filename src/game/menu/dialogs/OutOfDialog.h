#pragma once
#include <map>
#include <string>

#include "game/menu/dialogs/PictureNoticeDialog.h"

namespace Kelvo {

/// Tells the player that a daily allowance bounded by the VIP level is used up and that no higher VIP level would
/// raise it. The allowance is the VIP bonus kind in the dialog cache.
class OutOfDialog : public PictureNoticeDialog {
public:
    static void Describe(Engine::Type<OutOfDialog>& type);

    static constexpr const char* kTexture = "kelvo-menu-out-of-icon-big";
    struct Texts {
        const char* title;
        const char* description;
    };
    /// The texts of a VIP bonus kind; a kind without texts of its own (unlimited energy recharge, the quick-play
    /// buttons, daily spins) gets the general ones rather than a missing key.
    static Texts TextsOf(int vipBonusType);

protected:
    void Initialize() override;
    Engine::Ref<Engine::RawImage> picture() const override { return m_OutOfTexture; }

private:
    Engine::Ref<Engine::RawImage> m_OutOfTexture;
};

}  // namespace Kelvo
