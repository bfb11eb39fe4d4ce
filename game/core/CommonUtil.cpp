/*
 * Stateless helpers over plain numbers and engine objects: flag and layer masks, angles and view
 * tests, the object tree, open directions, render queues, animation and enum lookup. Most take
 * pointers and answer null with false, null, zero or no action, so callers can pass unchecked
 * lookups. A few build on each other: PickOpenDirectionPoint draws from the arcs of FindOpenArcs,
 * both turning headings into vectors through RotateAroundY, and SwapControllerAndPlay ends in
 * PlayClipAt. FindObjectByPath reads the text that GetHierarchyPath writes. Results that depend on
 * chance take the random source from the caller.
 */
#include "game/core/CommonUtil.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

// A value of -1 counts as no flags yet. It has every bit set, so OR-ing into it would change
// nothing; -1 with 2 and 4 gives 6.
int CommonUtil::CombineFlags(int value, std::span<const int> flags) {
    int result = value == -1 ? 0 : value;
    for (int flag : flags)
        result |= flag;
    return result;
}

int CommonUtil::RemoveFlags(int value, std::span<const int> flags) {
    for (int flag : flags)
        value &= ~flag;
    return value;
}

namespace {
// Only the low five bits of the layer count, which keeps the shift within 32 bits: 33 lands on bit
// 1 and -1 on bit 31.
std::uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}
} // namespace

// True only when every listed layer is in the mask; an empty list is false, not trivially true.
bool CommonUtil::MaskHasLayers(std::uint32_t mask, std::span<const int> layers) {
    if (layers.empty()) return false;
    for (int layer : layers)
        if ((mask & LayerBit(layer)) == 0) return false;
    return true;
}

void CommonUtil::RemoveLayers(std::uint32_t& mask, std::span<const int> layers) {
    for (int layer : layers)
        mask &= ~LayerBit(layer);
}

std::uint32_t CommonUtil::MaskFromLayers(std::span<const int> layers) {
    std::uint32_t mask = 0;
    // Numbers out of range and layers without a name are skipped. The range test comes before
    // LayerBit, which would otherwise wrap a number such as 32 onto layer 0.
    for (int layer : layers)
        if (layer >= 0 && layer < engine::LayerMask::Count && !engine::LayerMask::LayerToName(layer).empty())
            mask |= LayerBit(layer);
    return mask;
}

// Positive angles turn forward towards right: (0, 0, 1) by 90 degrees becomes (1, 0, 0). The
// height y is untouched.
engine::Vector3 CommonUtil::RotateAroundY(const engine::Vector3& v, float degrees) {
    const float r = degrees * 0.017453292f;
    const float s = std::sin(r);
    const float c = std::cos(r);
    return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

// cosThreshold is the cosine of half the cone's opening, so 0.5 accepts targets less than 60
// degrees off the viewer's forward axis. Both limits are strict: a target exactly at the range is
// out. Nothing is tested for obstacles in between.
bool CommonUtil::IsInViewCone(float cosThreshold, float range, const engine::Transform* viewer,
                              const engine::Transform* target) {
    if (viewer == nullptr || target == nullptr) return false;
    const engine::Vector3 v = target->Position() - viewer->Position();
    // Comparing squared lengths spares a square root, and the direction is normalized only for
    // targets within range.
    return v.SqrMagnitude() < range * range &&
           cosThreshold < engine::Vector3::Dot(v.Normalized(), viewer->Forward());
}

// Combines the transform's axes only; its position is not added, so this suits directions and
// offsets rather than points.
engine::Vector3 CommonUtil::LocalAxesToWorld(const engine::Transform& t, const engine::Vector3& v) {
    return t.Right() * v.x + t.Up() * v.y + t.Forward() * v.z;
}

float CommonUtil::AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Angle(a, b);
}

// Gives 1 when the shorter turn from one vector to the other goes clockwise as seen from the tip
// of up, -1 for the other way. Forward to right with up (0, 1, 0) gives 1; parallel and opposite
// vectors give 0.
int CommonUtil::TurnSign(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& up) {
    const float d = engine::Vector3::Dot(engine::Vector3::Cross(from, to), up);
    return d > 0.0f ? 1 : (d < 0.0f ? -1 : 0);
}

