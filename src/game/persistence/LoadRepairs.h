#pragma once

// Makes CPlayerData safe to index after it was filled from a file: short lists are padded with their defaults, and an
// enum value or index out of range is reset, or its entry dropped. A list longer than the shop can hold keeps its first
// entries, and the log says what was left out. Furniture types and rack positions are left to the layout loader, which
// knows what exists.
void RepairLoadedPlayerData();
