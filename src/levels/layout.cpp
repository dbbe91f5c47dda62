/*
 * Parses a layout by recursive descent over a view that shrinks from the front. `readWords` and
 * `readWord` call each other for brackets, and each word collects its rows separately before
 * repeating them. A failure at any depth passes up as false, and `readLayout` then discards the
 * rows read so far.
 */
#include "levels/layout.h"

#include <algorithm>
#include <charconv>

namespace kalvire {

namespace {

using Rows = std::vector<Row>;

/// Each operation reads from the front of the text, and returns false if what is there is wrong.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool readAll(Rows& rows) { return readWords(rows) && rest_.empty(); }

private:
    bool readWords(Rows& rows) {
        // At least one word is required, so an empty text fails, and so does a blank at the end.
        do {
            if (!readWord(rows)) return false;
        } while (skip(' '));
        return true;
    }

    bool readWord(Rows& rows) {
        Rows repeated;
        int times = 1;
        if (skip('-')) {
            repeated.emplace_back().fill('.');
            if (!readCount(times)) return false;
        } else if (skip('(')) {
            if (!readWords(repeated) || !skip(')') || !skip('x') || !readCount(times)) return false;
        } else if (!readRow(repeated.emplace_back()) || (skip('x') && !readCount(times))) {
            return false;
        }
        while (times-- > 0) rows.insert(rows.end(), repeated.begin(), repeated.end());
        return true;
    }

    bool readRow(Row& row) {
        // Near the end of the text this can be shorter than a row, which the size test below
        // refuses.
        const std::string_view word = rest_.substr(0, row.size());
        const bool boss = word == "...S..." || word == "...M...";
        const bool cubes = word.size() == row.size() && word.find_first_not_of("123.") == word.npos;
        std::copy(word.begin(), word.end(), row.begin());
        rest_.remove_prefix(word.size());
        return boss || cubes;
    }

    bool readCount(int& count) {
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), count);
        rest_.remove_prefix(end - rest_.data());
        // `from_chars` accepts a minus sign, so `--2` yields -2 and fails here, as do zero and
        // overflow.
        return error == std::errc{} && count > 0;
    }

    bool skip(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<std::vector<Row>> readLayout(std::string_view text) {
    Rows rows;
    if (!Reader(text).readAll(rows)) return std::nullopt;
    return rows;
}

}  // namespace kalvire
