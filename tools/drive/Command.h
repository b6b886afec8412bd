#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using Json = nlohmann::json;

/// A command could not be carried out; the text is the answer's `error`.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line. `#` at the start of a word begins a comment, and double quotes group words.
class Command {
public:
    explicit Command(const std::string& line);

    int Size() const { return int(m_Words.size()); }
    /// Word 0 is the verb. A missing or unfit word is a `Failure`.
    const std::string& Word(int index) const;
    float Number(int index) const;
    bool Is(int index, std::string_view word) const { return index < Size() && m_Words[index] == word; }

private:
    std::vector<std::string> m_Words;
};

/// "NAME#2" is the second of several; a plain name is the first.
struct Target {
    explicit Target(const std::string& text);

    std::string name;
    int index = 0;
    bool isNumbered = false;
};
