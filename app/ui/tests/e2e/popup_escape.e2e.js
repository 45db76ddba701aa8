// Escape in the pop-up windows that the main window opens, in headless Chromium against the real
// core and the stand-in data service: "开奖详情", "走势图表", "倍投计划" and "中奖查询", each opened
// from the main page as a player opens it, close on Escape as their close link closes them
// ("exit"), wherever the player's focus is. A drop-down that is open takes the first Escape, which
// closes it and leaves the window open.
//   node popup_escape.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                            --standin <qel-data-standin>
"use strict";

const { openPopupPage } = require("./popup_page.js");
const { check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, sent } = require("./main_page_steps.js");
const { runStandinSession } = require("./standin.js");

// How long a key may take to act: it acts at once, so nothing after this is its doing.
const KEY_EFFECT_MS = 3000;

// Each window: the main page's control that opens it and the request it sends, the window's size,
// when its page has started, where the player's focus is when Escape is pressed (none: the page
// itself) and the drop-down open before that.
const WINDOWS = [
    { title: "开奖详情", opener: "#lastDraw", method: "getLotLevel", size: [720, 550],
      ready: () => document.querySelectorAll(".data-table tr").length > 1 },
    { title: "走势图表", opener: "#footerBar [data-name='dataAnalysis']", method: "GetDataAnalysis", size: [1366, 728],
      ready: () => document.getElementById("trendMessage").textContent !== "", dropDown: "#trendCount" },
    { title: "倍投计划", opener: "#footerBar [data-name='zhuiHaoPlan']", method: "showZhuiHaoPlanWin",
      size: [800, 700], ready: () => document.querySelector(".window-bar") !== null, focus: "#qiShu" },
    { title: "中奖查询", opener: "#footerBar [data-name='check']", method: "showCheckWin", size: [800, 700],
      ready: () => document.getElementById("qiHao").options.length > 0, dropDown: "#qiHao" },
];

async function exitsSent(popup) {
    return (await requests(popup.calls, "exit")).length;
}

// The drop-down opens on a click, and the first Escape closes it alone.
async function escapeClosesDropDown(popup, selector, title) {
    const { page } = popup;
    const isOpen = (s) => document.querySelector(s).matches(":open");
    await page.click(selector);
    await page.waitForFunction(isOpen, selector, { timeout: KEY_EFFECT_MS }).catch(() => {
        throw new Error(`${title}: the drop-down ${selector} did not open`);
    });
    await page.keyboard.press("Escape");
    await page.waitForFunction((s) => !document.querySelector(s).matches(":open"), selector,
        { timeout: KEY_EFFECT_MS }).catch(() => {
        throw new Error(`${title}: Escape did not close the open drop-down ${selector}`);
    });
    await page.waitForTimeout(300);
    check((await exitsSent(popup)) === 0, `${title}: the Escape that closed the drop-down closed the window too`);
}

runStandinSession("popup escape e2e", 110000, async (session) => {
    const { host, page, status } = session;
    await openMainPage(page, host);
    await cancelLogin(page);
    for (const entry of WINDOWS) {
        await page.click(entry.opener);
        await sent(page, entry.method);
        const opened = (await status()).opened.pop();
        const popup = await openPopupPage(session, opened.url, { width: entry.size[0], height: entry.size[1] });
        await popup.page.waitForFunction(entry.ready);
        if (entry.dropDown) {
            await escapeClosesDropDown(popup, entry.dropDown, entry.title);
        }
        if (entry.focus) {
            await popup.page.focus(entry.focus);
        }
        await popup.page.keyboard.press("Escape");
        await popup.page.waitForFunction(() => window.__qelCalls.some((c) => JSON.parse(c.request).method === "exit"),
            null, { timeout: KEY_EFFECT_MS }).catch(() => {
            throw new Error(`${entry.title}: Escape did not close the window`);
        });
        check((await exitsSent(popup)) === 1, `${entry.title}: Escape asked more than once to close the window`);
        await popup.close();
    }
});
