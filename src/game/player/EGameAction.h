#pragma once

#include "engine/core/EnumNames.h"

/// What gameplay asks the input manager for, in place of physical keys.
NAMED_ENUM(EGameAction, None, Interact, Back, Cancel, PutItem, TakeItem, PutCard, TakeCard, TakeBox, OpenBox, CloseBox,
           OpenLaptop, CloseLaptop, Scroll, StartMoveObject, PlaceMoveObject, Throw, Rotate, OpenCardAlbum,
           CloseCardAlbum, TakeAlbumCard, FlipNextPage, FlipPreviousPage, FlipNextPage10, FlipPreviousPage10, GoNextDay,
           Jump, PauseGame, InitiateOpenPack, CancelOpenPack, OpenPack, BoxUpShelf, StartCounter, ExitCounter,
           ScanCounter, DoneCounter, SortAlbum, InteractLeft, InteractRight, TrashDispose, BackF, SetPrice, AddChange,
           RemoveChange, StoreBox, MoveForward, MoveBackward, MoveLeft, MoveRight, LookAround, InitiateSpray,
           CancelSpray, Spray, ManageEvent, Sprint, MoveForwardAlt, MoveBackwardAlt, MoveLeftAlt, MoveRightAlt,
           PlaceBox, MenuConfirm, MenuBack, RotateB, RemoveLabel, Refill, TurnOn, TurnOff, OpenCardBox, ViewAlbumCard,
           SellBoxedUpShelf, NextCard);
