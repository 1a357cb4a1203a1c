/*
 * Both ramps read the alpha again on every pass, so they follow outside changes; one starting past
 * its bound ends without writing.
 */
#include "game/presentation/fades/FadeRamp.h"

namespace presentation {

engine::Routine RiseAlpha(AlphaRead read, AlphaWrite write, float limit, float step) {
    while (read() <= limit) {
        write(read() + step);
        co_await engine::NextFrame{};
    }
}

engine::Routine FallAlpha(AlphaRead read, AlphaWrite write, float step) {
    while (read() > 0) {
        write(read() - step);
        co_await engine::NextFrame{};
    }
}

}  // namespace presentation
