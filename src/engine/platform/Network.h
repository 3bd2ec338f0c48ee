#pragma once

/// What the machine knows of its network.
namespace velmora::Network {

/// Whether some interface other than the loopback is up and running.
bool HasConnection();

} // namespace velmora::Network
