#include "engine/store/KeyValueFile.h"

#include "engine/core/Log.h"
#include "engine/store/InvariantNumber.h"
#include "engine/store/JsonText.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

using nlohmann::json;

constexpr int FormatVersion = 1;

// Floats are kept as text so that every value (also infinities) reads back bit for bit.
json ToJson(const KeyValueFile::Value& value) {
    struct Visitor {
        json operator()(int v) const { return {{"type", "int"}, {"value", v}}; }
        json operator()(float v) const {
            return {{"type", "float"}, {"value", InvariantNumber::FormatFloat(v)}};
        }
        json operator()(const std::string& v) const { return {{"type", "string"}, {"value", v}}; }
        json operator()(bool v) const { return {{"type", "bool"}, {"value", v}}; }
    };
    return std::visit(Visitor{}, value);
}

std::optional<KeyValueFile::Value> FromJson(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const std::string& name = type->get_ref<const std::string&>();
    if (name == "int" && value->is_number_integer()) {
        // Above the 64-bit signed range the reader keeps the value unsigned; it must not wrap.
        if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        const auto wide = value->get<int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(wide);
    }
    if (name == "float" && value->is_string()) {
        if (auto f = InvariantNumber::ParseFloat(value->get_ref<const std::string&>())) return *f;
        return std::nullopt;
    }
    if (name == "string" && value->is_string()) return value->get<std::string>();
    if (name == "bool" && value->is_boolean()) return value->get<bool>();
    return std::nullopt;
}

} // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, FileSync sync) : file_(std::move(file)), sync_(sync) {}

void KeyValueFile::Load() {
    values_.clear();
    std::error_code ec;
    const auto temp = AtomicFile::TempPathFor(file_);
    if (std::filesystem::is_regular_file(temp, ec)) {
        // A write that never reached its rename: the file itself still holds the last complete state.
        Log::Warning("Dropping the unfinished write {}", temp.string());
        std::filesystem::remove(temp, ec);
    }

    bool missing = false;
    std::optional<std::string> text = AtomicFile::Read(file_, missing);
    if (missing) return;

    std::string problem;
    json root;
    int outOfRange = 0;
    if (!text) {
        problem = "it cannot be read";
    } else if (JsonText::NestsDeeperThan(*text)) {
        problem = fmt::format("it nests deeper than {} levels", JsonText::MaxDepth);
    } else {
        root = json::parse(JsonText::NullOutOfRangeNumbers(*text, outOfRange), nullptr, false);
        if (root.is_discarded())
            problem = "it is not valid JSON (truncated or damaged)";
        else if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object())
            problem = "it has no entries";
    }
    if (!problem.empty()) {
        const auto aside = AtomicFile::MoveAside(file_);
        Log::Error("The store {} was unusable ({}); moved aside to {}, starting from defaults",
                   file_.string(), problem, aside.empty() ? std::string("<nowhere>") : aside.string());
        return;
    }

    if (outOfRange > 0)
        Log::Warning("The store {} holds {} number(s) beyond the readable range", file_.string(), outOfRange);
    if (const auto version = root.find("version"); version != root.end() && *version != FormatVersion)
        Log::Warning("The store {} has format version {}; reading it as version {}", file_.string(),
                     version->is_primitive() ? version->dump() : std::string(version->type_name()),
                     FormatVersion);
    for (const auto& [key, entry] : root["entries"].items()) {
        if (auto value = FromJson(entry))
            values_.emplace(key, std::move(*value));
        else
            Log::Error("The store {} has an unreadable value under \"{}\"; it reads as absent",
                       file_.string(), key);
    }
}

bool KeyValueFile::Save() const {
    json entries = json::object();
    for (const auto& [key, value] : values_)
        entries[key] = ToJson(value);
    const json root = {{"version", FormatVersion}, {"entries", std::move(entries)}};
    // Invalid UTF-8 in a key or text is replaced rather than thrown at the caller.
    return AtomicFile::Write(file_, root.dump(1, '\t', false, json::error_handler_t::replace), sync_);
}

bool KeyValueFile::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void KeyValueFile::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool KeyValueFile::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

} // namespace engine
