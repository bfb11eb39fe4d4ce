/*
 * Turns the text of a floor layout file into a FloorConfigData and back, and places the loaded
 * floors under the ResourceManager. One Fields list per type names the JSON keys, and Reader and
 * Writer are visitors run over that same list, so a field added to it is both read and written.
 * LoadInto calls LoadAll, which finds the highest floor number and calls Load for each number up
 * to it; Load hands the text to Parse. A bad record is dropped while its neighbours stay, and
 * Parse afterwards checks the boss and the Green button for the floor as a whole.
 */
#include "game/stage/FloorLayoutLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

// One field list per record, read and written through the same visitor: a record's are its own, the
// floor's hold one list per kind of the table of unit kinds.
template <class V, class T> void Fields(V& v, T& d) {
    // T is const when the Writer visits and plain when the Reader does, so a record's Fields must
    // accept both.
    std::remove_const_t<T>::Fields(v, d);
}
// The constraint makes this overload win over the general one for FloorConfigData, so the floor
// needs no static Fields of its own.
template <class V, class T>
void Fields(V& v, T& d) requires std::is_same_v<std::remove_const_t<T>, FloorConfigData> {
    v("Floor", d.Floor);
    v("PlayerGenPoint", d.PlayerGenPoint);
    v("PlayerGenEuler", d.PlayerGenEuler);
    v("FinishDoorData", d.FinishDoorData);
    ForEachUnitKind([&](const auto& kind) {
        // Records is a pointer to the member of the floor that holds the list, and ListKey is its
        // JSON name. A kind that is not IsPlaced is left out at compile time, so it is neither
        // read nor written, and its key in a file would be reported as unknown.
        if constexpr (IsPlaced<decltype(kind)>) v(kind.ListKey, d.*kind.Records);
    });
    v("BossEnemyData", d.BossEnemyData);
}

// Keeps the record overloads of Read and Write away from types that are stored as plain numbers or
// number lists.
template <class T>
constexpr bool IsRecord = !std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
                          !std::is_same_v<T, engine::Vector3> && !std::is_same_v<T, engine::Color>;

// Reads one JSON object into a record. A field that is absent or null keeps its default; a field with a
// bad value is logged and marks the record bad, so that its list skips it.
class Reader {
public:
    // The object and the source name are only referred to, so both must outlive the reader. An
    // empty path marks the root of the file.
    Reader(const json& object, std::string where, std::string_view source)
        : object_(object), where_(std::move(where)), source_(source) {}

    bool Ok() const { return ok_; }

    template <class T> void operator()(const char* name, T& out) {
        // The name is noted before the lookup, so it counts as known even if the field is absent.
        // A bad field does not stop the visit: the remaining fields are still read, and one load
        // logs the faults of them all.
        known_.insert(name);
        const auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        if (!Read(*it, out, Path(name))) ok_ = false;
    }

    // Names that no field of the record has, so a misspelt field does not pass unseen.
    void WarnUnknownFields() const {
        // Works only after Fields has run over the record, because those visits fill known_;
        // called earlier it would report every key.
        for (const auto& [key, value] : object_.items())
            if (!known_.contains(key))
                engine::Log::Warning("{}: {}: unknown field, ignored", source_, Path(key));
    }

    // Calls Fields on a nested reader, which comes back here for records inside records. On false,
    // out may be half filled, so the callers throw it away. An unknown field only warns and leaves
    // the record good.
    template <class T> bool ReadRecord(const json& value, T& out, const std::string& path) {
        if (!value.is_object()) return Bad(path, "not an object");
        Reader nested(value, path, source_);
        Fields(nested, out);
        nested.WarnUnknownFields();
        return nested.Ok();
    }

private:
    std::string Path(std::string_view name) const {
        // Builds names for the log: at the root "Floor" stays "Floor", while "Pos" inside
        // "List[3]" becomes "List[3].Pos".
        return where_.empty() ? std::string(name) : where_ + "." + std::string(name);
    }
    // The result is false in every case, so that a check can log and fail in one return statement.
    bool Bad(const std::string& path, std::string_view what) const {
        engine::Log::Error("{}: {}: {}", source_, path, what);
        return false;
    }

