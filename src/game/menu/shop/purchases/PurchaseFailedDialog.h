#pragma once
#include "game/menu/dialogs/PictureNoticeDialog.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// Tells the player that a store payment failed (red, a cross) or waits for approval (yellow, a warning sign).
class PurchaseFailedDialog : public PictureNoticeDialog {
public:
    static void Describe(Engine::Type<PurchaseFailedDialog>& type);

protected:
    void Initialize() override;
    Engine::Ref<Engine::RawImage> picture() const override { return m_Picture; }

private:
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_Picture;
};

}  // namespace Kelvo
