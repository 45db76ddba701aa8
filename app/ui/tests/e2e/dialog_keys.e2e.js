// Escape and Enter in every dialog of the pages, in headless Chromium against the real core and the
// stand-in data service. Each dialog of the table is opened and closed by Escape, which sends
// nothing of its action; opened again, filled and answered by Enter, which does what its default
// button does. Enter is pressed where the player's focus is: in the dialog's text field or choice,
// or on a page button beneath the dialog ("条件预览", which must not open a preview). A second Enter
// made while the first one's call holds the page asks for nothing more. Then the rules of the widget
// layer: Escape closes the top dialog only, Enter in a text area is a new line, a key for an open
// drop-down goes to the drop-down, and a window may name another default button than its first.
// The table must hold every dialog that the page scripts open.
//   node dialog_keys.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                           --standin <qel-data-standin>
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { runSession, check, STEP_TIMEOUT_MS } = require("./harness.js");
const { openMainPage, cancelLogin, requests, expectMessage, sent } = require("./main_page_steps.js");
const { startStandin, pointAt, argument } = require("./standin.js");

// How long a key may take to close a dialog: it acts at once, so a dialog still open after this
// did not take the key.
const KEY_EFFECT_MS = 3000;
// A page button beneath the dialogs whose activation shows: it opens a preview.
const BENEATH = "#conditionPreview";
const QUESTION = ".messager-window";

async function control(standin, pathAndQuery) {
    const response = await fetch(`${standin.address}${pathAndQuery}`, { method: "POST", body: "",
                                                                        signal: AbortSignal.timeout(STEP_TIMEOUT_MS) });
    check(response.ok, `the stand-in refused ${pathAndQuery}`, response.status);
}

async function receivedCount(standin, servicePath) {
    const response = await fetch(`${standin.address}/standin/received`, { signal: AbortSignal.timeout(STEP_TIMEOUT_MS) });
    return (await response.json()).filter((r) => r.path === servicePath).length;
}

async function sentCount(session, method) {
    return method ? (await requests(session.calls, method)).length : 0;
}

async function closed(page, selector, what) {
    await page.waitForSelector(selector, { state: "hidden", timeout: KEY_EFFECT_MS }).catch(() => {
        throw new Error(`${what} did not close`);
    });
}

// Nothing is open any more: no window, no question (a key that leaked to the page beneath would
// have opened a preview).
async function nothingOpen(page, what) {
    const open = await page.evaluate(() => Array.from(document.querySelectorAll(".my-window, .messager-window"))
        .filter((e) => window.jQuery(e).is(":visible")).map((e) => e.id || e.textContent.trim().slice(0, 20)));
    check(open.length === 0, `${what}: something is still open`, open);
}

// The game of that key, as its menu switches to it; the page loads again.
async function switchGame(session, productName) {
    const { page, host } = session;
    const toggles = await sentCount(session, "Toggle");
    await page.evaluate((name) => window.qel.controller.menu.switchTo({ productName: name, productCnName: name,
                                                                      flag: "Fc", area: "1" }), productName);
    await sent(page, "Toggle", toggles + 1);
    await openMainPage(page, host);
}

