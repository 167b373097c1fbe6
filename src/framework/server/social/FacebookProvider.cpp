/*
 * Registers the social provider, whose methods are all defined in its header.
 */
#include "framework/server/social/FacebookProvider.h"

namespace Tarnwick::Core::SDKProviders {

KELVO_REGISTER(FacebookProvider);

}  // namespace Tarnwick::Core::SDKProviders
