/*
 * Checks that a link is a plain http or https address with a host, then hands it to the system's
 * browser through SDL. Anything else is refused and logged before SDL sees it.
 */
#include "engine/services/LinkOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case: 'H' (72)
// becomes 'h' (104) and is then compared.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool LinkOpener::IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The bytes are read as unsigned so that those of 0x80 and above, as in UTF-8 text, do not
    // turn negative and count as control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool SdlLinkOpener::OpenUrl(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Error("Refusing to open \"{}\": only http and https links are opened", url);
        return false;
    }
    // A string_view need not end in a null character, which SDL's C interface requires, hence the
    // copy.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("Opened {}", url);
    return true;
}

} // namespace engine
