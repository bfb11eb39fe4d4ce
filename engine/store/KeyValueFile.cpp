/*
 * Keeps typed values under text keys in memory and stores them as one JSON file. Load fills
 * values_ from the file, lookups and changes touch the map alone, and Save writes the whole map
 * through AtomicFile::Replace, then leaves the device sync to a BackgroundSync. A change is
 * therefore on file only after a Save that returned true. A file that is unusable as a whole is
 * moved aside and the store starts empty, while a single bad entry costs only itself.
 */
#include "engine/store/KeyValueFile.h"

#include "engine/core/Log.h"
#include "engine/store/InvariantNumber.h"
#include "engine/store/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

using nlohmann::json;

constexpr int FormatVersion = 1;

// Appends `text` as a JSON string. Invalid UTF-8 is replaced byte by byte with U+FFFD rather than
// refused, so that any text a caller stores can be written.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\t') {
                out += "\\t";
            } else if (c < 0x20 || c == 0x7f) {
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // The length of a well-formed sequence starting here, or 0.
        size_t length = 0;
        // These bounds hold for the second byte only. The narrower ones refuse overlong forms (E0
        // 80 80), surrogates (ED A0 80) and values above U+10FFFF (F4 90 80 80).
        unsigned char low = 0x80, high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) length = 2;
        else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0) low = 0xa0;
            if (c == 0xed) high = 0x9f; // no surrogates
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0) low = 0x90;
            if (c == 0xf4) high = 0x8f;
        }
        for (size_t k = 1; length && k < length; ++k) {
            // Past the end the byte counts as 0, which is below the allowed range, so a sequence
            // cut off by the end of the text is refused.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf)) length = 0;
        }
        if (length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Only one byte is given up, and the scan resumes at the next. E2 82 followed by "A"
            // gives two replacement characters and then the A, so no good character is swallowed.
            out += "\xef\xbf\xbd";
            ++i;
        }
    }
    out += '"';
}

