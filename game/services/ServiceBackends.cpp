/*
 * Holds the one process-wide table of back ends, which Install replaces as a whole and Current
 * exposes by reference.
 */
#include "game/services/ServiceBackends.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Attribution.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Notifications.h"
#include "engine/services/SocialService.h"
#include "engine/services/Vibrator.h"
#include "engine/store/SaveStore.h"

namespace {
ServiceBackends& Installed() {
    // Built on first use, so Current called before Install gives a table of null pointers.
    static ServiceBackends backends;
    return backends;
}
} // namespace

void ServiceBackends::Install(ServiceBackends backends) {
    Installed() = std::move(backends);
}

const ServiceBackends& ServiceBackends::Current() {
    return Installed();
}
