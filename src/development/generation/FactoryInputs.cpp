/*
 * Ties each rating box to its stored column and its section, and returns a form to its unset
 * state. The redraw in RatingGeneration.cpp walks the column table by section and uses the row
 * number as the box index, so the table and the form's rating arrays share one order. Unset is an
 * empty optional for details and Plim points but kNotSet for ratings and improvement values, so
 * clearAll resets the two kinds differently.
 */
#include "development/generation/FactoryInputs.h"

namespace quendara {

const std::array<RatingColumn, kRatingBoxes>& ratingColumns() {
    using R = StoredRatings;
    using S = Section;
    // Row i must describe RatingBox value i; row 4, counted from 0, is KickMax in both. A
    // misplaced row still compiles but would scale a box with another section's slider.
    static const std::array<RatingColumn, kRatingBoxes> columns = {{
        {&R::longKick, S::Kicking},
        {&R::shortKick, S::Kicking},
        {&R::goalAccGrnd, S::Kicking},
        {&R::goalAccMark, S::Kicking},
        {&R::kickMax, S::Kicking},
        {&R::ho, S::Skill},
        {&R::hBall, S::Skill},
        {&R::crumbs, S::Skill},
        {&R::clearance, S::Skill},
        {&R::goalSense, S::Skill},
        {&R::freeKickTend, S::Skill},
        {&R::markContest, S::Mark},
        {&R::markUncontest, S::Mark},
        {&R::defGrnd, S::Defence},
        {&R::defAir, S::Defence},
        {&R::defOne, S::Defence},
        {&R::discipline, S::Defence},
        {&R::tack, S::Defence},
        {&R::strength, S::Athleticism},
        {&R::speed, S::Athleticism},
        {&R::agility, S::Athleticism},
        {&R::health, S::Athleticism},
        {&R::shortKickPer, S::Shares},
        {&R::longKickPer, S::Shares},
        {&R::hballPer, S::Shares},
        {&R::runPer, S::Shares},
        {&R::leadership, S::Misc},
        {&R::injTend, S::Misc},
        {&R::repTend, S::Misc},
    }};
    return columns;
}

bool PlimBoxes::anyUnset() const {
    for (const auto& v : field) {
        if (!v) {
            return true;
        }
    }
    return !nk || !k;
}

void FactoryInputs::clearDetails() {
    name.reset();
    club.reset();
    height = weight = day = month = year = std::nullopt;
    lineupType.reset();
    preferred = secondary = third = std::nullopt;
    key.reset();
    contract.reset();
    salary.reset();
    number.reset();
    debut.reset();
    state = town = std::nullopt;
    playerType.reset();
}

void FactoryInputs::clearAll() {
    clearDetails();
    potential.reset();
    games.reset();
    impr = autofill::ZoneValues{};
    plim = PlimBoxes{};
    ratings.fill(kNotSet);
    baseValues.fill(kNotSet);
}

}  // namespace quendara
