// One row of the table of unit kinds (UnitKinds.h): where a kind's records sit in a floor layout and a
// floor file, the build step that places them, where the bundle keeps its templates, and its pool keys.
#pragma once

#include "game/stage/FloorConfigData.h"
#include "game/stage/ResourcePrefabBundle.h"

#include <type_traits>
#include <vector>

// Where the bundle keeps a kind's templates: a list with the getter that reads it by key, or one
// template for every unit of the kind.
struct KindTemplates {
    std::vector<ObjectTemplate> ResourcePrefabBundle::*List = nullptr;
    const ObjectTemplate* (ResourcePrefabBundle::*ByKey)(int) const = nullptr;
    ObjectTemplate ResourcePrefabBundle::*Single = nullptr;

    // False when the list is empty or the one template unset: the kind gives nothing at all.
    bool AnyIn(const ResourcePrefabBundle& b) const {
        return List ? !(b.*List).empty() : Single && (b.*Single).IsSet();
    }
    const ObjectTemplate* For(const ResourcePrefabBundle& b, int key) const {
        return List ? (b.*ByKey)(key) : Single ? &(b.*Single) : nullptr;
    }
};

constexpr KindTemplates TemplateList(std::vector<ObjectTemplate> ResourcePrefabBundle::*list,
                                     const ObjectTemplate* (ResourcePrefabBundle::*byKey)(int) const) {
    return {list, byKey, nullptr};
}
constexpr KindTemplates OneTemplate(ObjectTemplate ResourcePrefabBundle::*single) {
    return {nullptr, nullptr, single};
}

// The record of a kind that the pools keep but no floor list places.
struct NoRecord {};

template <class Unit, class Record = NoRecord> struct UnitKind {
    using UnitType = Unit;
    using RecordType = Record;
    // Placed by the floor build from a list of the layout.
    static constexpr bool Placed = !std::is_same_v<Record, NoRecord>;

    // The kind in log lines and test names.
    const char* Name;
    // The layout's list and its key in a floor file; none when not Placed.
    const char* ListKey;
    std::vector<Record> FloorConfigData::*Records;
    // The floor build step (1 to 21) that places the list.
    int Step;
    KindTemplates Templates;
    // The pool key a record asks for; none: the kind has one queue, key 0.
    int (*KeyOfRecord)(const Record&);
    // The queue a unit goes back to, from the key field its template sets; none: the one queue.
    int (*KeyOfUnit)(const Unit&);
    // Pooled and tracked in the map editor too, where other kinds are made fresh.
    bool PooledInMapEditor = false;
};

template <class Kind> using UnitOf = typename std::remove_cvref_t<Kind>::UnitType;
template <class Kind> constexpr bool IsPlaced = std::remove_cvref_t<Kind>::Placed;
