// The framework's static toolbox: counter and price texts, index tests, mask arithmetic, vector and
// angle helpers, physics probes, scene-object, rendering and animation helpers, currency symbols and
// array helpers. Keeps no state.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "game/core/EnumNames.h"
#include "game/core/TypeName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
class Collider;
class Component;
class GameObject;
class Transform;
} // namespace engine

class CommonUtil {
public:
    // Numbers and texts. Separators are fixed to a point and a comma, whatever the locale.

    // 9999 -> "9999", 12345 -> "12.3K", 9999999 -> "10000.0K", 12500000 -> "12.5M"; negatives as they are.
    static std::string FormatKM(int n);
    // Floors, then B from 1e10, M from 1e7, K from 1e4, each floored: 12999 -> "12K", -2.5 -> "-3".
    static std::string FormatKMB(float x);
    // "#,##0.##": 1234567 -> "1,234,567"; fractions rounded half away from zero to two places.
    static std::string FormatThousands(int64_t value);
    static std::string FormatThousands(double value);
    // value * scale with "0.##" and "%": (0.125, 100) -> "12.5%".
    static std::string FormatPercent(float value, float scale);
    // "" for ""; the symbol of the ISO code ("usd" -> "$"), none when no known region uses it.
    static std::optional<std::string> GetCurrencySymbol(std::string_view isoCode);
    // The reverse: the ISO code of the first region whose symbol matches, none when none does.
    static std::optional<std::string> GetISOCurrencySymbol(std::string_view symbol);

    // Index and range tests. Index 0 is the common test for a missing or empty collection.

