#pragma once
#include "engine/assets/ResourceProvider.h"

namespace Engine {

/// Loads a sprite atlas by its key from downloaded bundles: the location's own bundle is the atlas's index (the
/// sprite pipeline's XML) and the bundle it depends on is its picture. While it is loaded, images find its sprites
/// by name like those of the content's atlases; the release of its last user takes them away. An index or a
/// picture that cannot be read gives an error line and no atlas.
class DownloadedAtlases : public ResourceProvider {
public:
    bool CanProvide(const ResourceLocation& location, const std::type_info& type) const override;
    Ref<Object> Provide(const AssetRequest& request, const std::type_info& type) override;
    void Release(const ResourceLocation& location, const Ref<Object>& object) override;
};

}  // namespace Engine
