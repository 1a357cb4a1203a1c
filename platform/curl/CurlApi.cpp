#include "platform/curl/CurlApi.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform::curl {
namespace {

// The soname Debian's libcurl package ships, the one the headers are of.
constexpr const char* kLibrary = "libcurl.so.4";

template <class Fn>
void Bind(void* library, Fn& slot, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) throw std::runtime_error(std::string("libcurl has no ") + name);
    slot = reinterpret_cast<Fn>(symbol);
}

CurlApi Load() {
    // Kept loaded for the rest of the run: transfers and their handles may outlive any owner.
    void* library = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        throw std::runtime_error(std::string("libcurl could not be loaded: ") +
                                 (why ? why : kLibrary));
    }
    CurlApi api{};
    Bind(library, api.globalInit, "curl_global_init");
    Bind(library, api.easyInit, "curl_easy_init");
    Bind(library, api.easyCleanup, "curl_easy_cleanup");
    Bind(library, api.easySetopt, "curl_easy_setopt");
    Bind(library, api.easyGetinfo, "curl_easy_getinfo");
    Bind(library, api.easyStrerror, "curl_easy_strerror");
    Bind(library, api.multiInit, "curl_multi_init");
    Bind(library, api.multiCleanup, "curl_multi_cleanup");
    Bind(library, api.multiAddHandle, "curl_multi_add_handle");
    Bind(library, api.multiRemoveHandle, "curl_multi_remove_handle");
    Bind(library, api.multiPerform, "curl_multi_perform");
    Bind(library, api.multiPoll, "curl_multi_poll");
    Bind(library, api.multiInfoRead, "curl_multi_info_read");
    Bind(library, api.multiWakeup, "curl_multi_wakeup");
    if (const CURLcode code = api.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        throw std::runtime_error(std::string("libcurl could not start: ") + api.easyStrerror(code));
    return api;
}

}  // namespace

const CurlApi& Curl() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const CurlApi api = Load();
    return api;
}

}  // namespace platform::curl
