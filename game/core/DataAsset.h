// Data assets of the table import: the settings of one table's source, and the typed forms that keep a
// table's JSON twins, or its rows indexed by key. Import side only.
#pragma once

#include "engine/core/Log.h"
#include "game/core/SecretLookup.h"
#include "game/core/TableTextParser.h"
#include "game/core/TypeName.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Orvane {

enum class DataSourceType { TEXT = 0, TEXT_ASSET = 1, G_SHEET = 2, G_SHEET_V4 = 3 };

enum class SheetCellDetectMode { MANUAL = 0, AUTO = 1 };

class DataAsset {
public:
    virtual ~DataAsset() = default;

    std::string key; // the table's name
    DataSourceType sourceType = DataSourceType::TEXT;
    std::string googleSheet;
    SheetCellDetectMode googleSheetCellDetectMode = SheetCellDetectMode::MANUAL;
    std::string googleSheetStartCell;
    std::string googleSheetEndCell;

    // Replaces the content with the records of the text; false when the text gave none it could keep.
    virtual bool LoadFromText(std::string_view text, TableTextFormat format,
                              KeyCaseConversion conversion) = 0;
    virtual void Clear() = 0;
};

// One table's JSON twins.
template <typename TJson> class TypedDataAsset : public DataAsset {
public:
    std::optional<std::vector<TJson>> datas;

    const std::vector<TJson>* GetDatas() const { return datas ? &*datas : nullptr; }

    bool LoadFromText(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) override {
        datas = TableTextParser::FromText<TJson>(text, format, conversion);
        return true;
    }
    void LoadFromArray(std::vector<TJson> array) { datas = std::move(array); }
    void Clear() override { datas.reset(); }
};

// One table's rows (implementing ITableRow<TJson, TKey>) in order and by key.
template <typename TRow, typename TJson, typename TKey> class KeyedDataAsset : public DataAsset {
public:
    const std::vector<std::unique_ptr<TRow>>* objectList() const { return loaded_ ? &_objectList : nullptr; }
    const std::map<TKey, TRow*>* objectDic() const { return loaded_ ? &_objectDic : nullptr; }

    // Null when the position is outside the list.
    TRow* GetObjectAt(int position) const {
        if (!loaded_ || position < 0 || position >= static_cast<int>(_objectList.size())) return nullptr;
        return _objectList[static_cast<size_t>(position)].get();
    }
    // Null when absent.
    TRow* GetObjectByKey(const TKey& key) const {
        if (!loaded_) return nullptr;
        const auto it = _objectDic.find(key);
        return it == _objectDic.end() ? nullptr : it->second;
    }

    bool LoadFromText(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) override {
        return LoadFromArray(TableTextParser::FromText<TJson>(text, format, conversion));
    }
    // Rebuilds the list in order, then the map; stops at a repeated key (logged) and gives false.
    bool LoadFromArray(const std::vector<TJson>& array) {
        loaded_ = true;
        _objectList.clear();
        _objectDic.clear();
        for (const TJson& json : array) {
            auto row = std::make_unique<TRow>();
            row->ApplyJson(json);
            _objectList.push_back(std::move(row));
        }
        for (const auto& row : _objectList) {
            const TKey rowKey = row->GetKey();
            if (!_objectDic.emplace(rowKey, row.get()).second) {
                engine::Log::Error("[{}] 이미 정의된 ID:{} 입니다.",
                                   game::ShortName(game::DemangledFullName(typeid(*this))), rowKey);
                return false;
            }
        }
        return true;
    }
    void Clear() override {
        loaded_ = false;
        _objectList.clear();
        _objectDic.clear();
    }

private:
    bool loaded_ = false;
    std::vector<std::unique_ptr<TRow>> _objectList;
    std::map<TKey, TRow*> _objectDic;
};

// Access to an online spreadsheet through its first interface. The key is a secret: it comes from the
// secrets file or the environment, never from the repository.
struct DataAssetGoogleSheetInfo {
    std::string sheetID;
    std::string sheetApiKey;

    static constexpr std::string_view SheetApiKeyName = "sheetApiKey";
    static constexpr std::string_view SheetApiKeyEnv = "STEALTH_SHEET_API_KEY";
    // Fills sheetApiKey from the secrets; false when it is not configured.
    bool LoadSecrets(const SecretLookup& secrets);
};

// Access through the second interface: the service account's credentials are a secret as well.
struct DataAssetGoogleSheetInfoV4 {
    std::string credentialsJson;
    std::string applicationName = "Game G Sheet";
    std::string sheetID;

    static constexpr std::string_view CredentialsName = "sheetCredentialsJson";
    static constexpr std::string_view CredentialsEnv = "STEALTH_SHEET_CREDENTIALS_JSON";
    bool LoadSecrets(const SecretLookup& secrets);
};

} // namespace Orvane
