#include "app/core/PageRun.h"

#ifdef TR_HAS_WEB
#include <memory>

#include "app/core/AppSession.h"
#include "platform/web/PageRunner.h"
#include "platform/web/WebPreferenceStore.h"
#endif

namespace app {

#ifdef TR_HAS_WEB

bool InPage() {
    return platform::web::InBrowser();
}

int RunInPage(const Options& options, std::ostream& out, std::ostream& err) {
    // The page outlives main(): the session stays for as long as the page is open.
    static std::unique_ptr<AppSession> session;
    try {
        session = std::make_unique<AppSession>(options, out);
        session->Launch(ScenarioScript::Parse(""));
        platform::web::PageOptions page;
        page.onHidden = [] {
            if (auto* store =
                    dynamic_cast<platform::web::WebPreferenceStore*>(&session->Engine().Prefs()))
                store->Flush();
        };
        platform::web::RunInPage(session->Engine(), std::move(page));
        return 0;
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

#else

bool InPage() {
    return false;
}

int RunInPage(const Options&, std::ostream&, std::ostream& err) {
    err << "tressrun: this build has no page to run in\n";
    return 2;
}

#endif

}  // namespace app
