/*
 * Cuts a script line into words, hands them out with a `Failure` for what is missing or unfit, and
 * splits numbered target names.
 */
#include "tools/drive/Command.h"

#include "engine/core/Strings.h"

#include <iomanip>
#include <sstream>

Command::Command(const std::string& line) {
    std::istringstream stream(line);
    // Looks at the next character before reading, so `shelf#2` stays whole and a quoted "#2" is no
    // comment.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) m_Words.push_back(word);
}

const std::string& Command::Word(int index) const {
    if (index >= Size()) throw Failure("'" + m_Words.front() + "' needs more words");
    return m_Words[index];
}

float Command::Number(int index) const {
    const std::optional<double> number = ParseNumber(Word(index));
    if (!number) throw Failure("'" + Word(index) + "' is not a number");
    return float(*number);
}

Target::Target(const std::string& text) : name(text) {
    const size_t mark = text.rfind('#');
    // "shelf#2" becomes "shelf" with index 1; "shelf#0" and "shelf#x" stay plain names.
    const int number = mark == std::string::npos ? 0 : ParseInt(text.substr(mark + 1)).value_or(0);
    if (number < 1) return;
    name.resize(mark);
    index = number - 1;
    isNumbered = true;
}
