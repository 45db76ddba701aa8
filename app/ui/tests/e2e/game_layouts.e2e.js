// The main page of every delivered game (the game table's games whose plug-in is in the stage) as
// a player sees it, in headless Chromium against the real core: under each play type no framed
// box stands empty; the result grid begins with its "序号" column, whose cells number a run's
// rows (the four-digit game's too, where "删除" reads them); the game menu's button "切换彩种"
// stays readable while its menu is open.
//   node game_layouts.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
"use strict";

const path = require("node:path");
const { runSession, check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, sent } = require("./main_page_steps.js");
const { pagerTotal } = require("./lotto_steps.js");
const { argument } = require("./standin.js");
const { stagedGames, showGame } = require("./trend_steps.js");

const STAGE = argument("stage");
// Text on its background needs a contrast ratio of at least 4.5 to be read (WCAG 2, normal text).
const LEAST_CONTRAST = 4.5;

// The visible boxes with a border all round that hold nothing visible but their title: no text,
// no control, no picture. Each is named by its id or class and its title.
async function emptyFrames(page) {
    return page.evaluate(() => {
        const TITLE = ".west-panel-title, .panel-header, .panel-title";
        const visible = (element) => element.getClientRects().length > 0 &&
            getComputedStyle(element).visibility !== "hidden";
        const framed = (style) => ["Top", "Right", "Bottom", "Left"].every((side) =>
            parseFloat(style[`border${side}Width`]) > 0 && style[`border${side}Style`] !== "none");
        const shows = (inner) => visible(inner) &&
            (/^(INPUT|SELECT|TEXTAREA|BUTTON|IMG|CANVAS)$/.test(inner.tagName) ||
             Array.from(inner.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim()));
        const holdsSomething = (box) => Array.from(box.querySelectorAll("*")).some((inner) => shows(inner) &&
            !(inner.closest(TITLE) && box.contains(inner.closest(TITLE))));
        return Array.from(document.querySelectorAll("body div, body fieldset"))
            .filter((box) => !box.closest(TITLE) && visible(box) && framed(getComputedStyle(box)) &&
                !holdsSomething(box))
            .map((box) => {
                const title = box.querySelector(TITLE);
                return `${box.id || box.className} "${title ? title.textContent : ""}"`;
            });
    });
}

// The relative luminance of a CSS colour "rgb(r, g, b)" or "rgba(...)" (WCAG 2).
function luminance(color) {
    const [r, g, b] = color.match(/[\d.]+/g).slice(0, 3).map((c) => {
        const s = Number(c) / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(first, second) {
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// The colour of the label "切换彩种" and the colour behind it: the first box from the label out
// that paints a background (the lottery bar's red gradient: its lighter end).
async function switchGameColours(page) {
    return page.evaluate(() => {
        const label = document.querySelector("#switchGame .l-btn-text");
        let behind = null;
        for (let box = label; box && !behind; box = box.parentElement) {
            const style = getComputedStyle(box);
            const gradient = /gradient\((.*)\)/.exec(style.backgroundImage);
            if (gradient) {
                behind = gradient[1].match(/rgba?\([^)]*\)/g)[0];
            } else if (!/rgba\(0, 0, 0, 0\)|transparent/.test(style.backgroundColor)) {
                behind = style.backgroundColor;
            }
        }
        return { text: getComputedStyle(label).color, behind };
    });
}

async function gridColumns(page) {
    return page.evaluate(() => {
        const grid = window.jQuery("#resultGrid");
        const fields = grid.datagrid("getColumnFields", true).concat(grid.datagrid("getColumnFields"));
        return fields.map((field) => ({ field, title: grid.datagrid("getColumnOption", field).title }));
    });
}

runSession("game layouts e2e", 110000, async (session) => {
    const { page, host, screenshot } = session;
    await openMainPage(page, host);
    await cancelLogin(page);

    // The game menu open under the pointer.
    await page.mouse.move(0, 0);
    await page.hover("#switchGame");
    await page.waitForSelector("#gameMenu", { state: "visible" });
    const colours = await switchGameColours(page);
    check(contrast(colours.text, colours.behind) >= LEAST_CONTRAST,
        "the label of the open game menu can hardly be read", { ...colours, ratio: contrast(colours.text, colours.behind) });
    const menuBox = await page.locator("#gameMenu").boundingBox();
    await page.mouse.move(menuBox.x + 20, menuBox.y + 10);
    const again = await switchGameColours(page);
    check(contrast(again.text, again.behind) >= LEAST_CONTRAST,
        "the label can hardly be read while the pointer is in its menu", { ...again, ratio: contrast(again.text, again.behind) });
    await page.screenshot({ path: path.join(session.artifacts, "game-menu-open.png"),
        clip: { x: 400, y: 0, width: 500, height: 300 } });
    await page.mouse.move(640, 700);
    await page.waitForSelector("#gameMenu", { state: "hidden" });

    const games = await stagedGames(page, STAGE);
    check(games.length >= 12, "fewer delivered games have their plug-in in the stage", games.map((g) => g.key));
    const faults = [];
    for (const game of games) {
        await showGame(session, STAGE, game.key);
        const playTypes = await page.$$eval("#cond-castType input", (inputs) => inputs.map((input) => input.value));
        for (const playType of playTypes.length ? playTypes : [null]) {
            if (playType) {
                await page.click(`#cond-castType input[value='${playType}']`);
            }
            const where = playType ? `${game.key} ${playType}` : game.key;
            for (const frame of await emptyFrames(page)) {
                faults.push(`${where}: a framed box holds nothing: ${frame}`);
            }
            const [first] = await gridColumns(page);
            if (!first || first.title !== "序号" || first.field !== "rowNumber") {
                faults.push(`${where}: the grid begins with ${JSON.stringify(first)}, not 序号`);
            }
        }
        if (game.key === "Array5") {
            await page.locator("#westRegion").screenshot({ path: path.join(session.artifacts, "game-layout-Array5.png") });
        }
        if (game.key === "Fc4Of10") {
            // A run: the row numbers count the rows.
            await page.click("#cond-castType input[value='zhiXuan']");
            await page.click("#baseSelectAll");
            await page.click("#cond-heZhi .choice[data-value='6']");
            await page.click("#startFilter");
            await sent(page, "Filter");
            await page.waitForFunction(() => window.jQuery("#resultGrid").datagrid("getRows").length > 0);
            const numbers = await page.$$eval("#eastRegion .datagrid-btable td[field='rowNumber']",
                (cells) => cells.map((cell) => cell.textContent));
            if (!(numbers.length > 0 && numbers.every((n, i) => n === String(i + 1)))) {
                faults.push(`${game.key}: the rows are not numbered: ${JSON.stringify(numbers.slice(0, 5))}`);
            }
            await screenshot("game-layout-Fc4Of10-grid.png");
            // "删除" names the selected row by its number.
            const total = await pagerTotal(page);
            await page.click("#eastRegion .datagrid-btable tr >> nth=0");
            await page.click("#resultDelete");
            await sent(page, "DeleteRows");
            const deletion = (await requests(session.calls, "DeleteRows")).pop().request;
            if (deletion.rowNumber !== 1 || (await pagerTotal(page)) !== total - 1) {
                faults.push(`${game.key}: "删除" of the first row asked ${JSON.stringify(deletion)}, ` +
                    `and the result kept ${await pagerTotal(page)} of ${total} rows`);
            }
        }
    }
    check(faults.length === 0, `the games' pages differ from what a player should see:\n  ${faults.join("\n  ")}`);
});
