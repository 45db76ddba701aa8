#include "replace_question.h"

namespace qel::gtk {
namespace {

// Takes over a string GLib allocated.
std::string Taken(gchar *text)
{
    std::string taken(text ? text : "");
    g_free(text);
    return taken;
}

} // namespace

ReplaceQuestion ReplaceQuestionFor(const std::string &path)
{
    // A name that is not UTF-8 is shown with its odd bytes replaced, never as garbage.
    const std::string name = Taken(g_filename_display_basename(path.c_str()));
    const std::string folder =
        Taken(g_filename_display_name(Taken(g_path_get_dirname(path.c_str())).c_str()));
    return {"已经存在名为“" + name + "”的文件。您想要替换它吗？",
            "文件已经在“" + folder + "”中了。替换该文件将覆盖它的内容。"};
}

bool AskToReplace(GtkWindow *parent, const ReplaceQuestion &question)
{
    GtkWidget *dialog = gtk_message_dialog_new(
        parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", question.text.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", question.detail.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "确认替换");
    gtk_dialog_add_button(GTK_DIALOG(dialog), "取消(_C)", GTK_RESPONSE_CANCEL);
    GtkWidget *replace = gtk_dialog_add_button(GTK_DIALOG(dialog), "替换(_R)", GTK_RESPONSE_ACCEPT);
    gtk_style_context_add_class(gtk_widget_get_style_context(replace), GTK_STYLE_CLASS_DESTRUCTIVE_ACTION);
    // The dialog gives the default button the focus when it maps, so Enter replaces, as it does
    // in GTK's own question; Escape closes the dialog, which answers no.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    if (!parent) {
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    }
    // In front, as the message boxes are: the save may come from a pop-up, which is not the
    // question's parent.
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    const bool replaced = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(dialog);
    return replaced;
}

} // namespace qel::gtk
