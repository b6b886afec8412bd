/*
 * Reads a small drawing language from text assets and turns a named part into a list of coloured
 * cutouts. The chapters are parsed once into a shared book that maps each part name to lines of
 * words. A Composer interprets those lines: prefixes move, repeat or skip the rest of the line,
 * and statements add shapes, change the sitter or draw further parts, so the interpreter is
 * recursive. Tags, paints and the random generator carry on from part to part, so the order of
 * lines affects the result.
 */
#include "art/monsters/PartBook.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>

#include "art/MeshBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace art {
namespace {

using Kind = Cutout::Kind;
using Words = std::span<const std::string>;
using Part = std::vector<std::vector<std::string>>;  // lines of words
using Book = std::map<std::string, Part>;

constexpr const char* kChapters[] = {"common", "beasts", "oddities", "folk", "props", "machines", "weapons", "places"};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// An unindented line names one or more parts before its colon, and the indented lines after it go
// to all of them. Text after the colon is their first line. A name met again, even in a later
// chapter, gains lines instead of replacing the old ones.
void ReadChapter(const std::string& text, Book& book) {
    std::vector<std::string> names;
    for (std::string line : Split(text, '\n')) {
        if (line.starts_with("//")) continue;
        if (!line.starts_with(' ')) {
            const size_t colon = line.find(':');
            names = Split(line.substr(0, colon), ' ');
            line.erase(0, colon + 1);
        }
        // Makes a semicolon a word of its own, provided that a space follows it. The insertion
        // shifts the semicolon to at + 1, so the search must resume beyond that or it would find
        // the same one forever.
        for (size_t at = line.find(';'); at != std::string::npos; at = line.find(';', at + 2)) line.insert(at, " ");
        for (const std::string& name : names) book[name].push_back(Split(line, ' '));
    }
}

const Book& TheBook() {
    static const Book book = [] {
        Book parts;
        for (const std::string chapter : kChapters)
            ReadChapter(Files::ReadAsset("art/monsters/" + chapter + ".parts"), parts);
        return parts;
    }();
    return book;
}

const std::string& Word(Words words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument("a word is missing");
    return words[index];
}

// Where a part is drawn, and the colour that it was handed.
struct Placement {
    Vec2 origin{0};
    glm::mat2 axes{1};
    Color tint = kWhite;

    // Scale applies first, then the turn, then the axes already in place, so `to` is measured in
    // the parent's units. From identity axes, 90 degrees and a scale of 2,1 give the columns (0,
    // 2) and (-1, 0).
    Placement Moved(Vec2 to, float degrees = 0, Vec2 scale = Vec2(1)) const {
        const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
        return {origin + axes * to, axes * glm::mat2(Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y),
                tint};
    }
    float Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
};

class Composer {
public:
    // The seed is read from m_Sitter because the argument has been moved from, which requires
    // m_Sitter to be declared before m_Dice.
    explicit Composer(Sitter sitter) : m_Sitter(std::move(sitter)), m_Dice(m_Sitter.seed) {}

    void DrawPart(const std::string& name, const Placement& place) {
        const auto part = TheBook().find(name);
        if (part == TheBook().end()) throw std::invalid_argument("there is no part " + name);
        for (const std::vector<std::string>& line : part->second) {
            // Mistakes are caught line by line. std::stof and vector::at throw logic errors too,
            // so a malformed number costs just the rest of its line, while cutouts, tags and
            // paints made earlier on it remain. A mistake inside an included part is logged there,
            // and the including line carries on.
            try {
                RunLine(line, place);
            } catch (const std::logic_error& mistake) {
                Log::Error("Monster part {}: {}", name, mistake.what());
            }
        }
    }

