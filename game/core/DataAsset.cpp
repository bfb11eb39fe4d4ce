/*
 * Each loader copies one secret from the lookup into its struct; an empty lookup or a missing
 * value gives false and leaves the field as it was.
 */
#include "game/core/DataAsset.h"

namespace Orvane {

bool DataAssetGoogleSheetInfo::LoadSecrets(const SecretLookup& secrets) {
    if (!secrets) return false;
    auto value = secrets(SheetApiKeyName, SheetApiKeyEnv);
    if (!value) return false;
    sheetApiKey = std::move(*value);
    return true;
}

bool DataAssetGoogleSheetInfoV4::LoadSecrets(const SecretLookup& secrets) {
    if (!secrets) return false;
    auto value = secrets(CredentialsName, CredentialsEnv);
    if (!value) return false;
    credentialsJson = std::move(*value);
    return true;
}

} // namespace Orvane
