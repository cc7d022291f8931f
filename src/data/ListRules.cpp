/*
 * Checks salaries against the yearly scale and a player's four shares against their total, wording
 * the refusal for the user.
 */
#include "data/ListRules.h"

#include <cmath>

#include "data/NumberRules.h"

namespace quendara {

std::string salaryScaleText() { return moneyText(kLeastSalary) + " to " + moneyText(kMostSalary); }

bool onSalaryScale(double salary) { return salary >= kLeastSalary && salary <= kMostSalary; }

std::optional<std::string> sharesProblem(const std::array<ShareValue, 4>& shares) {
    std::string parts;
    double sum = 0;
    bool unset = false;
    bool negative = false;
    for (const ShareValue& share : shares) {
        // An unset share counts as 0 in the sum, but the flag still refuses the set, even if the
        // other three reach 100.
        unset = unset || !share.value;
        negative = negative || (share.value && *share.value < 0);
        sum += share.value.value_or(0);
        parts += (parts.empty() ? "" : ", ") + std::string(share.caption) + " " +
                 (share.value ? vbStr(*share.value) : std::string("not set"));
    }
    // Shares are stored as reals: a sum a rounding away from 100 is 100.
    if (!unset && !negative && std::abs(sum - 100) < 1e-6) return std::nullopt;
    // The sum is shown only when all four are set: 40, 30, 20 and 5 end in ": 95", while one unset
    // share leaves it out.
    return "The four shares must each be set, none below 0, and add up to 100 (" + parts +
           (unset ? std::string() : ": " + vbStr(sum)) + ").";
}

}  // namespace quendara
