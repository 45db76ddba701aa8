/*
 * Turns the window system's test-mode observers into one-line reports on standard output, and
 * reads commands from standard input through a GLib watch on descriptor 0. The constructor fills
 * the window system's callback fields and the current main view's title callback, and it installs
 * a handler for the Gtk log domain. The destructor undoes each of these, so a TestMode must be
 * destroyed before the window system it points to. OnInput strips each line's ending and hands the
 * line to Command, which carries out answer, execute and run on views found by window id. Request
 * texts are cut to 120 bytes on a character boundary, and a request with a credential field is
 * reduced to its method.
 */
#include "test_mode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <execinfo.h>
#include <gdk/gdkx.h>
#include <unistd.h>

#include "basekit/json_util.h"
#include "basekit/text_convert.h"
#include "gtk_window_system.h"
#include "log.h"
#include "qel_resources/bridge_script.h"
#include "qel_resources/embedded_resources.h"

namespace qel::gtk {
namespace {

/// The whole text on one line.
std::string Unbroken(std::string_view text)
{
    // Each line-break byte is replaced in place and none is removed, so the length stays the same
    // and one event never spans two output lines.
    std::string line(text);
    for (char &c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

/// The start of the text on one line, for events that only need to be recognised. It is cut
/// before a character, never inside one, so the line stays valid UTF-8.
std::string OneLine(std::string_view text)
{
    // The cut starts at byte 120. If that byte is a UTF-8 continuation byte (top bits 10), the cut
    // moves back to the lead byte of its character, which is then left out. For example, a
    // three-byte character at bytes 119..121 gives end 119. Text of 120 bytes or fewer is kept
    // whole.
    std::size_t end = std::min<std::size_t>(text.size(), 120);
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return Unbroken(text.substr(0, end));
}

/// The request as the test-mode line shows it: a request that carries a password shows only its
/// method, so no password reaches the output.
std::string Reported(const std::string &request)
{
    // The request is parsed as wide text. Text that is not a JSON object fails isObject, so it is
    // shown shortened like any other request.
    const Json::Value parsed = basekit::JsonUtil::JsonStrToJsonObj(basekit::UTF8ToUnicode(request));
    // Any one of these keys, whatever its value, reduces the whole request to its method; the
    // secret values themselves are never read.
    for (const char *secret : {"password", "oldPswd", "newPswd", "pswd"}) {
        if (parsed.isObject() && parsed.isMember(secret)) {
            return R"({"method":")" +
                   basekit::UnicodeToUTF8Str(basekit::JsonUtil::GetString(parsed, "method")) +
                   R"("} (credentials left out))";
        }
    }
    return OneLine(request);
}

std::string WindowXid(PageView *view)
{
    // The X window id of the view's top-level window, or 0 when there is no view, the widget has
    // no GdkWindow yet, or the display is not X11.
    GdkWindow *window = view ? gtk_widget_get_window(GTK_WIDGET(view->window())) : nullptr;
    unsigned long xid = window && GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : 0;
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", xid);
    return hex;
}

const char *TypeName(GtkWidget *widget)
{
    return widget ? G_OBJECT_TYPE_NAME(widget) : "none";
}

std::string RealizedTypeName(GtkWidget *widget)
{
    // The suffix shows whether the widget already had its GdkWindow when GTK warned.
    return std::string(TypeName(widget)) +
           (widget && !gtk_widget_get_realized(widget) ? " (unrealized)" : "");
}

// A GTK warning or critical means a widget was used wrongly, whatever the windows show. It is
// told at once, with the event GTK was handling and the widgets it concerned (and the calls that
// led there on standard error), so that a test that meets one can say which; GLib's own handler
// then prints it as always (and stops the program under G_DEBUG=fatal-criticals).
void ReportGtkWarning(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer)
{
    std::string line = std::string("gtk ") + ((level & G_LOG_LEVEL_CRITICAL) ? "critical " : "warning ") +
                       Unbroken(message ? message : "");
    // gtk_get_current_event returns a copy, or null outside event handling; the copy is freed at
    // the end of this block.
    if (GdkEvent *event = gtk_get_current_event()) {
        GtkWidget *target = gtk_get_event_widget(event);
        GtkWidget *toplevel = target ? gtk_widget_get_toplevel(target) : nullptr;
        // The focus is asked only of a real GtkWindow. A toplevel that is something else, such as
        // a widget not yet placed in a window, reports none.
        GtkWidget *focus = GTK_IS_WINDOW(toplevel) ? gtk_window_get_focus(GTK_WINDOW(toplevel)) : nullptr;
        line += " | event type=" + std::to_string(static_cast<int>(event->type)) +
                " sent=" + std::to_string(event->any.send_event) + " widget=" + RealizedTypeName(target) +
                " window=" + RealizedTypeName(toplevel) + " focus=" + RealizedTypeName(focus) +
                " grab=" + RealizedTypeName(gtk_grab_get_current());
        gdk_event_free(event);
    }
    // The line is written and flushed before the backtrace and GLib's own output, so a test
    // reading standard output has it even if the program stops afterwards.
    TestMode::Report(line);
    void *frames[48];
    // The frames go straight to descriptor 2, and they include this handler's own frames.
    backtrace_symbols_fd(frames, backtrace(frames, 48), STDERR_FILENO);
    g_log_default_handler(domain, level, message, nullptr);
}

// One line per button of the dialog once it shows, so that a test can click one where it is.
gboolean ReportDialogButtons(GtkWidget *dialog, GdkEvent *, gpointer)
{
    GdkWindow *window = gtk_widget_get_window(dialog);
    const unsigned long xid = window && GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : 0;
    // Only buttons with these four responses are reported; a button with any other response id
    // gets no line.
    for (const gint response :
         {GTK_RESPONSE_OK, GTK_RESPONSE_ACCEPT, GTK_RESPONSE_CLOSE, GTK_RESPONSE_CANCEL}) {
        GtkWidget *button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
        if (button == nullptr || !GTK_IS_BUTTON(button)) {
            continue;
        }
        gint x = 0;
        gint y = 0;
        // The position is the button's top-left corner relative to the dialog's window, so a test
        // adds the dialog's own position before it clicks.
        gtk_widget_translate_coordinates(button, dialog, 0, 0, &x, &y);
        const gchar *label = gtk_button_get_label(GTK_BUTTON(button));
        char line[160];
        std::snprintf(line, sizeof line, "dialog xid=0x%lx button %s at %d %d size %d %d", xid,
                      label ? label : "", x, y, gtk_widget_get_allocated_width(button),
                      gtk_widget_get_allocated_height(button));
        TestMode::Report(line);
    }
    // Returning FALSE lets the map-event go on to the dialog's other handlers.
    return FALSE;
}

} // namespace

