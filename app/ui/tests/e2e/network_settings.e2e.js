// The network panel of the settings tab, in headless Chromium against the real core: a server the
// program's HTTP client could never reach ("a b", an address with a scheme, a path or a port) and
// a port out of range are refused with a message and store nothing; host names, IPv4 and
// bracketed IPv6 addresses and "默认" are stored as typed.
//   node network_settings.e2e.js --host <qel-page-host> --stage <stage dir> --artifacts <dir>
"use strict";

const { execFileSync } = require("node:child_process");
const { runSession, check } = require("./harness.js");
const { openMainPage, cancelLogin, requests, expectMessage, menuItem } = require("./main_page_steps.js");

const HOST_REFUSED = "服务器须为主机名或IP地址（IPv6地址加方括号）！";
const PORT_REFUSED = "端口须为1～65535的整数！";

// Every stored setting, as the database holds it.
function storedSettings(database) {
    return execFileSync("sqlite3", [database, "SELECT parameterName, parameterValue FROM systeminfo " +
        "ORDER BY parameterName"], { encoding: "utf8" });
}

function storedAddress(database) {
    const rows = execFileSync("sqlite3", ["-separator", "=", database, "SELECT parameterName, parameterValue " +
        "FROM systeminfo WHERE parameterName IN ('host', 'port') ORDER BY parameterName"], { encoding: "utf8" });
    return rows.trim().split("\n");
}

runSession("network settings e2e", 60000, async (session) => {
    const { host, page, calls, databaseFile } = session;
    await openMainPage(page, host);
    await cancelLogin(page);
    await menuItem(page, "#menuOptions", "设置");
    await page.waitForSelector("#net_setting #settingHost");
    const press = async (server, port) => {
        await page.fill("#settingHost", server);
        await page.fill("#settingPort", port);
        await page.click("#net_setting ~ .settings-buttons .settings-ok");
    };

    // Refused: a message, no request, and the database as it was.
    const before = storedSettings(databaseFile);
    const refused = [
        ["a b", "默认", HOST_REFUSED],
        ["http://x.example", "默认", HOST_REFUSED],
        ["x.example/path", "8080", HOST_REFUSED],
        ["x.example:8080", "默认", HOST_REFUSED],
        ["::1", "默认", HOST_REFUSED],
        ["a b", "abc", HOST_REFUSED],
        ["x.example", "65536", PORT_REFUSED],
    ];
    for (const [server, port, message] of refused) {
        await press(server, port);
        await expectMessage(page, message);
        if (server === "a b" && port === "默认") {
            // Once the notice has faded in.
            await page.waitForFunction(() => Array.from(document.querySelectorAll(".top-center-notice"))
                .some((notice) => getComputedStyle(notice).opacity === "1"));
            await session.screenshot("network-settings-refused.png");
        }
    }
    check((await requests(calls, "SaveConfig")).length === 0, "a refused server or port reached the program",
        await requests(calls, "SaveConfig"));
    check(storedSettings(databaseFile) === before, "a refused server or port changed the settings database");

    // Accepted: stored as typed, "默认" as the built-in server and port.
    const builtIn = await page.evaluate(() => window.qel.controller.constants.config.host);
    const accepted = [
        ["x", "默认", ["host=x", "port=568"]],
        ["data.example-1.org", "8080", ["host=data.example-1.org", "port=8080"]],
        ["10.0.0.2", "568", ["host=10.0.0.2", "port=568"]],
        ["[::1]", "65535", ["host=[::1]", "port=65535"]],
        [" x.example ", "1", ["host=x.example", "port=1"]],
        ["默认", "9000", [`host=${builtIn}`, "port=9000"]],
    ];
    for (const [server, port, stored] of accepted) {
        await press(server, port);
        await expectMessage(page, "保存成功！");
        check(JSON.stringify(storedAddress(databaseFile)) === JSON.stringify(stored),
            `${server} and ${port} were not stored as typed`, storedAddress(databaseFile));
    }
});
