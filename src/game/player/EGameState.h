#pragma once

#include "engine/core/EnumNames.h"

/// What the player is busy with. The action hints are built from it.
NAMED_ENUM(EGameState, DefaultState, HoldingBoxState, HoldingCardState, HoldingItemState, ViewAlbumState,
           MovingObjectState, CashCounterState, PhoneState, OpeningPackState, HoldSprayState, WorkerInteractState,
           MovingBoxState);
