#pragma once

// The player factory: roster lists, their clubs and players, the templates,
// loading a model into a FactoryInputs and saving the form as a player of a
// list or as a template.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/files/Staging.h"
#include "development/generation/FactoryInputs.h"
#include "development/generation/RatingGeneration.h"

namespace quendara {

// The heights and weights the factory's lists offer, which a script row
// and a model player must keep to.
inline constexpr int kLeastHeight = 130;
inline constexpr int kMostHeight = 230;
inline constexpr int kLeastWeight = 50;
inline constexpr int kMostWeight = 200;

class Random;
struct NameLists;
struct LocationTables;

struct TemplateParts {
    bool skills = true;
    bool details = true;
    bool development = true;
};

enum class SaveOutcome { Saved, Cancelled };

class PlayerFactory {
public:
    // `listsFolder` is the game folder's lists/; `careerStatsDb` the
    // historical statistics from which a model's games are counted (it may
    // be missing: every player then has 0 games there). Name lists and
    // location tables are needed only when a save has to draw a name or a
    // home town.
    PlayerFactory(std::filesystem::path listsFolder, std::filesystem::path careerStatsDb, Random& random,
                  const NameLists* names = nullptr, const LocationTables* locations = nullptr);

    Random& random() { return random_; }
    std::filesystem::path slotDb(const std::string& slot) const;
    std::filesystem::path templatesDb() const;

    // Roster lists (the folders under lists/ but "templates"), a list's
    // clubs, a club's players by name, the template names (see
    // templateNames: none before the first is saved).
    std::vector<std::string> rosterSlots() const;
    std::vector<std::string> clubs(const std::string& slot) const;
    std::vector<std::string> players(const std::string& slot, const std::string& club) const;
    std::vector<std::string> templates() const;

    // Load a model into the form. Values the form's lists cannot take are
    // skipped with a message each (returned). A model that cannot be read
    // throws FactoryError (TemplateError for a template) and leaves the form
    // as it was.
    std::vector<std::string> loadPlayer(FactoryInputs& form, const std::string& slot, const std::string& name);
    std::vector<std::string> applyTemplate(FactoryInputs& form, const std::string& name, TemplateParts parts);

    // Saves the form as a player of the list (Auto Fill first, so the form
    // ends up holding every generated value). An existing player of the
    // typed name is replaced after `confirmReplace` says yes (automatic: no
    // question); his guarded ratings and development values stored above 0
    // are kept unless the form's overrideValues is set.
    SaveOutcome savePlayer(FactoryInputs& form, const std::string& slot, bool automatic,
                           const std::function<bool()>& confirmReplace = {});
    // The same for the template named form.templateName (no Auto Fill).
    SaveOutcome saveTemplate(FactoryInputs& form, bool automatic, const std::function<bool()>& confirmReplace = {});

    // Keeps the list's database open with every save until commitBatch in
    // one transaction, for runs of many players. Without a commit the saves
    // of the batch are rolled back when the factory goes.
    void beginBatch(const std::string& slot);
    void commitBatch();
    // The open database of the batch.
    Database& batchDatabase();

    // A new, empty roster list. Throws FactoryError for a name that cannot
    // be a folder name or is taken (newSlotProblem).
    void createSlot(const std::string& slot);
    // The same list under a staging name beside its final one: the caller
    // fills it and commits it, or it is removed when dropped.
    StagedPath stageSlot(const std::string& slot);
    std::optional<std::string> newSlotProblem(const std::string& slot) const;
    // Delete a whole list with its club folders, a club's players or one
    // player (Plim rows first).
    void removeList(const std::string& slot);
    void removeTeam(const std::string& slot, const std::string& club);
    void removePlayer(const std::string& slot, const std::string& player);

private:
    std::vector<std::string> loadModel(FactoryInputs& form, const std::filesystem::path& db, const std::string& name,
                                       bool isTemplate, TemplateParts parts);
    SaveOutcome save(FactoryInputs& form, const std::filesystem::path& db, const std::string& name, bool isTemplate,
                     bool automatic, const std::function<bool()>& confirmReplace, const std::string& slot);
    int gamesInHistory(const std::string& name, int current) const;
    std::filesystem::path existingSlot(const std::string& slot) const;

    std::optional<Database> batchDb_;
    std::optional<Transaction> batchTx_;
    std::filesystem::path batchFile_;

    std::filesystem::path lists_;
    std::filesystem::path careerStats_;
    Random& random_;
    const NameLists* names_;
    const LocationTables* locations_;
};

// Improvement values between database and form: rounded with -1 kept, and
// back limited to 1..10 with -1 kept.
int convertImprIn(double stored);
int convertImprOut(int slider);

}  // namespace quendara
