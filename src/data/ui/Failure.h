#pragma once

// How a form tells the player that something failed. Every form's catch
// block words its failure here: its own lead-in (what was being done), the
// error's own words, and its own close (what is kept, what to do next). The
// form's message seam shows the text, so tests can read it; a form with no
// seam of its own shows it in a warning box titled for the work.

#include <QString>

#include <exception>

class QWidget;

namespace quendara {

// Text from the logic (Windows-1252) or the system (UTF-8) for a box.
QString messageText(const char* what);

// `lead`, the error's words, then `close`, exactly as given.
QString failureText(const std::exception& e, const QString& lead = {}, const QString& close = {});

void showFailure(QWidget* parent, const QString& title, const std::exception& e, const QString& lead = {},
                 const QString& close = {});

}  // namespace quendara
