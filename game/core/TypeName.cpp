#include "game/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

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

// Drops the namespaces of the name and of every type inside its template arguments:
// "Orvane.KeyedDataAsset<game.Row, int>" gives "KeyedDataAsset<Row, int>".
std::string ShortName(const std::string& fullName) {
    constexpr std::string_view Anonymous = "(anonymous namespace).";
    std::string name;
    name.reserve(fullName.size());
    for (size_t i = 0; i < fullName.size(); ++i) {
        if (fullName.compare(i, Anonymous.size(), Anonymous) == 0) {
            i += Anonymous.size() - 1;
            continue;
        }
        if (fullName[i] != '.') {
            name.push_back(fullName[i]);
            continue;
        }
        // A dot ends a namespace: remove it back to the start of the qualified name.
        const size_t start = name.find_last_of("<, (*&");
        name.erase(start == std::string::npos ? 0 : start + 1);
    }
    return name;
}

} // namespace game
