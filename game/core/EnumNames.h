// Names of enum values, which C++ cannot read at run time: each enum lists its values once with
// DEFINE_ENUM_NAMES, and the enum helpers of CommonUtil (parse, step, look-up by type name) read that.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

template <typename E> struct EnumValueName {
    E Value;
    std::string_view Name;
};

// Specialised by DEFINE_ENUM_NAMES: FullName, OwnerName ("" at namespace scope) and Values in
// declaration order.
template <typename E> struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::FullName } -> std::convertible_to<std::string_view>;
    { EnumNames<E>::Values.size() } -> std::convertible_to<size_t>;
};

// A registered enum type as the look-ups by type name see it.
struct EnumTypeInfo {
    struct Value {
        std::string Name;
        int64_t Number;
    };
    std::string FullName;
    // The full name of the type it is declared in; empty at namespace scope.
    std::string OwnerName;
    std::vector<Value> Values;
};

// Every enum type named with DEFINE_ENUM_NAMES in a translation unit linked into the program.
class EnumRegistry {
public:
    // The first type registered under a full name keeps it; a later one of the same name is ignored.
    static bool Register(EnumTypeInfo info);
    template <typename E, size_t N>
    static bool Register(std::string_view fullName, std::string_view ownerName,
                         const std::array<EnumValueName<E>, N>& values) {
        EnumTypeInfo info{std::string(fullName), std::string(ownerName), {}};
        info.Values.reserve(N);
        for (const auto& v : values)
            info.Values.push_back({std::string(v.Name), static_cast<int64_t>(v.Value)});
        return Register(std::move(info));
    }
    // Null when no type of that full name is registered.
    static const EnumTypeInfo* Find(std::string_view fullName);
    // The types registered as declared inside ownerName, in registration order.
    static std::vector<const EnumTypeInfo*> NestedIn(std::string_view ownerName);
};

} // namespace game

// Use at global namespace scope, after the enum:
//   DEFINE_ENUM_NAMES(WeaponType, "WeaponType", {{WeaponType::None, "None"}, {WeaponType::Katana, "Katana"}})
// The owner of a nested enum is the full name of the type that declares it.
#define DEFINE_NESTED_ENUM_NAMES(Type, FullNameText, OwnerText, ...)                                         \
    template <> struct game::EnumNames<Type> {                                                               \
        static constexpr std::string_view FullName = FullNameText;                                           \
        static constexpr std::string_view OwnerName = OwnerText;                                             \
        static constexpr auto Values = std::to_array<game::EnumValueName<Type>>(__VA_ARGS__);                \
        static inline const bool Registered = game::EnumRegistry::Register(FullName, OwnerName, Values);     \
    }
#define DEFINE_ENUM_NAMES(Type, FullNameText, ...)                                                           \
    DEFINE_NESTED_ENUM_NAMES(Type, FullNameText, "", __VA_ARGS__)
