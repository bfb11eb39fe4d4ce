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

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

struct Currency {
    std::string_view IsoCode;
    std::string_view Symbol;
};

// Regions in the order the lookups search them; the first of several sharing a symbol wins the reverse
// look-up.
constexpr std::array<Currency, 30> kCurrencies{{
    {"USD", "$"},  {"EUR", "€"},   {"GBP", "£"},  {"JPY", "¥"}, {"KRW", "₩"},   {"CNY", "¥"},
    {"INR", "₹"},  {"RUB", "₽"}, {"BRL", "R$"}, {"CAD", "$"}, {"AUD", "$"},   {"NZD", "$"},
    {"MXN", "$"},  {"HKD", "$"},   {"TWD", "$"},  {"SGD", "$"}, {"CHF", "CHF"}, {"SEK", "kr"},
    {"NOK", "kr"}, {"DKK", "kr."}, {"PLN", "zł"}, {"TRY", "₺"}, {"THB", "฿"},   {"VND", "₫"},
    {"IDR", "Rp"}, {"PHP", "₱"},   {"ZAR", "R"},  {"ILS", "₪"}, {"UAH", "₴"},   {"MYR", "RM"},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits.substr(i, 3));
    }
    return out;
}

// The magnitude's decimal digits at 15 significant digits, rounded half away from zero to `places`
// decimals (the rounding of the custom number formats); gives the integer and fraction digit texts.
void RoundedDigits(double magnitude, int places, std::string& whole, std::string& fraction) {
    const std::string e = fmt::format("{:.14e}", magnitude);
    std::string digits = e.substr(0, 1) + e.substr(2, 14);
    const int exponent = std::atoi(e.c_str() + e.find('e') + 1);
    // digits d0.d1d2... x 10^exponent; put the point after (exponent + 1) digits.
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        digits.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    }
    if (static_cast<int>(digits.size()) < pointAt + places + 1)
        digits.append(static_cast<size_t>(pointAt + places + 1 - static_cast<int>(digits.size())), '0');
    std::string kept = digits.substr(0, static_cast<size_t>(pointAt + places));
    if (digits[static_cast<size_t>(pointAt + places)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
            kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(0, 1, '1');
            ++pointAt;
        }
    }
    whole = kept.substr(0, static_cast<size_t>(pointAt));
    fraction = kept.substr(static_cast<size_t>(pointAt));
    const size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
}

} // namespace

namespace {
// A non-negative float with one or no decimal, an exact half rounded away from zero (fmt would round it
// to even: 16.25 must read 16.3).
std::string FixedHalfAway(float value, bool oneDecimal) {
    if (!oneDecimal) return fmt::format("{:.0f}", std::round(static_cast<double>(value)));
    // A float times 10 is exact in a double, so the tie test is exact.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    return fmt::format("{:.1f}", tenths / 10.0);
}
} // namespace

std::string CommonUtil::FormatKM(int n) {
    if (n >= 10000000) {
        const float value = static_cast<float>(n) * 0.000001f;
        return FixedHalfAway(value, n % 1000000 >= 100000) + "M";
    }
    if (n < 10000) return std::to_string(n);
    const float value = static_cast<float>(n) * 0.001f;
    return FixedHalfAway(value, n % 1000 >= 100) + "K";
}

std::string CommonUtil::FormatKMB(float x) {
    const float v = std::floor(x);
    if (v >= 1e10f) return fmt::format("{:.0f}B", std::floor(v * 1e-9f));
    if (v >= 1e7f) return fmt::format("{:.0f}M", std::floor(v * 1e-6f));
    if (v >= 1e4f) return fmt::format("{:.0f}K", std::floor(v * 0.001f));
    return fmt::format("{:.0f}", v);
}

std::string CommonUtil::FormatThousands(int64_t value) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + GroupThousands(std::to_string(magnitude));
}

