#pragma once

// The factory's typed boxes read as the values a save writes. A blank box,
// or "-1", is left to the factory; any other text must be a value of the
// box's scale, or the save is refused naming the box and its range, so that
// nothing typed is cut to fit or drawn afresh unsaid.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "development/generation/FactoryInputs.h"

namespace quendara {

// A typed whole number: a blank text, text that is no whole number, or a
// whole number (`fits` false when it is too large even to hold).
struct TypedWhole {
    enum class Kind { Blank, NotWhole, Whole };
    Kind kind = Kind::Blank;
    long long value = 0;
    bool fits = true;
};
TypedWhole readWhole(std::string_view text);

struct RatingScale {
    int low;
    int high;
};

// The box's caption ("Long Kick", "Run %") and the values it takes: the
// four shares 0 to 100, every other rating 1 to 100 (the top the factory's
// own draws reach).
std::string_view ratingBoxCaption(RatingBox box);
RatingScale ratingScale(RatingBox box);

// kNotSet for a box left to the factory; throws FactoryError naming the
// box, its range and what it reads.
int readRatingBox(RatingBox box, std::string_view text);

// The Plim boxes in the form's order: r, bf, b, c, f, ff, k, nk.
inline constexpr std::size_t kPlimBoxes = 8;
std::string_view plimBoxCaption(std::size_t box);
// Any number (points may have parts); nullopt for a box left to the
// factory; throws FactoryError naming the box for text that is no number.
std::optional<double> readPlimBox(std::size_t box, std::string_view text);

// The texts of the rating and Plim boxes as typed.
struct TypedBoxes {
    std::array<std::string, kRatingBoxes> ratings;
    std::array<std::string, kPlimBoxes> plim;
};

// Puts every box into the form, or throws at the first box refused and
// leaves the form as it was.
void readTypedBoxes(const TypedBoxes& typed, FactoryInputs& form);

// The same read that leaves a box it cannot read unset, for showing the
// form again: its text stays on show (see ratingBoxShows) until a save
// or Auto Fill refuses it.
void readTypedBoxesLeniently(const TypedBoxes& typed, FactoryInputs& form);

// True when `text` already shows `value`: the box is left as typed.
bool ratingBoxShows(RatingBox box, std::string_view text, int value);
bool plimBoxShows(std::size_t box, std::string_view text, const std::optional<double>& value);

}  // namespace quendara
