#pragma once

#include "tools/drive/Command.h"

/// All who can be hired, in the order of the hire app: `id`, `name`, `level`, `fee`, `wage`, `hired`, `active`, `task`,
/// `state`, `position`, `carrying`, `waiting` (the mark over its head) and `fillsUnlabelled`.
Json WorkersState();
/// Each has `id`, `type`, `position`, `on`, `needsRefill`, and `cans`: what is left in each.
Json CleansersState();
