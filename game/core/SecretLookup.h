// How the framework asks for a deployment secret (a service key, spreadsheet credentials): by its name in
// the secrets file outside the repository and by its environment variable. The application wires it to
// engine::SecretSettings; tests pass a fake. Secrets are never logged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

using SecretLookup =
    std::function<std::optional<std::string>(std::string_view name, std::string_view envVariable)>;

} // namespace Orvane
