// Placement of a security camera or a turret: its vision circle's radius and its head's sweep (pitch,
// yaw at both ends in degrees, seconds per sweep).
#pragma once

#include "engine/core/Vector3.h"

struct BaseCamData {
    engine::Vector3 BaseCamPos = engine::Vector3::Zero();
    engine::Vector3 BaseCamEuler = engine::Vector3::Zero();
    float VisionRadius = 1.5f;
    float CamHeadRotX = 45.0f;
    float CamHeadRotStartY = -60.0f;
    float CamHeadRotEndY = -60.0f;
    float CamPatrolDuration = 4.0f;

    BaseCamData() = default;
    BaseCamData(engine::Vector3 pos, engine::Vector3 euler, float visionRadius, float headRotX,
                float headRotStartY, float headRotEndY, float patrolDuration)
        : BaseCamPos(pos), BaseCamEuler(euler), VisionRadius(visionRadius), CamHeadRotX(headRotX),
          CamHeadRotStartY(headRotStartY), CamHeadRotEndY(headRotEndY), CamPatrolDuration(patrolDuration) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("BaseCamPos", d.BaseCamPos);
        v("BaseCamEuler", d.BaseCamEuler);
        v("VisionRadius", d.VisionRadius);
        v("CamHeadRotX", d.CamHeadRotX);
        v("CamHeadRotStartY", d.CamHeadRotStartY);
        v("CamHeadRotEndY", d.CamHeadRotEndY);
        v("CamPatrolDuration", d.CamPatrolDuration);
    }

    bool operator==(const BaseCamData&) const = default;
};
