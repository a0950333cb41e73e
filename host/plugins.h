#pragma once

#include "core/channels/channel_registry.h"

namespace pylo {

// Registers the platform services the application module reaches, in their fixed order:
// each as the service of this desktop that stands for it, or as not available.
void registerAllPlugins(ChannelRegistry& registry);

}  // namespace pylo
