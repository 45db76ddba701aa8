// The pages while another program (the sqlite3 shell here) holds the settings database locked for
// longer than the program waits for a lock, against the real core and the stand-in data service:
// the trend window asks for its first table's columns once, shows that the database is in use
// and asks for nothing more; the main page's settings show the same text once however many of
// their reads fail; once the lock is gone the trend window offers its tables again.
//   node locked_settings.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                               --standin <qel-data-standin>
"use strict";

const { spawn } = require("node:child_process");
const path = require("node:path");
const readline = require("node:readline");
const { check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, menuItem } = require("./main_page_steps.js");
const { runStandinSession } = require("./standin.js");
const { TREND_PAGE, openTrendPage, tabLabels, message } = require("./trend_steps.js");
const { openPopupPage } = require("./popup_page.js");

// The sqlite3 shell in a transaction that holds the database against every reader until release().
async function holdLocked(database) {
    const shell = spawn("sqlite3", [database], { stdio: ["pipe", "pipe", "inherit"] });
    const lines = readline.createInterface({ input: shell.stdout });
    const answered = new Promise((resolve) => lines.once("line", resolve));
    shell.stdin.write("BEGIN EXCLUSIVE; SELECT 'locked';\n");
    const answer = await answered;
    if (answer !== "locked") {
        throw new Error(`the database was not locked: ${answer}`);
    }
    return {
        release: () => new Promise((resolve) => {
            shell.once("exit", resolve);
            shell.stdin.end("ROLLBACK;\n.quit\n");
        }),
    };
}

const methods = async (calls) => (await calls()).map((call) => JSON.parse(call.request).method);

runStandinSession("locked settings e2e", 100000, async (session, standin) => {
    const { host, page, artifacts, databaseFile } = session;
    await openMainPage(page, host);
    await cancelLogin(page);
    const inUse = `设置数据库正被其他程序使用：${databaseFile}（database is locked）`;
    const lock = await holdLocked(databaseFile);

    // The trend window: one request of the settings database, its failure shown, nothing more.
    const trend = await openPopupPage(session, `${standin.address}${TREND_PAGE}`, { width: 1366, height: 728 });
    const t = trend.page;
    await t.waitForFunction(() => document.getElementById("trendMessage").textContent !== "");
    check((await message(t)) === inUse, "the trend page does not say that the database is in use", await message(t));
    const asked = await methods(trend.calls);
    check(JSON.stringify(asked) === JSON.stringify(["getConfig", "GetTableTitle"]),
        "the trend page asked on after its first failed read", asked);
    check((await tabLabels(t)).length === 0, "the trend page offers tables it could not read");
    check(await t.evaluate(() => ["trendByCount", "trendByRange"].every((id) =>
        document.getElementById(id).classList.contains("disabled"))), "the trend page's queries stay usable");
    await t.screenshot({ path: path.join(artifacts, "trend-page-settings-in-use.png") });
    await trend.close();

    // The settings' plug-in list reads the grid's columns and the plug-ins: both fail, and the
    // page says so once.
    const notices = () => page.evaluate((text) => Array.from(document.querySelectorAll(".messager-body .message"))
        .filter((element) => element.textContent === text).length, inUse);
    await menuItem(page, "#menuOptions", "设置");
    await page.click("#settingsList li[data-name='plugin_setting']");
    await page.waitForFunction((text) => Array.from(document.querySelectorAll(".messager-body .message"))
        .some((element) => element.textContent === text), inUse);
    const failed = (await requests(session.calls, "GetTableTitle")).concat(await requests(session.calls, "GetPluginList"))
        .filter((call) => call.reply.includes("database is locked"));
    check(failed.length >= 2, "the plug-in list's reads did not both fail", failed);
    await page.waitForTimeout(500);
    check((await notices()) === 1, "the failure is not shown exactly once", await notices());

    // Once the lock is gone the trend window offers the game's tables again.
    await lock.release();
    const again = await openTrendPage(session, `${standin.address}${TREND_PAGE}`);
    check((await tabLabels(again.page)).length > 0, "the trend page offers no tables after the lock");
    check(!(await message(again.page)).includes("设置数据库"), "the trend page still says the database is in use");
    await again.close();
});
