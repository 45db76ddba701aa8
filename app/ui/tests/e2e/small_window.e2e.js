// The main page of every delivered game in the small windows of small screens, 800 by 600 and 640 by
// 480 pixels, in headless Chromium against the real core and the stand-in data service (whose last
// draws fill the lottery bar): every control that no panel scrolls shows whole and on top,
// "开始过滤" among them, and the lottery bar's last draw never runs under the system buttons
// (unreachable_controls.js). A pointer press on "开始过滤" then runs the filter.
//   node small_window.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                            --standin <qel-data-standin>
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { check } = require("./harness.js");
const { openMainPage, cancelLogin, sent } = require("./main_page_steps.js");
const { argument, runStandinSession } = require("./standin.js");
const { stagedGames, showGame } = require("./trend_steps.js");

const STAGE = argument("stage");
const SIZES = [{ width: 800, height: 600 }, { width: 640, height: 480 }];
const UNREACHABLE_CONTROLS = fs.readFileSync(path.join(__dirname, "unreachable_controls.js"), "utf8");

// Whether the element shows whole inside the scrolled region.
async function shownWithin(page, selector, region) {
    return page.evaluate(([s, r]) => {
        const element = document.querySelector(s).getBoundingClientRect();
        const box = document.querySelector(r).getBoundingClientRect();
        return element.top >= box.top && element.bottom <= box.bottom && element.left >= box.left &&
            element.right <= box.right;
    }, [selector, region]);
}

runStandinSession("small window e2e", 110000, async (session) => {
    const { page, host } = session;
    await page.setViewportSize(SIZES[0]);
    await openMainPage(page, host);
    await cancelLogin(page);
    const games = await stagedGames(page, STAGE);
    check(games.length >= 12, "fewer delivered games have their plug-in in the stage", games.map((g) => g.key));

    const faults = [];
    for (const game of games) {
        await showGame(session, STAGE, game.key);
        // The page as the window opens at each size: loaded at it (the size on hand first).
        const onHand = (size) => JSON.stringify(page.viewportSize()) === JSON.stringify(size);
        for (const size of SIZES.filter(onHand).concat(SIZES.filter((size) => !onHand(size)))) {
            if (!onHand(size)) {
                await page.setViewportSize(size);
                await openMainPage(page, host);
                await cancelLogin(page);
            }
            for (const fault of await page.evaluate(UNREACHABLE_CONTROLS)) {
                faults.push(`${game.key} at ${size.width}x${size.height}: ${fault}`);
            }
        }
    }
    check(faults.length === 0, `controls out of a player's reach:\n  ${faults.join("\n  ")}`);

    // At 800 by 600: the wheel scrolls the west column to "全选", and presses where "全选" and
    // "开始过滤" show run the filter over every base number.
    await page.setViewportSize(SIZES[0]);
    if (!(await showGame(session, STAGE, "Magic3"))) {
        await openMainPage(page, host);
        await cancelLogin(page);
    }
    const centre = (selector) => page.evaluate((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    const west = await centre("#westRegion");
    await page.mouse.move(west.x, west.y);
    const reached = () => shownWithin(page, "#baseSelectAll", "#westRegion");
    for (let notch = 0; notch < 20 && !(await reached()); notch += 1) {
        await page.mouse.wheel(0, 100);
        await page.waitForTimeout(100);
    }
    check(await reached(), "the wheel does not bring 全选 into the west column");
    for (const selector of ["#baseSelectAll", "#startFilter"]) {
        const { x, y } = await centre(selector);
        await page.mouse.click(x, y);
    }
    await sent(page, "Filter");
    await page.waitForFunction(() =>
        window.jQuery("#resultGrid").datagrid("getPager").pagination("options").total === 1000);
    await session.screenshot("main-page-800x600-chromium.png");
});
