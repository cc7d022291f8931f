/*
 * Turns the typed text of the rating and Plim boxes into form values and tells whether a text
 * already shows a value. The two single-box readers hold the rules: text left to the factory gives
 * the unset value, a good value is returned, and the rest throws FactoryError. The strict form
 * read lets that error out, while the lenient read and the two "shows" checks catch it and treat
 * the box as unset, so they agree with each other.
 */
#include "editors/factory/FactoryBoxes.h"

#include <charconv>

#include "development/generation/Positions.h"
#include "development/generation/RatingGeneration.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

// Indexed by boxIndex, so the order must follow RatingBox; a caption out of place would make a
// refusal name the wrong box.
constexpr std::array<std::string_view, kRatingBoxes> kRatingCaptions = {
    "Long Kick",      "Short Kick", "Goal Acc Grnd", "Goal Acc Set", "Kick Max",       "Ruck",
    "Handball",       "Crumbs",     "Clearance",     "Goal Sense",   "Free Kick Tend", "Mark Contest",
    "Mark Uncontest", "Def Ground", "Def Air",       "Def 1 on 1",   "Discipline",     "Tackling",
    "Strength",       "Speed",      "Agility",       "Health",       "Short Kick %",   "Long Kick %",
    "Handball %",     "Run %",      "Leadership",    "Inj Tend",     "Rep Tend",
};

// Same order as plimOf: the six field entries, then k, then nk.
constexpr std::array<std::string_view, kPlimBoxes> kPlimCaptions = {"Plim R", "Plim BF", "Plim B", "Plim C",
                                                                    "Plim F", "Plim FF", "Plim K", "Plim NK"};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The marker is compared as text, not as a number: "-01" in a rating box is not unset but reads as
// -1 and is refused as below the scale.
bool leftToFactory(std::string_view text) {
    text = trimmed(text);
    return text.empty() || text == kUnset;
}

bool isShare(RatingBox box) {
    return box == RatingBox::ShortKickPer || box == RatingBox::LongKickPer || box == RatingBox::HBallPer ||
           box == RatingBox::RunPer;
}

// Returns a reference into the form, so assigning to it sets the box. Any index above 6 lands on
// nk, so callers must stay below kPlimBoxes.
std::optional<double>& plimOf(FactoryInputs& form, std::size_t box) {
    if (box < 6) return form.plim.field[box];
    return box == 6 ? form.plim.k : form.plim.nk;
}

}  // namespace

// "12.5" and "+-5" come out NotWhole; a number of twenty nines is Whole with fits false and value
// still 0.
TypedWhole readWhole(std::string_view text) {
    text = trimmed(text);
    TypedWhole out;
    if (text.empty()) return out;
    out.kind = TypedWhole::Kind::NotWhole;
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return out;
    out.kind = TypedWhole::Kind::Whole;
    // from_chars accepts a leading minus but not a plus.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out.value);
    out.fits = ec == std::errc() && end == text.data() + text.size();
    return out;
}

std::string_view ratingBoxCaption(RatingBox box) { return kRatingCaptions[boxIndex(box)]; }

RatingScale ratingScale(RatingBox box) { return isShare(box) ? RatingScale{0, 100} : RatingScale{1, 100}; }

int readRatingBox(RatingBox box, std::string_view text) {
    if (leftToFactory(text)) return kNotSet;
    const TypedWhole v = readWhole(text);
    const RatingScale scale = ratingScale(box);
    // fits must be tested too: an overflowing number leaves value at 0, which a share's scale
    // would accept. The range check also makes the cast to int lossless.
    if (v.kind == TypedWhole::Kind::Whole && v.fits && v.value >= scale.low && v.value <= scale.high) {
        return static_cast<int>(v.value);
    }
    throw FactoryError(std::string(ratingBoxCaption(box)) + " must be a whole number from " +
                       std::to_string(scale.low) + " to " + std::to_string(scale.high) +
                       ", or empty to leave it to the factory (it reads \"" + std::string(text) + "\").");
}

std::string_view plimBoxCaption(std::size_t box) { return kPlimCaptions[box]; }

std::optional<double> readPlimBox(std::size_t box, std::string_view text) {
    if (leftToFactory(text)) return std::nullopt;
    const auto v = parseNumberField(std::string(text));
    // toSingle only decides whether the number is taken; the double is returned as parsed.
    if (v && toSingle(*v)) return *v;
    throw FactoryError(std::string(plimBoxCaption(box)) +
                       " must be a number, or empty to leave it to the factory (it reads \"" + std::string(text) +
                       "\").");
}

void readTypedBoxes(const TypedBoxes& typed, FactoryInputs& form) {
    // Filled in place of the form, so a throw at a late box loses nothing already there.
    FactoryInputs next = form;
    for (std::size_t i = 0; i < kRatingBoxes; ++i) {
        next.ratings[i] = readRatingBox(static_cast<RatingBox>(i), typed.ratings[i]);
    }
    for (std::size_t i = 0; i < kPlimBoxes; ++i) plimOf(next, i) = readPlimBox(i, typed.plim[i]);
    form = std::move(next);
}

void readTypedBoxesLeniently(const TypedBoxes& typed, FactoryInputs& form) {
    for (std::size_t i = 0; i < kRatingBoxes; ++i) {
        // Each box has its own try, so one refused text does not keep the later boxes from being
        // read.
        try {
            form.ratings[i] = readRatingBox(static_cast<RatingBox>(i), typed.ratings[i]);
        } catch (const FactoryError&) {
            form.ratings[i] = kNotSet;
        }
    }
    for (std::size_t i = 0; i < kPlimBoxes; ++i) {
        try {
            plimOf(form, i) = readPlimBox(i, typed.plim[i]);
        } catch (const FactoryError&) {
            plimOf(form, i).reset();
        }
    }
}

// Compares the value read, not the spelling: " +50 " shows 50. Refused text counts as showing
// kNotSet, which is what the lenient read stored for it.
bool ratingBoxShows(RatingBox box, std::string_view text, int value) {
    try {
        return readRatingBox(box, text) == value;
    } catch (const FactoryError&) {
        return value == kNotSet;
    }
}

bool plimBoxShows(std::size_t box, std::string_view text, const std::optional<double>& value) {
    try {
        return readPlimBox(box, text) == value;
    } catch (const FactoryError&) {
        return !value;
    }
}

}  // namespace quendara