    static bool IsInvalidIndex(int index, int count) { return index < 0 || index >= count; }
    template <std::ranges::sized_range C> static bool IsInvalidIndex(int index, const C* collection) {
        return collection == nullptr ||
               IsInvalidIndexOfCount(index, static_cast<int64_t>(std::ranges::size(*collection)));
    }
    template <std::ranges::sized_range C> static bool IsInvalidIndex(int index, const C& collection) {
        return IsInvalidIndexOfCount(index, static_cast<int64_t>(std::ranges::size(collection)));
    }
    template <std::ranges::sized_range C> static bool HasItems(const C* collection) {
        return !IsInvalidIndex(0, collection);
    }
    template <std::ranges::sized_range C> static bool HasItems(const C& collection) {
        return !IsInvalidIndex(0, collection);
    }
    static bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }
    static bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }

    // Masks and flags.

    static std::uint32_t AddMask(std::uint32_t mask, std::uint32_t bits) { return mask | bits; }
    static std::uint32_t RemoveMask(std::uint32_t mask, std::uint32_t bits) { return mask & ~bits; }
    template <typename E>
    requires std::is_enum_v<E>
    static bool HasFlag(E a, E b) { return (EnumToInt(a) & EnumToInt(b)) != 0; }
    // value (-1 counts as 0) with every listed value OR-ed in.
    static int CombineFlags(int value, std::span<const int> flags);
    template <typename E>
    requires std::is_enum_v<E>
    static E CombineFlags(E value, std::span<const E> flags) {
        int result = EnumToInt(value) == -1 ? 0 : EnumToInt(value);
        for (E flag : flags)
            result |= EnumToInt(flag);
        return static_cast<E>(result);
    }
    static int RemoveFlags(int value, std::span<const int> flags);
    template <typename E>
    requires std::is_enum_v<E>
    static int EnumToInt(E value) { return static_cast<int>(value); }
    template <typename E>
    requires std::is_enum_v<E>
    static E EnumFromInt(int value) { return static_cast<E>(value); }
    // False for an empty list; otherwise every listed layer's bit (layer modulo 32) is set.
    static bool MaskHasLayers(std::uint32_t mask, std::span<const int> layers);
    static void RemoveLayers(std::uint32_t& mask, std::span<const int> layers);
    // The mask of the listed layers that have a name in the layer table; 0 when none has.
    static std::uint32_t MaskFromLayers(std::span<const int> layers);

    // Vectors and angles (degrees).

    // (z sin r + x cos r, y, z cos r - x sin r), r = degrees * 0.017453292.
    static engine::Vector3 RotateAroundY(const engine::Vector3& v, float degrees);
    static engine::Vector3 ToGroundPlane(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    // Both tests strict: |target - viewer|^2 < range^2 and cosThreshold < dot(direction, viewer forward).
    static bool IsInViewCone(float cosThreshold, float range, const engine::Transform* viewer,
                             const engine::Transform* target);
    static engine::Vector3 LocalAxesToWorld(const engine::Transform& t, const engine::Vector3& v);
    static engine::Vector3 OffsetVector(const engine::Vector3& v, float x, float y, float z) {
        return {v.x + x, v.y + y, v.z + z};
    }
    static float AngleBetween(const engine::Vector3& a, const engine::Vector3& b);
    static bool IsWithin90Degrees(const engine::Vector3& a, const engine::Vector3& b) {
        return AngleBetween(a, b) <= 90.0f;
    }
    static int TurnSign(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& up);
    // 270 -> -90, -270 -> -270 (the remainder keeps the dividend's sign).
    static float WrapAngle180(float degrees);
    static float RandomOctantAngle(engine::Random& random = engine::Random::Shared());
    // Headings (degrees from the object's yaw, 1 to 360) of the open arcs around the object: rays one
    // unit above it, one per degree, of that length on those layers. An arc runs from the first ray
    // that hits nothing to the next one that hits (its end), or to 360.
    static std::vector<std::pair<int, int>> FindOpenArcs(const engine::GameObject* object, float distance,
                                                         uint32_t layerMask);
    // A point distanceHundredths / 100 away from the object, at its height, in a uniformly drawn open
    // heading; the zero vector when every way is blocked or the object is missing.
    static engine::Vector3 PickOpenDirectionPoint(const engine::GameObject* object, uint32_t layerMask,
                                                  float distanceHundredths,
                                                  engine::Random& random = engine::Random::Shared());
    // Inside or on the surface; false without a collider.
    static bool IsPointInsideCollider(const engine::Collider* collider, const engine::Vector3& point);
    static engine::Color ColorFrom255(int r, int g, int b, int a) {
        return ColorFrom255(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                            static_cast<float>(a));
    }
    static engine::Color ColorFrom255(float r, float g, float b, float a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Scene objects. A missing object (null) gives false, null or no action.

    static void SetLayerRecursively(engine::GameObject* object, int layer);
    static void SetActiveSafe(engine::GameObject* object, bool active);
    static void SetActiveSafe(engine::Component* component, bool active);
    static void SetParentActive(engine::Component* component, bool active);
    static bool IsActiveAndEnabled(const engine::Component* component);
    // "/" followed by the names from the root down, each preceded by "/" ("//root/child").
    static std::string GetHierarchyPath(const engine::GameObject* object);
    static engine::GameObject* FindObjectByPath(std::string_view nameOrPath);
    static bool IsSelfOrChildOf(const engine::GameObject* object, const engine::GameObject* ancestor);
    // Depth first, a child before its own children.
    static engine::GameObject* FindChildByName(const engine::GameObject* object, std::string_view name);
    static void DestroyAllChildren(engine::GameObject* object);
    static void AttachKeepLocal(engine::GameObject* object, engine::GameObject* parent);
    static void AttachWithLocal(engine::GameObject* object, engine::GameObject* parent,
                                const engine::Vector3& localPosition,
                                const std::optional<engine::Vector3>& localEulerAngles = std::nullopt,
                                const std::optional<engine::Vector3>& localScale = std::nullopt);
    // True when the object's collider bounds, moved by offset, lie outside the main camera's view.
    // False (and logged) without an object, a collider or a main camera: nothing says it is unseen.
    static bool IsOutOfCameraView(const engine::GameObject* object, const engine::Vector3& offset);
    // Every renderer below the object (inactive ones too) gets its own material at that queue; with
    // keepOffsets each keeps its old distance from the first renderer's queue. A positive sorting order
    // is folded into the queue instead and reset to 0.
    static void SetRenderQueue(engine::GameObject* object, int queue, bool keepOffsets);
    // Seconds the longest part of an effect lasts: the start delay plus start lifetime of each particle
    // system below the object and the length of each clip of each animator below it; 0 without one.
    static float GetEffectDuration(const engine::GameObject* object, bool includeInactive);

    // Animation. Each gives false (and plays nothing) when the animator, controller or clip is missing.

    // Plays the state named after the controller's clip at that index.
    static bool PlayClipAt(engine::Animator* animator, int clipIndex, float normalizedTime = 0.0f,
                           int layer = 0);
    // Sets the controller, then plays its clip at that index from the start on layer 0.
    static bool SwapControllerAndPlay(engine::Animator* animator,
                                      const std::shared_ptr<engine::AnimatorController>& controller,
                                      int clipIndex);
    // Plays the layer's current state again from the given time.
    static bool RestartCurrentState(engine::Animator* animator, float normalizedTime = 0.0f, int layer = 0);
    // Enables the animator and plays the clip whose name matches without regard to case.
    static bool PlayClipByName(engine::Animator* animator, std::string_view clipName,
                               float normalizedTime = 0.0f, int layer = 0);

    // Enums named with DEFINE_ENUM_NAMES. The look-ups by type name see the registered types and give
    // their values as integers; an unknown type name gives none and is logged.

    // None for an empty text or a name the enum does not define; the names are compared exactly.
    template <game::NamedEnum E> static std::optional<E> ParseEnumDefined(std::string_view text) {
        if (text.empty()) return std::nullopt;
        for (const auto& v : game::EnumNames<E>::Values)
            if (v.Name == text) return v.Value;
        return std::nullopt;
    }
    // The first value whose name matches without regard to (ASCII) case; none when none does.
    template <game::NamedEnum E> static std::optional<E> ParseEnumIgnoreCase(std::string_view text) {
        for (const auto& v : game::EnumNames<E>::Values)
            if (NamesEqualIgnoreCase(v.Name, text)) return v.Value;
        return std::nullopt;
    }
    // Null when no enum of that full name is registered.
    static const game::EnumTypeInfo* FindEnumType(std::string_view fullName);
    // The last value whose name equals the text; when none does, the first value if asked, else none.
    template <game::NamedEnum E>
    static std::optional<E> ParseEnumByName(std::string_view valueName, bool defaultToFirst) {
        const auto& values = game::EnumNames<E>::Values;
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            if (it->Name == valueName) return it->Value;
        if (defaultToFirst && !values.empty()) return values.front().Value;
        return std::nullopt;
    }
    static std::optional<int64_t> ParseEnumByName(std::string_view typeName, std::string_view valueName,
                                                  bool defaultToFirst);
    // The value at the index in declaration order (below 0 counts as 0); none past the end.
    template <game::NamedEnum E> static std::optional<E> GetEnumValueAt(int index) {
        const auto& values = game::EnumNames<E>::Values;
        const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
        if (i >= values.size()) return std::nullopt;
        return values[i].Value;
    }
    static std::optional<int64_t> GetEnumValueAt(std::string_view typeName, int index);
    // The enums registered as declared inside the type of that full name; none when there are none.
    static std::optional<std::vector<const game::EnumTypeInfo*>>
    GetNestedEnumTypes(std::string_view ownerName);
    template <typename T> static std::optional<std::vector<const game::EnumTypeInfo*>> GetNestedEnumTypes() {
        return GetNestedEnumTypes(game::FullTypeName<T>());
    }
    // The next declared value; the last one, and a value the enum does not declare, stay as they are.
    template <game::NamedEnum E> static E NextEnumValue(E value) {
        const auto& values = game::EnumNames<E>::Values;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].Value == value) return i + 1 < values.size() ? values[i + 1].Value : value;
        return value;
    }

    // Copies.

    template <typename T> static void CopyMembers(const T& source, T& target) {
        static_assert(std::is_copy_assignable_v<T>, "The type must be copy-assignable.");
        target = source;
    }
    template <typename T> static T DeepCopy(const T& source) {
        static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
        return source;
    }
    // A missing value gives none.
    template <typename T> static std::optional<std::remove_const_t<T>> DeepCopy(T* source) {
        static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
        if (source == nullptr) return std::nullopt;
        return *source;
    }
    template <typename T> static std::optional<T> DeepCopy(const std::optional<T>& source) {
        static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
        return source;
    }
    // The last name of a member-access text ("row.STAGE_INDEX", "a->b", "Type::c"); "" when the text
    // is empty or does not end in a name. Used through GET_MEMBER_NAME.
    static std::string GetMemberName(std::string_view memberAccess);

    // Arrays.

    template <typename T> static std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& arrays) {
        std::vector<T> all;
        for (const auto& a : arrays)
            all.insert(all.end(), a.begin(), a.end());
        return all;
    }
    // For n from the count down to 2, swaps element n - 1 with a uniform one among the first n.
    template <typename T>
    static void Shuffle(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
        for (int n = static_cast<int>(list.size()); n > 1; --n)
            std::swap(list[n - 1], list[random.Range(0, n)]);
    }

private:
    static bool NamesEqualIgnoreCase(std::string_view a, std::string_view b);
    static bool IsInvalidIndexOfCount(int index, int64_t count) { return index < 0 || index >= count; }
};

// The name of the member an expression accesses, checked by the compiler: GET_MEMBER_NAME(row.STAGE_INDEX)
// gives "STAGE_INDEX"; GET_MEMBER_NAME() gives "".
#define GET_MEMBER_NAME(...)                                                                                 \
    (__VA_OPT__(static_cast<void>(sizeof(__VA_ARGS__)), )::CommonUtil::GetMemberName(#__VA_ARGS__))
