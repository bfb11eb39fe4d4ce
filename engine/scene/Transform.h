// Placement of a scene object: local position, rotation and scale under an optional parent.
// World values are cached and recomputed only after a change in the chain above.
#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& GetGameObject() const { return *owner_; }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);

    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);

    // Euler angles in degrees, read back in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Product of the scales up the chain (exact when no rotated parent is non-uniformly scaled).
    Vector3 LossyScale() const;

    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the transform so that forward points along dir; a zero direction keeps the rotation.
    void SetForward(const Vector3& dir);

    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Reparents; with worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const char* childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    // Bumped on every change of this transform or any above it; lets caches (physics, UI) skip work.
    uint64_t Version() const;
    // While watched (a count: each watcher adds and removes itself), a change of this transform or any
    // above it is reported once through Engine::TakeChangedTransforms.
    void WatchChanges() { ++watchers_; }
    void UnwatchChanges() {
        if (watchers_ > 0) --watchers_;
    }

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void UpdateCache() const;
    // The list that owns this object: its parent's children, or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>* SiblingList() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();

    mutable bool dirty_ = true;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    uint64_t version_ = 0;
    uint32_t watchers_ = 0;
    bool changeQueued_ = false;
};

} // namespace engine
