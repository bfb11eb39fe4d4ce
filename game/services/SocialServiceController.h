// Starts the social service when created and reports an app activation at start and on every resume.
#pragma once

#include "engine/scene/Component.h"

class SocialServiceController : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSocialInitDone();
};
