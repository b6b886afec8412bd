#pragma once

#include "engine/core/EnumNames.h"

// Why an action was refused; NotEnoughResourceTextPopup has a message for each.
NAMED_ENUM(ENotEnoughResourceText, None = -1, Money, AlreadyPurchased, ShopLevelNotEnough, CustomerPlayNotEnough,
           GenericNoSlot, ShelfNoItem, ShelfNoSlot, ShelfWrongItemType, BoxNoItem, BoxNoSlot, BoxWrongItemType,
           HandFull, NoItemOnHand, NothingInCart, WrongCounterChangeAmount, WrongCounterCardAmount,
           CannotMoveCounterCustomerInQueue, CanOnlyPutItemOnThisShelf, CanOnlyStoreBoxOnThisShelf, CannotStoreEmptyBox,
           CannotMixDifferentBoxSizes, UnlockPreviousRoomExpansionFirst, CannotOpenShopYet,
           NeedAtLeastOneCashierCounter, NotEnoughCardForBundle, TooMuchCounterChangeAmount, CartTooManyItem,
           AutoCleanserNoSlot, AutoCleanserOnlyAllowCleanser, AutoCleanserRefill, CantSellLastCashierCounter,
           AlbumNeedsFreeHands, OpenBoxFirst);
