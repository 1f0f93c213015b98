// The engine as its host sees it: start, frames, focus, quit and teardown. Drawing is the host's own business.
#pragma once

namespace tide::Engine {

/// Registers the engine's template tags. Call it before the first template is loaded, and again after a Shutdown.
void Start();
/// Runs one frame that comes `seconds` after the last.
void Frame(float seconds);
void SetFocus(bool hasFocus);
/// Tells every live component that the application is about to end.
void Quit();
/// Destroys every routine, object and singleton, after which the engine can be started again.
void Shutdown();

} // namespace tide::Engine
