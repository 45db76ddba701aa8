// "排除最近 … 期" of the main page against the real core and the stand-in data service: a count
// that the page refuses (not a number, not above 0, above the 180 draws it loads at the most)
// sends nothing, and the status beside it then says the refusal instead of the green word of an
// earlier load, which would read as if the refused count were in use.
//   node rule_out_count.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                              --standin <qel-data-standin>
"use strict";

const { check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, expectMessage, sent } = require("./main_page_steps.js");
const { runStandinSession } = require("./standin.js");
const lotto = require("./lotto_steps.js");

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

// Types the count into the field as a player does and presses "加载".
async function load(page, count) {
    await page.click("#cond-ruleOutOldData .rule-out-count", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(count);
    await page.click("#cond-ruleOutOldData .rule-out-load");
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
});