float CommonUtil::WrapAngle180(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    // 270 becomes -90, while exactly 180 stays 180.
    return r > 180.0f ? r - 360.0f : r;
}

float CommonUtil::RandomOctantAngle(engine::Random& random) {
    // The result is a whole multiple of 45 degrees: a draw of 3 gives 135.
    return 45.0f * static_cast<float>(random.Range(0, 8));
}

void CommonUtil::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (object == nullptr) return;
    object->SetLayer(layer);
    for (const auto& child : object->Children())
        SetLayerRecursively(child.get(), layer);
}

void CommonUtil::SetActiveSafe(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the whole object that owns the component, so its other components and its children are
// affected too.
void CommonUtil::SetActiveSafe(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject().SetActive(active);
}

void CommonUtil::SetParentActive(engine::Component* component, bool active) {
    if (component == nullptr) return;
    // A root object has no parent, and then nothing happens.
    if (engine::GameObject* parent = component->GetGameObject().Parent()) parent->SetActive(active);
}

// An inactive ancestor is enough to make this false, even when the component and its own object
// are switched on.
bool CommonUtil::IsActiveAndEnabled(const engine::Component* component) {
    return component != nullptr && component->Enabled() && component->GetGameObject().ActiveInHierarchy();
}

std::string CommonUtil::GetHierarchyPath(const engine::GameObject* object) {
    // Names are put in front while climbing, and one more slash is added at the end: B under the
    // root A gives "//A/B", and null gives "/". FindObjectByPath ignores the empty name between
    // the slashes.
    std::string path;
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent())
        path.insert(0, "/" + o->Name());
    return "/" + path;
}

// A text with a "/" is a path: its last name is the object's and every name before it is the next
// parent's; a leading "/" (as GetHierarchyPath writes) asks for the first name to be a root object.
engine::GameObject* CommonUtil::FindObjectByPath(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) return engine::GameObject::Find(nameOrPath);
    const bool rooted = nameOrPath.starts_with('/');
    std::vector<std::string_view> names;
    size_t start = 0;
    // A missing slash is clamped to the text's end, so the last name is taken too and start then
    // passes the size, ending the loop. Empty names are dropped: "A//B" gives A and B.
    while (start <= nameOrPath.size()) {
        const size_t slash = std::min(nameOrPath.find('/', start), nameOrPath.size());
        if (slash > start) names.push_back(nameOrPath.substr(start, slash - start));
        start = slash + 1;
    }
    if (names.empty() || !engine::Engine::HasInstance()) return nullptr;
    // Compares from the last name upwards. The climb stops at the first name, so afterwards "at"
    // is the object that bears it and its parent tells whether the path began at a root. Running
    // out of parents earlier is a mismatch.
    auto matches = [&](const engine::GameObject& object) {
        const engine::GameObject* at = &object;
        for (size_t k = names.size(); k-- > 0;) {
            if (at == nullptr || at->Name() != names[k]) return false;
            if (k > 0) at = at->Parent();
        }
        return !rooted || at->Parent() == nullptr;
    };
    engine::GameObject* found = nullptr;
    engine::Engine::Instance().VisitObjects(
        [&](engine::GameObject& object) {
            if (matches(object)) found = &object;
            return found == nullptr;
        },
        false);
    return found;
}

