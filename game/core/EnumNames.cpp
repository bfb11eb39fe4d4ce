#include "game/core/EnumNames.h"

#include <memory>
#include <mutex>

namespace game {

namespace {

struct Registry {
    std::mutex Mutex;
    // Entries stay where they are, so the pointers handed out stay valid.
    std::vector<std::unique_ptr<EnumTypeInfo>> Types;
};

// Built on first use: registrations run during static initialisation, in no fixed order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

bool EnumRegistry::Register(EnumTypeInfo info) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    for (const auto& type : registry.Types)
        if (type->FullName == info.FullName) return false;
    registry.Types.push_back(std::make_unique<EnumTypeInfo>(std::move(info)));
    return true;
}

const EnumTypeInfo* EnumRegistry::Find(std::string_view fullName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    for (const auto& type : registry.Types)
        if (type->FullName == fullName) return type.get();
    return nullptr;
}

std::vector<const EnumTypeInfo*> EnumRegistry::NestedIn(std::string_view ownerName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    std::vector<const EnumTypeInfo*> nested;
    if (ownerName.empty()) return nested;
    for (const auto& type : registry.Types)
        if (type->OwnerName == ownerName) nested.push_back(type.get());
    return nested;
}

} // namespace game
