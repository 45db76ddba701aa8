// "中奖查询" and "投注预算" (html/pageForCheck.html, pageForCalc.html) in pop-ups of the real core,
// against the stand-in data service: the example bet under each number field has the chosen
// game's shape (a bet of it, or of one front number more for the budget), and switching the game
// takes away what the page said of the last game's bet: its error, or its draw and counts.
//   node prize_pages.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
//                           --standin <qel-data-standin>
"use strict";

const path = require("node:path");
const { openPopupPage } = require("./popup_page.js");
const { check } = require("./harness.js");
const { openMainPage, cancelLogin } = require("./main_page_steps.js");
const { sampleDraws, argument, runStandinSession } = require("./standin.js");

const PAGES = [
    { file: "pageForCheck.html", button: "#checkButton", extraFront: 0 },
    { file: "pageForCalc.html", button: "#calcButton", extraFront: 1 },
];

async function shown(page) {
    return page.evaluate(() => ({
        message: document.getElementById("message").textContent,
        draw: (document.getElementById("draw") || { textContent: "" }).textContent,
        levels: document.getElementById("levels").textContent,
        red: document.getElementById("red").placeholder,
        blue: document.getElementById("blue").placeholder,
        blueShown: document.getElementById("blueRow").style.display !== "none",
    }));
}

// The numbers of an example ("例如：01,05,12"), or null when it is not one.
function exampleNumbers(text) {
    const match = /^例如：(\d\d(?:,\d\d)*)$/.exec(text);
    return match ? match[1].split(",").map(Number) : null;
}

// Whether the example is a bet of count distinct numbers of 1..pool, ascending.
function exampleOf(text, count, pool) {
    const numbers = exampleNumbers(text);
    return numbers !== null && numbers.length === count &&
        numbers.every((n, i) => n >= 1 && n <= pool && (i === 0 || numbers[i - 1] < n));
}

// What the form shows for the game: its example bet, and no word of another game's bet.
function expectForm(form, game, extraFront, where) {
    const problems = [];
    if (!exampleOf(form.red, game.frontPick + extraFront, game.frontPool)) {
        problems.push(`the example ${form.red} is not ${game.frontPick + extraFront} front numbers of 1-${game.frontPool}`);
    }
    if (game.backPick > 0 && !(form.blueShown && exampleOf(form.blue, game.backPick, game.backPool))) {
        problems.push(`the example ${form.blue} is not ${game.backPick} back numbers of 1-${game.backPool}`);
    }
    if (form.message !== "" || form.draw !== "" || form.levels !== "") {
        problems.push("what the page said of the last game's bet stays");
    }
    check(problems.length === 0, `${where}: ${problems.join("; ")}`, form);
}

runStandinSession("prize pages e2e", 110000, async (session) => {
    const artifacts = argument("artifacts");
    // The pop-ups open from the main window, as in the program.
    await openMainPage(session.page, session.host);
    await cancelLogin(session.page);
    for (const { file, button, extraFront } of PAGES) {
        const popup = await openPopupPage(session, `${session.host.address}/base/html/${file}`,
            { width: 800, height: 700 });
        const { page } = popup;
        const games = await page.evaluate(() => window.prizeRules.GAMES);
        check(games.length === 3, "the page offers other games", games.map((g) => g.key));

        // A bet counted, then another game: the counts of the last game's bet go.
        const draws = sampleDraws("Fc6Of33");
        const draw = draws[draws.length - 3];
        const numbers = draw.lottery.split(",");
        await page.selectOption("#game", "Fc6Of33");
        if (file === "pageForCheck.html") {
            await page.selectOption("#qiHao", draw.qiHao);
        }
        await page.fill("#red", numbers.slice(0, 6).join(","));
        await page.fill("#blue", numbers[6]);
        await page.click(button);
        await page.waitForSelector("#levels table");
        await page.selectOption("#game", "Tc5Of35");
        expectForm(await shown(page), games[1], extraFront, `${file}: Fc6Of33 counted, then Tc5Of35`);

        // A bet refused, then each other game.
        for (const from of games) {
            for (const to of games.filter((g) => g !== from)) {
                await page.selectOption("#game", from.key);
                expectForm(await shown(page), from, extraFront, `${file}: ${to.key}, then ${from.key}`);
                await page.fill("#red", String(from.frontPool + 1));
                await page.click(button);
                const refused = `${from.frontName}只能是1到${from.frontPool}之间的号码！`;
                check((await shown(page)).message === refused, `${file}: ${from.key} did not refuse the bet`,
                    await shown(page));
                await page.selectOption("#game", to.key);
                expectForm(await shown(page), to, extraFront, `${file}: ${from.key} refused a bet, then ${to.key}`);
                if (from.key === "Fc7Of30" && to.key === "Tc5Of35") {
                    // The fields emptied, so that the picture shows the examples.
                    await page.fill("#red", "");
                    await page.fill("#blue", "");
                    await page.screenshot({ path: path.join(artifacts, `prize-pages-${file.replace(".html", "")}.png`) });
                }
            }
        }
        await popup.close();
    }
});