    Cutouts TakePieces() { return std::move(m_Pieces); }

private:
    // The prefixes hold for the rest of their line.
    void RunLine(Words words, const Placement& place) {
        if (words.empty()) return;
        const std::string& verb = words[0];
        if (verb == "if" || verb == "unless") {
            if (HasAnyTag(Word(words, 1)) == (verb == "if")) RunLine(words.subspan(2), place);
        } else if (verb == "both") {
            // The rest of the line is interpreted twice, mirrored in x first, so its `?` numbers
            // are rolled separately for each side.
            for (const float side : {-1.f, 1.f}) RunLine(words.subspan(1), place.Moved({0, 0}, 0, {side, 1}));
        } else if (verb == "at") {
            const Placement moved = Placed(place, Word(words, 1), Word(words, 2), Word(words, 3));
            RunLine(words.subspan(4), moved);
        } else if (verb == "fan") {
            // The copies are centred on the current direction: a count of 3 and a step of 20 turn
            // them by -20, 0 and 20 degrees.
            const float count = Number(Word(words, 1)), step = Number(Word(words, 2));
            for (float i = 0; i < count; ++i)
                RunLine(words.subspan(3), place.Moved({0, 0}, (i - (count - 1) / 2) * step));
        } else if (verb == "row") {
            const float count = Number(Word(words, 1));
            const Vec2 step = Pair(Word(words, 2));
            for (float i = 0; i < count; ++i) RunLine(words.subspan(3), place.Moved(step * i));
        } else {
            // What follows the semicolon runs as a line with the same placement, so earlier
            // prefixes still hold and new ones may be added. Without a semicolon `end` is the word
            // count and nothing is left over.
            const size_t end = std::ranges::find(words, ";") - words.begin();
            RunStatement(words.first(end), place);
            if (end < words.size()) RunLine(words.subspan(end + 1), place);
        }
    }

    void RunStatement(Words words, const Placement& place) {
        const std::string& verb = Word(words, 0);
        if (verb == "put" || verb == "pick" || verb == "slot") return Include(words, place);
        if (verb == "tag") return m_Sitter.tags.push_back(Word(words, 1));
        if (verb == "flat") return AddShape(Kind::Flat, words.subspan(1), place);
        if (verb == "mark") return AddShape(Kind::Mark, words.subspan(1), place);
        if (verb == "join") return AddShape(Kind::Joined, words.subspan(1), place);
        if (verb != "paint")
            return AddShape(verb == "glow" ? Kind::Glow : verb == "line" ? Kind::Line : Kind::Solid, words, place);
        // The right side of an assignment is evaluated first, so a paint can be redefined from
        // itself, as in `paint skin skin-`, and an unknown colour leaves no empty entry behind.
        m_Sitter.paints[Word(words, 1)] = Paint(Word(words, 2), place);
    }

    void Include(Words words, const Placement& place) {
        const auto argument = [&](size_t index, const char* usual) {
            return index < words.size() ? words[index] : usual;
        };
        Placement inner = Placed(place, argument(2, "0"), argument(3, "1"), argument(4, "0"));
        inner.tint = Paint(argument(5, "tint"), place);
        for (const std::string& part : PartsFor(words[0], Word(words, 1))) DrawPart(part, inner);
    }

    // `slot` yields a part for each matching tag in tag order. `pick` takes the last of these:
    // with tags a and b, `pick ear` prefers ear.b to ear.a, then plain ear, then nothing. `put`
    // does not check, so DrawPart throws if its part is absent.
    std::vector<std::string> PartsFor(const std::string& verb, const std::string& name) const {
        if (verb == "put") return {name};
        std::vector<std::string> parts;
        for (const std::string& tag : m_Sitter.tags) {
            if (HasPart(name + "." + tag)) parts.push_back(name + "." + tag);
        }
        if (verb == "slot") return parts;
        if (!parts.empty()) return {parts.back()};
        return HasPart(name) ? std::vector{name} : parts;
    }

    void AddShape(Kind kind, Words words, const Placement& place) {
        Cutout piece{kind, {}, Paint(Word(words, 1), place)};
        if (kind == Kind::Line) piece.lineWidth = Number(Word(words, 2)) * place.Scale();
        piece.outline = Shape(words[0], words.subspan(kind == Kind::Line ? 3 : 2));
        for (Vec2& point : piece.outline) point = place.origin + place.axes * point;
        // A mirrored placement turns the winding round; reversing the points gives each piece a
        // signed area that is not negative.
        if (SignedArea(piece.outline) < 0) std::ranges::reverse(piece.outline);
        m_Pieces.push_back(std::move(piece));
    }

    Outline Shape(const std::string& shape, Words words) {
        if (shape == "oval" || shape == "glow" || shape == "box" || shape == "star") return CentredShape(shape, words);
        std::vector<Knot> knots = Knots(words);
        if (shape.starts_with("sym")) {
            // Walks back from the last knot so that the outline continues round the other side.
            // Knots 0,5 then 3,2 then 0,-1 gain -3,2; those at x = 0 are not doubled.
            for (size_t i = knots.size(); i-- > 0;) {
                if (knots[i].at.x != 0) knots.push_back({knots[i].at * Vec2(-1, 1), 0, knots[i].isCorner});
            }
        }
        if (shape == "limb") return TubeThrough(knots);
        if (shape == "line" || shape.ends_with("blob")) return CurveThrough(knots, shape != "line");
        if (!shape.ends_with("poly")) throw std::invalid_argument("there is no shape " + shape);
        Outline corners;
        for (const Knot& knot : knots) corners.push_back(knot.at);
        return corners;
    }

