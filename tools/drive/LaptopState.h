#pragma once

#include "tools/drive/Command.h"

/// Every line of the order catalogue, with the label of its row and today's prices.
Json CatalogueState();
/// By the bill's name: what is owed, and for how many days.
Json BillsState();
Json RoomsState();
