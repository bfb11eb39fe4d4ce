// A laser trap: a fixture of emitters whose beams run at height 1 and may slide back and forth between
// two points, with a positional hum at each end of the fixture.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

struct LaserTrapData;
class VelmoraTweenPosition;

class LaserTrapUnit : public engine::Component {
public:
    // Set on the template; each may be unset.
    engine::Handle<engine::AudioSource> SrcLaserFrom;
    engine::Handle<engine::AudioSource> SrcLaserTo;
    // Slides the beams; it runs by itself while shown (IsAlwaysPlay on the template).
    engine::Handle<VelmoraTweenPosition> DctPos;

    // The hums off; no record: nothing more. Otherwise placed at beam height with its slide set up,
    // shown, and the hums start 2 s later.
    void Init(const LaserTrapData* data);
    // Hums stopped and off, then hidden.
    void OnRelease();

    // The point at beam height.
    static engine::Vector3 ToBeamHeight(engine::Vector3 point) { return engine::Vector3(point.x, 1.0f, point.z); }

private:
    void SetLaserAudio(bool on, float delay);
};
