#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text with its tags taken out and turned into a look for each character.
struct RichText {
    struct Look {
        std::optional<Color> color;
        float scale = 1;
        bool bold = false;
        bool italic = false;
    };

    std::u32string characters;
    std::vector<Look> looks;

    /// A tag that is not understood stays in the text.
    static RichText Parse(std::string_view text, const TextStyle& style);
    static std::string WithoutTags(std::string_view text);
    /// Makes what a player typed safe to put inside a rich text.
    static std::string Escape(std::string_view text);
};

/// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// At most `most` characters: a longer text keeps its start and, twice as much, its end, with "…" between them. The end
/// of a path tells most of where it leads.
std::string ElideMiddle(std::string_view text, size_t most);