    Outline CentredShape(const std::string& shape, Words words) {
        const Vec2 centre = Pair(Word(words, 0)), size = Pair(Word(words, 1));
        const float third = words.size() > 2 ? Number(words[2]) : 0;
        Outline outline = shape == "star"  ? StarOutline(size.x, size.y, int(third))
                          : shape != "box" ? OvalOutline(size)
                                           : RoundedOutline(size, std::max(third, 0.1f), third > 0 ? 5 : 1);
        const Placement place = Placement().Moved(centre, shape == "star" ? 180 : shape == "box" ? 0 : third);
        for (Vec2& point : outline) point = place.origin + place.axes * point;
        return outline;
    }

    std::vector<Knot> Knots(Words words) {
        if (words.size() < 2) throw std::invalid_argument("a shape needs two points");
        std::vector<Knot> knots;
        for (const std::string& word : words) {
            const std::vector<std::string> numbers = Split(word, ',');
            knots.push_back({Pair(word), numbers.size() > 2 ? Number(numbers[2]) : 0, word.ends_with('!')});
        }
        return knots;
    }

    Placement Placed(const Placement& place, const std::string& where, const std::string& size,
                     const std::string& turn) {
        const Vec2 position = Pair(where);
        Vec2 scale = Pair(size);
        // A single negative size mirrors x alone: -2 becomes -2,2. Written as a pair, -2,-2 flips
        // both axes.
        if (size.find(',') == std::string::npos) scale.y = std::abs(scale.y);
        return place.Moved(position, Number(turn), scale);
    }

    Vec2 Pair(const std::string& word) {
        const std::vector<std::string> numbers = Split(word, ',');
        const float x = Number(numbers.at(0));
        return {x, numbers.size() > 1 ? Number(numbers[1]) : x};
    }

    float Number(const std::string& word) {
        size_t end = 0;
        const float first = std::stof(word, &end);
        if (end == word.size() || word[end] == '!') return first;
        if (word[end] != '~' && word[end] != '?') throw std::invalid_argument(word + " is not a number");
        // `2~4` blends by growth and gives 3 at 0.5; `2?4` rolls at each reading, and a roll of
        // 250 gives 2.5. The same seed repeats the same rolls, so reordering the readings changes
        // what a seed draws.
        const float share = word[end] == '~' ? m_Sitter.growth : float(m_Dice() % 1000) / 1000;
        return std::lerp(first, std::stof(word.substr(end + 1)), share);
    }

    Color Paint(std::string_view word, const Placement& place) const {
        // Suffixes peel off from the end, so the last one written is applied last: `skin-*`
        // darkens, then fades. They work on `#` colours and `tint` as well.
        if (word.ends_with('+')) return Lighter(Paint(word.substr(0, word.size() - 1), place), 0.42f);
        if (word.ends_with('-')) return Darker(Paint(word.substr(0, word.size() - 1), place), 0.27f);
        if (word.ends_with('*')) {
            const Color color = Paint(word.substr(0, word.size() - 1), place);
            return Alpha(color, color.a * 0.55f);
        }
        if (word.starts_with('#')) return Rgb(unsigned(std::stoul(std::string(word.substr(1)), nullptr, 16)));
        if (word == "tint") return place.tint;
        const auto paint = m_Sitter.paints.find(word);
        if (paint == m_Sitter.paints.end()) throw std::invalid_argument("there is no paint " + std::string(word));
        return paint->second;
    }

    bool HasAnyTag(const std::string& choices) const {
        return std::ranges::any_of(Split(choices, '|'),
                                   [&](const std::string& tag) { return std::ranges::count(m_Sitter.tags, tag) > 0; });
    }

    Sitter m_Sitter;
    std::mt19937 m_Dice;
    Cutouts m_Pieces;
};

}  // namespace

bool HasPart(const std::string& name) { return TheBook().contains(name); }

Cutouts ComposePart(const std::string& name, Sitter sitter) {
    if (!HasPart(name)) {
        Log::Error("There is no monster part {}", name);
        return {};
    }
    Composer composer(std::move(sitter));
    // The palette runs first in the same Composer, so its paints and tags are in place when the
    // named part looks them up.
    composer.DrawPart("palette", {});
    composer.DrawPart(name, {});
    return composer.TakePieces();
}

}  // namespace art
