// dialogKeys: the keyboard of the page's dialogs (MyWindow, the messager's questions), taken as
// the program's GTK dialogs take it. Escape closes the top-most dialog, as its close box does;
// Enter presses the button that has the focus, else the dialog's default button. Both keys
// belong to the top dialog alone: neither a dialog beneath it nor the page under them sees them,
// wherever the focus is. Enter in a text area stays a new line, and a key for an open drop-down
// goes to the drop-down first.
// A button's action may make a synchronous call, which holds the page: a key or a press made
// meanwhile (a second Enter, a second click) reaches the page only once the call has answered.
// It was aimed at what the page showed before, and asks for nothing new: it is dropped. An input
// event's timeStamp tells when it was made, on the clock of performance.now(); the X server's
// clock behind it wraps after 49.7 days, so only a time within the action counts, never "any
// time before its end", which after a wrap would drop every key for good.
(function (qel, $) {
    "use strict";

    // The open dialogs, the top-most last: { frame (the dialog's outer element), defaultButton()
    // (the button Enter presses, jQuery), cancel() (what the close box does) }.
    var open = [];
    // When the last button's action began and ended (performance.now()).
    var lastAction = { from: Infinity, to: -Infinity };

    // Only the player's own presses count: a script's click (ours for Enter among them) is never
    // held back. The clock is coarse (a millisecond in WebKit), so an action's last tick is left
    // out: a press that bears it may as well have come just after the action.
    function madeDuringAction(event) {
        return event.isTrusted && event.timeStamp >= lastAction.from && event.timeStamp < lastAction.to;
    }

    function swallow(event) {
        event.preventDefault();
        event.stopImmediatePropagation();
    }

    function topDialog() {
        // A dialog whose element went away without telling is no longer there.
        open = open.filter(function (dialog) {
            return $.contains(document.documentElement, dialog.frame[0]) && dialog.frame.is(":visible");
        });
        return open[open.length - 1];
    }

    // The combo boxes (EasyUI) whose drop-down is open.
    function openDropDowns() {
        return $(".combo-f").filter(function () {
            return $(this).combo("panel").is(":visible");
        });
    }

    // The focus is in the text box of a combo box whose drop-down is open: Enter chooses there.
    function inOpenDropDown(target) {
        var combo = $(target).closest(".combo").prev(".combo-f");
        return combo.length > 0 && combo.combo("panel").is(":visible");
    }

    function press(button) {
        if (button.length && !button.hasClass("l-btn-disabled")) {
            button[0].click();
        }
    }

    function onEnter(dialog, event) {
        var target = $(event.target);
        var inside = $.contains(dialog.frame[0], event.target);
        if ((inside && target.is("textarea")) || inOpenDropDown(event.target)) {
            return;
        }
        swallow(event);
        var focused = inside ? target.closest("a[href], button") : $();
        press(focused.length ? focused : dialog.defaultButton());
    }

    function onEscape(dialog, event) {
        swallow(event);
        var dropDowns = openDropDowns();
        if (dropDowns.length) {
            dropDowns.combo("hidePanel");
            return;
        }
        dialog.cancel();
    }

    function onKeyDown(event) {
        if (madeDuringAction(event)) {
            swallow(event);
            return;
        }
        var dialog = topDialog();
        // A key that composes text in an input method is the method's; a key with Ctrl, Alt or
        // the logo key held is another key.
        if (!dialog || event.isComposing || event.keyCode === 229 || event.ctrlKey || event.altKey ||
            event.metaKey) {
            return;
        }
        if (event.key === "Enter") {
            onEnter(dialog, event);
        } else if (event.key === "Escape") {
            onEscape(dialog, event);
        }
    }

    function dropPressMadeDuringAction(event) {
        if (madeDuringAction(event)) {
            swallow(event);
        }
    }

    // Before any handler of the page, EasyUI's own included (its messager closes every question
    // on Escape).
    window.addEventListener("keydown", onKeyDown, true);
    ["mousedown", "mouseup", "click", "dblclick"].forEach(function (type) {
        window.addEventListener(type, dropPressMadeDuringAction, true);
    });

    qel.dialogKeys = {
        // A dialog has opened on top: it takes the focus (its first text field, else its default
        // button), so that typing goes to it.
        opened: function (dialog) {
            open.push(dialog);
            var field = dialog.frame.find("input:text, input:password, textarea").filter(":visible").first();
            (field.length ? field : dialog.defaultButton()).trigger("focus");
        },
        closed: function (dialog) {
            open = open.filter(function (other) {
                return other !== dialog;
            });
        },
        // Runs a dialog button's action; what the player pressed while it ran is dropped.
        runAction: function (action) {
            var from = performance.now();
            try {
                action();
            } finally {
                lastAction = { from: from, to: performance.now() };
            }
        }
    };
})(window.qel = window.qel || {}, window.jQuery);
