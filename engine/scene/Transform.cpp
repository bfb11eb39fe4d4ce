/*
 * Holds local placement and derives world values from the parent chain. Setters turn world input
 * into the parent's space, store local values and call MarkDirty, which flags the whole subtree; a
 * later world read goes through UpdateCache, which rebuilds flagged matrices, parents first.
 * Ownership follows the hierarchy: an object sits in its parent's child list or its scene's root
 * list, and SetParent and SetSiblingIndex move it between or within those lists.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// A parent scaled to 0 on an axis gives a local scale of 0 there instead of infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

int IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}

} // namespace

std::vector<std::unique_ptr<GameObject>>* Transform::SiblingList() const {
    if (parent_) return &parent_->owner_->children_;
    if (owner_->scene_) return &owner_->scene_->roots_;
    return nullptr;
}

// Goes down the whole subtree even when it is already dirty, because each version_ must rise on
// every change. changeQueued_ keeps a watched transform from being queued twice.
void Transform::MarkDirty() {
    ++version_;
    dirty_ = true;
    if (watchers_ > 0 && !changeQueued_ && Engine::HasInstance()) {
        changeQueued_ = true;
        Engine::Instance().changedTransforms_.emplace_back(this);
    }
    for (auto& child : owner_->children_)
        child->transform_.MarkDirty();
}

uint64_t Transform::Version() const {
    return version_;
}

void Transform::UpdateCache() const {
    // Relies on a dirty transform having only dirty descendants: a clean one then has clean
    // ancestors, and its cache holds.
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateCache();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateCache();
    return localToWorld_;
}

Vector3 Transform::Position() const {
    if (!parent_) return localPosition_;
    UpdateCache();
    return localToWorld_.MultiplyPoint3x4(Vector3::Zero());
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated parent at x 10 with scale 2, a world x of 14 is stored as local x 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    if (!parent_) return localRotation_;
    UpdateCache();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated calls.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q;
    localRotation_ = localRotation_.Normalized();
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetRotation(q);
    SetPosition(p);
}

void Transform::SetForward(const Vector3& dir) {
    Quaternion q;
    if (Quaternion::TryLookRotation(dir, q)) SetRotation(q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Quaternion q;
    if (Quaternion::TryLookRotation(worldPoint - Position(), q, worldUp)) SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // A Self delta is rotated but not scaled, so a length of 1 moves one world unit at any scale.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    const Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * Rotation());
}

// Turns the offset from point, then the orientation by the same angle: 180 degrees about y through
// the origin takes (2, 0, 0) to (-2, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (owner_->destroying_ || (newParent && newParent->owner_->destroying_)) {
        Log::Error("Cannot change the parent of \"{}\" while it or its new parent is being destroyed",
                   owner_->Name());
        return;
    }
    // Also catches newParent being this transform. A loop in the chain would make the parent walks
    // here endless.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Log::Error("Cannot parent \"{}\" under its own child", owner_->Name());
            return;
        }
    }
    // Read before parent_ changes, since all three go through the old parent chain.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    auto* from = SiblingList();
    const int index = from ? IndexIn(*from, owner_) : -1;
    if (index < 0) return;
    // Holds the object between the two lists; erasing the entry without this would delete the
    // object along with this transform.
    std::unique_ptr<GameObject> owned = std::move((*from)[index]);
    from->erase(from->begin() + index);

    parent_ = newParent;
    if (newParent) {
        newParent->owner_->children_.push_back(std::move(owned));
        owner_->SetSceneRecursive(newParent->owner_->scene_);
    } else {
        Scene* scene = owner_->scene_;
        scene->AddRoot(std::move(owned));
    }

    if (worldPositionStays) {
        if (parent_) {
            const Vector3 ps = parent_->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes local 3.
            localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                           SafeDivide(worldScale.z, ps.z)};
            localRotation_ = (Quaternion::Inverse(parent_->Rotation()) * worldRot).Normalized();
            localPosition_ = parent_->InverseTransformPoint(worldPos);
        } else {
            localScale_ = worldScale;
            localRotation_ = worldRot;
            localPosition_ = worldPos;
        }
    }
    // Needed even when the local values stay, because the new parent changes the world placement.
    MarkDirty();
    owner_->UpdateActiveInHierarchy(parent_ ? parent_->owner_->ActiveInHierarchy() : true);
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &owner_->children_[index]->transform_;
}

// Walks a path of names such as Body/Arm one level at a time. The first child with the name wins,
// and a later namesake is not tried. Gives null on a missing part or an empty path.
Transform* Transform::Find(const char* childName) const {
    std::string_view path(childName);
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : current->owner_->children_)
            if (c->Name() == part) {
                next = &c->transform_;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    auto* list = SiblingList();
    return list ? IndexIn(*list, owner_) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list) return;
    const int from = IndexIn(*list, owner_);
    if (from < 0) return;
    const int last = static_cast<int>(list->size()) - 1;
    // The index is the final position: moving B in A, B, C, D to 2 erases it, then inserts it
    // before D, giving A, C, B, D.
    index = std::clamp(index, 0, last);
    if (index == from) return;
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    auto* list = SiblingList();
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

} // namespace engine
