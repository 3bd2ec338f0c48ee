/*
 * Answers false within the call itself; an empty callback is skipped.
 */
#include "engine/platform/GameService.h"

namespace velmora::GameService {

void Authenticate(std::function<void(bool success)> done) {
    if (done)
        done(false);
}

} // namespace velmora::GameService
