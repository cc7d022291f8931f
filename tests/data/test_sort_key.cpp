/*
 * Checks how table cell texts are read as numbers and put in order. sortNumber yields a value only
 * when the whole text is a number as displayed, and compareSortKeys returns a negative, zero or
 * positive result that the sorting test turns into a less-than.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SortKey.h"

using namespace quendara;

namespace {

TEST(SortKey, ReadsNumbersAsShownInTables) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"42", 42},
        {"1,250,000", 1250000},
        {"$85,000", 85000},
        {"-3", -3},
        {"52.4%", 52.4},
        {" 7 ", 7},
        {"0.50", 0.5},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"Player10", std::nullopt},
        {"1,2a", std::nullopt},
        {"12-4-76", std::nullopt},
        {",5", std::nullopt},
        {"N/A", std::nullopt},
    };
    for (const auto& c : cases) {
        // Signs such as $ and % are dropped without scaling, so "52.4%" gives 52.4, not 0.524.
        // Text that only begins like a number, such as "1,2a", gives no value.
        EXPECT_EQ(sortNumber(c.text), c.value) << c.text;
    }
}

TEST(SortKey, OrdersNumbersByValueAndNamesWithTheirCountingNumbers) {
    const struct {
        std::vector<std::string> in;
        std::vector<std::string> sorted;
    } cases[] = {
        // numbers by value, not by their characters
        {{"980", "1,250", "75", "10000"}, {"75", "980", "1,250", "10000"}},
        {{"$120,000", "$95,000", "-2"}, {"-2", "$95,000", "$120,000"}},
        // names with numbers in counting order, case-blind
        {{"Player10", "player2", "Player1", "Player21"}, {"Player1", "player2", "Player10", "Player21"}},
        {{"Cats Player12", "Cats Player3", "Blues Player7"}, {"Blues Player7", "Cats Player3", "Cats Player12"}},
        // leading zeros are the same number; a longer text after its start
        {{"Pick 010", "Pick 9", "Pick"}, {"Pick", "Pick 9", "Pick 010"}},
        // numbers before text
        {{"Smith", "12", "Adams"}, {"12", "Adams", "Smith"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> v = c.in;
        // A stable sort keeps texts that compare equal in their input order.
        std::stable_sort(v.begin(), v.end(),
                         [](const std::string& a, const std::string& b) { return compareSortKeys(a, b) < 0; });
        EXPECT_EQ(v, c.sorted);
    }
    // Zero means the same sort position, not the same text: letter case and thousands commas do
    // not count.
    EXPECT_EQ(compareSortKeys("Player2", "PLAYER2"), 0);
    EXPECT_EQ(compareSortKeys("1,000", "1000"), 0);
}

}  // namespace
