/*
 * Turns script rows into saved players. One form, copied from the caller's settings, serves the
 * whole run: for each used row it is cleared, filled by applyScriptRow, handed to the optional
 * adjust callback, saved through the factory and copied into the result. Within a row the order
 * matters, because the model is loaded first, positions and sliders come before the scaling, and
 * the remaining details come before the development draws. Trouble while loading a model becomes a
 * message and the row goes on, while a failure in a later step ends the run.
 */
#include "editors/factory/ScriptRun.h"

#include <algorithm>
#include <map>

#include "data/Lookups.h"
#include "data/OleDate.h"
#include "development/generation/Positions.h"
#include "development/generation/Templates.h"
#include "editors/factory/PlayerFactory.h"

namespace quendara {

namespace {

// A position code the row gives; an empty or unknown code keeps the model's.
void applyPosition(std::optional<std::string>& target, const std::string& code) {
    if (code == kUnset) {
        return;
    }
    // A code without a name gives empty text here, so a mistyped code leaves the model's position
    // standing instead of clearing it.
    const std::string name = getPosName(code);
    if (!name.empty()) {
        target = name;
    }
}

// -1 marks a slider the row leaves unset, which then stands at 50; other values pass through
// without a range check.
int sliderValue(std::int16_t v) { return v == -1 ? 50 : v; }

// The lists take only their own items; anything else leaves the list as
// the model filled it.
void applyListNumber(std::optional<int>& target, int value, int low, int high) {
    // -1 is let through although it lies outside low to high, so that a row can hand the unset
    // mark on to fromStored. A value of high + 1 changes nothing.
    if (value == -1 || (value >= low && value <= high)) {
        target = fromStored(value);
    }
}

void applyListText(std::optional<std::string>& target, const std::string& value,
                   std::initializer_list<std::string_view> items) {
    // An unset text clears the target, unlike applyPosition, where an unset code keeps the
    // model's. The items are compared exactly, so "vic" is not "VIC" and leaves the model's state.
    if (value == kUnset) {
        target.reset();
        return;
    }
    for (std::string_view item : items) {
        if (item == value) {
            target = value;
            return;
        }
    }
}

}  // namespace

std::vector<std::string> applyScriptRow(PlayerFactory& factory, FactoryInputs& form, const ScriptRow& row) {
    std::vector<std::string> messages;
    try {
        // A flag of -1 means yes, as it does for keyPos below. This branch reads only sourceTeam;
        // the slot and player name of the row matter only in the other one.
        if (row.templateFlag == -1) {
            messages = factory.applyTemplate(form, row.sourceTeam, TemplateParts{true, true, true});
        } else {
            const std::vector<std::string> players = factory.players(row.sourceSlot, row.sourceTeam);
            bool listed = false;
            for (const std::string& p : players) {
                listed = listed || p == row.sourcePlayer;
            }
            if (!listed) {
                messages.push_back("Player \"" + row.sourcePlayer + "\" is not in the list of " + row.sourceTeam +
                                   " in " + row.sourceSlot + ".");
            } else {
                messages = factory.loadPlayer(form, row.sourceSlot, row.sourcePlayer);
            }
        }
    } catch (const std::exception& e) {
        // Only loading is guarded: the row carries on with whatever the form holds by now, and the
        // caller learns of it from the message.
        messages.emplace_back(e.what());
    }

    // These follow the loading, which would otherwise overwrite them, and precede setRatings,
    // which scales the ratings with them.
    applyPosition(form.preferred, row.preferredPos);
    applyPosition(form.secondary, row.secondaryPos);
    applyPosition(form.third, row.thirdPos);
    form.key = row.keyPos == -1;
    form.skill = sliderValue(row.sectionSliders[0]);
    for (std::size_t i = 0; i < kSectionSliders; ++i) {
        // The first slider of the row is the skill slider, so the sections are shifted by one:
        // sections[0] comes from sectionSliders[1].
        form.sections[i] = sliderValue(row.sectionSliders[i + 1]);
    }
    form.variation = sliderValue(row.variation);
    setRatings(factory.random(), form);

    form.potential = fromStored<int>(row.potential);
    form.games = fromStored<int>(row.games);
    form.newClub = row.newTeam;
    applyListNumber(form.height, row.height, kLeastHeight, kMostHeight);
    applyListNumber(form.weight, row.weight, kLeastWeight, kMostWeight);
    // Without a usable date all three parts are cleared, so the model's birthday never passes to
    // the new player.
    if (row.dob == kEmptyDate || !isValidOle(row.dob)) {
        form.day = form.month = form.year = std::nullopt;
    } else {
        const CivilDate d = civilFromOle(row.dob);
        form.day = d.d;
        form.month = d.m;
        form.year = d.y;
    }
    form.number = row.guernsey == 0 ? std::nullopt : fromStored<int>(row.guernsey);
    applyListText(form.lineupType, row.lineupType, {"n", "r", "v"});
    // Years from 1 to 1899 are ignored and leave the model's debut: 1899 changes nothing, 1900
    // replaces it.
    if (row.debutYear == -1 || row.debutYear == 0 || row.debutYear >= 1900) {
        form.debut = fromStored<int>(row.debutYear);
    }
    applyListText(form.state, row.state,
                  {"N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"});
    form.town = fromStored(row.town);

    // The development values are drawn from the form as the row's details left it, so these calls
    // stay below the details.
    calcPots(factory.random(), form);
    calcInitialPlim(factory.random(), form);
    form.name = fromStored(row.newName);
    return messages;
}

// For messages A, B, A from rows 2, 3, 5 the result is "A (rows 2, 5)" and "B (row 3)". The map
// sorts by text, so `order` separately keeps the sequence in which messages first appeared.
std::vector<std::string> groupMessagesByRow(const std::vector<std::string>& messages, const std::vector<int>& rows) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<int>> rowsOf;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        auto [at, fresh] = rowsOf.try_emplace(messages[i]);
        if (fresh) order.push_back(messages[i]);
        // `rows` may be shorter than `messages`; a message beyond its end gets no number. A row
        // that gave the same message twice is listed once.
        if (i < rows.size() && std::find(at->second.begin(), at->second.end(), rows[i]) == at->second.end())
            at->second.push_back(rows[i]);
    }
    std::vector<std::string> out;
    for (const std::string& m : order) {
        const std::vector<int>& r = rowsOf[m];
        std::string line = m;
        if (!r.empty()) {
            line += r.size() == 1 ? " (row " : " (rows ";
            for (std::size_t k = 0; k < r.size(); ++k) line += (k > 0 ? ", " : "") + std::to_string(r[k]);
            line += ")";
        }
        out.push_back(std::move(line));
    }
    return out;
}