bool TestMode::Requested()
{
    const char *value = std::getenv("QEL_TEST_MODE");
    // Only the exact value "1" turns the mode on; "true", "01" or an empty value do not.
    return value && std::string_view(value) == "1";
}

TestMode::TestMode(GtkWindowSystem &windows) : windows_(windows)
{
    windows_.onBridgeAnswered = [](int id, const std::string &request, const std::string &reply) {
        // Only the reply's size is reported, never its text.
        Report("bridge window=" + std::to_string(id) + " request=" + Reported(request) +
               " reply-bytes=" + std::to_string(reply.size()));
    };
    // These lambdas capture this; the destructor clears every field set here, so none of them runs
    // on a destroyed TestMode.
    windows_.onMainWindowShown = [this] {
        PageView *main = windows_.mainView();
        Report("main window shown id=" + std::to_string(main->windowId()) + " xid=" + WindowXid(main));
    };
    windows_.onPageLoaded = [this](int id, const std::string &uri) {
        // FindView returns null once the window is gone, and WindowXid then reports 0x0.
        Report("page loaded window=" + std::to_string(id) + " xid=" + WindowXid(windows_.FindView(id)) +
               " uri=" + uri);
    };
    windows_.onMessageShown = [](const std::string &text) { Report("message " + Unbroken(text)); };
    windows_.onQuestionShown = [](const std::string &text) { Report("question " + Unbroken(text)); };
    windows_.onDialogShown = [](GtkDialog *dialog) {
        // The button lines are tied to map-event because only then does the dialog have a window
        // and allocated sizes to report.
        g_signal_connect(dialog, "map-event", G_CALLBACK(ReportDialogButtons), nullptr);
    };
    // Only a main view that exists at construction gets the title callback.
    if (PageView *main = windows_.mainView()) {
        main->onTitleChanged = [](const std::string &title) { Report("page title " + title); };
    }
    input_ = g_io_channel_unix_new(0);
    // The watch fires when input arrives and also when the writing side hangs up, so end of input
    // is seen.
    watch_ = g_io_add_watch(input_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), OnInput, this);
    // The handler covers only the Gtk domain. The fatal flag is part of the mask so that fatal
    // criticals reach it too.
    gtkWarnings_ = g_log_set_handler(
        "Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_FLAG_FATAL),
        ReportGtkWarning, nullptr);
}