    bool Read(const json& v, int& out, const std::string& path) {
        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();
        // The reader keeps whole numbers above the signed 64-bit range unsigned, and those beyond 64 bits
        // as floating point; each kind is checked as it is held, so none wraps into range.
        if (v.is_number_float()) {
            // Both branches refuse the value and only the message differs: 1e10 is whole but too
            // large, while 2.5 is not whole. A number written as 3.0 is also held as floating
            // point and refused.
            const double d = v.get<double>();
            if (std::trunc(d) == d && (d < lowest || d > highest))
                return Bad(path, "out of the 32-bit range");
            return Bad(path, "not a whole number");
        }
        if (!v.is_number_integer()) return Bad(path, "not a whole number");
        // An unsigned value cannot be negative, so only its upper end is tested. 4294967297 fails
        // here, where a plain cast to 32 bits would have turned it into 1.
        const bool inRange = v.is_number_unsigned()
                                 ? v.get<uint64_t>() <= static_cast<uint64_t>(highest)
                                 : v.get<int64_t>() >= lowest && v.get<int64_t>() <= highest;
        if (!inRange) return Bad(path, "out of the 32-bit range");
        out = v.get<int>();
        return true;
    }
    bool Read(const json& v, bool& out, const std::string& path) {
        if (!v.is_boolean()) return Bad(path, "not true or false");
        out = v.get<bool>();
        return true;
    }
    bool Read(const json& v, float& out, const std::string& path) {
        if (!v.is_number()) return Bad(path, "not a number");
        const double d = v.get<double>();
        // Tested as a double before the cast, since converting a value beyond the float range is
        // undefined. 1e39 is refused, the float limit being about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return Bad(path, "not a finite number");
        out = static_cast<float>(d);
        return true;
    }
    bool Read(const json& v, engine::Vector3& out, const std::string& path) {
        float c[3];
        // The numbers go to a local array first, so a bad third number leaves the vector at its
        // default rather than partly changed.
        if (!ReadFloats(v, c, path)) return false;
        out = engine::Vector3(c[0], c[1], c[2]);
        return true;
    }
    bool Read(const json& v, engine::Color& out, const std::string& path) {
        float c[4];
        if (!ReadFloats(v, c, path)) return false;
        out = engine::Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    template <size_t N> bool ReadFloats(const json& v, float (&out)[N], const std::string& path) {
        // The length must match exactly: two or four numbers for a Vector3 are refused, not padded
        // or cut.
        if (!v.is_array() || v.size() != N) return Bad(path, fmt::format("not a list of {} numbers", N));
        for (size_t i = 0; i < N; ++i)
            if (!Read(v[i], out[i], fmt::format("{}[{}]", path, i))) return false;
        return true;
    }
    // 5 is the highest DoorType value accepted, as 2 is for ShieldLevelType below. A new
    // enumerator past the bound is refused until the bound is raised with it.
    bool Read(const json& v, DoorType& out, const std::string& path) { return ReadEnum(v, out, 5, path); }
    bool Read(const json& v, ShieldLevelType& out, const std::string& path) {
        return ReadEnum(v, out, 2, path);
    }
    template <class E> bool ReadEnum(const json& v, E& out, int last, const std::string& path) {
        int n = 0;
        // Goes through the int overload, so fractions and oversized numbers are already logged and
        // refused. A DoorType of 6 then gives "6 is not a value from 0 to 5".
        if (!Read(v, n, path)) return false;
        if (n < 0 || n > last) return Bad(path, fmt::format("{} is not a value from 0 to {}", n, last));
        out = static_cast<E>(n);
        return true;
    }
    bool Read(const json& v, std::vector<engine::Vector3>& out, const std::string& path) {
        if (!v.is_array()) return Bad(path, "not a list");
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            engine::Vector3 p;
            // One bad point fails the whole list and with it the record, unlike a list of records.
            // Dropping a single point would shift the index of those after it.
            if (!Read(v[i], p, fmt::format("{}[{}]", path, i))) return false;
            out.push_back(p);
        }
        return true;
    }
    // A list of records: absent entries are skipped, bad ones logged and skipped; the list stands.
    template <class T>
    requires IsRecord<T>
    bool Read(const json& v, std::vector<T>& out, const std::string& path) {
        if (!v.is_array()) {
            // Returns true after logging, so that a malformed list does not mark its owner bad.
            Bad(path, "not a list; read as empty");
            return true;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].is_null()) continue;
            T record;
            // The log uses the index in the file, which can differ from the index in out: if entry
            // 1 is skipped, file entry 2 lands at position 1.
            const std::string at = fmt::format("{}[{}]", path, i);
            if (ReadRecord(v[i], record, at))
                out.push_back(std::move(record));
            else
                engine::Log::Error("{}: {}: skipped", source_, at);
        }
        return true;
    }
    // A single record: a bad one is logged and left absent.
    template <class T> bool Read(const json& v, std::optional<T>& out, const std::string& path) {
        T record;
        if (!ReadRecord(v, record, path)) {
            engine::Log::Error("{}: {}: skipped", source_, path);
            // Reports success although the record was refused, so the owner stays good and out is
            // left untouched.
            return true;
        }
        out = std::move(record);
        return true;
    }

    const json& object_;
    std::string where_;
    std::string_view source_;
    std::set<std::string, std::less<>> known_;
    bool ok_ = true;
};

