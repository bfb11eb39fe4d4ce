// The game's key-value save store: every change is in the file, atomically, before the call returns; the
// sync that guards it against a power loss follows on a worker thread.
#pragma once

#include "engine/store/KeyValueFile.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class SaveStore {
public:
    static constexpr std::string_view DefaultFileName = "save.json";
    // The file's data is synced (on the worker, right after the rename). A save returns once the new file
    // has been renamed into place, which a crash of the game cannot undo; the sync narrows what a power
    // cut can cost to the last moment's saves. The folder sync is left out: it only makes the latest
    // rename itself survive a power cut, and the next save repeats it anyway.
    static constexpr FileSync DefaultSync = FileSync::Data;

    // Opens (or starts) the store in `folder`, creating the folder when needed. A damaged file is moved
    // aside and logged; the store then starts empty.
    explicit SaveStore(std::filesystem::path folder, std::string_view fileName = DefaultFileName,
                       FileSync sync = DefaultSync);

    bool HasKey(std::string_view key) const;

    // Each getter gives `defaultValue` when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // Each setter replaces the key's value (whatever its type was) and writes the file. False when the
    // file could not be written (logged); the value is still kept for this session.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool SetBool(std::string_view key, bool value);
    // Sets every value and writes the file once, so that all of them reach the disk or none does.
    bool SetInts(std::initializer_list<std::pair<std::string_view, int>> values);

    // Removes the key and writes the file; deleting an absent key writes nothing.
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& FilePath() const { return file_.Path(); }
    void SetSync(FileSync sync) { file_.SetSync(sync); }
    // Waits until every change has been synced to the device.
    void Flush() { file_.Flush(); }

    // Runs when a write fails after a successful one (or as the first): once for each run of failures.
    void SetOnWriteFailure(std::function<void()> handler) { onWriteFailure_ = std::move(handler); }

private:
    bool Write(std::string_view key, KeyValueFile::Value value);
    bool Commit();

    KeyValueFile file_;
    std::function<void()> onWriteFailure_;
    bool failing_ = false;
};

} // namespace engine
