#pragma once

#include "art/MeshBuilder.h"

// The cash counter. Except for the counter's own model, everything here is in the cashier's frame: x to the cashier's
// right, z towards the customer.
namespace art {

constexpr Vec3 kCounterSize{2, 1, 0.8f};
// The middle of the till's base, which is also where its shut drawer is.
constexpr Vec3 kTillPosition{0.66f, 1, -0.12f};
constexpr float kDrawerTravel = 0.32f;
// The middle of the till's screen, from the till's base, and its Euler angles.
constexpr Vec3 kMonitorOffset{0, 0.39f, 0.09f};
constexpr Vec3 kMonitorAngles{24, 0, 0};
constexpr Vec2 kMonitorSize{0.66f, 0.48f};
constexpr Vec3 kTerminalPosition{-0.42f, 1.1f, 0.24f};
constexpr Vec3 kTerminalAngles{56, -24, 0};
constexpr Vec3 kTerminalSize{0.156f, 0.266f, 0.03f};

// The middle of a slot's floor, from the drawer's origin: notes at the back, coins in front.
Vec3 DrawerSlotPosition(int slot);
Vec2 DrawerSlotSize(int slot);

// With the till, its screen's frame and the terminal's stand. Its front, the customer's side, faces -z.
const Model& CashCounter();
const Model& TillDrawer();
// Upright round its origin, with the keys' side to -z.
const Model& CardTerminal();
const Model& CounterBag();

}  // namespace art
