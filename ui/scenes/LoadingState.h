/*
 * Lists the four loading states, each with a fixed number.
 */
#pragma once

namespace Tavix {

enum class LoadingState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

}  // namespace Tavix