std::string CommonUtil::FormatThousands(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    std::string whole;
    std::string fraction;
    RoundedDigits(std::fabs(value), 2, whole, fraction);
    const bool zero = whole == "0" && fraction.empty();
    std::string out = (value < 0 && !zero ? "-" : "") + GroupThousands(whole);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string CommonUtil::FormatPercent(float value, float scale) {
    const double scaled = static_cast<double>(value * scale);
    if (!std::isfinite(scaled)) return FormatThousands(scaled) + "%";
    std::string whole;
    std::string fraction;
    RoundedDigits(std::fabs(scaled), 2, whole, fraction);
    const bool zero = whole == "0" && fraction.empty();
    std::string out = (scaled < 0 && !zero ? "-" : "") + whole;
    if (!fraction.empty()) out += "." + fraction;
    return out + "%";
}

std::optional<std::string> CommonUtil::GetCurrencySymbol(std::string_view isoCode) {
    if (isoCode.empty()) return std::string();
    for (const Currency& c : kCurrencies)
        if (EqualsIgnoreCase(c.IsoCode, isoCode)) return std::string(c.Symbol);
    return std::nullopt;
}

std::optional<std::string> CommonUtil::GetISOCurrencySymbol(std::string_view symbol) {
    for (const Currency& c : kCurrencies)
        if (EqualsIgnoreCase(c.Symbol, symbol)) return std::string(c.IsoCode);
    return std::nullopt;
}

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
std::uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}
} // namespace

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
    for (int layer : layers)
        if (layer >= 0 && layer < engine::LayerMask::Count && !engine::LayerMask::LayerToName(layer).empty())
            mask |= LayerBit(layer);
    return mask;
}

engine::Vector3 CommonUtil::RotateAroundY(const engine::Vector3& v, float degrees) {
    const float r = degrees * 0.017453292f;
    const float s = std::sin(r);
    const float c = std::cos(r);
    return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

bool CommonUtil::IsInViewCone(float cosThreshold, float range, const engine::Transform* viewer,
                              const engine::Transform* target) {
    if (viewer == nullptr || target == nullptr) return false;
    const engine::Vector3 v = target->Position() - viewer->Position();
    return v.SqrMagnitude() < range * range &&
           cosThreshold < engine::Vector3::Dot(v.Normalized(), viewer->Forward());
}

engine::Vector3 CommonUtil::LocalAxesToWorld(const engine::Transform& t, const engine::Vector3& v) {
    return t.Right() * v.x + t.Up() * v.y + t.Forward() * v.z;
}

float CommonUtil::AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Angle(a, b);
}

int CommonUtil::TurnSign(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& up) {
    const float d = engine::Vector3::Dot(engine::Vector3::Cross(from, to), up);
    return d > 0.0f ? 1 : (d < 0.0f ? -1 : 0);
}

float CommonUtil::WrapAngle180(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

float CommonUtil::RandomOctantAngle(engine::Random& random) {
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

void CommonUtil::SetActiveSafe(engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject().SetActive(active);
}

void CommonUtil::SetParentActive(engine::Component* component, bool active) {
    if (component == nullptr) return;
    if (engine::GameObject* parent = component->GetGameObject().Parent()) parent->SetActive(active);
}

bool CommonUtil::IsActiveAndEnabled(const engine::Component* component) {
    return component != nullptr && component->Enabled() && component->GetGameObject().ActiveInHierarchy();
}

std::string CommonUtil::GetHierarchyPath(const engine::GameObject* object) {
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
    while (start <= nameOrPath.size()) {
        const size_t slash = std::min(nameOrPath.find('/', start), nameOrPath.size());
        if (slash > start) names.push_back(nameOrPath.substr(start, slash - start));
        start = slash + 1;
    }
    if (names.empty() || !engine::Engine::HasInstance()) return nullptr;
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

bool CommonUtil::IsSelfOrChildOf(const engine::GameObject* object, const engine::GameObject* ancestor) {
    if (object == nullptr || ancestor == nullptr) return false;
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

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
    if (localEulerAngles) t.SetLocalEulerAngles(*localEulerAngles);
    if (localScale) t.SetLocalScale(*localScale);
}

namespace {
// Clockwise from the world forward axis, seen from above.
engine::Vector3 HeadingDirection(float degrees) {
    return CommonUtil::RotateAroundY(engine::Vector3(0.0f, 0.0f, 1.0f), degrees);
}
} // namespace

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
    if (start >= 0) arcs.emplace_back(start, 360);
    return arcs;
}

engine::Vector3 CommonUtil::PickOpenDirectionPoint(const engine::GameObject* object, uint32_t layerMask,
                                                   float distanceHundredths, engine::Random& random) {
    const float d = distanceHundredths * 0.01f;
    const std::vector<std::pair<int, int>> arcs = FindOpenArcs(object, d, layerMask);
    int total = 0;
    for (const auto& [start, end] : arcs)
        total += end - start;
    if (total <= 0) return engine::Vector3::Zero();
    int r = random.Range(0, total);
    int heading = arcs.front().first;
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
    return t.Position() + HeadingDirection(t.EulerAngles().y + static_cast<float>(heading)) * d;
}

bool CommonUtil::IsPointInsideCollider(const engine::Collider* collider, const engine::Vector3& point) {
    return collider != nullptr && engine::Physics::ClosestPoint(point, *collider) == point;
}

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
    bounds.Center += offset;
    return !camera->IsInView(bounds);
}

void CommonUtil::SetRenderQueue(engine::GameObject* object, int queue, bool keepOffsets) {
    if (object == nullptr) return;
    std::vector<engine::Renderer*> renderers;
    object->GetComponentsInChildren(renderers, true);
    std::optional<int> firstQueue;
    for (engine::Renderer* renderer : renderers) {
        const std::shared_ptr<engine::Material> material = renderer->GetMaterial();
        if (material == nullptr) continue;
        const int old = material->RenderQueue();
        if (!firstQueue) firstQueue = old;
        if (renderer->SortingOrder() > 0) {
            material->SetRenderQueue(queue + renderer->SortingOrder());
            renderer->SetSortingOrder(0);
        } else {
            material->SetRenderQueue(keepOffsets ? queue + (old - *firstQueue) : queue);
        }
    }
}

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
    return animator->Play(clip->Name(), layer, normalizedTime);
}

