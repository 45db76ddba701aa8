// The requests of the login window and of the settings tab, from what the user typed, with the
// message for what cannot be sent. No page dependency, so node can test it.
var settingsForms = (function () {
    "use strict";

    var DEFAULT_TEXT = "默认";
    var DEFAULT_PORT = "568";
    var EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

    // { message } when a field is missing, else { request } of "logIn": a user name that looks like
    // an e-mail address goes as "email", anything else as "phone".
    function login(userName, password) {
        var user = String(userName || "").trim();
        if (user === "") {
            return { message: "请输入用户名！" };
        }
        if (!password) {
            return { message: "请输入密码！" };
        }
        var byEmail = EMAIL.test(user);
        return { request: { method: "logIn", phone: byEmail ? "" : user, email: byEmail ? user : "",
                            password: String(password) } };
    }

    // The network settings: null while both fields still read "默认"; otherwise the rows of
    // "SaveConfig", where "默认" stands for the built-in server and port.
    function networkRows(host, port, defaultHost) {
        var h = String(host || "").trim();
        var p = String(port || "").trim();
        if (h === DEFAULT_TEXT && p === DEFAULT_TEXT) {
            return null;
        }
        return [{ host: h === DEFAULT_TEXT || h === "" ? defaultHost : h },
                { port: p === DEFAULT_TEXT || p === "" ? DEFAULT_PORT : p }];
    }

    // A port must be a whole number from 1 to 65535 (or "默认").
    function checkPort(port) {
        var p = String(port || "").trim();
        if (p === DEFAULT_TEXT || p === "") {
            return null;
        }
        var n = Number(p);
        return /^\d+$/.test(p) && n >= 1 && n <= 65535 ? null : "端口须为1～65535的整数！";
    }

    // A server as the program's HTTP client takes it (basekit::HttpClient::IsPlainHost,
    // basekit/src/http_client.cpp): a host name, an IPv4 address, or an IPv6 address in brackets.
    // Anything else ("a b", "http://x", "x/path", "x:80", "a..b", "1.2.3") would be stored, and
    // every later request would fail. The two rules must agree (tests/fixtures/server_names.json).
    var HOST_LABEL = /^[0-9A-Za-z]([0-9A-Za-z-]{0,61}[0-9A-Za-z])?$/;
    var IPV4_PART = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])";
    var IPV4 = new RegExp("^" + IPV4_PART + "(\\." + IPV4_PART + "){3}$");
    var IPV6_GROUP = /^[0-9A-Fa-f]{1,4}$/;

    // Labels separated by single dots, at most 253 characters, not all labels digits (the
    // resolver would take "1.2.3" for an address).
    function isHostName(text) {
        var labels = text.split(".");
        return text.length <= 253 && labels.every(function (label) { return HOST_LABEL.test(label); }) &&
            !labels.every(function (label) { return /^[0-9]+$/.test(label); });
    }

    // An IPv6 address as the system reads one: groups of 1 to 4 hexadecimal digits, eight of them
    // or fewer around one "::" that stands for at least one, the last two may be an IPv4 address.
    function isIpv6(text) {
        var halves = text.split("::");
        if (halves.length > 2) {
            return false;
        }
        var groups = [];
        halves.forEach(function (half) {
            groups.push(half === "" ? [] : half.split(":"));
        });
        var all = groups[0].concat(groups[1] || []);
        // The IPv4 form ends the text: never before "::".
        var lastEndsText = groups[groups.length - 1].length > 0;
        var count = 0;
        for (var i = 0; i < all.length; i++) {
            if (i === all.length - 1 && lastEndsText && IPV4.test(all[i])) {
                count += 2;
            } else if (IPV6_GROUP.test(all[i])) {
                count += 1;
            } else {
                return false;
            }
        }
        return halves.length === 2 ? count <= 7 : count === 8;
    }

    function isServer(text) {
        if (/^\[.*\]$/.test(text)) {
            return isIpv6(text.slice(1, -1));
        }
        return IPV4.test(text) || isHostName(text);
    }

    // A server must be a host name or an address (or "默认").
    function checkHost(host) {
        var h = String(host || "").trim();
        if (h === DEFAULT_TEXT || h === "") {
            return null;
        }
        return isServer(h) ? null : "服务器须为主机名或IP地址（IPv6地址加方括号）！";
    }

    var MESSAGE_SETTINGS = [
        { name: "showTip", label: "鼠标滑过指标名称时显示术语解释" },
        { name: "showResultMsg", label: "显示过滤结果信息" },
        { name: "showUpgradeMsg", label: "启动时，显示版本升级提示" }
    ];

    // One row per message setting, "true" or "false".
    function messageRows(checked) {
        return MESSAGE_SETTINGS.map(function (setting) {
            var row = {};
            row[setting.name] = checked[setting.name] ? "true" : "false";
            return row;
        });
    }

    return {
        DEFAULT_TEXT: DEFAULT_TEXT,
        MESSAGE_SETTINGS: MESSAGE_SETTINGS,
        login: login,
        networkRows: networkRows,
        checkHost: checkHost,
        checkPort: checkPort,
        messageRows: messageRows
    };
})();

if (typeof module !== "undefined" && module.exports) {
    module.exports = settingsForms;
}
