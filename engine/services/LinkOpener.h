// Opening a web link in the user's browser.
#pragma once

#include <string_view>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was handed to the browser.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Only http and https links with a host and no spaces or control characters are opened.
    static bool IsWebLink(std::string_view url);
};

class SdlLinkOpener final : public LinkOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

} // namespace engine
