/*
 * Keeps the lists of cameras and lights as handles, so an entry whose object has died is skipped
 * on reading and swept out at the next Add or Remove on that list. Three templates do this work
 * for both lists.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {

namespace {
template <typename T> std::vector<T*> Live(const std::vector<Handle<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& h : list)
        if (T* t = h.Get()) out.push_back(t);
    return out;
}

// Adding an item already listed changes nothing, so it keeps its earlier place in the order.
template <typename T> void Add(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [](const Handle<T>& h) { return !h.IsAlive(); });
    if (std::none_of(list.begin(), list.end(), [&](const Handle<T>& h) { return h.Is(&item); }))
        list.emplace_back(&item);
}

template <typename T> void Remove(std::vector<Handle<T>>& list, T& item) {
    // Compares addresses, so the item's entry goes whether or not its handle still counts as
    // alive.
    std::erase_if(list, [&](const Handle<T>& h) { return !h.IsAlive() || h.RawPointer() == &item; });
}
} // namespace

RenderSettings& RenderSettings::Instance() {
    return Engine::Instance().GetOrAddSystem<RenderSettings>();
}

std::vector<Camera*> RenderSettings::Cameras() const {
    return Live(cameras_);
}
std::vector<Light*> RenderSettings::Lights() const {
    return Live(lights_);
}
void RenderSettings::AddCamera(Camera& c) {
    Add(cameras_, c);
}
void RenderSettings::RemoveCamera(Camera& c) {
    Remove(cameras_, c);
}
void RenderSettings::AddLight(Light& l) {
    Add(lights_, l);
}
void RenderSettings::RemoveLight(Light& l) {
    Remove(lights_, l);
}

} // namespace engine