// The dialogs of the pages: how a player opens each, the request its action sends, and Enter
// answering it (the fill included). The order matters: the login stores the user, after which the
// page starts with the upgrade question instead of the login window.
function dialogs(standin) {
    return [
        {
            title: "增加号码",
            shown: "#addRowWindow",
            open: ({ page }) => page.click("#resultAdd"),
            method: "AddRow",
            enter: async (session) => {
                const { page } = session;
                // A row that is no bet is refused and the window stays for a better one.
                await page.fill("#addRowText", "12");
                await page.keyboard.press("Enter");
                await expectMessage(page, "号码格式不正确！");
                check(await page.isVisible("#addRowWindow") && await sentCount(session, "AddRow") === 0,
                    "增加号码: a malformed row was sent or closed the window");
                await page.fill("#addRowText", "999");
                await page.keyboard.press("Enter");
                await sent(page, "AddRow");
                const added = (await requests(session.calls, "AddRow")).pop();
                check(added.request.row === "9,9,9", "增加号码: Enter sent another row", added.request);
            },
        },
        {
            title: "条件预览",
            shown: "#previewWindow",
            open: ({ page }) => page.click(BENEATH),
            method: null,
            enter: ({ page }) => page.focus(BENEATH).then(() => page.keyboard.press("Enter")),
        },
        {
            title: "格式选择",
            shown: "#saveFormatWindow",
            open: async (session) => {
                if (await session.page.evaluate(() => window.qel.controller.game) !== "Fc6Of33") {
                    await switchGame(session, "Fc6Of33");
                    await cancelLogin(session.page);
                }
                await session.page.click("#resultSave");
            },
            method: "SaveResult",
            enter: async (session) => {
                await session.page.check("#saveFormatWindow input[value='format2']");
                await session.page.keyboard.press("Enter");
                await sent(session.page, "SaveResult");
                const saved = (await requests(session.calls, "SaveResult")).pop().request;
                check(saved.lotFormat === "format2", "格式选择: Enter saved in another format", saved);
            },
        },
        {
            title: "用户登录",
            shown: "#loginWindow",
            open: ({ page, host }) => openMainPage(page, host),
            method: "logIn",
            enter: async (session) => {
                const { page } = session;
                // A refused login keeps the window. A second Enter, made while the first one's
                // request waits on the service, reaches the page after it: it is dropped, not a
                // second login.
                await page.fill("#loginUser", "13800138000");
                await page.fill("#loginPassword", "wrong");
                await control(standin, "/standin/fail?path=/sys/logIn&mode=stall");
                const first = page.keyboard.press("Enter");
                for (let i = 0; i < 100 && await receivedCount(standin, "/sys/logIn") === 0; i += 1) {
                    await new Promise((done) => setTimeout(done, 100));
                }
                check(await receivedCount(standin, "/sys/logIn") === 1, "用户登录: Enter sent no login");
                const second = page.keyboard.press("Enter");
                await new Promise((done) => setTimeout(done, 300));
                await control(standin, "/standin/fail?path=/sys/logIn&mode=none");
                await Promise.all([first, second]);
                await expectMessage(page, "服务器连接失败！");
                await page.evaluate(() => new Promise((done) => setTimeout(done, 300)));
                check(await sentCount(session, "logIn") === 1 && await receivedCount(standin, "/sys/logIn") === 1,
                    "用户登录: an Enter made while the login waited logged in again");
                check(await page.isVisible("#loginWindow"), "用户登录: a failed login closed the window");
                await page.fill("#loginPassword", "wrong");
                await page.keyboard.press("Enter");
                await expectMessage(page, "密码错误！");
                // The sample user: the window closes and the user centre opens.
                await page.fill("#loginUser", "sample@example.com");
                await page.fill("#loginPassword", "sample-pass");
                await page.keyboard.press("Enter");
                await sent(page, "showUserCenterWin");
            },
        },
        {
            title: "发现新版本",
            shown: QUESTION,
            open: async ({ page, host }) => {
                await openMainPage(page, host);
                await page.waitForSelector(`${QUESTION}:visible >> text=发现新版本9.9.9，是否立即升级？`);
            },
            method: "CheckNewClienVersion",
            enter: ({ page }) => page.focus(BENEATH).then(() => page.keyboard.press("Enter")),
        },
    ];
}

