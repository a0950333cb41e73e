#pragma once

namespace pylo {

class AcoustIdClient;
class PodcastsController;
class PodcastDirectories;
class ServiceKeys;

// The keys in force reach the clients that sign with them, now and on every change; the
// podcasts page asks for its trending shows again once the directory has a key.
void wireServiceKeys(ServiceKeys& keys, AcoustIdClient* fingerprint, PodcastDirectories* directories,
                     PodcastsController* podcasts);

}  // namespace pylo
