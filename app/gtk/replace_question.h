/// \file
/// \brief The question asked before a save replaces a file.
///
/// The core asks it (WindowSystem::ConfirmReplace) about the file it will write, extension
/// included; the file dialog's own question is off, since it concerns the name as typed. Its
/// words and buttons are those of GTK's own question in its Chinese translation: the program
/// speaks Chinese whatever the locale, as its dialogs' buttons do.
#pragma once

#include <string>

#include <gtk/gtk.h>

namespace qel::gtk {

/// What the question says about a file.
struct ReplaceQuestion {
    std::string text;   ///< the file's name and the question
    std::string detail; ///< its folder and what replacing does
};

/// The question about the file at path (in the file system's encoding), in displayable UTF-8.
ReplaceQuestion ReplaceQuestionFor(const std::string &path);

/// Shows the question over parent (null: centred on the screen) until it is answered; true for
/// "替换(R)". Enter answers that, the default button as in GTK's own question; Escape, "取消(C)"
/// and closing the window answer no.
bool AskToReplace(GtkWindow *parent, const ReplaceQuestion &question);

} // namespace qel::gtk