TestMode::~TestMode()
{
    g_log_remove_handler("Gtk", gtkWarnings_);
    // OnInput sets watch_ to zero when the source removed itself at end of input, so here it is
    // removed only while still active.
    if (watch_) {
        g_source_remove(watch_);
    }
    g_io_channel_unref(input_);
    windows_.onBridgeAnswered = nullptr;
    windows_.onMainWindowShown = nullptr;
    windows_.onPageLoaded = nullptr;
    windows_.onMessageShown = nullptr;
    windows_.onQuestionShown = nullptr;
    windows_.onDialogShown = nullptr;
    if (PageView *main = windows_.mainView()) {
        main->onTitleChanged = nullptr;
    }
}

void TestMode::Report(const std::string &event)
{
    std::printf("qel-test: %s\n", event.c_str());
    std::fflush(stdout);
}

void TestMode::Command(const std::string &line)
{
    // The command name runs up to the first space; a line without a space is the name alone.
    std::size_t space = line.find(' ');
    std::string name = line.substr(0, space);
    if (name == "answer") {
        if (!windows_.AnswerMessage()) {
            Report("no message");
        }
        return;
    }
    if (name != "execute" && name != "run") {
        Report("unknown command " + OneLine(line));
        return;
    }
    std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    std::size_t gap = rest.find(' ');
    auto id = resources::ParseWindowId(rest.substr(0, gap));
    PageView *view = id ? windows_.FindView(*id) : nullptr;
    // A line with a window id but no text after it counts as no such window, just like an id that
    // does not parse.
    if (!view || gap == std::string::npos) {
        Report("no such window " + OneLine(rest));
        return;
    }
    std::string text = rest.substr(gap + 1);
    if (name == "execute") {
        auto body = resources::FindEmbedded("js/selftest.js");
        // execute runs the embedded self-test script in the page with the request as its "text"
        // argument; a missing resource gives an empty script body.
        view->CallFunction(std::string(body.value_or("")), "text", text);
        return;
    }
    // The answer may come after this object and the view are gone: it holds neither.
    view->RunScript(text, [window = std::to_string(*id)](bool ok, const std::string &value) {
        Report("result window=" + window + (ok ? " " : " error ") + Unbroken(value));
    });
}

gboolean TestMode::OnInput(GIOChannel *channel, GIOCondition, gpointer self)
{
    auto *mode = static_cast<TestMode *>(self);
    try {
        gchar *text = nullptr;
        gsize length = 0;
        // Reads one whole line, terminator included; the returned buffer is GLib's and is freed
        // right after it is copied.
        GIOStatus status = g_io_channel_read_line(channel, &text, &length, nullptr, nullptr);
        std::string line(text ? text : "");
        g_free(text);
        // On end of input or a read error the source removes itself, and watch_ is cleared so that
        // the destructor does not remove it a second time.
        if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
            mode->watch_ = 0;
            return G_SOURCE_REMOVE;
        }
        // Both "\n" and "\r\n" endings are stripped, and blank lines are ignored.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty()) {
            mode->Command(line);
        }
    } catch (...) {
        // No exception may cross back into GLib's C dispatch, so it is logged here and the watch
        // stays active for the next line.
        LogCurrentException("test input");
    }
    return G_SOURCE_CONTINUE;
}

} // namespace qel::gtk
