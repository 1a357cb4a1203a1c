#pragma once
// libcurl, loaded when the first transfer needs it rather than with the program: the library and
// its TLS and name-service tree cost a launch more than the rest of the game, and a run whose
// requests never reach the transfer thread never loads them. The entry points the transfers use
// are looked up once; everything here is called on the transfer thread, except the wake-up.
#include <curl/curl.h>

namespace platform::curl {

struct CurlApi {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL*);
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURLMcode (*multiWakeup)(CURLM*);
};

// The loaded library, with curl_global_init done; loaded at the first call, from any thread.
// Throws std::runtime_error with a readable text when it cannot be loaded or started.
[[nodiscard]] const CurlApi& Curl();

}  // namespace platform::curl