template <typename T> void AppendNumber(std::string& out, T value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// One entry's value; floats are kept as text so that every value (also infinities) reads back bit for bit.
void AppendValue(std::string& out, const KeyValueFile::Value& value) {
    // The type names written here must match those FromJson tests for, or a saved value would read
    // back as absent.
    struct Visitor {
        std::string& Out;
        void operator()(int v) const {
            Out += "{\"type\": \"int\", \"value\": ";
            AppendNumber(Out, v);
        }
        void operator()(float v) const {
            Out += "{\"type\": \"float\", \"value\": \"";
            AppendNumber(Out, v);
            Out += '"';
        }
        void operator()(const std::string& v) const {
            Out += "{\"type\": \"string\", \"value\": ";
            AppendJsonString(Out, v);
        }
        void operator()(bool v) const {
            Out += "{\"type\": \"bool\", \"value\": ";
            Out += v ? "true" : "false";
        }
    };
    std::visit(Visitor{out}, value);
    out += '}';
}

std::optional<KeyValueFile::Value> FromJson(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const std::string& name = type->get_ref<const std::string&>();
    // Name and JSON type have to agree; nothing is converted, so a "float" entry holding a bare
    // number reads as absent.
    if (name == "int" && value->is_number_integer()) {
        // Above the 64-bit signed range the reader keeps the value unsigned; it must not wrap.
        if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        // An unsigned value is known to fit by now. A negative one is read at 64 bits first, so
        // that -3000000000 is refused rather than cut down to some other int.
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

// temp_ is built from file_ because the parameter has been moved from by then, which requires
// file_ to be declared before temp_.
KeyValueFile::KeyValueFile(std::filesystem::path file, FileSync sync)
    : file_(std::move(file)), temp_(AtomicFile::TempPathFor(file_)), sync_(sync) {}

KeyValueFile::~KeyValueFile() {
    // Destroying the syncer runs the sync still owed and joins the worker, so no background work
    // outlives the store.
    syncer_.reset();
    std::error_code ec;
    // Looks at the entry itself, so a link or folder standing in the temporary file's place is
    // left alone.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temp_, ec))) std::filesystem::remove(temp_, ec);
}

void KeyValueFile::Load() {
    // Cleared before anything can fail, so a missing or unusable file gives an empty store and not
    // the values held before.
    values_.clear();
    std::error_code ec;
    // The state before the last save, or a write that never reached its swap: the file itself holds the
    // last complete state either way.
    if (std::filesystem::is_regular_file(temp_, ec)) std::filesystem::remove(temp_, ec);

    bool missing = false;
    std::optional<std::string> text = AtomicFile::Read(file_, missing);
    // No file yet is the normal first start, so it is not logged and nothing is moved aside.
    if (missing) return;

    std::string problem;
    json root;
    int outOfRange = 0;
    if (!text) {
        problem = "it cannot be read";
    } else if (JsonText::NestsDeeperThan(*text)) {
        problem = fmt::format("it nests deeper than {} levels", JsonText::MaxDepth);
    } else {
        // Reached only once the depth check has passed. A number turned into null still parses,
        // and FromJson then rejects that one entry instead of the whole file being lost.
        root = json::parse(JsonText::NullOutOfRangeNumbers(*text, outOfRange), nullptr, false);
        if (root.is_discarded())
            problem = "it is not valid JSON (truncated or damaged)";
        else if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object())
            problem = "it has no entries";
    }
    if (!problem.empty()) {
        // Moving the file away keeps the damaged content, which later saves would otherwise
        // overwrite.
        const auto aside = AtomicFile::MoveAside(file_);
        Log::Error("The store {} was unusable ({}); moved aside to {}, starting from defaults",
                   file_.string(), problem, aside.empty() ? std::string("<nowhere>") : aside.string());
        return;
    }

    if (outOfRange > 0)
        Log::Warning("The store {} holds {} number(s) beyond the readable range", file_.string(), outOfRange);
    // Another version only causes a warning, and a file with no version at all is read without
    // one.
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
    // The buffer is a member, so its capacity can serve again and a save of similar size need not
    // allocate.
    text_.clear();
    text_ += "{\n\t\"version\": ";
    AppendNumber(text_, FormatVersion);
    text_ += ",\n\t\"entries\": {";
    bool first = true;
    for (const auto& [key, value] : values_) {
        text_ += first ? "\n\t\t" : ",\n\t\t";
        first = false;
        AppendJsonString(text_, key);
        text_ += ": ";
        AppendValue(text_, value);
    }
    // With no entries `first` is still true and the braces close as "{}"; otherwise the last entry
    // still needs its line break.
    text_ += first ? "}\n}\n" : "\n\t}\n}\n";
    // This reports a sync that failed for an earlier save, since the one for this save has not
    // been requested yet.
    if (syncer_ && syncer_->TakeFailure())
        Log::Warning("Cannot sync {} to the device; the latest saves may not survive a power loss",
                     file_.string());
    // The sync that guards against a power loss is left to the worker: a crash of the game alone cannot
    // undo a rename that has returned.
    if (!AtomicFile::Replace(file_, temp_, text_)) return false;
    // Requested only after the new file is in place, because the worker opens the path and syncs
    // whatever stands there. Without a sync mode no worker is ever made here.
    if (sync_ != FileSync::None) {
        if (!syncer_) syncer_ = std::make_unique<BackgroundSync>(file_, sync_);
        syncer_->Request();
    }
    return true;
}

// Waits for the syncs owed, not for their success; a failure shows up in the next Save. Without a
// syncer nothing is owed and it returns at once.
void KeyValueFile::Flush() const {
    if (syncer_) syncer_->Flush();
}

// Both copies have to change: sync_ decides whether Save asks for a sync, the syncer's own copy
// how far it goes. A request the worker has not picked up yet runs with the new mode.
void KeyValueFile::SetSync(FileSync sync) {
    sync_ = sync;
    if (syncer_) syncer_->SetSync(sync);
}

bool KeyValueFile::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Replaces an existing value whatever its type was, so a key can turn from an int into a string.
void KeyValueFile::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// Tells whether the key was there, so a caller can skip a save when nothing changed.
bool KeyValueFile::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

} // namespace engine
