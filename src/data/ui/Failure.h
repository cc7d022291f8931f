#pragma once

// How a form tells the player that something failed: the one handler every
// form's catch block calls. The box is titled for the work being done; its
// text is the form's own lead-in, the error's words and the form's own close
// (what is kept, what to do next). An error with no words of its own says
// which work failed. The box goes through the form's prompts, so a test's
// scripted player reads it; a form with none uses the real boxes.

#include <QString>

#include <exception>

#include "data/ui/Prompts.h"

class QWidget;

namespace quendara {

// Text from the logic (Windows-1252) or the system (UTF-8) for a box.
QString messageText(const char* what);

// `lead`, the error's words, then `close`, exactly as given.
QString failureText(const std::exception& e, const QString& lead = {}, const QString& close = {});

// What the player reads of a failure in `doing`: failureText, or, when the
// error says nothing, that `doing` failed.
QString failureReport(const QString& doing, const std::exception& e, const QString& lead = {},
                      const QString& close = {});

void reportFailure(Prompts& prompts, QWidget* parent, const QString& doing, const std::exception& e,
                   const QString& lead = {}, const QString& close = {}, Prompts::Icon icon = Prompts::Icon::Warning);
void reportFailure(QWidget* parent, const QString& doing, const std::exception& e, const QString& lead = {},
                   const QString& close = {});

}  // namespace quendara
