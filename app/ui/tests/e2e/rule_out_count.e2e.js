// "排除最近 … 期" of the main page against the real core and the stand-in data service: a count
// that the page refuses (not a number, not above 0, above the 180 draws it loads at the most)
// sends nothing, and the status beside it then says the refusal instead of the green word of an
// earlier load, which would read as if the refused count were in use. A count typed but not loaded
// is no longer called loaded, and a run waits until it is, instead of ruling out the draws of the
// count loaded before.
//   node rule_out_count.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                              --standin <qel-data-standin>
"use strict";

const path = require("node:path");
const { check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, expectMessage, sent } = require("./main_page_steps.js");
const { runStandinSession, sampleDraws } = require("./standin.js");
const lotto = require("./lotto_steps.js");
const { parseReply } = require(path.join(__dirname, "..", "..", "pages", "js", "reply_parser.js"));

const LOADED = "已从服务器加载历史数据！";
const REFUSED = [
    { count: "abc", message: "请输入大于0的整数！" },
    { count: "-5", message: "请输入大于0的整数！" },
    { count: "0", message: "请输入大于0的整数！" },
    { count: "99999", message: "暂时最大支持180期，推荐100以内为宜！" },
];

async function status(page) {
    return page.evaluate(() => {
        const element = document.querySelector("#cond-ruleOutOldData .rule-out-status");
        return { text: element.textContent, ok: element.classList.contains("hint-ok"),
                 error: element.classList.contains("hint-error") };
    });
}

// Types the count into the field as a player does.
async function typeCount(page, count) {
    await page.click("#cond-ruleOutOldData .rule-out-count", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(count);
}

// Types the count and presses "加载".
async function load(page, count) {
    await typeCount(page, count);
    await page.click("#cond-ruleOutOldData .rule-out-load");
}

// Presses "开始过滤" and answers the run's reply, once the page has sent it as the filters-th run.
async function filter(page, calls, filters) {
    await page.click("#startFilter");
    await sent(page, "Filter", filters);
    return (await requests(calls, "Filter")).pop();
}

// Every straight row of 福彩3D but those drawn among the newest count draws.
function straightRowsWithout(count) {
    return 1000 - new Set(sampleDraws("Magic3").slice(-count).map((draw) => draw.lottery)).size;
}

runStandinSession("rule out count e2e", 90000, async (session) => {
    const { host, page, calls, screenshot } = session;
    await openMainPage(page, host);
    await cancelLogin(page);
    await lotto.choose(page, "ruleOutOldData", []);

    let loads = 0;
    for (const refused of REFUSED) {
        await load(page, "10");
        loads += 1;
        await sent(page, "InstallOldDataForRuleOut", loads);
        const loaded = await status(page);
        check(loaded.text === LOADED && loaded.ok, "ten draws did not load", loaded);

        await load(page, refused.count);
        await expectMessage(page, refused.message);
        const after = await status(page);
        check(!after.ok && after.text !== LOADED, `"${refused.count}" was refused, yet the status says it is in use`,
            after);
        check(after.text === refused.message && after.error, `the status does not say why "${refused.count}" was refused`,
            after);
        if (refused.count === "abc") {
            await screenshot("rule-out-count-refused.png");
        }
    }
    check((await requests(calls, "InstallOldDataForRuleOut")).length === loads, "a refused count was sent");

    // Ten draws loaded and ruled out by straight match from every straight row.
    await load(page, "10");
    await sent(page, "InstallOldDataForRuleOut", loads + 1);
    await page.click("#baseSelectAll");
    await page.click("#cond-ruleOutOldData .choice[data-value='0']");
    let run = await filter(page, calls, 1);
    check(Number(parseReply(run.reply).total) === straightRowsWithout(10), "ten draws were not ruled out", run.reply);

    // A hundred typed, not loaded: the status says so, and the run is refused instead of ruling out
    // the ten again. (The notices of the refusals above have gone first, so that the picture shows
    // this one.)
    await page.waitForFunction(() => window.jQuery(".top-center-notice:visible").length === 0);
    await typeCount(page, "100");
    const mustLoad = "请先加载最近100期的历史数据！";
    const typed = await status(page);
    check(typed.text === mustLoad && typed.error, "a count typed but not loaded is called loaded", typed);
    await page.click("#startFilter");
    await expectMessage(page, mustLoad);
    check((await requests(calls, "Filter")).length === 1, "a run was sent with the draws of another count");
    await page.waitForFunction(() => window.jQuery(".top-center-notice:animated").length === 0);
    await screenshot("rule-out-count-changed.png");

    // Back to the ten that are loaded, the status says so again; a hundred loaded, the run rules them out.
    await typeCount(page, "10");
    const back = await status(page);
    check(back.text === LOADED && back.ok, "the count that is loaded is not called loaded", back);
    await load(page, "100");
    await sent(page, "InstallOldDataForRuleOut", loads + 2);
    run = await filter(page, calls, 2);
    check(Number(parseReply(run.reply).total) === straightRowsWithout(100), "a hundred draws were not ruled out",
        run.reply);
    const item = run.request.items.find((i) => i.name === "ruleOutOldData");
    check(item && item.rowNumber === "100", "the run does not say which count it rules out", item);
});
