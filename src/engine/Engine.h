// The engine as its host sees it: start, frames, focus, quit and teardown. Drawing is the host's own business.
#pragma once

#include <string>

namespace tide::Engine {

/// Registers the engine's template tags. Call it before the first template is loaded, and again after a Shutdown.
void Start();
/// Runs one frame that comes `seconds` after the last.
void Frame(float seconds);
/// The game cannot go on. The present frame ends by throwing an Error with that reason, and nothing more is saved.
void Abort(std::string reason);
void SetFocus(bool hasFocus);
/// Tells every live component that the application is about to end.
void Quit();
/// Destroys every routine, object and singleton, after which the engine can be started again.
void Shutdown();

} // namespace tide::Engine
