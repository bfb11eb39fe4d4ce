// A table manager of the import side: turns JSON twins into rows through ITableRow and indexes them by
// key. Lookups that fail give nothing and log why, in the studio's own texts.
#pragma once

#include "engine/core/Log.h"
#include "game/core/OrvaneMonoSingleton.h"
#include "game/core/TypeName.h"

#include <map>
#include <memory>
#include <vector>

namespace Orvane {

template <typename TManager, typename TJson, typename TRow, typename TKey>
class AbstractDataManager : public MonoSingleton<TManager> {
public:
    // Starts from empty lists and registers a row made from each twin in order; stops at the first
    // repeated key (that row stays in objectList) and gives false.
    bool Initialization(const std::vector<TJson>& twins) {
        initialized_ = true;
        objectList.clear();
        objectDic.clear();
        for (const TJson& twin : twins) {
            auto row = std::make_unique<TRow>();
            row->ApplyJson(twin);
            if (!RegisterObject(std::move(row))) return false;
        }
        return true;
    }

    // Appends the row, then indexes it by its key; a key already present is logged and gives false.
    virtual bool RegisterObject(std::unique_ptr<TRow> row) {
        TRow* added = row.get();
        objectList.push_back(std::move(row));
        const TKey key = added->GetKey();
        if (!objectDic.emplace(key, added).second) {
            engine::Log::Error("[{}] 이미 정의된 ID:{} 입니다.", game::ShortTypeName<TManager>(), key);
            return false;
        }
        return true;
    }
    virtual bool ContainsObject(const TKey& key) const { return objectDic.contains(key); }
    virtual int Count() const { return static_cast<int>(objectList.size()); }
    // Null, with the reason in the log, before Initialization or for a key that is not defined.
    virtual TRow* FindObject(const TKey& key) const {
        if (!initialized_) {
            engine::Log::Error("아직 초기화 되지 않았습니다.{}", game::ShortTypeName<TManager>());
            return nullptr;
        }
        const auto it = objectDic.find(key);
        if (it == objectDic.end()) {
            engine::Log::Error("[{}] 정의되지 않은 id:{} 입니다.", game::ShortTypeName<TManager>(), key);
            return nullptr;
        }
        return it->second;
    }
    virtual const std::vector<std::unique_ptr<TRow>>& GetAllObjects() const { return objectList; }

protected:
    std::vector<std::unique_ptr<TRow>> objectList;
    std::map<TKey, TRow*> objectDic;

private:
    bool initialized_ = false;
};

} // namespace Orvane
