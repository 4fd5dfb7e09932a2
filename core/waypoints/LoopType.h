/*
 * Chooses what a mover does when it runs out of waypoints.
 */
#pragma once

namespace Tavix::Waypoints {

enum class LoopType { Once = 0, Loop = 1, PingPong = 2 };

}  // namespace Tavix::Waypoints
