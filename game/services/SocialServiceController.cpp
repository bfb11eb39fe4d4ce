/*
 * Starts the social service in Awake and signals an app activation when that completes and after
 * each pause ends. Both paths first check that the service is initialized, so a resume during the
 * start sends nothing and the completion sends the activation instead.
 */
#include "game/services/SocialServiceController.h"

#include "engine/scene/Time.h"
#include "engine/services/SocialService.h"
#include "game/services/ServiceBackends.h"

namespace {
engine::SocialService* Service() {
    return ServiceBackends::Current().Social.get();
}
} // namespace

void SocialServiceController::Awake() {
    // Comes before the service check, so the iPhone frame rate is set even when no social service
    // is installed.
    if (engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone)
        engine::Application::Info().TargetFrameRate = 60;
    engine::SocialService* service = Service();
    if (!service) return;
    // The completion may come after this component is gone.
    service->Initialize([self = engine::Handle<SocialServiceController>(this)] {
        if (SocialServiceController* controller = self.Get()) controller->OnSocialInitDone();
    });
}

void SocialServiceController::OnSocialInitDone() {
    if (engine::SocialService* service = Service(); service && service->IsInitialized())
        service->ActivateApp();
}

void SocialServiceController::OnApplicationPause(bool paused) {
    if (paused) return;
    if (engine::SocialService* service = Service(); service && service->IsInitialized())
        service->ActivateApp();
}