// The writing visitor, with one Write overload for each shape a field can have. An overload that
// returns nothing leaves its key out of the object, which the Reader takes as "keep the default".
class Writer {
public:
    explicit Writer(json& object) : object_(object) {}

    template <class T> void operator()(const char* name, const T& value) {
        if (std::optional<json> v = Write(value)) object_[name] = std::move(*v);
    }

private:
    static std::optional<json> Write(int v) { return json(v); }
    static std::optional<json> Write(bool v) { return json(v); }
    // Widening to double is exact, so narrowing on reading gives the same float back. The text
    // shows the widened value: 0.1f appears as 0.10000000149011612.
    static std::optional<json> Write(float v) { return json(static_cast<double>(v)); }
    static std::optional<json> Write(engine::Vector3 v) { return json::array({v.x, v.y, v.z}); }
    static std::optional<json> Write(engine::Color c) { return json::array({c.r, c.g, c.b, c.a}); }
    template <class E>
    requires std::is_enum_v<E>
    static std::optional<json> Write(E e) { return json(static_cast<int>(e)); }
    static std::optional<json> Write(const std::vector<engine::Vector3>& list) {
        // Starts as an array so that an empty list is written as [] and not as null.
        json out = json::array();
        for (const engine::Vector3& v : list)
            out.push_back(*Write(v));
        return out;
    }
    template <class T>
    requires IsRecord<T>
    static std::optional<json> Write(const T& record) {
        // Starts as an object so that a record with no written field becomes {}. A null entry
        // would be skipped on reading, and the list would come back shorter.
        json out = json::object();
        Writer w(out);
        Fields(w, record);
        return out;
    }
    template <class T>
    requires IsRecord<T>
    static std::optional<json> Write(const std::vector<T>& list) {
        json out = json::array();
        for (const T& record : list)
            out.push_back(*Write(record));
        return out;
    }
    template <class T> static std::optional<json> Write(const std::optional<T>& record) {
        if (!record) return std::nullopt;
        return Write(*record);
    }

    json& object_;
};

// Floor numbers of the folder's "F<n>.json" files; any other name is ignored.
std::optional<int> FloorNumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The shortest name is seven characters: the F, one digit and the five of ".json".
    if (name.size() < 7 || name[0] != 'F' || !name.ends_with(".json")) return std::nullopt;
    // Cuts off the F and ".json": "F12.json" has 8 characters, which leaves 2 digits.
    const std::string_view digits(name.data() + 1, name.size() - 6);
    // A leading zero is refused because FloorFile writes none: F01.json would count as floor 1,
    // yet Load would look for F1.json. Four digits cap the list at 9999 floors.
    if (digits.empty() || digits.size() > 4 || digits[0] == '0') return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses "F1x.json".
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

} // namespace

std::filesystem::path FloorLayoutLoader::DefaultFolder() {
    return STEALTH_FLOOR_LAYOUT_DIR;
}

std::filesystem::path FloorLayoutLoader::FloorFile(const std::filesystem::path& folder, int floor) {
    return folder / ("F" + std::to_string(floor) + ".json");
}