ScriptRunResult runScriptRows(PlayerFactory& factory, const std::string& slot, std::span<const ScriptRow> rows,
                              const FactoryInputs& settings, const RowAdjust& adjust) {
    ScriptRunResult result;
    FactoryInputs form = settings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScriptRow& row = rows[i];
        // Skipped rows still count in i, so the reported numbers match positions in the script: if
        // row 1 is unused, the first player's messages carry row 2.
        if (!row.used()) {
            continue;
        }
        form.clearAll();
        std::vector<std::string> messages = applyScriptRow(factory, form, row);
        if (adjust) {
            // The callback gets the row counted from 0, while messageRows counts from 1.
            adjust(i, form);
        }
        result.messages.insert(result.messages.end(), messages.begin(), messages.end());
        // One row number goes in per message, which keeps the two vectors parallel for
        // groupMessagesByRow.
        result.messageRows.insert(result.messageRows.end(), messages.size(), static_cast<int>(i) + 1);
        factory.savePlayer(form, slot, true);
        ++result.players;
        // A copy is needed because the next used row clears this form.
        result.saved.push_back(form);
    }
    return result;
}

ScriptRunResult autoCreate(PlayerFactory& factory, const std::string& slot, const std::filesystem::path& script,
                           const FactoryInputs& settings) {
    // The script is read to its end before the first save, so one that cannot be read creates no
    // player.
    const Script rows = readScript(script);
    return runScriptRows(factory, slot, rows, settings);
}

}  // namespace quendara
