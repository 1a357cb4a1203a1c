/*
 * Gives the text name of a review error code; a value outside the enumerators falls past the
 * switch and reads as "ErrorUnknown" too.
 */
#include "engine/services/StoreServices.h"

namespace engine::store {

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::NoActiveReviewFlow:
            return "NoActiveReviewFlow";
        case ReviewErrorCode::ErrorUnknown:
            return "ErrorUnknown";
    }
    return "ErrorUnknown";
}

}  // namespace engine::store
