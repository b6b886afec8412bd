#pragma once

#include <span>
#include <string_view>

/// The languages that the player can choose from.
namespace Languages {

struct Language {
    /// What its button passes on.
    const char* name;
    const char* code;
    /// As its speakers write it.
    const char* ownName;
};

std::span<const Language> All();
/// Switches to it and keeps the choice. An unknown name changes nothing.
void Select(std::string_view name);
/// Switches to the choice of an earlier run.
void Restore();

}  // namespace Languages
