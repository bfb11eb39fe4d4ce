// Names of C++ types as the game shows them: "Orvane.AdsManager" (full) and "AdsManager" (short).
#pragma once

#include <string>
#include <typeinfo>

namespace game {

std::string DemangledFullName(const std::type_info& type);
std::string ShortName(const std::string& fullName);

template <typename T> const std::string& FullTypeName() {
    static const std::string name = DemangledFullName(typeid(T));
    return name;
}

template <typename T> const std::string& ShortTypeName() {
    static const std::string name = ShortName(FullTypeName<T>());
    return name;
}

} // namespace game
