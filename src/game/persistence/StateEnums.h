/*
 * Gives each kind of state a name and a fixed number through NAMED_ENUM. An enumerator without its
 * own value is one more than the one before it, so a name put in the middle would shift all that
 * follow and change what existing saves mean.
 */
#pragma once

#include "engine/core/EnumNames.h"

// States and kinds that saved records hold. Save files store the values: append only.

NAMED_ENUM(ELevelName, Start);

NAMED_ENUM(EBillType, None, Rent, Electric, Employee);

// Counting starts at -1, which makes Idle 0, WantToBuyItem 1 and QueueingPlayTable 16.
NAMED_ENUM(ECustomerState, None = -1, Idle, WantToBuyItem, WalkToShelf, TakingItemFromShelf, WantToPay, QueuingToPay,
           ReadyToPay, ExitingShop, ShopNotOpen, WantToBuyCard, WalkToCardShelf, TakingItemFromCardShelf,
           WantToPlayGame, WalkToPlayTable, PlayingAtTable, EndingPlayTableGame, QueueingPlayTable);

// The jump to 99 makes Fired 100, so a task appended after it becomes 101.
NAMED_ENUM(EWorkerTask, Rest, ManCounter, RestockShelf, GoBackHome = 99, Fired);

NAMED_ENUM(EWorkerState, None = -1, Idle, WalkingToCounter, ManningCounter, WalkingToRestOutside, RestOutside,
           SearchingForBox, FindingShelfToRestock, WalkToShelf, RestockingShelf, TrashingBox, ReadyToTrashBox,
           FindingWarehouseShelf, WalkToWarehouseShelf, StoreBoxOnWarehouseShelf, SearchingForBoxToStore,
           TakingItemFromShelf, ExitingShop, ShopNotOpen);

NAMED_ENUM(ETutorialTaskCondition, None, RestockItem, PickupBox, PutItemOnShelf, SetItemPrice, OpenShop,
           CheckoutCustomer, ShopLevel, OpenPack, BuyPlayTable, CustomerPlay, BuyCardShelf, PutCardOnShelf, SellCard,
           UnlockBasicCardBox, InteractCashierCounter, MeetTheBankManager);
