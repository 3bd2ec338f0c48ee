#pragma once

#include <functional>

/// The platform's game service, which signs the local player in. A desktop has none: sign-in answers false.
namespace velmora::GameService {

void Authenticate(std::function<void(bool success)> done);

} // namespace velmora::GameService