bool CommonUtil::SwapControllerAndPlay(engine::Animator* animator,
                                       const std::shared_ptr<engine::AnimatorController>& controller,
                                       int clipIndex) {
    if (animator == nullptr || controller == nullptr) return false;
    animator->SetController(controller);
    return PlayClipAt(animator, clipIndex, 0.0f, 0);
}

bool CommonUtil::RestartCurrentState(engine::Animator* animator, float normalizedTime, int layer) {
    if (animator == nullptr) return false;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    if (!state.Valid()) return false;
    return animator->Play(state.ShortNameHash, layer, normalizedTime);
}

bool CommonUtil::PlayClipByName(engine::Animator* animator, std::string_view clipName, float normalizedTime,
                                int layer) {
    if (animator == nullptr || animator->Controller() == nullptr) return false;
    const std::shared_ptr<engine::AnimationClip> clip = animator->Controller()->FindClipIgnoreCase(clipName);
    if (clip == nullptr) return false;
    animator->SetEnabled(true);
    return animator->Play(clip->Name(), layer, normalizedTime);
}

bool CommonUtil::NamesEqualIgnoreCase(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(a, b);
}

const game::EnumTypeInfo* CommonUtil::FindEnumType(std::string_view fullName) {
    return game::EnumRegistry::Find(fullName);
}

namespace {

const game::EnumTypeInfo* FindEnumTypeOrLog(std::string_view typeName) {
    const game::EnumTypeInfo* type = game::EnumRegistry::Find(typeName);
    if (type == nullptr) engine::Log::Warning("CommonUtil: no enum type named '{}' is registered", typeName);
    return type;
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

std::optional<int64_t> CommonUtil::ParseEnumByName(std::string_view typeName, std::string_view valueName,
                                                   bool defaultToFirst) {
    const game::EnumTypeInfo* type = FindEnumTypeOrLog(typeName);
    if (type == nullptr) return std::nullopt;
    const auto& values = type->Values;
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->Name == valueName) return it->Number;
    if (defaultToFirst && !values.empty()) return values.front().Number;
    return std::nullopt;
}

std::optional<int64_t> CommonUtil::GetEnumValueAt(std::string_view typeName, int index) {
    const game::EnumTypeInfo* type = FindEnumTypeOrLog(typeName);
    if (type == nullptr) return std::nullopt;
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (i >= type->Values.size()) return std::nullopt;
    return type->Values[i].Number;
}

std::optional<std::vector<const game::EnumTypeInfo*>>
CommonUtil::GetNestedEnumTypes(std::string_view ownerName) {
    std::vector<const game::EnumTypeInfo*> nested = game::EnumRegistry::NestedIn(ownerName);
    if (nested.empty()) return std::nullopt;
    return nested;
}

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
