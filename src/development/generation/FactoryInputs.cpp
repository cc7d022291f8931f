#include "development/generation/FactoryInputs.h"

namespace quendara {

const std::array<RatingColumn, kRatingBoxes>& ratingColumns() {
    static const std::array<RatingColumn, kRatingBoxes> columns = {{
        {"Long Kick", Section::Kicking},     {"Short Kick", Section::Kicking},    {"goal acc grnd", Section::Kicking},
        {"goal acc mark", Section::Kicking}, {"kickMax", Section::Kicking},       {"ho", Section::Skill},
        {"HBall", Section::Skill},           {"crumbs", Section::Skill},          {"clearance", Section::Skill},
        {"goalSense", Section::Skill},       {"freeKickTend", Section::Skill},    {"mark contest", Section::Mark},
        {"mark uncontest", Section::Mark},   {"Def Grnd", Section::Defence},      {"Def Air", Section::Defence},
        {"Def One", Section::Defence},       {"discipline", Section::Defence},    {"tack", Section::Defence},
        {"Strength", Section::Athleticism},  {"Speed", Section::Athleticism},     {"Agility", Section::Athleticism},
        {"Health", Section::Athleticism},    {"short kick per", Section::Shares}, {"long kick per", Section::Shares},
        {"hball per", Section::Shares},      {"run per", Section::Shares},        {"leadership", Section::Misc},
        {"Inj Tend", Section::Misc},         {"Rep Tend", Section::Misc},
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
