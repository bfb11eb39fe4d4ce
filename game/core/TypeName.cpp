#include "game/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game {

std::string DemangledFullName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    const std::string mangled = status == 0 && raw ? raw.get() : type.name();
    // Namespaces are joined with dots, as the scene object names use them.
    std::string name;
    name.reserve(mangled.size());
    for (size_t i = 0; i < mangled.size(); ++i) {
        if (mangled[i] == ':' && i + 1 < mangled.size() && mangled[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(mangled[i]);
        }
    }
    return name;
}

std::string ShortName(const std::string& fullName) {
    const size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

} // namespace game
