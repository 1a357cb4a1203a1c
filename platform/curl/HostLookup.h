#pragma once
// Name lookups made before libcurl is loaded. Offline (no name server, or one that knows no such
// host) every http and https request fails at its name lookup; a lookup of our own tells that
// without loading libcurl and its TLS tree, and the request fails with libcurl's own words. Once a
// name is found (the network is there) libcurl is loaded and does everything itself, its own
// lookup included, as it always has.
//
// Only plain host names are looked up so: a literal address, "localhost" (which libcurl answers
// itself), escapes, user names or anything else unusual in the address, and every address while a
// proxy is set in the environment (the proxy looks the name up, not this machine) are left to
// libcurl.
#include <functional>
#include <string>
#include <string_view>

namespace platform::curl {

// What libcurl says of a host name that cannot be found.
[[nodiscard]] std::string UnresolvedHostText(std::string_view host);

// The host name of `url` to look up first, or empty when libcurl is to see the address itself.
[[nodiscard]] std::string HostToLookUp(std::string_view url);

// True when the environment names a proxy that libcurl would use.
[[nodiscard]] bool ProxyInEnvironment();

// Looks `host` up on a thread of its own and calls `answer` there with whether it was found. The
// thread is never waited for: a name server that does not answer holds up neither the transfers
// nor the app's exit. Throws std::system_error when no thread can be started.
void LookUpHost(std::string host, std::function<void(bool found)> answer);

}  // namespace platform::curl
