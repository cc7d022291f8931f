#pragma once

// Running a player-factory script: one new player per used row, made as a
// user would make him by hand (clear, load the model, set positions and
// sliders, scale, add the details, save without questions).

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "development/generation/FactoryInputs.h"
#include "editors/factory/ScriptFile.h"

namespace quendara {

class PlayerFactory;

struct ScriptRunResult {
    int players = 0;
    // What loading a model reported; the run goes on with what was loaded.
    std::vector<std::string> messages;
    // The script row (from 1) each message came from.
    std::vector<int> messageRows;
    // Each saved player as the form held him after saving (every value
    // generated, contract and salary included).
    std::vector<FactoryInputs> saved;
};

// Applies one row to a cleared form: loads its model, positions, key flag,
// sliders and details, scales the ratings and draws the development values.
// Returns the messages of loading.
std::vector<std::string> applyScriptRow(PlayerFactory& factory, FactoryInputs& form, const ScriptRow& row);

// `settings` carries what a run keeps from the form: the target year and
// whether stored values are overridden. `adjust`, when given, sees each
// form after its row is applied and before it is saved. Rows saved before a
// failure stay saved; the failure is thrown.
// The messages said once each, with the rows that gave them: "<message>
// (rows 2, 5, 9)"; a message of one row names it, one of no row is bare.
std::vector<std::string> groupMessagesByRow(const std::vector<std::string>& messages, const std::vector<int>& rows);

using RowAdjust = std::function<void(std::size_t row, FactoryInputs& form)>;
ScriptRunResult runScriptRows(PlayerFactory& factory, const std::string& slot, std::span<const ScriptRow> rows,
                              const FactoryInputs& settings, const RowAdjust& adjust = {});
ScriptRunResult autoCreate(PlayerFactory& factory, const std::string& slot, const std::filesystem::path& script,
                           const FactoryInputs& settings);

}  // namespace quendara
