#pragma once

#include "tools/drive/Command.h"

/// Carries one command out, and gives the members of its answer.
Json Execute(const Command& command);
