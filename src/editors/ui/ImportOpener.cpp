/*
 * Returns a callback that runs the roster import modally, with the list named by its slot argument
 * chosen.
 */
#include "editors/ui/ImportOpener.h"

#include "editors/ui/RosterImportForm.h"

namespace quendara {

ImportOpener rosterImportOpener(std::filesystem::path gameFolder) {
    return [gameFolder](QWidget* parent, const std::string& slot) {
        RosterImportForm form(gameFolder, parent);
        form.setList(slot);
        form.exec();
    };
}

}  // namespace quendara
