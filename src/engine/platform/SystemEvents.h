#pragma once

union SDL_Event;

/// The one door through which keys, mouse, pads, fingers and window changes enter the game.
void HandleSystemEvent(const SDL_Event& event);
