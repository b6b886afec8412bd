#pragma once

#include "engine/core/EnumNames.h"

/// The kinds of promo slot.
NAMED_ENUM(InHouse, TopBanner, SmartBanner, Icon, Big, Native, InhouseAd, AppOpen, LevelAd);
