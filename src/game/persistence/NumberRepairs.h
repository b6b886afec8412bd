#pragma once

struct CGameData;

// Brings every number of a record that was read from a file within what the game can count and place with: a number
// that is none becomes 0, a huge one is cut down, a position far outside the street becomes the shop's doorstep, and a
// rotation that is none becomes upright. A record that the game wrote is left as it is.
void RepairNumbers(CGameData& record);