std::optional<FloorConfigData> FloorLayoutLoader::Parse(std::string_view text, std::string_view source) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::out_of_range& e) {
        // A number too large for the reader: name it, since nothing of the file can be read past it.
        const std::string_view what = e.what();
        // The library quotes the number in its message, so 1e999 is taken from between the first
        // and the last quote. With no quote both searches give npos, start is not below end, and
        // the fallback wording is used.
        const size_t start = what.find('\'');
        const size_t end = what.rfind('\'');
        const std::string_view number =
            start < end ? what.substr(start + 1, end - start - 1) : std::string_view("in the file");
        engine::Log::Error("{}: the number {} is too large to read; the floor is not loaded", source, number);
        return std::nullopt;
    } catch (const json::exception&) {
        // Text that is not JSON becomes a null root and shares the message for files whose root is
        // not an object.
        root = json();
    }
    if (!root.is_object()) {
        engine::Log::Error("{}: not a JSON object; the floor is not loaded", source);
        return std::nullopt;
    }
    FloorConfigData layout;
    Reader reader(root, "", source);
    // Ok() is not consulted for the floor itself: a bad top-level number or vector is logged,
    // keeps its default, and the floor goes on to the checks below.
    Fields(reader, layout);
    reader.WarnUnknownFields();

    // Past this block BossEnemyData holds either a boss that passed IsValidBoss or nothing, so a
    // bad boss costs the floor its boss but not the floor.
    if (layout.BossEnemyData && !layout.BossEnemyData->IsValidBoss()) {
        const BossData& boss = *layout.BossEnemyData;
        // The stored form of "no boss" is quiet; anything else that is not a boss is a mistake.
        if (boss.BossIndex > 0 || !boss.BossPosList.empty() || !boss.BossEulerList.empty())
            engine::Log::Error("{}: BossEnemyData: needs a boss number above 0 and a rotation for each of "
                               "its positions; the floor has no boss",
                               source);
        layout.BossEnemyData.reset();
    }
    // Looks at the list as read, so a Green button whose record was skipped as bad does not count.
    const bool hasGreenButton =
        std::any_of(layout.DoorButtonDataList.begin(), layout.DoorButtonDataList.end(),
                    [](const DoorButtonData& b) { return b.DoorType == DoorType::Green; });
    if (!hasGreenButton) {
        engine::Log::Error("{}: no Green door button to open the start door; the floor is not loaded",
                           source);
        return std::nullopt;
    }
    return layout;
}

std::optional<FloorConfigData> FloorLayoutLoader::Load(const std::filesystem::path& folder, int floor) {
    const std::filesystem::path file = FloorFile(folder, floor);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Floor layout {} is missing: {}", floor, file.string());
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file gives empty text, which Parse reports as not being a JSON object.
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

std::vector<std::optional<FloorConfigData>> FloorLayoutLoader::LoadAll(const std::filesystem::path& folder) {
    // Directory order is unspecified, so this pass only finds the highest number and the files are
    // then loaded by number. With F1.json and F3.json the result has three entries, and Load logs
    // floor 2 as missing. An unreadable folder leaves 0 and an empty list.
    int highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (const std::optional<int> n = FloorNumberOf(entry.path())) highest = std::max(highest, *n);
    if (error) engine::Log::Error("Floor layouts: cannot read {}: {}", folder.string(), error.message());

    std::vector<std::optional<FloorConfigData>> floors;
    floors.reserve(static_cast<size_t>(highest));
    for (int n = 1; n <= highest; ++n)
        floors.push_back(Load(folder, n));
    return floors;
}

void FloorLayoutLoader::LoadInto(ResourceManager& resources, const std::filesystem::path& folder) {
    resources.FloorConfigList.clear();
    for (std::optional<FloorConfigData>& layout : LoadAll(folder)) {
        if (!layout) {
            resources.FloorConfigList.emplace_back();
            continue;
        }
        // The list size plus one is the floor number, because failed floors add an entry too:
        // after F1 and a missing F2 the size is 2 and the next object is named F3.
        engine::GameObject* holder = engine::GameObject::Create(
            "F" + std::to_string(resources.FloorConfigList.size() + 1), &resources.GetTransform());
        auto* config = holder->AddComponent<FloorConfig>();
        config->ConfigData = std::move(*layout);
        resources.FloorConfigList.emplace_back(config);
    }
}

std::string FloorLayoutLoader::ToJsonText(const FloorConfigData& layout) {
    json root = json::object();
    Writer writer(root);
    Fields(writer, layout);
    // Indents by one space. The JSON object sorts its keys by name, so the order of the Fields
    // calls does not affect the text.
    return root.dump(1);
}