// The object itself counts as its own ancestor here, and any depth below the ancestor is accepted.
bool CommonUtil::IsSelfOrChildOf(const engine::GameObject* object, const engine::GameObject* ancestor) {
    if (object == nullptr || ancestor == nullptr) return false;
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Searches depth first and never compares the starting object itself. A match deep under the first
// child therefore wins over a direct second child of the same name.
engine::GameObject* CommonUtil::FindChildByName(const engine::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    for (const auto& child : object->Children()) {
        if (child->Name() == name) return child.get();
        if (engine::GameObject* found = FindChildByName(child.get(), name)) return found;
    }
    return nullptr;
}

void CommonUtil::DestroyAllChildren(engine::GameObject* object) {
    if (object == nullptr) return;
    // The pointers are copied first because detaching a child changes the very list that
    // Children() walks.
    std::vector<engine::GameObject*> children;
    for (const auto& child : object->Children())
        children.push_back(child.get());
    for (engine::GameObject* child : children) {
        child->GetTransform().SetParent(nullptr);
        engine::Engine::Instance().DestroyImmediate(child);
    }
}

void CommonUtil::AttachKeepLocal(engine::GameObject* object, engine::GameObject* parent) {
    if (object == nullptr || parent == nullptr) return;
    engine::Transform& t = object->GetTransform();
    // The local values are read before SetParent and written back after it, so the object keeps
    // the same numbers relative to the new parent and may move in the world.
    const engine::Vector3 position = t.LocalPosition();
    const engine::Quaternion rotation = t.LocalRotation();
    const engine::Vector3 scale = t.LocalScale();
    t.SetParent(&parent->GetTransform());
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
}

void CommonUtil::AttachWithLocal(engine::GameObject* object, engine::GameObject* parent,
                                 const engine::Vector3& localPosition,
                                 const std::optional<engine::Vector3>& localEulerAngles,
                                 const std::optional<engine::Vector3>& localScale) {
    if (object == nullptr || parent == nullptr) return;
    engine::Transform& t = object->GetTransform();
    t.SetParent(&parent->GetTransform());
    t.SetLocalPosition(localPosition);
    // An omitted rotation or scale stays as SetParent leaves it.
    if (localEulerAngles) t.SetLocalEulerAngles(*localEulerAngles);
    if (localScale) t.SetLocalScale(*localScale);
}

namespace {
// Clockwise from the world forward axis, seen from above.
engine::Vector3 HeadingDirection(float degrees) {
    return CommonUtil::RotateAroundY(engine::Vector3(0.0f, 0.0f, 1.0f), degrees);
}
} // namespace

// Casts 360 rays, one per degree from one unit above the object, and gathers the unblocked ones
// into arcs. Headings are relative to the object's yaw and each arc excludes its end: with only 91
// to 180 blocked the result is (1, 91) and (181, 360). An opening across the object's forward
// direction comes out as two arcs, as the list is not joined at its ends.
std::vector<std::pair<int, int>> CommonUtil::FindOpenArcs(const engine::GameObject* object, float distance,
                                                          uint32_t layerMask) {
    std::vector<std::pair<int, int>> arcs;
    if (object == nullptr) return arcs;
    const engine::Transform& t = object->GetTransform();
    const engine::Vector3 origin = t.Position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    const float yaw = t.EulerAngles().y;
    int start = -1;
    for (int k = 1; k <= 360; ++k) {
        const bool blocked = engine::Physics::RaycastAny(origin, HeadingDirection(yaw + static_cast<float>(k)),
                                                      distance, layerMask);
        if (!blocked && start < 0) {
            start = k;
        } else if (blocked && start >= 0) {
            arcs.emplace_back(start, k);
            start = -1;
        }
    }
    // An arc still open after the last ray closes at 360; one that opened only at 360 has no
    // width.
    if (start >= 0) arcs.emplace_back(start, 360);
    return arcs;
}

// The distance comes in hundredths, so 250 means 2.5 units. Picking among the summed widths weighs
// each arc by its size rather than treating arcs equally. The zero vector is the answer when no
// direction is open.
engine::Vector3 CommonUtil::PickOpenDirectionPoint(const engine::GameObject* object, uint32_t layerMask,
                                                   float distanceHundredths, engine::Random& random) {
    const float d = distanceHundredths * 0.01f;
    const std::vector<std::pair<int, int>> arcs = FindOpenArcs(object, d, layerMask);
    int total = 0;
    for (const auto& [start, end] : arcs)
        total += end - start;
    // This also covers a null object, whose arc list is empty, before the object and the first arc
    // are read below.
    if (total <= 0) return engine::Vector3::Zero();
    int r = random.Range(0, total);
    int heading = arcs.front().first;
    // Walks the draw through the arcs: with (1, 91) and (181, 360) the total is 269, and a draw of
    // 100 passes the first 90 degrees, leaving 10, so the heading is 191.
    for (const auto& [start, end] : arcs) {
        if (r < end - start) {
            heading = start + r;
            break;
        }
        r -= end - start;
    }
    // The same (world) yaw the arcs were measured from, so the point lies in an open direction even
    // under a turned parent.
    const engine::Transform& t = object->GetTransform();
    // Measured from the object's own position, not from the raised origin of the rays.
    return t.Position() + HeadingDirection(t.EulerAngles().y + static_cast<float>(heading)) * d;
}

bool CommonUtil::IsPointInsideCollider(const engine::Collider* collider, const engine::Vector3& point) {
    // ClosestPoint gives a point inside the collider back unchanged, so equality means inside.
    return collider != nullptr && engine::Physics::ClosestPoint(point, *collider) == point;
}

// False also stands for a test that could not be made: a null object, no collider or no main
// camera. Only true is a definite answer.
bool CommonUtil::IsOutOfCameraView(const engine::GameObject* object, const engine::Vector3& offset) {
    if (object == nullptr) return false;
    const engine::Collider* collider = object->GetComponent<engine::Collider>();
    if (collider == nullptr) {
        engine::Log::Warning("IsOutOfCameraView: '{}' has no collider", object->Name());
        return false;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        engine::Log::Warning("IsOutOfCameraView: no main camera to test '{}' against", object->Name());
        return false;
    }
    engine::Bounds bounds = collider->GetBounds();
    // Moves a copy of the bounds, which allows testing a position the object has not taken yet.
    bounds.Center += offset;
    return !camera->IsInView(bounds);
}

// Folds sorting orders into the materials' render queues, inactive children included. With queue
// 3000, a renderer of order 3 gets 3003 and its order is cleared. For the rest, keepOffsets
// preserves the distance to the first material found: old queues 2000 and 2005 become 3000 and
// 3005. A later call sees the cleared orders, so it needs keepOffsets to retain the spacing.
void CommonUtil::SetRenderQueue(engine::GameObject* object, int queue, bool keepOffsets) {
    if (object == nullptr) return;
    std::vector<engine::Renderer*> renderers;
    object->GetComponentsInChildren(renderers, true);
    std::optional<int> firstQueue;
    for (engine::Renderer* renderer : renderers) {
        const std::shared_ptr<engine::Material> material = renderer->GetMaterial();
        if (material == nullptr) continue;
        const int old = material->RenderQueue();
        // Remembered before any queue is written, since the later offsets are measured from the
        // old value.
        if (!firstQueue) firstQueue = old;
        if (renderer->SortingOrder() > 0) {
            material->SetRenderQueue(queue + renderer->SortingOrder());
            renderer->SetSortingOrder(0);
        } else {
            material->SetRenderQueue(keepOffsets ? queue + (old - *firstQueue) : queue);
        }
    }
}

// The longest particle system or animation clip decides, not their sum. Every clip of a controller
// counts, whether or not it is playing, and the animator's speed is not applied.
float CommonUtil::GetEffectDuration(const engine::GameObject* object, bool includeInactive) {
    if (object == nullptr) return 0.0f;
    float longest = 0.0f;
    std::vector<engine::ParticleSystem*> systems;
    object->GetComponentsInChildren(systems, includeInactive);
    for (const engine::ParticleSystem* system : systems)
        longest = std::max(longest, system->TotalDuration());
    std::vector<engine::Animator*> animators;
    object->GetComponentsInChildren(animators, includeInactive);
    for (const engine::Animator* animator : animators) {
        if (animator->Controller() == nullptr) continue;
        for (const auto& clip : animator->Controller()->AnimationClips())
            if (clip != nullptr) longest = std::max(longest, clip->Length());
    }
    return longest;
}

bool CommonUtil::PlayClipAt(engine::Animator* animator, int clipIndex, float normalizedTime, int layer) {
    if (animator == nullptr || animator->Controller() == nullptr) return false;
    const std::shared_ptr<engine::AnimationClip> clip = animator->Controller()->GetClip(clipIndex);
    if (clip == nullptr) return false;
    // The clip's name is passed as the state's name, so this relies on states being named after
    // their clips.
    return animator->Play(clip->Name(), layer, normalizedTime);
}

bool CommonUtil::SwapControllerAndPlay(engine::Animator* animator,
                                       const std::shared_ptr<engine::AnimatorController>& controller,
                                       int clipIndex) {
    if (animator == nullptr || controller == nullptr) return false;
    // The controller must be set first, as PlayClipAt looks the index up in the animator's current
    // one. It stays swapped even when the index yields no clip and the result is false.
    animator->SetController(controller);
    return PlayClipAt(animator, clipIndex, 0.0f, 0);
}

bool CommonUtil::RestartCurrentState(engine::Animator* animator, float normalizedTime, int layer) {
    if (animator == nullptr) return false;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    if (!state.Valid()) return false;
    // Plays the state the layer is already in from the given fraction: 0 is its start, 0.5 its
    // middle.
    return animator->Play(state.ShortNameHash, layer, normalizedTime);
}

bool CommonUtil::PlayClipByName(engine::Animator* animator, std::string_view clipName, float normalizedTime,
                                int layer) {
    if (animator == nullptr || animator->Controller() == nullptr) return false;
    const std::shared_ptr<engine::AnimationClip> clip = animator->Controller()->FindClipIgnoreCase(clipName);
    if (clip == nullptr) return false;
    // The animator is enabled only once the clip is found, so a failed lookup leaves it as it was.
    // PlayClipAt does not enable it.
    animator->SetEnabled(true);
    return animator->Play(clip->Name(), layer, normalizedTime);
}

const game::EnumTypeInfo* CommonUtil::FindEnumType(std::string_view fullName) {
    return game::EnumRegistry::Find(fullName);
}

namespace {

// Unlike FindEnumType, a miss is logged here; the caller still has to handle null.
const game::EnumTypeInfo* FindEnumTypeOrLog(std::string_view typeName) {
    const game::EnumTypeInfo* type = game::EnumRegistry::Find(typeName);
    if (type == nullptr) engine::Log::Warning("CommonUtil: no enum type named '{}' is registered", typeName);
    return type;
}

bool IsNameCharacter(char c) {
    // The cast matters because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

// The name must match exactly, including case. An unknown type gives nothing even with
// defaultToFirst, which only covers an unknown name in a type that has values.
std::optional<int64_t> CommonUtil::ParseEnumByName(std::string_view typeName, std::string_view valueName,
                                                   bool defaultToFirst) {
    const game::EnumTypeInfo* type = FindEnumTypeOrLog(typeName);
    if (type == nullptr) return std::nullopt;
    const auto& values = type->Values;
    // Searched from the back, so the last entry wins if a name occurs twice.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->Name == valueName) return it->Number;
    if (defaultToFirst && !values.empty()) return values.front().Number;
    return std::nullopt;
}

// The index is a position in the list, not the enum's number. With the values 10 and 20, index 1
// gives 20, any negative index gives 10, and index 2 gives nothing.
std::optional<int64_t> CommonUtil::GetEnumValueAt(std::string_view typeName, int index) {
    const game::EnumTypeInfo* type = FindEnumTypeOrLog(typeName);
    if (type == nullptr) return std::nullopt;
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (i >= type->Values.size()) return std::nullopt;
    return type->Values[i].Number;
}

// An owner without nested enums gives nullopt, so a returned list is never empty.
std::optional<std::vector<const game::EnumTypeInfo*>>
CommonUtil::GetNestedEnumTypes(std::string_view ownerName) {
    std::vector<const game::EnumTypeInfo*> nested = game::EnumRegistry::NestedIn(ownerName);
    if (nested.empty()) return std::nullopt;
    return nested;
}

// Reads backwards from the end, past trailing spaces, to the start of the last name:
// "unit.Stats.Health " gives "Health". A text ending in another sign, such as "GetName()", gives
// an empty string.
std::string CommonUtil::GetMemberName(std::string_view memberAccess) {
    size_t end = memberAccess.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(memberAccess[end - 1])) != 0)
        --end;
    size_t begin = end;
    while (begin > 0 && IsNameCharacter(memberAccess[begin - 1]))
        --begin;
    // A name cannot start with a digit: "a.1" or "2" end in no name.
    if (begin == end || std::isdigit(static_cast<unsigned char>(memberAccess[begin])) != 0) return {};
    return std::string(memberAccess.substr(begin, end - begin));
}
