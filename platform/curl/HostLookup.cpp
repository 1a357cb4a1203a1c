/*
 * Picks out the host names worth asking the system resolver about and asks on a detached thread.
 * An empty name from HostToLookUp means no lookup is to be made, not that the address is bad.
 */
#include "platform/curl/HostLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>
#include <thread>

namespace platform::curl {
namespace {

bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool AllOf(std::string_view text, bool (*accepted)(char)) {
    for (const char c : text)
        if (!accepted(c)) return false;
    return true;
}

// Matches the word anywhere and in either case, so app.LocalHost counts too.
bool NamesLocalhost(std::string_view host) {
    std::string lower(host);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find("localhost") != std::string::npos;
}

}  // namespace

std::string UnresolvedHostText(std::string_view host) {
    return "Could not resolve host: " + std::string(host);
}

std::string HostToLookUp(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("http://"))
        rest = url.substr(7);
    else if (url.starts_with("https://"))
        rest = url.substr(8);
    else
        return {};
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // For cdn:8080/a the host is cdn and the port 8080. A user name, a password or a bracketed
    // IPv6 address fails the character checks below and yields an empty result.
    const auto colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || !AllOf(port, Digit)) return {};
    }
    if (host.empty() || !AllOf(host, NameCharacter)) return {};
    // A literal address needs no lookup; one written with digits and dots only is one.
    if (AllOf(host, [](char c) { return Digit(c) || c == '.'; })) return {};
    if (NamesLocalhost(host)) return {};
    return std::string(host);
}

bool ProxyInEnvironment() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void LookUpHost(std::string host, std::function<void(bool found)> answer) {
    std::thread([host = std::move(host), answer = std::move(answer)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // One socket type keeps the resolver from listing each address several times.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const bool resolved = ::getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0;
        if (found != nullptr) ::freeaddrinfo(found);
        // Called on the lookup's own thread, so the callback must own what it uses, and an
        // exception escaping it would end the process.
        answer(resolved);
    }).detach();
}

}  // namespace platform::curl
