// A play-type switch on the main page, in headless Chromium against the real core, for every
// delivered game of the game table with more than one play type: after a run of each play type
// (every base number), another play type gives the grid its columns and empties it, and the
// summary of the run goes with the rows it described; the program holds no run either, so the
// pager's refresh brings no row back and "保存" refuses the empty list with nothing written.
// Opening a scenario of the play type on show changes nothing of the run: the grid keeps its rows
// and the summary stays.
//   node play_type_switch.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { runSession, check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, expectMessage, menuItem, sent } = require("./main_page_steps.js");
const { pagerTotal } = require("./lotto_steps.js");
const { argument } = require("./standin.js");
const { stagedGames, showGame } = require("./trend_steps.js");

const STAGE = argument("stage");
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "qel-e2e-play-types-"));
// The file the page host's save dialog answers, for the scenario and the result alike.
const savedFile = path.join(folder, "scenario.sc");

// What the result region shows: the grid's rows and pager count, the summary's lines.
async function resultShown(page) {
    return page.evaluate(() => ({
        rows: window.jQuery("#resultGrid").datagrid("getRows").length,
        total: window.jQuery("#resultGrid").datagrid("getPager").pagination("options").total,
        summaryShown: window.jQuery("#resultSummary").is(":visible"),
        summary: document.querySelector("#resultSummary").textContent,
    }));
}

// The text of the next notice the page shows (one not seen before), which is then seen.
async function nextMessage(page) {
    const notice = await page.waitForFunction(() => {
        const element = document.querySelector(".messager-body .message:not([data-seen])");
        return element ? element.textContent : null;
    });
    await page.evaluate(() => document.querySelectorAll(".messager-body .message").forEach((element) =>
        element.setAttribute("data-seen", "true")));
    return notice.jsonValue();
}

function bytesOf(file) {
    return fs.existsSync(file) ? fs.readFileSync(file).toString("latin1") : null;
}

// After a switch the program holds no run: the pager's refresh asks it for the page again and
// shows nothing, and "保存" answers the empty list's refusal without writing the file.
async function checkNoRunHeld(session, what) {
    const { page } = session;
    const pagesAsked = (await requests(session.calls, "GetResultByPage")).length;
    await page.click("#eastRegion .pagination a:has(.pagination-load)");
    await sent(page, "GetResultByPage", pagesAsked + 1);
    const refreshed = await resultShown(page);
    check(refreshed.rows === 0 && refreshed.total === 0 && !refreshed.summaryShown,
        `${what}: the pager's refresh brought rows of the play type before back`, refreshed);
    const before = bytesOf(savedFile);
    await page.click("#resultSave");
    const said = await nextMessage(page);
    check(said === "没有数据可保存！", `${what}: 保存 of the empty list answered another notice`, said);
    check(bytesOf(savedFile) === before, `${what}: 保存 of the empty list wrote the file`, bytesOf(savedFile));
}

// Runs the filter with every base number of the play type and waits for its summary.
async function runPlayType(page, playType, runs) {
    await page.click(`#cond-castType input[value='${playType}']`);
    await page.click("#baseSelectAll");
    await page.click("#startFilter");
    await sent(page, "Filter", runs);
    await page.waitForFunction(() => window.jQuery("#resultSummary").is(":visible") &&
        document.querySelector("#resultSummary").textContent.includes("最后结果") &&
        window.jQuery("#resultGrid").datagrid("getRows").length > 0);
    return resultShown(page);
}

runSession("play type switch e2e", 110000, async (session) => {
    const { page, host } = session;
    await openMainPage(page, host);
    await cancelLogin(page);
    const games = (await stagedGames(page, STAGE)).filter((game) =>
        Array.isArray(game.playTypes) && game.playTypes.length > 1);
    check(games.length >= 3, "fewer delivered games with play types have their plug-in in the stage",
        games.map((g) => g.key));

    let runs = 0;
    for (const game of games) {
        if (await showGame(session, STAGE, game.key)) {
            runs = 0;
        }
        const names = game.playTypes.map((type) => type.name);
        for (const [i, playType] of names.entries()) {
            runs += 1;
            const run = await runPlayType(page, playType, runs);
            check(run.total > 0 && run.summaryShown, `${game.key} ${playType}: the run shows no rows or summary`, run);
            if (i === 0) {
                // The scenario of the play type on show: nothing of the run changes.
                await menuItem(page, "#menuFile", "保存方案");
                await expectMessage(page, "保存成功！");
                await menuItem(page, "#menuFile", "导入方案");
                await expectMessage(page, "导入成功！");
                const reopened = await resultShown(page);
                check(JSON.stringify(reopened) === JSON.stringify(run),
                    `${game.key} ${playType}: opening a scenario of the play type on show changed the result`,
                    { before: run, after: reopened });
            }
            const next = names[(i + 1) % names.length];
            await page.click(`#cond-castType input[value='${next}']`);
            await page.waitForFunction(() => window.jQuery("#resultGrid").datagrid("getRows").length === 0);
            const switched = await resultShown(page);
            check(switched.total === 0 && !switched.summaryShown && switched.summary === "",
                `${game.key}: after ${playType}, ${next} shows a summary of rows that are gone`, switched);
            await checkNoRunHeld(session, `${game.key}: ${playType}, then ${next}`);
            if (game.key === "Magic3" && i === 1) {
                await session.screenshot("play-type-switch-magic3.png");
            }
        }
        check((await pagerTotal(page)) === 0, `${game.key}: the grid kept rows`);
    }
}, {
    hostArgs: ["--open-file", savedFile, "--save-file", savedFile],
    cleanup: () => fs.rmSync(folder, { recursive: true, force: true }),
});