// Every dialog that the page scripts open: the ids of their windows and the texts of their
// questions. A dialog made any other way (EasyUI's own) would not take the keys.
function dialogsInSources() {
    const root = path.join(__dirname, "..", "..");
    const files = [];
    const walk = (folder) => fs.readdirSync(folder, { withFileTypes: true }).forEach((entry) => {
        const file = path.join(folder, entry.name);
        if (entry.isDirectory()) {
            walk(file);
        } else if (/\.(js|html)$/.test(entry.name)) {
            files.push(file);
        }
    });
    walk(path.join(root, "pages"));
    walk(path.join(root, "stage"));
    const found = { windows: [], questions: 0, other: [] };
    for (const file of files) {
        const text = fs.readFileSync(file, "utf8");
        for (const match of text.matchAll(/new qel\.MyWindow\(\{\s*id:\s*"(\w+)"/g)) {
            found.windows.push(match[1]);
        }
        if (file.includes(`${path.sep}widgets${path.sep}`)) {
            continue;
        }
        found.questions += (text.match(/messager\.confirm\(/g) || []).length;
        if (/\$\.messager\.(alert|confirm|prompt)|\.(dialog|window)\(\{/.test(text)) {
            found.other.push(path.relative(root, file));
        }
    }
    return found;
}

async function tableOfDialogs(session, standin) {
    const { page } = session;
    const table = dialogs(standin);
    const inSources = dialogsInSources();
    const windows = table.filter((d) => d.shown !== QUESTION).map((d) => d.shown.slice(1)).sort();
    check(JSON.stringify(windows) === JSON.stringify(inSources.windows.sort()) && inSources.questions === 1 &&
        inSources.other.length === 0, "the table does not hold every dialog of the pages", inSources);

    for (const dialog of table) {
        await dialog.open(session);
        await page.waitForSelector(`${dialog.shown}:visible`);
        const before = await sentCount(session, dialog.method);
        await page.keyboard.press("Escape");
        await closed(page, dialog.shown, `${dialog.title} (Escape)`);
        check(await sentCount(session, dialog.method) === before, `${dialog.title}: Escape did what the dialog asks`);
        await nothingOpen(page, `${dialog.title} after Escape`);

        await dialog.open(session);
        await page.waitForSelector(`${dialog.shown}:visible`);
        if (dialog.title === "增加号码") {
            await session.screenshot("dialog-keys-add-row.png");
        }
        await dialog.enter(session);
        await closed(page, dialog.shown, `${dialog.title} (Enter)`);
        await nothingOpen(page, `${dialog.title} after Enter`);
        if (dialog.method) {
            await sent(page, dialog.method, before + 1);
        }
    }
}

// The rules of the widget layer, on a window made for them over the page.
async function widgetRules(session) {
    const { page } = session;
    // Escape closes the top dialog only: a question over a window, then the window.
    await page.click("#resultAdd");
    await page.evaluate(() => window.qel.controller.messager.confirm("继续？", () => {
        window.confirmed = true;
    }));
    await page.waitForSelector(`${QUESTION}:visible`);
    await page.keyboard.press("Escape");
    await closed(page, QUESTION, "the question over 增加号码");
    check(await page.isVisible("#addRowWindow"), "Escape closed the window beneath the question as well");
    await page.keyboard.press("Escape");
    await closed(page, "#addRowWindow", "增加号码 beneath the question");
    check(await page.evaluate(() => window.confirmed === undefined), "Escape answered the question with yes");

    // A window with a text area, a drop-down and "确定" as its second button, the default one.
    const open = () => page.evaluate(() => {
        window.pressed = [];
        const body = window.jQuery("<div>");
        window.jQuery("<textarea id=\"ruleText\">").appendTo(body);
        const list = window.jQuery("<input id=\"ruleList\">").appendTo(body);
        const pressed = (text) => function () {
            window.pressed.push(text);
            this.close();
        };
        new window.qel.MyWindow({ id: "ruleWindow", title: "规则", content: body, defaultButton: 1,
                                  buttons: [{ text: "取消", handler: pressed("取消") },
                                            { text: "确定", handler: pressed("确定") }] });
        list.combobox({ data: [{ value: "a", text: "甲" }, { value: "b", text: "乙" }] });
    });
    const pressed = () => page.evaluate(() => window.pressed);
    await open();
    await page.focus("#ruleText");
    await page.keyboard.type("一");
    await page.keyboard.press("Enter");
    await page.keyboard.type("二");
    check(await page.inputValue("#ruleText") === "一\n二" && (await pressed()).length === 0,
        "Enter in a text area is not a new line", { text: await page.inputValue("#ruleText"), pressed: await pressed() });
    await page.evaluate(() => window.jQuery("#ruleList").combobox("showPanel"));
    await page.waitForSelector(".combo-p:visible");
    await page.keyboard.press("Escape");
    await page.waitForSelector(".combo-p", { state: "hidden", timeout: KEY_EFFECT_MS });
    check(await page.isVisible("#ruleWindow"), "Escape for the open drop-down closed its window");
    await page.evaluate(() => window.jQuery("#ruleList").combobox("showPanel"));
    await page.focus("#ruleWindow .combo .textbox-text");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    check(await page.evaluate(() => window.jQuery("#ruleList").combobox("getValue")) === "a" &&
        await page.isVisible("#ruleWindow") && (await pressed()).length === 0,
        "Enter in the open drop-down did not choose there", await pressed());
    await page.keyboard.press("Enter");
    await closed(page, "#ruleWindow", "the rule window (Enter)");
    check(JSON.stringify(await pressed()) === JSON.stringify(["确定"]), "Enter pressed another than the default button",
        await pressed());
    // The focused button is the one Enter presses.
    await open();
    await page.focus("#ruleWindow a.my-window-button:has-text('取消')");
    await page.keyboard.press("Enter");
    await closed(page, "#ruleWindow", "the rule window (Enter on 取消)");
    check(JSON.stringify(await pressed()) === JSON.stringify(["取消"]), "Enter did not press the focused button",
        await pressed());
}

async function main() {
    const standin = await startStandin(argument("standin"));
    await runSession("dialog keys e2e", 110000, async (session) => {
        await openMainPage(session.page, session.host);
        await cancelLogin(session.page);
        await widgetRules(session);
        await tableOfDialogs(session, standin);
    }, {
        databaseSql: `${pointAt(standin)}
            update systeminfo set parameterValue = '9.9.9' where parameterName = 'maxProVersion';`,
        hostArgs: ["--setting", "debug=true"],
        cleanup: () => standin.process.kill("SIGTERM"),
    });
}

main().catch((error) => {
    console.error(`dialog keys e2e: FAILED: ${error && error.stack ? error.stack : error}`);
    process.exit(1);
});
